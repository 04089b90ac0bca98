#include "games/patience/tarnwick/TarnwickWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Tarnwick-1"));
    tarnwick::TarnwickWindow window;
    window.show();
    return QApplication::exec();
}
