#include "games/conquer/cartoline/CartolineWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Cartoline"));
    cartoline::CartolineWindow window;
    window.move(0, 0);
    window.showMaximized();
    return QApplication::exec();
}
