/*
 * Starts Qt, installs the fonts before the maze window is built, places the window before showing
 * it, then runs the event loop.
 */
#include "games/puzzles/maze/MazeWindow.h"

#include "platform/fonts.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("maze"));
    MazeWindow window;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
