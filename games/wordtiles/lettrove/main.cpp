#include "games/wordtiles/common/window/TileGameWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Lettrove"));
    wordtiles::TileGameWindow window(wordtiles::Rules::Lettrove());
    window.move(33, 80);
    window.loadSettings();
    window.show();
    if (!window.chooseOptions())
        return 0;
    window.startGame();
    return QApplication::exec();
}
