// Help for tests that drive a program window offscreen as a user would.
//
// WindowTestEnv gives the test a private folder that is both the current
// folder and the program folder, scripted message and file dialogs (its own,
// or ones the test passes in), and quick clicks that never pair into double
// clicks; it puts everything back when it goes. Declare it before the window
// under test, so the window goes first.
#pragma once

#include "platform/dialogs.h"
#include "platform/files.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace testsupport {

class WindowTestEnv {
public:
    WindowTestEnv() : WindowTestEnv(nullptr) {}

    // Answers the window's dialogs from `dialogs`, which must outlive this
    // (declare it first), in place of the environment's own.
    explicit WindowTestEnv(platform::ScriptedDialogs& dialogs) : WindowTestEnv(&dialogs) {}

    ~WindowTestEnv()
    {
        platform::setDialogs(nullptr);
        platform::setProgramFolder(std::nullopt);
        QDir::setCurrent(oldCurrent_);
    }

    WindowTestEnv(const WindowTestEnv&) = delete;
    WindowTestEnv& operator=(const WindowTestEnv&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    platform::ScriptedDialogs& dialogs() { return *dialogs_; }

private:
    explicit WindowTestEnv(platform::ScriptedDialogs* dialogs)
        : oldCurrent_(QDir::currentPath()), dialogs_(dialogs ? dialogs : &ownDialogs_)
    {
        if (dir_.isValid()) {
            QDir::setCurrent(dir_.path());
            platform::setProgramFolder(std::filesystem::path(dir_.path().toStdString()));
        }
        platform::setDialogs(dialogs_);
        QApplication::setQuitOnLastWindowClosed(false);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    }

    QTemporaryDir dir_;
    QString oldCurrent_;
    platform::ScriptedDialogs ownDialogs_;
    platform::ScriptedDialogs* dialogs_;
};

// Scripted answers that also let a test look at the window while a message
// box is up: `onMessage` runs before each message is answered.
class WatchingDialogs : public platform::ScriptedDialogs {
public:
    std::function<void()> onMessage;

    platform::MsgResult message(const platform::MessageRequest& request, QWidget* parent = nullptr) override
    {
        if (onMessage)
            onMessage();
        return ScriptedDialogs::message(request, parent);
    }
};

// A press and release in the middle of the widget.
inline void click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, {}, widget->rect().center());
}

// The mouse moving over the middle of the widget with no button held.
inline void hover(QWidget* widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Runs `open`, which shows a modal window named `objectName`, closes that
// window once it shows and returns its caption (empty when none showed).
inline QString captionOfModal(const QString& objectName, const std::function<void()>& open)
{
    QString caption;
    QTimer closer; // goes with this call, so it never fires on a stale caption
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == objectName && top->isVisible()) {
                caption = top->windowTitle();
                top->close();
            }
        }
    });
    closer.start(0);
    open();
    return caption;
}

// How far, in pixels, the centre of a box button's caption (its child label
// "Label1") stands from the button's own centre; -1 when it has none.
inline int captionOffCentre(const QWidget* button)
{
    const auto* label = button->findChild<QLabel*>(QStringLiteral("Label1"), Qt::FindDirectChildrenOnly);
    if (!label)
        return -1;
    return std::abs(label->geometry().center().x() - button->rect().center().x());
}

} // namespace testsupport
