#include "games/conquer/conquer/ConquerWindow.h"

#include "platform/fonts.h"
#include "platform/random.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("conquer"));
    // One seed from the clock for the run; every draw then comes from the one generator.
    platform::rng().seedFromClock();
    conquer::ConquerWindow window;
    // The board fills the screen from the start.
    window.move(0, 0);
    window.showMaximized();
    QTimer::singleShot(0, &window, [&window] { window.startUp(); });
    return QApplication::exec();
}
