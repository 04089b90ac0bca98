#include "games/wordtiles/lexitrail/LexitrailWindow.h"

#include "platform/widget_style.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Lexitrail"));
    lexitrail::LexitrailWindow window;
    window.move(33, 80);
    // The options window and the first game come before the event loop: when
    // either ends the program, it ends here.
    if (!window.open())
        return 0;
    return QApplication::exec();
}
