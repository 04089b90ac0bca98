/*
 * Installs the shared look, then builds, places and shows the window, and returns the event loop's
 * result on exit.
 */
#include "games/puzzles/sumcraft/SumWindow.h"

#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Sumcraft"));
    SumWindow window;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
