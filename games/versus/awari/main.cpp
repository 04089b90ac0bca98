/*
 * Creates the Qt application, installs fonts before building the window, then runs the event loop.
 */
#include "games/versus/awari/AwariWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("awari"));
    AwariWindow window;
    window.show();
    return QApplication::exec();
}
