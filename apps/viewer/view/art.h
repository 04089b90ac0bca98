// The viewer's pictures, drawn by our own code: the folder tree's image list
// (imgDirTree, 12 pictures and "desktop"), the file tree's (ImgDirtree2, 28),
// the view window's button faces and the two drag icons. All 16 x 16 unless
// named. make_viewer_art writes them as PNG files at build time.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace viewer::art {

struct Picture {
    QString key;   // the image key, or empty for a keyless picture
    QImage image;
};

std::vector<Picture> imgDirTree();    // 13: open .. desk, four keyless, desktop
std::vector<Picture> imgDirTree2();   // 28: open, closed, k3, floppy .. desk, keyless, k14..k22, Ticked, k24..k28

QImage basketEmptyFace();    // a tray with a grey sheet
QImage basketFilledFace();   // a tray with a red sheet
QImage basketPressedFace();  // a greyed tray
QImage chartFace(bool down, bool enabled);
QImage goBackFace();
QImage dragOneRow();         // Image1
QImage dragWholeBasket();    // Image2

} // namespace viewer::art
