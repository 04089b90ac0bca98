// The query window: eight attribute rows (join toggle, column label,
// criterion) and eight contents rows (join toggle, criterion), Apply Query,
// Find Duplicates, the archive-name option, the add-files filter and the
// saved queries menu. The rows are mirrored in a QueryRows value that the
// query engine reads. Created once and kept; Close and Escape hide it, the
// close box also clears its rows for the next opening.
#pragma once

#include "apps/catalyx/query/engine/query.h"
#include "apps/catalyx/query/engine/saved_queries.h"

#include <QDialog>
#include <QLabel>

#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QHBoxLayout;
class QMenuBar;

namespace catalyx {

class MainForm;
class FindOutForm;

// A label that reports which button was released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void released(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class FindForm : public QDialog {
    Q_OBJECT
public:
    FindForm(MainForm& main, FindOutForm& result);

    // The main window's Query command: labels by the main table's columns,
    // shown modeless and brought to the front.
    void openFromMain();
    // The steps of each activation: the archive option unticked (its
    // pattern and any archive-name filter gone), caption "Query", the saved
    // queries counted and none in use.
    void activated();

    void applyQuery();
    void findDuplicates();
    void setFilter();
    void clearFilter();
    // The filter emptied elsewhere: no filter shown, the archive option unticked.
    void filterReset();
    void archiveOptionClicked();
    void clearAttributeSettings();
    void clearContentsSettings();
    void joinClicked(int row);
    void fieldReleased(int row, Qt::MouseButton button);

    void saveQuery();
    void nextQuery();
    void previousQuery();
    void deleteQuery();
    void loadSavedQuery(int number);

    // --- state, for the main window and tests
    QueryRows& rows(); // synced from the boxes
    void setRows(const QueryRows& rows);
    const std::string& archivePattern() const { return archivePattern_; }
    int savedCount() const { return savedCount_; }
    int savedInUse() const { return savedInUse_; }
    const std::vector<LayoutColumn>& savedLayout() const { return savedLayout_; }
    std::string savedQueriesPath() const;
    // The number of saved queries; a damaged file is kept aside first (told
    // once) and its whole records, if any, written back in its place.
    int checkSavedQueries();

    QLineEdit* criterionBox(int row) const { return crit_[static_cast<std::size_t>(row)]; }
    ClickLabel* joinToggle(int row) const { return join_[static_cast<std::size_t>(row)]; }
    ClickLabel* fieldLabel(int row) const { return field_[static_cast<std::size_t>(row)]; }
    QCheckBox* archiveOption() const { return archive_; }
    QPushButton* button(const QString& name) const;
    QAction* action(const QString& name) const;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildQueryMenu();
    QHBoxLayout* buildCriterionGroups(QGroupBox* criteria);
    QHBoxLayout* buildQueryButtons(QGroupBox* criteria);
    QHBoxLayout* buildFilterButtons();
    QPushButton* addButton(QWidget* parent, const QString& text, const char* name, const QString& tip,
                           const std::function<void()>& run);
    void syncFromBoxes();
    void syncToBoxes();
    void message(const QString& text);
    void showIndicator(bool on, const std::string& tip);
    void enableSavedCommands(bool on);
    void prepareFilteredTable(const QueryCriteria& c);

    MainForm& main_;
    FindOutForm& result_;
    QueryRows rows_;
    std::string archivePattern_;
    int savedCount_ = 0;
    bool savedLeftAlone_ = false; // damaged, could not be moved aside, and told
    int savedInUse_ = 0;
    std::vector<LayoutColumn> savedLayout_;
    bool activating_ = false;
    bool leftForOwnMenu_ = false;

    std::array<ClickLabel*, 16> join_{};
    std::array<ClickLabel*, 8> field_{};
    std::array<QLineEdit*, 16> crit_{};
    QCheckBox* archive_ = nullptr;
    QMenuBar* menu_ = nullptr;
};

} // namespace catalyx
