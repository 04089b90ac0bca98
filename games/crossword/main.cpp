#include "games/crossword/CrosswordWindow.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Gridler1"));
    CrosswordWindow window;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().topLeft() + QPoint(1000 / 15, 700 / 15));
    window.show();
    return QApplication::exec();
}
