/*
 * Starts the card game: fonts and application name are set before the window is built, then Qt's
 * loop runs.
 */
#include "games/patience/vodid/SeasonsWindow.h"

#include "platform/fonts.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("vodid-1"));
    SeasonsWindow window;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
