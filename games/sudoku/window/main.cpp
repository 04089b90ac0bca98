// The sudoku program: solves, explains and makes puzzles.
#include "games/sudoku/window/SudokuWindow.h"
#include "platform/widget_style.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("SuDoKu"));
    // Declared after the application object, so it is destroyed before it; Qt widgets must not
    // outlive the QApplication. It is placed before it is shown.
    SudokuWindow window;
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
