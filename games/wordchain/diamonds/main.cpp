/*
 * Runs the diamond window, installing the fonts after the application object exists and before the
 * window is built.
 */
#include "games/wordchain/diamonds/DiamondsWindow.h"

#include "platform/fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Diamonds"));
    diamonds::DiamondsWindow window;
    window.show();
    return QApplication::exec();
}
