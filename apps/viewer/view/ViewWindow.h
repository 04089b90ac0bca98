// The viewer's view window `v`: shows the file the main window asks for
// (triggerView) by its view kind, and keeps the file history, find, copy and
// sound. It builds and lays out every widget of the window and hands the
// views to the parts it owns and wires: the text, web, document, video and
// font views (TextPane), the file basket (BasketPane), the page views of
// thumbnails, icons and size bars (PageViews), the picture view
// (PictureView) and the sheet, table and system information trees
// (SheetViews) and the sound (SoundControls). It implements the file services'
// ViewWindowPort; what it needs of the main window comes through
// MainWindowServices. The viewer's session (its state, the basket and the
// table grid) is the one the window is handed, which outlives it; the parts
// reach it through session(). Sizes on screen are pixels; the routines of files/
// speak twips (15 per pixel).
#pragma once

#include "apps/viewer/view/drag_source.h"
#include "apps/viewer/view/engine/dispatch.h"
#include "apps/viewer/view/main_services.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/sound_controls.h"
#include "files/chart/size_chart.h"
#include "files/session.h"
#include "files/view_window.h"
#include "platform/window_parts.h"

#include <QWidget>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QStatusBar;
class QTextBrowser;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class ComboList;
}
namespace platform {
class Grid;
}

namespace viewer {

class BasketPane;
class CopyAndFind;
class FindForm;
class InfoForm;
class PageViews;
class PictureView;
class SheetViews;
class TextPane;

// A file the main window asks the view window to show.
struct ViewRequest {
    std::string folder;      // with its trailing "/"
    std::string name;
    std::string extension;   // as files::GetExtension gives it (".TXT")
    files::ViewKind kind = files::ViewKind::Text;   // as ViewTypeOfExtension gives it
    bool iconPages = false;  // show the icons inside the file instead
};

class ViewWindow : public QWidget, public files::ViewWindowPort, public files::ChartPagesPort {
    Q_OBJECT
public:
    ViewWindow(files::Session& session, MainWindowServices& main, std::unique_ptr<SoundDevice> sound,
               QWidget* parent = nullptr);
    ~ViewWindow() override;

    files::Session& session() { return session_; }

    // The scramble key of basket files (the marker key setting).
    void setMarkerKey(const std::string& key) { markerKey_ = key; }
    const std::string& markerKey() const { return markerKey_; }

    ViewRequest request;
    void triggerView();                 // shows `request`
    void reshowHistoryEntry();          // history mouse up
    void goBack();

    // The parts the window owns.
    BasketPane& basket() { return *basket_; }
    PageViews& pages() { return *pages_; }
    PictureView& pictureView() { return *picture_; }
    SheetViews& sheets() { return *sheets_; }
    TextPane& textPane() { return *text_; }

    // The View menu's Copy and Find Text.
    CopyAndFind& copyAndFind() { return *copyFind_; }

    // Widgets the parts and the tests drive.
    QTextEdit* Rtb = nullptr;                 // the text box
    QTextBrowser* webPage = nullptr;          // Wb1
    platform::Grid* vgrid = nullptr;          // the table grid
    platform::Grid* FileBasket = nullptr;     // the basket grid
    QTreeWidget* dbs = nullptr;               // sheets, tables or system information
    controls::ComboList* Filehistory = nullptr;   // the file history
    QToolButton* Goback = nullptr;
    QToolButton* FileBasketctrl = nullptr;    // the basket button
    QToolButton* BarChartctrl = nullptr;      // the size bar button
    QFrame* ppt = nullptr;                    // the document frame
    QLabel* pptPicture = nullptr;
    PageBox* ThumbPic = nullptr;              // the page box of the page views
    QScrollBar* Scrollthumb = nullptr;        // its page scroll bar
    QWidget* pictureViewport = nullptr;       // FullPicture1: the picture view's viewport
    PictureLabel* shownPicture = nullptr;     // FullPicture2: the picture in it
    QScrollBar* HscrollPic = nullptr;
    QScrollBar* VScrollPic = nullptr;
    QLabel* Sizebartab = nullptr;             // the "SIZE" tab over size bars
    QStatusBar* ViewName = nullptr;           // the status bar
    QLabel* pathPanel = nullptr;              // panel 1: the path shown
    QLabel* notePanel = nullptr;              // panel 2: counts, times, notes
    QMenuBar* menuBar = nullptr;
    QAction* showsizebarx = nullptr;          // "Show size bar"
    // The file information window, made the first time it is wanted.
    InfoForm* infoForm();
    SoundControls& sound() { return sound_; }
    const FileHistory& history() const { return history_; }
    void refreshBasket();   // shows the session's basket in the grid
    void syncTable();       // shows the session's table grid in vgrid

