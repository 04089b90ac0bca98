// frmPhFix, "Quick Fix and Save": the user builds a list of quick fixes from
// the fixed choice; Show asks the main window to run the list on the
// picture (the trigger with an empty tag), the save buttons ask it to save
// a JPEG (tag "1" or "2"), Reset and Cancel bring back the picture kept in
// Dummy, Apply keeps what was shown. The window changes no pixel itself.
// While the main window works for it, its buttons are refused.
#pragma once

#include <string>

#include <QDialog>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/effect/quick_fix.h"
#include "platform/pace.h"

class QListWidget;

namespace kaleidra {

class MainHost;
class ReleaseButton;

class QuickFixWindow : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit QuickFixWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    // Applied after Apply or closing, Cancelled after Cancel.
    ToolResult Result() const override { return result_; }

    // List1, which the main window runs first to last, selecting each fix
    // while it runs it.
    const QuickFixList& chosen() const { return chosen_; }
    void selectChosen(int index);
    bool busy() const { return guard_.busy(); }

    // The controls, for tests.
    QListWidget* choiceList() const { return choiceList_; }
    QListWidget* chosenList() const { return chosenList_; }
    ReleaseButton* addButton() const { return addButton_; }
    ReleaseButton* addAllButton() const { return addAllButton_; }
    ReleaseButton* removeButton() const { return removeButton_; }
    ReleaseButton* removeAllButton() const { return removeAllButton_; }
    ReleaseButton* showButton() const { return showButton_; }
    ReleaseButton* resetButton() const { return resetButton_; }
    ReleaseButton* applyButton() const { return applyButton_; }
    ReleaseButton* saveButton() const { return saveButton_; }
    ReleaseButton* saveHalfButton() const { return saveHalfButton_; }
    ReleaseButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillChoice();
    void mirrorChosen();
    void press(const std::string& tag);
    void reset();
    void restoreKept(); // Pic1 takes the picture kept in Dummy
    void apply();
    void cancel();

    MainHost& host_;
    platform::BusyGuard guard_;
    QuickFixList chosen_;
    ToolResult result_ = ToolResult::None;

    QListWidget* choiceList_;
    QListWidget* chosenList_;
    ReleaseButton* addButton_;
    ReleaseButton* addAllButton_;
    ReleaseButton* removeButton_;
    ReleaseButton* removeAllButton_;
    ReleaseButton* showButton_;
    ReleaseButton* resetButton_;
    ReleaseButton* applyButton_;
    ReleaseButton* saveButton_;
    ReleaseButton* saveHalfButton_;
    ReleaseButton* cancelButton_;
};

// "Quick Fix and Save": Dummy keeps the picture, then the window shows.
void RunQuickFixCommand(MainHost& host, QuickFixWindow& window);

} // namespace kaleidra
