/*
 * Starts the Qt application, installs the look before the window is built, and exits with 1 when
 * the window is not ready.
 */
#include "games/vora/VoraWindow.h"

#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Vora"));
    vora::VoraWindow window;
    if (!window.ready())
        return 1;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
