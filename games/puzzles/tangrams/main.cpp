/*
 * Runs the game: the board window is built after QApplication, which every widget needs, and shown
 * only if load() succeeds.
 */
#include "games/puzzles/tangrams/TangramWindows.h"

#include "platform/widget_style.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Tangrams"));
    TangramBoardWindow board;
    if (!board.load())
        return 0;
    board.show();
    board.board()->setFocus();
    return QApplication::exec();
}
