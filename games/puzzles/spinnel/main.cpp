#include "files/qt/dialog_talk.h"
#include "games/puzzles/spinnel/SpinnelWindow.h"
#include "platform/fonts.h"
#include "platform/window_place.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFonts();
    QApplication::setApplicationName(QStringLiteral("Spinnel"));
    files::installDialogTalk();
    spinnel::SpinnelWindow window;
    files::setDialogTalkOwner(&window);
    platform::openWithinWorkArea(window);
    window.show();
    return QApplication::exec();
}
