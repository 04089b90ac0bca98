// The lister's small modal windows: the options window (four pages), the
// column insertion window, the attribute window and the calendar. Each is
// shown modal without blocking its caller: what it decides reaches the
// main window through the callbacks the main window sets, and it ends by
// hiding itself.
#pragma once

#include "apps/catalyx/engine/row_tools.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QStackedWidget;
class QTabBar;
class QTableWidget;

namespace catalyx {

class MainForm;
struct ListerState;

// Shows `dialog` application-modal and returns at once.
void showModal(QDialog* dialog);
// The same for a window about one file: its Tag and caption become `path`.
template <typename FileForm>
void showModalOn(FileForm* form, const std::string& path)
{
    form->Tag = QString::fromStdString(path);
    form->setWindowTitle(form->Tag);
    showModal(form);
}

class ColOptsForm : public QDialog {
    Q_OBJECT
public:
    explicit ColOptsForm(QWidget* parent = nullptr);
    // Fills the list and names the reference column in the two choices.
    void openFor(int column, const QString& columnName);
    // position, code: true when the column went in (the window hides).
    std::function<bool(int, int)> insert;
    QListWidget* list() const { return list_; }
    QRadioButton* before() const { return before_; }
    QRadioButton* after() const { return after_; }
    QPushButton* insertButton() const { return insert_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void insertReleased();
    int column_ = 1;
    QListWidget* list_ = nullptr;
    QRadioButton* before_ = nullptr;
    QRadioButton* after_ = nullptr;
    QPushButton* insert_ = nullptr;
};

// Attribute boxes of the file in Tag; only ReadOnly (the write permission)
// and Normal can be set here.
class AttrForm : public QDialog {
    Q_OBJECT
public:
    explicit AttrForm(QWidget* parent = nullptr);
    QString Tag;
    void fill();
    // Called with the read-only choice on Apply.
    std::function<void(bool)> apply;
    QCheckBox* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    QPushButton* applyButton() const { return apply_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::array<QCheckBox*, 8> boxes_{};
    QPushButton* apply_ = nullptr;
};

class CalenForm : public QDialog {
    Q_OBJECT
public:
    explicit CalenForm(QWidget* parent = nullptr);
    // The chosen date as "5 Jan 2005", or empty when nothing was changed.
    QString Tag;
    Day chosen() const { return {year_, month_, day_}; }
    void showMonth(int year, int month);
    void selectDay(int day);
    void now();
    // The button's caption for the number of selected rows (and the one
    // path when there is just one).
    void prepare(int selected, const QString& onePath);
    // Called on Change with the chosen day; the window then hides.
    std::function<void(const Day&)> change;
    QTableWidget* grid() const { return grid_; }
    QTabBar* tabs() const { return tabs_; }
    QScrollBar* yearBar() const { return year_bar_; }
    QPushButton* changeButton() const { return change_; }
    QGroupBox* frame() const { return frame_; }
signals:
    void closedWith(const QString& tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cellEntered(int row, int col);
    void finish(const QString& tag);
    int year_ = 1900, month_ = 1, day_ = 0;
    int keptRow_ = 1, keptCol_ = 0;
    bool filling_ = false;
    MonthGrid shown_;
    QGroupBox* frame_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QScrollBar* year_bar_ = nullptr;
    QPushButton* change_ = nullptr;
};

class OptionsForm : public QDialog {
    Q_OBJECT
public:
    OptionsForm(MainForm& main, ListerState& state);
    // Shows every option's current value on the Tree page.
    void fill();
    void showPage(int i);
    QStackedWidget* pages() const { return pages_; }
    QPushButton* button(const QString& name) const;
    QCheckBox* check(const QString& name) const;
    QRadioButton* radio(const QString& name) const;
    QLineEdit* edit(const QString& name) const;
    QSlider* slider() const { return slider_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* buildTreePage();
    QWidget* buildTablePage();
    QWidget* buildFilesPage();
    QWidget* buildViewPage();
    void connectAtOnce();
    void applyTable();
    void applyFiles();
    void applyView();
    void sliderMoved(int position);
    MainForm& main_;
    ListerState& state_;
    bool filling_ = false;
    QStackedWidget* pages_ = nullptr;
    QSlider* slider_ = nullptr;
    QButtonGroup* nodeStyle_ = nullptr;
    QButtonGroup* treeFont_ = nullptr;
    QButtonGroup* layout_ = nullptr;
    QButtonGroup* lines_ = nullptr;
    QButtonGroup* textStyle_ = nullptr;
    QButtonGroup* unit_ = nullptr;
    QButtonGroup* tableFont_ = nullptr;
    std::array<QLineEdit*, 5> types_{};
    QCheckBox* hoverSize_ = nullptr;        // Check6
    QCheckBox* addOnDoubleClick_ = nullptr; // Check4
    QCheckBox* columnsMerged_ = nullptr;    // Check1
    QCheckBox* caseSort_ = nullptr;         // Check2
    QCheckBox* clearOnAdd_ = nullptr;       // Check5
    // ReadOnly, Hidden, System: Check8 to Check10 (Normal, Check7, is always on).
    std::array<QCheckBox*, 3> shownAttributes_{};
    QRadioButton* askNextVersion_ = nullptr; // Option9
    QRadioButton* askOverwrite_ = nullptr;   // Option10
    QLineEdit* defaultPath_ = nullptr;       // DefaultPathName
    QLineEdit* editorPath_ = nullptr;        // SetNotepadpath
    QPushButton* closeButton_ = nullptr;     // Command5
    QPushButton* applyTable_ = nullptr;      // Command1
    QPushButton* applyFiles_ = nullptr;      // Command2
    QPushButton* applyView_ = nullptr;       // Command6
};

} // namespace catalyx
