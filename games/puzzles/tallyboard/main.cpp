/*
 * Sets up Qt and the shared look, fits the window into the work area before showing it, and
 * returns the event loop's exit code.
 */
#include "games/puzzles/tallyboard/TallyWindow.h"

#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Tallyboard"));
    TallyWindow window;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
