// The widgets of the view window's view area that its parts share. The
// window builds them once (buildViewWidgets) and hands this object to each
// part; a part shows its own view here and hides or raises the others' as a
// view change needs. The widgets are the window's children and live as long
// as it does; this object only names them.
#pragma once

class QAction;
class QFrame;
class QLabel;
class QScrollBar;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QWidget;

namespace controls {
class ComboList;
}
namespace platform {
class Grid;
class PageBrowser;
}

namespace viewer {

class PageBox;
class PictureLabel;

struct ViewWidgets {
    QTextEdit* textBox = nullptr;             // Rtb
    platform::PageBrowser* webPage = nullptr; // Wb1
    QFrame* documentFrame = nullptr;          // ppt
    QLabel* documentPicture = nullptr;        // the document's first picture or name
    platform::Grid* tableGrid = nullptr;      // vgrid: sheets, tables and folder listings
    platform::Grid* basketGrid = nullptr;     // FileBasket
    QTreeWidget* tree = nullptr;              // dbs: sheets, tables or system information
    QToolButton* basketButton = nullptr;      // FileBasketctrl
    QToolButton* chartButton = nullptr;       // BarChartctrl
    QToolButton* goBack = nullptr;            // Goback
    PageBox* pageBox = nullptr;               // ThumbPic: the page views' page
    QScrollBar* pageScroll = nullptr;         // Scrollthumb
    QWidget* pictureViewport = nullptr;       // FullPicture1
    PictureLabel* picture = nullptr;          // FullPicture2: the picture in it
    QScrollBar* pictureHBar = nullptr;        // HscrollPic
    QScrollBar* pictureVBar = nullptr;        // VScrollPic
    QLabel* sizeTab = nullptr;                // Sizebartab: the "SIZE" tab over size bars
    QAction* sizeBarCommand = nullptr;        // the View menu's "Show size bar"
    controls::ComboList* history = nullptr;   // Filehistory: the file history
};

} // namespace viewer
