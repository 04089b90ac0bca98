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
    QListWidget* choiceList() const { return list0_; }
    QListWidget* chosenList() const { return list1_; }
    ReleaseButton* addButton() const { return command9_; }
    ReleaseButton* addAllButton() const { return command10_; }
    ReleaseButton* removeButton() const { return command7_; }
    ReleaseButton* removeAllButton() const { return command8_; }
    ReleaseButton* showButton() const { return command1_; }
    ReleaseButton* resetButton() const { return command4_; }
    ReleaseButton* applyButton() const { return command2_; }
    ReleaseButton* saveButton() const { return command5_; }
    ReleaseButton* saveHalfButton() const { return command6_; }
    ReleaseButton* cancelButton() const { return command11_; }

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

    QListWidget* list0_;
    QListWidget* list1_;
    ReleaseButton* command9_;
    ReleaseButton* command10_;
    ReleaseButton* command7_;
    ReleaseButton* command8_;
    ReleaseButton* command1_;
    ReleaseButton* command4_;
    ReleaseButton* command2_;
    ReleaseButton* command5_;
    ReleaseButton* command6_;
    ReleaseButton* command11_;
};

// "Quick Fix and Save": Dummy keeps the picture, then the window shows.
void RunQuickFixCommand(MainHost& host, QuickFixWindow& window);

} // namespace kaleidra
