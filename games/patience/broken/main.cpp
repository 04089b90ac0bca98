/*
 * Starts the Qt application, shows one RivideWindow and returns the event loop's result.
 */
#include "games/patience/broken/RivideWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RIVIDE"));
    RivideWindow window;
    window.show();
    return QApplication::exec();
}
