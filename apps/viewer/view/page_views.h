// The page views of the view window: pages of picture thumbnails (25 to a
// page, from the main window's picture list), pages of the icons inside a
// program or icon file, and pages of size bars (drawn by files/chart, with
// the draggable "SIZE" tab that sets where the bars start). One page box
// (ThumbPic) and one scroll bar (Scrollthumb) show them; a page is drawn when
// it is scrolled to. What the pointer is over is kept (hoveredPicture,
// hoveredIcon) for the right-click commands. It is the pages files/chart
// draws the size bars on (ChartPagesPort). Sizes in the view area are
// twips; the pages themselves are pixels. The window owns it and hands it
// the shared widgets (ViewWidgets); it takes the page box's, the scroll
// bar's, the SIZE tab's and the chart button's events itself.
#pragma once

#include "apps/viewer/view/drag_source.h"
#include "apps/viewer/view/engine/icon_scan.h"
#include "apps/viewer/view/engine/page_geometry.h"
#include "files/chart/size_chart.h"
#include "files/view_window.h"
#include "platform/window_parts.h"

#include <QImage>
#include <QObject>

#include <map>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QScrollBar;
class QToolButton;

namespace files {
struct Session;
struct SizeChart;
}

namespace viewer {

class MainWindowServices;
class PageBox;
class ViewWindow;
struct ViewWidgets;

using files::PageKind;

class PageViews : public platform::WindowPart, public files::ChartPagesPort {
    Q_OBJECT
public:
    PageViews(ViewWindow& window, const ViewWidgets& widgets, MainWindowServices& main, platform::WindowParts& parts);

    PageBox* pageBox() const;
    QScrollBar* pageScroll() const;
    QLabel* sizeTab() const;             // the "SIZE" tab
    QToolButton* chartButton() const;
    QAction* sizeBarCommand() const;     // the View menu's "Show size bar"

    // Thumbnails of the main window's picture list from its first page, with
    // a message of how many pictures and pages; "no pictures found" for none.
    void showPictureThumbnails();
    // The current thumbnail page again, after the view area changed size.
    void redrawThumbnailPage();
    void buildThumbnailPage(int page);
    // The basket's picture files (by the picture filter's extensions), sorted
    // without regard to case, become the main window's picture list.
    void collectBasketPictures();

    void showIcons();   // of the state's CurrentViewFile
    void drawIconPage(int page);
    void iconRightClick(int iconNumber);   // asks where to save icon n (from 1)
    void thumbRightClick();                // copies the picture under the pointer

    // Size bars: files/chart hands its pages over here, drawn in the
    // window's font.
    void setChartKind(PageKind kind) override { kind_ = kind; }
    void showChartPages(const files::SizeChart& chart) override;
    QFont pageFont() const override;
    void chartButtonReleased();
    void dropOnChartButton(DragSource source);

    // The page scroll bar moved by code; `minimum` < 0 draws nothing.
    void setScrollThumb(int minimum, int value);
    void clearTags();        // forgets the page kind and what the pointer is over
    void forgetPageKind();
    PageKind kind() const { return kind_; }
    void setKind(PageKind kind) { kind_ = kind; }

    const std::string& hoveredPicture() const { return hoveredPicture_; }
    int iconCount() const { return iconCount_; }
    const IconFile& iconFile() const { return icons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrollthumbChanged(int value);
    void pageMouseMoved(int x, int y);
    void pageMousePressed(Qt::MouseButton button);
    void pageMouseReleased(Qt::MouseButton button);
    void sizeTabEvent(QEvent* event);
    QImage iconPicture(int index) const;

    ViewWindow& w_;
    files::Session& session_;
    const ViewWidgets& ui_;
    MainWindowServices& main_;
    PageKind kind_ = PageKind::None;
    std::string hoveredPicture_;   // path of the thumbnail under the pointer
    int hoveredIcon_ = 0;          // number (from 1) of the icon under the pointer, 0 for none
    bool scrollByCode_ = false;    // the scroll bar is being set: no page is drawn
    std::optional<int> sizeTabDragLeft_;   // the SIZE tab's left edge (twips) while it is dragged
    std::map<int, QImage> pages_;
    ThumbGeometry thumbGeometry_;
    IconGeometry iconGeometry_;
    IconFile icons_;
    int iconCount_ = 0;
};

} // namespace viewer
