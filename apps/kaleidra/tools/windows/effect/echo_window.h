// FEcho, "Echo Options": the four echo values on bars whose top end is the
// largest, a preview of the echo from the picture as it was when the window
// opened, Apply (records the undo picture, then keeps the last preview) and
// Cancel (the picture as it was). Show, Apply and Cancel are refused while
// the echo runs. RunEchoCommand is the main window's opener.
#pragma once

#include <string>

#include <QDialog>
#include <QImage>

#include "apps/kaleidra/host/tool_windows.h"
#include "apps/kaleidra/tools/engines/effect/echo_settings.h"
#include "platform/pace.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kaleidra {

class MainHost;
class ReleaseButton;
class ToolScrollBar;

class EchoWindow : public QDialog, public ToolWindow {
    Q_OBJECT
public:
    explicit EchoWindow(MainHost& host, QWidget* parent = nullptr);

    void ShowModal() override;
    ToolResult Result() const override { return result_; }

    EchoSettings settings() const;
    bool busy() const { return guard_.busy(); }

    // The controls, for tests.
    ToolScrollBar* bar(int index) const { return bars_[index]; }
    QLabel* valueLabel(int index) const { return values_[index]; }
    QCheckBox* phasing() const { return phasing_; }
    QPushButton* showButton() const { return showButton_; }
    QPushButton* applyButton() const { return applyButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    ReleaseButton* defaultButton() const { return defaultButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void preview();
    void apply();
    void cancel();
    void setDefaults();
    void showValue(int index);

    MainHost& host_;
    platform::BusyGuard guard_;
    ToolResult result_ = ToolResult::None;
    QImage saved_;      // the picture when the window opened
    QImage previewed_;  // after the last Show

    ToolScrollBar* bars_[4];
    QLabel* values_[4];
    QCheckBox* phasing_;
    QPushButton* showButton_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
    ReleaseButton* defaultButton_;
};

// "Echo Picture": shows the window; after a cancel, the preview (when it
// shows) takes the main picture again.
void RunEchoCommand(MainHost& host, EchoWindow& window);

} // namespace kaleidra
