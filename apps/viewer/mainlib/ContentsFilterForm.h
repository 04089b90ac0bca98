// "Filter by File Contents": a name pattern and eight contents criteria rows
// (an operator label left of each: click flips OR and AND), "Examine Zipped
// Files in File Tree", a progress bar, Apply and Exit. Modeless. Exit hides
// it with its entries; closing it from its frame deletes it (the next
// opening starts from the initial texts). Apply narrows the main window's
// file tree through the host and tells the result in a message.
#pragma once

#include "apps/viewer/mainlib/engine/contents_filter.h"
#include "files/ViewerState.h"
#include "files/tree/main_window_port.h"
#include "platform/pace.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace viewer {

// What the window needs of the main window.
class ContentsFilterHost {
public:
    virtual ~ContentsFilterHost() = default;
    virtual files::MainWindowPort& port() = 0;   // the file tree, count label, freeze, filter button
    virtual int fileTreeType() const = 0;        // 0 name tree, 1-4 grouped
    virtual void treeFromBackup() = 0;           // TriggerTreeFromBackup
    virtual int& examineZippedFiles() = 0;       // 1/0, kept for the program's run
    virtual std::string tempFolder() const = 0;  // the private temporary folder, with "/"
    // The main window's guard of long work, held while a scan runs so its
    // commands that change the tree refuse; nullptr: the window's own.
    virtual platform::BusyGuard* busyGuard() { return nullptr; }
};

class ContentsFilterForm : public QDialog {
    Q_OBJECT
public:
    // Apply narrows the listing of `session` and reads its state.
    ContentsFilterForm(files::Session& session, ContentsFilterHost& host, QWidget* parent = nullptr);

    // The Filter menu's "Filter by contents": the contents frame enabled,
    // shown modeless (centred at its first showing).
    void openFromMenu();
    // Apply.
    void apply();

    // Controls, in the window's order, for the main window's tests.
    QLineEdit* namePatterns() const { return namePatterns_; }      // Text1
    QLineEdit* criterionBox(int row) const { return criteria_.at(static_cast<std::size_t>(row)); }   // Fcrit: rows 8..15
    QLabel* joinLabel(int row) const { return joinLabels_.at(static_cast<std::size_t>(row)); }         // AndOr: rows 8..15
    QCheckBox* examineZipped() const { return examineZipped_; }    // Check1
    QProgressBar* progress() const { return progress_; }           // ProgressBar1
    QPushButton* applyButton() const { return applyButton_; }      // Command2: "Apply"
    QPushButton* exitButton() const { return exitButton_; }        // Command7: "Exit"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    files::Session& session_;
    ContentsFilterHost& host_;
    platform::BusyGuard ownGuard_;
    bool placed_ = false;
    QGroupBox* nameFrame_ = nullptr;
    QLineEdit* namePatterns_ = nullptr;
    QGroupBox* contentsFrame_ = nullptr;
    std::array<QLineEdit*, kCriteriaRows> criteria_{};
    std::array<QLabel*, kCriteriaRows> joinLabels_{};
    QCheckBox* examineZipped_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QLabel* escapeHint_ = nullptr;
    std::array<CriterionJoin, kCriteriaRows> joins_{};   // what joinLabels_ show, all OR at first
};

} // namespace viewer
