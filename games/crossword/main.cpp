/*
 * Starts the Qt application, places one crossword window in the primary screen's available area
 * and runs the event loop until it ends.
 */
#include "games/crossword/CrosswordWindow.h"

#include "platform/widget_style.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("Gridler1"));
    CrosswordWindow window;
    // With no primary screen the move is skipped and the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().topLeft() + QPoint(platform::pixelsTruncated(1000), platform::pixelsTruncated(700)));
    platform::openWithinWorkArea(window, window.pos());
    window.show();
    return QApplication::exec();
}
