// Draws the conquest game's shipped map and writes DEFAULT.png and
// DEFAULT.cma into the folder named on the command line (the map's data/
// folder in the repository), once the map passes every check.
//   make_default_map games/conquer/data
#include "games/conquer/map/MapLayoutFile.h"
#include "games/conquer/tools/DefaultMap.h"
#include "platform/files.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_default_map <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const conquer::DrawnMap drawn = conquer::drawDefaultMap();
    const QStringList problems = conquer::checkDefaultMap(drawn);
    for (const QString& p : problems)
        std::fprintf(stderr, "%s\n", qPrintable(p));
    if (!problems.isEmpty())
        return 1;
    const conquer::LayoutText text = conquer::writeMapLayout(drawn.map);
    if (!text.ok) {
        std::fprintf(stderr, "%s\n", text.error.c_str());
        return 1;
    }
    const QString png = QString::fromStdString((folder / "DEFAULT.png").string());
    if (!drawn.picture.save(png, "PNG")
        || !platform::writeAtomic(folder / "DEFAULT.cma", conquer::layoutBytes(text.lines))) {
        std::fprintf(stderr, "cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    std::printf("%d areas in %d regions written to %s\n", drawn.map.areaCount, drawn.map.regionCount,
                folder.string().c_str());
    return 0;
}
