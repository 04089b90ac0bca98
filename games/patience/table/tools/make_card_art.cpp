// Draws the card strips and table backgrounds into the folder named on the
// command line: the build runs it once and copies the files beside each
// patience program.
#include "games/patience/table/CardArt.h"
#include "games/patience/table/CardGeometry.h"
#include "tools/stored_png.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_card_art <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_card_art: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // Every patience reads all five strips at each start: they are stored
    // uncompressed, to be read at about the speed of a copy.
    for (int suit = 0; suit < 4; ++suit)
        ok &= tools::saveStoredPng(patience::drawSuitStrip(suit), out.filePath(QString::fromLatin1(patience::kStripFiles[suit])));
    ok &= tools::saveStoredPng(patience::drawBackStrip(), out.filePath(QString::fromLatin1(patience::kStripFiles[4])));
    for (int b = 1; b <= patience::kBackgroundCount; ++b)
        ok &= patience::drawBackground(b).save(out.filePath(QString::fromStdString(patience::backgroundFile(b))), "BMP");
    if (!ok) {
        std::fprintf(stderr, "make_card_art: could not write every picture\n");
        return 1;
    }
    return 0;
}
