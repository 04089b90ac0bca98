// The options window: four pages (tree, table, files, view) whose choices
// take effect at once on the main window's profile.
// It is shown modal without blocking its caller (ModalShow.h) and ends by
// hiding itself.
#pragma once

#include "apps/catalyx/engine/row_tools.h"

#include <QDialog>

#include <functional>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;

namespace catalyx {

class MainForm;
struct ListerState;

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
