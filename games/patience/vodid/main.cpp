#include "games/patience/vodid/SeasonsWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("vodid-1"));
    SeasonsWindow window;
    window.show();
    return QApplication::exec();
}
