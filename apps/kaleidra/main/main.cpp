/*
 * Sets up Qt, then the fonts, then shows the main window and runs the event loop.
 */
#include "apps/kaleidra/main/FMain.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Kaleidra"));
    kaleidra::FMain window;
    window.show();
    return QApplication::exec();
}
