/*
 * Starts the Qt application, installs the look before building the window, places and shows it,
 * then runs the event loop.
 */
#include "games/words/huntlet2/HuntletWindow.h"

#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Huntlet2"));
    HuntletWindow window;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
