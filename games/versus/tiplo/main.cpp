/*
 * Creates the Qt application, installs the fonts before the window is built, then runs the event
 * loop.
 */
#include "games/versus/tiplo/TiploWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Tiplo"));
    TiploWindow window;
    window.show();
    return QApplication::exec();
}
