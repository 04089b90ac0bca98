#include "apps/kaleidra/main/command_pacing.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

namespace kaleidra {

CommandPacing::CommandPacing(QWidget* window) : pacer_(window) {}

void CommandPacing::run(const std::function<void()>& command)
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    lastPaint_ = platform::clock().nowMs();
    command();
}

void CommandPacing::letWindowPaint()
{
    if (!guard_.busy() || yielding_)
        return;
    const qint64 now = platform::clock().nowMs();
    if (now - lastPaint_ < intervalMs_)
        return;
    // A short wait through the window's pacer runs what is waiting: the
    // paints (the bar's new value among them) and the user's input, whose
    // commands the guard refuses. A tool window whose effect this is gets
    // no input meanwhile: its buttons act when the effect has ended.
    yielding_ = true;
    qApp->installEventFilter(this);
    pacer_.wait(1);
    qApp->removeEventFilter(this);
    yielding_ = false;
    lastPaint_ = platform::clock().nowMs();
}

bool CommandPacing::whilePainting(const std::function<bool()>& work)
{
    auto hold = guard_.hold(); // commands are refused while the window waits
    std::atomic<bool> done{false};
    bool result = false;
    std::thread worker([&] {
        result = work();
        done = true;
        QMetaObject::invokeMethod(this, [this] { pacer_.finish(); }, Qt::QueuedConnection);
    });
    do {
        if (pacer_.wait(std::max(intervalMs_, 1)) == platform::WaitEnd::Stopped)
            break;
    } while (!done);
    worker.join();
    return result;
}

bool CommandPacing::eventFilter(QObject* watched, QEvent* event)
{
    if (yielding_ && watched->isWidgetType() && qobject_cast<QDialog*>(static_cast<QWidget*>(watched)->window())) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::Close:
            event->ignore();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kaleidra