    // ViewWindowPort. (QWidget's own members of these names stay reachable.)
    using QWidget::isVisible;
    using QWidget::setGeometry;
    using QWidget::setVisible;
    void freeze(files::FrozenWindow w, bool on) override;
    void stopSound() override;
    void setSoundFile(const std::string& path) override;
    void playSound() override;
    void setSoundTimer(int intervalMs) override;
    void hideThumbPages() override;
    void enableSizeBarCommand(bool on) override;
    void setVisible(files::ViewPart p, bool visible) override;
    bool isVisible(files::ViewPart p) const override;
    void sendTreeToBack() override;
    void bringToFront(files::ViewPart p) override;
    void focus(files::ViewPart p) override;
    void bringHistoryToFront() override;
    std::string statusText(int panel) const override;
    void setStatusText(int panel, const std::string& text) override;
    void setStatusTip(const std::string& text) override;
    void setStatusBarVisible(bool on) override;
    int statusBarHeight() const override;
    int statusPanelWidth(int panel) const override;
    void setStatusPanelWidth(int panel, int width) override;
    void clearThumbTags() override;
    files::PageKind shownPages() const override;
    void setStretchPicture(bool on) override;
    void stopVideo() override;
    void clearText() override;
    int innerWidth() const override;
    int innerHeight() const override;
    int toolLineY() const override;
    int toolButtonWidth(int index) const override;
    void layoutToolRow(int historyWidth) override;
    void setLinesEnd(int x) override;
    void setGeometry(files::ViewPart p, const files::PartRect& r) override;
    void setOleGeometry(const files::PartRect& r) override;
    int scrollBarWidth() const override;
    std::vector<int> columnWidths(files::ViewPart grid) const override;
    void setColumnWidths(files::ViewPart grid, const std::vector<int>& widths) override;
    void setViewFont(const std::string& name, float size) override;
    void drawSizeChart(float barStart) override;
    void setScrollThumb(int minimum, int value) override;
    void setFirstPageSize(int width, int height) override;
    void redrawThumbnailPage() override;
    int fileTreeNodeCount() const override;
    void focusFileTree() override;
    // ChartPagesPort.
    void setChartKind(files::PageKind kind) override;
    void showChartPages(const files::SizeChart& chart) override;
    QFont pageFont() const override;

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* part(files::ViewPart p) const;
    void buildMenus();
    void buildToolRow();
    void buildViews();
    void buildStatusBar();
    void dispatch(ViewKind view, const std::string& folder, const std::string& name, const std::string& extension,
                  bool fromHistory);
    void statusMouseMoved(int x);

    files::Session& session_;
    MainWindowServices& main_;
    // What the table grid held when vgrid was last given it (syncTable).
    files::TableGridContent vgridContent_ = files::TableGridContent::Other;
    SoundControls sound_;
    std::string markerKey_;
    FileHistory history_;
    BasketPane* basket_ = nullptr;
    PageViews* pages_ = nullptr;
    PictureView* picture_ = nullptr;
    SheetViews* sheets_ = nullptr;
    TextPane* text_ = nullptr;
    std::unique_ptr<CopyAndFind> copyFind_;
    InfoForm* infoForm_ = nullptr;
    QWidget* line_ = nullptr;
    int freezes_ = 0;
    // Last member, so the parts above go first (platform/window_parts.h).
    platform::WindowParts parts_;
};

} // namespace viewer
