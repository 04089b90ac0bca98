// The one guard over the main window's menu commands and how a command that
// works longer than a moment lets the window paint: while a command runs every
// other command is refused, and about every interval() milliseconds the
// events waiting (paints, the progress bar, refused clicks) run through the
// window's pacer. Input to dialogs is held back during those waits, so a tool
// window whose effect is running acts only when it has ended.
#pragma once

#include <functional>

#include <QObject>

#include "platform/pace.h"

class QWidget;

namespace kaleidra {

class CommandPacing : public QObject {
    Q_OBJECT
public:
    explicit CommandPacing(QWidget* window);

    bool busy() const { return guard_.busy(); }
    int interval() const { return intervalMs_; }
    void setInterval(int ms) { intervalMs_ = ms; } // tests: 0 paints at every progress step
    // Called with true when a command starts and false when it has ended.
    void onBusyChange(std::function<void(bool busy)> changed) { guard_.setOnChange(std::move(changed)); }

    // Runs a command under the guard; nothing while one runs.
    void run(const std::function<void()>& command);
    // Inside a command: lets the waiting window events run when interval()
    // has passed since they last ran.
    void letWindowPaint();
    // Runs `work` on a worker thread while the window paints and commands are
    // refused; returns what it returned. `work` must not touch widgets.
    bool whilePainting(const std::function<bool()>& work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::BusyGuard guard_;
    platform::Pacer pacer_;
    qint64 lastPaint_ = -1;
    bool yielding_ = false; // inside letWindowPaint's wait
    int intervalMs_ = 50;
};

} // namespace kaleidra
