/*
 * Starts Qt, installs the fonts before the window asks for them, and runs until the event loop
 * ends.
 */
#include "games/words/versewright/VersewrightWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Versewright"));
    VersewrightWindow window;
    window.show();
    return QApplication::exec();
}
