/*
 * Starts the Qt application, installs the look and the dialog talk before the window is built,
 * then runs the event loop, whose result is the exit code.
 */
#include "files/qt/dialog_talk.h"
#include "games/puzzles/spinnel/SpinnelWindow.h"
#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Spinnel"));
    files::installDialogTalk();
    spinnel::SpinnelWindow window;
    files::setDialogTalkOwner(&window);
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
