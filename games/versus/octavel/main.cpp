/*
 * Starts Qt, shows the game window and returns the event loop's exit code.
 */
#include "games/versus/octavel/OctavelWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Octavel"));
    OctavelWindow window;
    window.show();
    return QApplication::exec();
}
