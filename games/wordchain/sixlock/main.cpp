/*
 * Opens the Sixlock window and runs Qt's event loop, installing the fonts before the window
 * measures its labels.
 */
#include "games/wordchain/sixlock/SixlockWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Sixlock"));
    sixlock::SixlockWindow window;
    window.show();
    return QApplication::exec();
}
