// Writes Spinnel's default picture: make_picture <output.png>.
#include "games/puzzles/spinnel/SpinnelPictures.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Qt reads this variable when the application object is constructed, so it has to be set
    // first; drawing then works without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture <output.png>\n");
        return 2;
    }
    return spinnel::drawDefaultPicture().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
