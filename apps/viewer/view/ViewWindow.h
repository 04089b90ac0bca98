// The viewer's view window `v`: shows the file the main window asks for
// (triggerView) by its view kind, and keeps the file history, find, copy and
// sound. It builds the widgets of the view area once (ViewWidgets) and hands
// them to the parts it owns and wires: the text, web, document, video and
// font views (TextPane), the file basket (BasketPane), the page views of
// thumbnails, icons and size bars (PageViews, which the size chart draws
// on), the file history and go back (ViewNavigation), the picture view
// (PictureView), the sheet, table and system information trees with the
// table grid (SheetViews), the status bar (ViewStatusBar) and the sound
// (SoundControls). It implements the file services' ViewWindowPort; what it
// needs of the main window comes through MainWindowServices. The viewer's
// session (its state, the basket and the table grid) is the one the window
// is handed, which outlives it. Sizes on screen are pixels; the routines of
// files/ speak twips (platform/units.h).
#pragma once

#include "apps/viewer/view/drag_source.h"
#include "apps/viewer/view/engine/dispatch.h"
#include "apps/viewer/view/main_services.h"
#include "apps/viewer/view/page_box.h"
#include "apps/viewer/view/sound_controls.h"
#include "apps/viewer/view/view_widgets.h"
#include "files/chart/size_chart.h"
#include "files/session.h"
#include "files/view_window.h"
#include "platform/window_parts.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

class QMenuBar;

namespace controls {
class ComboList;
}

namespace viewer {

class BasketPane;
class CopyAndFind;
class InfoForm;
class PageViews;
class PictureView;
class SheetViews;
class TextPane;
class ViewNavigation;
class ViewStatusBar;

// A file the main window asks the view window to show.
struct ViewRequest {
    std::string folder;      // with its trailing "/"
    std::string name;
    std::string extension;   // as files::GetExtension gives it (".TXT")
    files::ViewKind kind = files::ViewKind::Text;   // as ViewTypeOfExtension gives it
    bool iconPages = false;  // show the icons inside the file instead
};

class ViewWindow : public QWidget, public files::ViewWindowPort {
    Q_OBJECT
public:
    ViewWindow(files::Session& session, MainWindowServices& main, std::unique_ptr<SoundDevice> sound,
               QWidget* parent = nullptr);
    ~ViewWindow() override;

    files::Session& session() { return session_; }

    // Shows `r`, which request() keeps.
    // `statusNote`, when given, is said in the status bar in place of the
    // view's own note: an archive entry extracted only as far as its view
    // shows it says how much of it that is.
    void triggerView(const ViewRequest& r, const std::optional<std::string>& statusNote = std::nullopt);
    const ViewRequest& request() const { return request_; }
    // Shows no file: what a failed view leaves, so no earlier file stays in
    // view under a selection it does not belong to.
    void showNothing();
    // Shows the file `folder` + `name` in `view`; one from the history is
    // not looked up in the main window's file tree.
    void dispatch(ViewKind view, const std::string& folder, const std::string& name, const std::string& extension,
                  bool fromHistory);

    // The parts the window owns.
    BasketPane& basket() { return *basket_; }
    PageViews& pages() { return *pages_; }
    PictureView& pictureView() { return *picture_; }
    SheetViews& sheets() { return *sheets_; }
    TextPane& textPane() { return *text_; }
    ViewStatusBar& status() { return *status_; }
    SoundControls& sound() { return sound_; }
    ViewNavigation& navigation() { return *navigation_; }

    // The View menu's Copy and Find Text.
    CopyAndFind& copyAndFind() { return *copyFind_; }

    // The file information window, made the first time it is wanted.
    InfoForm* infoForm();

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

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* part(files::ViewPart p) const;
    void buildMenus();
    void buildToolRow();
    void buildViews();

    files::Session& session_;
    MainWindowServices& main_;
    SoundControls sound_;
    ViewRequest request_;
    ViewWidgets ui_;
    QMenuBar* menuBar_ = nullptr;
    ViewStatusBar* status_ = nullptr;
    BasketPane* basket_ = nullptr;
    PageViews* pages_ = nullptr;
    PictureView* picture_ = nullptr;
    SheetViews* sheets_ = nullptr;
    TextPane* text_ = nullptr;
    std::unique_ptr<CopyAndFind> copyFind_;
    std::unique_ptr<ViewNavigation> navigation_;
    InfoForm* infoForm_ = nullptr;
    QWidget* line_ = nullptr;
    int freezes_ = 0;
    // Last member, so the parts above go first (platform/window_parts.h).
    platform::WindowParts parts_;
};

} // namespace viewer
