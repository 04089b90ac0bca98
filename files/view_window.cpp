/*
 * Drives the view window through its port and keeps the shared state of the cancel poll.
 * ClearViewWindow and LayoutViewWindow wrap their changes in a freeze and release it at the end,
 * so a return added in between would leave the window frozen. The layout stores the display area
 * in the viewer state and derives the other sizes from it, from the window's measures and from the
 * present column and panel widths. The cancel poll compares a running count of Escape presses with
 * the count it last saw.
 */
#include "files/view_window.h"

#include "files/ViewerState.h"
#include "files/talk.h"
#include "platform/text.h"

#include <cmath>
#include <numeric>

namespace files {

namespace {
constexpr int kMargin = 96;
constexpr int kAreaGap = 64;
constexpr double kColumnShare = 0.95;

// The Escape watch is the application's (one key watcher for every window).
long escapeCount = 0;
long escapeCountSeen = 0; // escapeCount when the running long work last looked
// Stays set once raised, so every later poll of the same work also answers true.
bool stopRequested = false;
} // namespace

void ClearViewWindow(ViewerState& state, ViewWindowPort& v)
{
    v.freeze(FrozenWindow::View, true);
    v.freeze(FrozenWindow::Main, true);
    v.stopSound();
    v.setSoundFile({});
    v.hideThumbPages();
    v.enableSizeBarCommand(false);
    v.setSoundTimer(0);
    for (ViewPart p : {ViewPart::OleFrame, ViewPart::Vgrid, ViewPart::FileBasket, ViewPart::Dbs})
        v.setVisible(p, false);
    v.sendTreeToBack();
    for (ViewPart p : {ViewPart::Wb1, ViewPart::HscrollPic, ViewPart::VScrollPic, ViewPart::Scrollthumb,
                       ViewPart::PicIcon, ViewPart::FullPicture1, ViewPart::Sizebartab, ViewPart::FullPicture2})
        v.setVisible(p, false);
    v.setStatusText(1, {});
    v.setStatusText(2, {});
    v.setStatusTip({});
    v.clearThumbTags();
    v.setStretchPicture(true);
    state.ViewMode.clear();
    v.stopVideo();
    v.bringHistoryToFront();
    v.freeze(FrozenWindow::View, false);
    v.freeze(FrozenWindow::Main, false);
}

void LayoutViewWindow(ViewerState& st, ViewWindowPort& v)
{
    // Leaving font mode here also means a layout ends a font view; the later tests of ViewMode
    // then see it empty.
    if (st.ViewMode == files::ViewKind::Font) {
        v.clearText();
        st.ViewMode.clear();
    }
    v.setStatusBarVisible(false);
    v.freeze(FrozenWindow::View, true);

    const int buttons = v.toolButtonWidth(0) + v.toolButtonWidth(1) + v.toolButtonWidth(2);
    const int width = v.innerWidth();
    v.layoutToolRow(width - buttons);

    ViewAreaRect& area = st.ViewArea;
    area.Left = 0;
    area.Top = v.toolLineY() + kAreaGap;
    // Example: a tool line at 436 puts the top at 500; with an inner height of 6000 and a status
    // bar of 300, the area is 5200 high.
    area.Height = v.innerHeight() - area.Top - v.statusBarHeight();
    area.Width = width;
    const PartRect whole{area.Left, area.Top, area.Width, area.Height};
    for (ViewPart p : {ViewPart::Rtb, ViewPart::Wb1, ViewPart::Dbs, ViewPart::Vgrid, ViewPart::FileBasket})
        v.setGeometry(p, whole);
    const PartRect frame{area.Left, area.Top, area.Width - 2 * kMargin, area.Height - 2 * kMargin};
    v.setGeometry(ViewPart::OleFrame, frame);
    // The container is placed relative to its frame. An area of 10000 by 5200 gives a frame of
    // 9808 by 5008 and a container of 9616 by 4624.
    v.setOleGeometry({kMargin, 0, frame.width - 2 * kMargin, frame.height - 4 * kMargin});
    v.setGeometry(ViewPart::Scrollthumb, {area.Width - v.scrollBarWidth(), area.Top, v.scrollBarWidth(), area.Height});
    v.setLinesEnd(width);

    if (v.isVisible(ViewPart::FileBasket)) {
        auto cols = v.columnWidths(ViewPart::FileBasket);
        if (cols.size() >= 4 && cols[2] + cols[3] > 0) {
            // The two shown columns keep their proportion and together fill 95% of the width less
            // the gap. At width 10064, columns of 2000 and 3000 get factor 1.9 and become 3800 and
            // 5700.
            const double factor = (width - kAreaGap) * kColumnShare / (cols[2] + cols[3]);
            // New widths are scaled from the present ones, so columns squeezed to zero in a tiny
            // window could not grow back. Below this factor, or when it is negative, they are left
            // as they are.
            if (factor > 0.01) {
                cols[0] = cols[1] = 0;
                cols[2] = static_cast<int>(platform::roundHalfEven(cols[2] * factor));
                cols[3] = static_cast<int>(platform::roundHalfEven(cols[3] * factor));
                v.setColumnWidths(ViewPart::FileBasket, cols);
            }
        }
    }

    const int panels = v.statusPanelWidth(1) + v.statusPanelWidth(2);
    if (panels > 0) {
        const double factor = static_cast<double>(width) / panels;
        const int first = static_cast<int>(platform::roundHalfEven(v.statusPanelWidth(1) * factor));
        v.setStatusPanelWidth(1, first);
        // The second panel takes the remainder instead of its own rounded share, so the two add up
        // to the width exactly: panels of 100 and 200 at width 1000 become 333 and 667.
        v.setStatusPanelWidth(2, width - first);
    }

    if (v.isVisible(ViewPart::Vgrid)) {
        auto cols = v.columnWidths(ViewPart::Vgrid);
        // Every column counts here, unlike in the basket grid; the sum test below prevents a
        // division by zero for a grid with no columns or only hidden ones.
        const long sum = std::accumulate(cols.begin(), cols.end(), 0L);
        if (sum > 0) {
            const double factor = (width - kAreaGap) * kColumnShare / sum;
            if (factor > 0.01) {
                for (int& c : cols)
                    c = static_cast<int>(platform::roundHalfEven(c * factor));
                v.setColumnWidths(ViewPart::Vgrid, cols);
            }
        }
    }

    if (isSizeBars(v.shownPages()))
        v.drawSizeChart(st.ChartBarStart);
    if (st.ViewMode == files::ViewKind::Icons) {
        // The thumb goes to -1 and back to 0 around the resize, so its value changes even when it
        // already stood at 0.
        v.setScrollThumb(-1, -1);
        v.setFirstPageSize(area.Width - v.scrollBarWidth(), area.Height);
        v.setScrollThumb(0, 0);
    }
    if (st.ViewMode == files::ViewKind::Thumbnails)
        v.redrawThumbnailPage();
    v.setStatusBarVisible(true);
    v.freeze(FrozenWindow::View, false);
}

void ApplyViewFont(ViewerState& state, ViewWindowPort& v)
{
    const auto& o = state.Options;
    v.setViewFont(o.ViewFontName, o.ViewFontSize);
    LayoutViewWindow(state, v);
}

void SetViewStatus1(ViewWindowPort& v, const std::string& text)
{
    // An unchanged text is not written again, so a loop may call this at each step.
    if (v.statusText(1) != text)
        v.setStatusText(1, text);
}

void SetViewStatus2(ViewWindowPort& v, const std::string& text)
{
    if (v.statusText(2) != text)
        v.setStatusText(2, text);
}

void PlayOrStopSound(ViewWindowPort& v, const std::string& path, int mode)
{
    if (mode == 0) {
        // The running sound is stopped before the file name changes under it; the timer starts
        // only after playback has been requested.
        v.stopSound();
        v.setSoundFile(path);
        v.playSound();
        v.setSoundTimer(1000);
    } else if (mode == 1) {
        v.stopSound();
        v.setSoundFile({});
        v.setStatusText(2, {});
        v.setSoundTimer(0);
    }
}

void GoBackToInfoTree(const ViewerState& state, ViewWindowPort& v)
{
    if (state.ViewMode.empty() && v.fileTreeNodeCount() > 1) {
        v.focusFileTree();
    } else if (v.isVisible(ViewPart::Vgrid)) {
        v.bringToFront(ViewPart::Dbs);
        // The tree is shown before it takes the focus, since a hidden control cannot hold it, and
        // the grids are hidden only after the focus has moved.
        v.setVisible(ViewPart::Dbs, true);
        v.focus(ViewPart::Dbs);
        v.setVisible(ViewPart::Vgrid, false);
        v.setVisible(ViewPart::FileBasket, false);
    } else {
        v.focusFileTree();
    }
}

void noteEscapePress() { ++escapeCount; }
long escapePresses() { return escapeCount; }

void StartLongWork()
{
    stopRequested = false;
    // Escape presses made before the work began are taken as seen and raise no question.
    escapeCountSeen = escapeCount;
}

void RequestStopLongWork() { stopRequested = true; }

bool PollCancel()
{
    Talk& t = talk();
    // Must come first: key presses and a window close reach the counter and the stop flag only
    // while events run.
    t.pumpEvents();
    if (stopRequested)
        return true;
    if (escapeCount == escapeCountSeen)
        return false;
    t.busyPointer(false);
    const Answer a = t.ask({"cancel?", "Lookwise", Buttons::YesNo, Icon::None, 1});
    // Taken after the answer, so presses made while the question was open do not raise it again.
    // Two presses before a poll and one during the question lead to a single question.
    escapeCountSeen = escapeCount;
    // A Yes is not remembered, so the caller has to end its work on this first true; the busy
    // pointer stays off.
    if (a == Answer::Yes)
        return true;
    t.busyPointer(true);
    // The window may have been closed while the question was open, which overrides a No.
    return stopRequested;
}

} // namespace files
