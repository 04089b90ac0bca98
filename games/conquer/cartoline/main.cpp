/*
 * Installs the shared look before the window is built, opens the window maximised and returns the
 * event loop's exit code.
 */
#include "games/conquer/cartoline/CartolineWindow.h"

#include "platform/widget_style.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Cartoline"));
    cartoline::CartolineWindow window;
    window.move(0, 0);
    window.showMaximized();
    return QApplication::exec();
}
