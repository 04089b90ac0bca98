/*
 * Starts the application, centres the window on the primary screen's available area when there is
 * one, opens it within the work area and runs the event loop until it ends.
 */
#include "games/versus/dodge/DodgeWindow.h"

#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("dodge"));
    DodgeWindow window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    platform::openWithinWorkArea(window, window.pos());
    window.show();
    return QApplication::exec();
}
