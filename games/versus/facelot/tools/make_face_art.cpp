// make_face_art <data folder> <out folder>: draws the board picture that
// the data folder's "Profile.CSV" names and the shape board's "random.bmp".
#include "games/versus/facelot/FaceArt.h"
#include "tools/stored_png.h"

#include <QGuiApplication>
#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_face_art <data folder> <out folder>\n");
        return 2;
    }
    const std::filesystem::path data = argv[1], out = argv[2];
    std::filesystem::create_directories(out);
    const auto profile = facelot::LoadProfileFile(data / "Profile.CSV", 0);
    if (!profile.ok()) {
        std::fprintf(stderr, "Profile.CSV: %s\n", profile.why().c_str());
        return 1;
    }
    QString why;
    const QImage board = facelot::DrawFaceBoard(profile.value(), &why);
    const QString path = QString::fromStdString((out / profile.value().picture).string());
    // The board is read at every start: a PNG one is stored uncompressed.
    const bool saved = path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? tools::saveStoredPng(board, path)
                                                                                  : board.save(path);
    if (board.isNull() || !saved) {
        std::fprintf(stderr, "board picture: %s\n", qPrintable(why));
        return 1;
    }
    if (!facelot::DrawShapeBackground().save(QString::fromStdString((out / "random.bmp").string()), "BMP"))
        return 1;
    return 0;
}
