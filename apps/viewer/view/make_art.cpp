// Writes the viewer's drawn pictures as PNG files into the folder named on the
// command line (run at build time; the program reads them from its data).
#include "apps/viewer/view/art.h"

#include <QGuiApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(".");
    auto save = [&](const QString& name, const QImage& img) { return img.save(out.filePath(name + ".png")); };
    bool ok = true;
    int i = 0;
    for (const auto& p : viewer::art::imgDirTree())
        ok = save(QString("imgDirTree_%1").arg(++i, 2, 10, QChar('0')), p.image) && ok;
    i = 0;
    for (const auto& p : viewer::art::imgDirTree2())
        ok = save(QString("ImgDirtree2_%1").arg(++i, 2, 10, QChar('0')), p.image) && ok;
    ok = save("FileBasketctrl_empty", viewer::art::basketEmptyFace()) && ok;
    ok = save("FileBasketctrl_filled", viewer::art::basketFilledFace()) && ok;
    ok = save("FileBasketctrl_pressed", viewer::art::basketPressedFace()) && ok;
    ok = save("BarChartctrl_up", viewer::art::chartFace(false, true)) && ok;
    ok = save("BarChartctrl_down", viewer::art::chartFace(true, true)) && ok;
    ok = save("BarChartctrl_disabled", viewer::art::chartFace(false, false)) && ok;
    ok = save("Goback", viewer::art::goBackFace()) && ok;
    ok = save("Image1", viewer::art::dragOneRow()) && ok;
    ok = save("Image2", viewer::art::dragWholeBasket()) && ok;
    return ok ? 0 : 1;
}
