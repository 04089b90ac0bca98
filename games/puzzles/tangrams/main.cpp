#include "games/puzzles/tangrams/TangramWindows.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Tangrams"));
    FormMain board;
    if (!board.load())
        return 0;
    board.show();
    board.board()->setFocus();
    return QApplication::exec();
}
