// Routines that act on the viewer's view window through a narrow port, so
// they run (and are tested) without the window: clearing the last view,
// laying the window out, its font and status panels, sound start and stop,
// going back to a table's tree, and the cancel poll of long operations.
// Sizes are twips.
#pragma once

#include "files/ViewerState.h"

#include <string>
#include <vector>

namespace files {

// The view window's displays and bars that the routines hide or place.
enum class ViewPart {
    OleFrame,      // frame with the OLE container
    Vgrid,         // table grid
    FileBasket,    // basket grid
    Dbs,           // sheet / table / system information tree
    Wb1,           // web page
    HscrollPic,
    VScrollPic,
    Scrollthumb,   // scroll bar of the page views
    PicIcon,
    FullPicture1,
    Sizebartab,
    FullPicture2,
    Rtb,           // text box
};

// What the view window's page box shows.
enum class PageKind {
    None,
    Pictures,     // picture thumbnails
    Icons,        // the icons inside a file
    GridBars,     // size bars of the table grid's files
    BasketBars,   // size bars of the basket's files
};
inline bool isSizeBars(PageKind kind) { return kind == PageKind::GridBars || kind == PageKind::BasketBars; }

enum class FrozenWindow { View, Main };

struct PartRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PartRect&) const = default;
};

// What the routines need of the view window (and, for a few, the main window).
class ViewWindowPort {
public:
    virtual ~ViewWindowPort() = default;
    virtual void freeze(FrozenWindow w, bool on) = 0;   // FreezeWindow; off releases any
    virtual void stopSound() = 0;
    virtual void setSoundFile(const std::string& path) = 0;
    virtual void playSound() = 0;
    virtual void setSoundTimer(int intervalMs) = 0;     // 0 stops it
    virtual void hideThumbPages() = 0;
    virtual void enableSizeBarCommand(bool on) = 0;
    virtual void setVisible(ViewPart p, bool visible) = 0;
    virtual bool isVisible(ViewPart p) const = 0;
    virtual void sendTreeToBack() = 0;
    virtual void bringToFront(ViewPart p) = 0;
    virtual void focus(ViewPart p) = 0;
    virtual void bringHistoryToFront() = 0;
    virtual std::string statusText(int panel) const = 0;
    virtual void setStatusText(int panel, const std::string& text) = 0;
    virtual void setStatusTip(const std::string& text) = 0;
    virtual void setStatusBarVisible(bool on) = 0;
    virtual int statusBarHeight() const = 0;
    virtual int statusPanelWidth(int panel) const = 0;
    virtual void setStatusPanelWidth(int panel, int width) = 0;
    virtual void clearThumbTags() = 0;                  // tip and tag of the first page, tag of the picture
    virtual PageKind shownPages() const = 0;
    virtual void setStretchPicture(bool on) = 0;
    virtual void stopVideo() = 0;                       // stop and close; failures ignored
    virtual void clearText() = 0;                       // empties the text box
    // Geometry.
    virtual int innerWidth() const = 0;
    virtual int innerHeight() const = 0;
    virtual int toolLineY() const = 0;                  // the line closing the tool row
    virtual int toolButtonWidth(int index) const = 0;   // 0 go back, 1 basket, 2 chart
    virtual void layoutToolRow(int historyWidth) = 0;   // buttons then history box, left to right
    virtual void setLinesEnd(int x) = 0;
    virtual void setGeometry(ViewPart p, const PartRect& r) = 0;
    virtual void setOleGeometry(const PartRect& r) = 0;
    virtual int scrollBarWidth() const = 0;
    virtual std::vector<int> columnWidths(ViewPart grid) const = 0;
    virtual void setColumnWidths(ViewPart grid, const std::vector<int>& widths) = 0;
    virtual void setViewFont(const std::string& name, float size) = 0; // text box and both grids
    // Page views.
    virtual void drawSizeChart(float barStart) = 0;
    virtual void setScrollThumb(int minimum, int value) = 0;
    virtual void setFirstPageSize(int width, int height) = 0;
    virtual void redrawThumbnailPage() = 0;            // the shown page again, after a resize
    // The main window's file tree.
    virtual int fileTreeNodeCount() const = 0;
    virtual void focusFileTree() = 0;
};

// Hides every view, stops sound and video, clears status panels and ViewMode.
void ClearViewWindow(ViewerState& state, ViewWindowPort& v);
// Places the tool row, display area (stored in ViewArea), grids and panels.
void LayoutViewWindow(ViewerState& state, ViewWindowPort& v);
void ApplyViewFont(ViewerState& state, ViewWindowPort& v);
void SetViewStatus1(ViewWindowPort& v, const std::string& text);
void SetViewStatus2(ViewWindowPort& v, const std::string& text);
// mode 0 plays `path`, 1 stops; other modes do nothing.
void PlayOrStopSound(ViewWindowPort& v, const std::string& path, int mode);
void GoBackToInfoTree(const ViewerState& state, ViewWindowPort& v);

// The cancel poll. Escape presses are counted application-wide
// (noteEscapePress, called by files/qt's key watcher); a long operation calls
// StartLongWork() before its loop and PollCancel() at each step, which lets
// pending events run and, when Escape was pressed since it last looked, asks
// "cancel?". Closing the window that owns the work (RequestStopLongWork)
// makes PollCancel answer true without asking until the next StartLongWork.
void noteEscapePress();
long escapePresses();
void StartLongWork();
void RequestStopLongWork();
bool PollCancel();

} // namespace files
