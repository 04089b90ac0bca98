#include "games/wordtiles/lexitrail/LexitrailWindow.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Lexitrail"));
    lexitrail::LexitrailWindow window;
    window.move(33, 80);
    window.loadSettings();
    window.show();
    if (!window.chooseOptions())
        return 0;
    window.startGame();
    return QApplication::exec();
}
