#include "games/puzzles/maze/MazeWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("maze"));
    MazeWindow window;
    window.show();
    return QApplication::exec();
}
