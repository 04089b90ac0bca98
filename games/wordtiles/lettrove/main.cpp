#include "games/wordtiles/common/window/TileGameWindow.h"

#include "platform/widget_style.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Lettrove"));
    wordtiles::TileGameWindow window(wordtiles::Rules::Lettrove());
    window.move(33, 80);
    // The options window and the first game come before the event loop: when
    // either ends the program, it ends here.
    if (!window.open())
        return 0;
    return QApplication::exec();
}
