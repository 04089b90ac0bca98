/*
 * Starts Qt, shows one hex window and runs the event loop until exit.
 */
#include "games/versus/hex/HexWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hex"));
    HexWindow window;
    window.show();
    return QApplication::exec();
}
