#include "games/vora/VoraWindow.h"

#include "platform/fonts.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Vora"));
    vora::VoraWindow window;
    if (!window.ready())
        return 1;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
