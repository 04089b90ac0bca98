#include "games/conquer/conquer/ConquerWindow.h"

#include "platform/widget_style.h"
#include "platform/random.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installLook();
    QApplication::setApplicationName(QStringLiteral("conquer"));
    // One seed from the clock for the run; every draw then comes from the one generator.
    platform::rng().seedFromClock();
    conquer::ConquerWindow window;
    // The board fills the screen's work area from the start; where that is
    // smaller than the controls need, they scroll within it.
    window.move(0, 0);
    platform::openWithinWorkArea(window);
    window.showMaximized();
    QTimer::singleShot(0, &window, [&window] { window.startUp(); });
    return QApplication::exec();
}
