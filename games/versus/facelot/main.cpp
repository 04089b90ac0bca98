/*
 * Starts the Qt application with the suite's fonts, puts the game window in the middle of the
 * primary screen and runs the event loop.
 */
#include "games/versus/facelot/FacelotWindow.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Facelot"));
    FacelotWindow window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
