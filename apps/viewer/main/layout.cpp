/*
 * Works out where the main window's controls go, as plain arithmetic on a MainLayout; no widget is
 * touched. A layout call reads the viewer state and the frame and rewrites the rectangles, and
 * many values build on ones set a few lines earlier, so statement order matters. A splitter drag
 * runs press, move, release: the press stores the tree sizes and a mark, the moves compute from
 * those stored sizes, and the release clears the mark and places the bar. Tiling changes the
 * remembered sizes and the arrangement options, which the next layout call then reads.
 */
#include "apps/viewer/main/layout.h"

#include "apps/viewer/mainlib/engine/filter_tabs.h"
#include "files/tree/tab_colours.h"
#include "platform/text.h"

namespace viewer {

namespace {

// Three buttons of 320 twips, their default width in MainLayout. If those widths change, this must
// follow, or the count label gets the wrong width.
constexpr double kButtons = 960;  // SortList, SetFilter and SwapExtTree together

double whole(double v) { return static_cast<double>(platform::roundHalfEven(v)); }

int tabCount(const files::ViewerState& s) { return s.LastFilterTab + 1; }

std::string markText(double v) { return platform::numberText(v); }

double markNumber(const std::string& mark) { return platform::leadingNumber(mark); }

// The toolbar buttons and the count label follow `left`, in this order.
void lineUpToolbar(MainLayout& l, double left)
{
    l.treeTypeButton.left = left;
    l.filterButton.left = l.treeTypeButton.left + l.treeTypeButton.width;
    l.sortButton.left = l.filterButton.left + l.filterButton.width;
    l.countLabel.left = l.sortButton.left + l.sortButton.width;
}

void horizontalStrip(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f)
{
    const int n = tabCount(s);
    l.tabsWidth = horizontalTabsWidth(f.outerWidth, n, f.twipsPerPixelX);
    // tabsWidth is in pixels but the strip is in twips: 5 tabs of 60 pixels at 15 twips make 4500.
    // The height is not set here; OrientStrip has to have done that.
    setExtent(l.strip.width, f.twipsPerPixelX * n * l.tabsWidth);
    l.strip.left = 45;
    l.strip.top = 45;
}

void rememberTrees(const MainLayout& l, files::ViewerLayout& r)
{
    r.DirTreeWidth = static_cast<int>(whole(l.dirTree.width));
    r.DirTreeHeight = static_cast<float>(l.dirTree.height);
    r.FileTreeWidth = static_cast<int>(whole(l.fileTree.width));
    r.FileTreeHeight = static_cast<float>(l.fileTree.height);
}

} // namespace

bool setExtent(double& field, double value)
{
    if (value < 0)
        return false;
    field = value;
    return true;
}

void LayoutMainWindow(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f, bool ready)
{
    if (s.Options.HorizontalTiling == 1)
        LayoutStacked(l, s, f, ready);
    else
        LayoutSideBySide(l, s, f, ready);
}

// The folder tree takes its remembered width and the file tree what is left. With an inner width
// of 12000, DirTreeWidth 4000, a 60 twip sizebar and horizontal tabs, the file tree gets 7940.
void LayoutSideBySide(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f, bool ready)
{
    if (!ready)
        return;
    const bool vertical = s.Options.VerticalTabs == 1;
    const double hT = l.countLabel.height, hS = f.statusHeight;
    setExtent(l.dirTree.width, s.Layout.DirTreeWidth);
    // A vertical strip takes room from the width; a horizontal one pushes everything down instead,
    // height 325 giving T = 421. Both read the strip's size as it stands, so OrientStrip must run
    // first after VerticalTabs changes, or a strip still tall from vertical tabs would push the
    // trees far down.
    const double R = vertical ? l.strip.width : 0;
    const double T = vertical ? 40 : l.strip.height + 96;
    l.dirTree.left = 0;
    l.countLabel.top = l.history.top = l.filterButton.top = l.treeTypeButton.top = l.sortButton.top = T;
    l.dirTree.top = T + hT;
    l.fileTree.top = T + hT;
    setExtent(l.fileTree.height, f.innerHeight - 1.01 * hS - l.fileTree.top);
    setExtent(l.dirTree.height, l.fileTree.height);
    setExtent(l.fileTree.width, f.innerWidth - s.Layout.DirTreeWidth - l.sizebar.width - R);
    // With vertical tabs the label also spans the strip, so adding R gives the same width either
    // way: 7940 - 960 - 12 = 6968, or 7640 - 960 + 300 - 12 = 6968 with a 300 wide strip.
    setExtent(l.countLabel.width, l.fileTree.width - kButtons + R - 12);
    setExtent(l.history.width, l.dirTree.width);
    l.history.left = l.dirTree.left;
    l.sizebar.top = T;
    setExtent(l.sizebar.height, l.fileTree.height + hT);
    l.sizebar.left = l.dirTree.left + l.dirTree.width;
    l.fileTree.left = l.sizebar.left + l.sizebar.width;
    lineUpToolbar(l, l.fileTree.left);
    setExtent(l.panel1Width, f.outerWidth - f.panel2Width);
    l.frontBar = 1;
    l.topLineEnd = l.strip.width + l.dirTree.width + l.fileTree.width;
    if (vertical) {
        l.tabsHeight = verticalTabsHeight(l.fileTree.height, tabCount(s), f.twipsPerPixelY);
        l.strip.left = l.fileTree.left + l.fileTree.width;
        l.strip.top = l.fileTree.top;
        setExtent(l.strip.height, l.fileTree.height + hT);
        l.stripLineEnd = 0;
    } else {
        horizontalStrip(l, s, f);
        l.stripLineEnd = l.topLineEnd;
    }
}

void LayoutStacked(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f, bool ready)
{
    if (!ready)
        return;
    const double hT = l.countLabel.height, hS = f.statusHeight;
    l.horzbar.left = 24;
    const double w = f.innerWidth - 24;
    setExtent(l.horzbar.width, w);
    setExtent(l.fileTree.width, w);
    setExtent(l.dirTree.width, w);
    setExtent(l.history.width, w);
    // Has to come before T, which reads the strip.top set here.
    horizontalStrip(l, s, f);
    const double T = l.strip.top + l.strip.height + 94;
    l.filterButton.top = l.treeTypeButton.top = l.sortButton.top = l.countLabel.top = T;
    setExtent(l.countLabel.width, l.fileTree.width - kButtons - 24);
    lineUpToolbar(l, 24);
    l.fileTree.top = l.countLabel.top + hT + 24;
    l.fileTree.left = 24;
    setExtent(l.fileTree.height, s.Layout.FileTreeHeight);
    // The lower edge of horzbar: a file tree at 773, 3000 high, plus the 60 twip bar gives 3833.
    // horzbar.top then becomes 3773, exactly the file tree's lower edge.
    const double y = l.fileTree.top + l.fileTree.height + l.horzbar.height;
    l.history.top = y;
    l.dirTree.top = y + hT;
    setExtent(l.dirTree.height, f.innerHeight - l.dirTree.top - 1.05 * hS);
    l.dirTree.left = 24;
    l.history.left = 24;
    l.horzbar.top = l.history.top - l.horzbar.height;
    // Laying out ends a drag of this bar: with the mark empty, MoveHorizontalSplitter does nothing
    // until the next press.
    l.horzbarTag.clear();
    l.sizebarShown = false;
    setExtent(l.panel1Width, f.outerWidth - f.panel2Width);
    l.topLineEnd = l.fileTree.width;
    l.stripLineEnd = l.topLineEnd;
}

void OrientStrip(MainLayout& l, int vertical)
{
    const files::TabOrientation o = files::TabOrientationOf(vertical);
    l.strip.width = o.width;
    l.strip.height = o.height;
    l.strip.left = l.strip.top = 45;
    l.tabsWidth = o.tabsWidth;
    l.tabsHeight = o.tabsHeight;
}

// DragVerticalSplitter works from s.Layout, so `remembered` has to be that same layout for the
// drag to start from the sizes at the press.
void PressVerticalSplitter(MainLayout& l, files::ViewerLayout& remembered, double x)
{
    l.sizebarTag = markText(x);
    rememberTrees(l, remembered);
    l.sizebarShown = false;
}

void MoveVerticalSplitter(MainLayout& l, files::ViewerState& s, double x, bool leftAlone)
{
    if (!l.sizebarTag.empty() && leftAlone)
        DragVerticalSplitter(l, s, x);
}

void DragVerticalSplitter(MainLayout& l, files::ViewerState& s, double x)
{
    // d is the whole distance since the press, not since the last move, and is applied to the
    // stored widths: 4000 and 7940 with mark 30 and x 330 give 4300 and 7640. Adding it to the
    // current widths would count the same distance again on every move. sizebar.left stays
    // unchanged until the release.
    const double d = x - markNumber(l.sizebarTag);
    setExtent(l.dirTree.width, s.Layout.DirTreeWidth + d);
    setExtent(l.fileTree.width, s.Layout.FileTreeWidth - d);
    l.fileTree.left = l.dirTree.left + l.dirTree.width + l.sizebar.width;
    lineUpToolbar(l, l.fileTree.left);
    const double R = s.Options.VerticalTabs == 1 ? l.strip.width : 0;
    setExtent(l.countLabel.width, l.fileTree.width - kButtons + R - 12);
    setExtent(l.history.width, l.dirTree.width);
    s.Options.OptionsChanged = 1;
}

void ReleaseVerticalSplitter(MainLayout& l, files::ViewerLayout& remembered)
{
    l.sizebarTag.clear();
    remembered.DirTreeWidth = static_cast<int>(whole(l.dirTree.width));
    remembered.FileTreeWidth = static_cast<int>(whole(l.fileTree.width));
    l.sizebar.left = l.dirTree.left + l.dirTree.width;
    l.sizebarShown = true;
    l.frontBar = 1;
}

void PressHorizontalSplitter(MainLayout& l, files::ViewerLayout& remembered, double y)
{
    // Only whether this mark is empty counts; unlike the vertical bar's, its number is not read
    // back.
    l.horzbarTag = markText(l.horzbar.top + y);
    rememberTrees(l, remembered);
}

void MoveHorizontalSplitter(MainLayout& l, const files::ViewerLayout& remembered, double y, bool leftAlone)
{
    if (l.horzbarTag.empty() || !leftAlone)
        return;
    l.horzbarShown = false;
    DragHorizontalSplitter(l, remembered, static_cast<int>(whole(y)));
    l.horzbarTag = markText(l.horzbar.top);
}

void DragHorizontalSplitter(MainLayout& l, const files::ViewerLayout& remembered, int y)
{
    const double hT = l.countLabel.height;
    // Also starts from the heights stored at the press, so moves do not add up: 3000 and 2800 with
    // y 200 give 3200 and 2600.
    setExtent(l.fileTree.height, remembered.FileTreeHeight + y);
    const double t = l.fileTree.top + l.fileTree.height + l.horzbar.height;
    l.history.top = t;
    l.dirTree.top = t + hT;
    setExtent(l.dirTree.height, remembered.DirTreeHeight - y);
}

void ReleaseHorizontalSplitter(MainLayout& l, files::ViewerLayout& remembered)
{
    rememberTrees(l, remembered);
    l.horzbar.top = l.history.top - l.horzbar.height;
    l.horzbarShown = true;
    l.horzbarTag.clear();
    l.frontBar = 2;
}

const char* TileItemCaption(int horizontalTiling)
{
    return horizontalTiling == 1 ? "Tile vertically" : "Tile horizontally";
}

WindowPlaces TileWindows(int index, double screenWidth, double screenHeight, const WindowPlaces& now, MainLayout& l,
                         files::ViewerState& s, const LayoutFrame& f)
{
    WindowPlaces p = now;
    p.viewNormal = p.orientationChanged = false;
    const double W = screenWidth, H = screenHeight - 356;
    // Scales the stacked tree heights for index 3: a main window going from 6000 to 12000 doubles
    // them. A zero height gives 1 instead of a division by zero.
    const double q = now.main.height > 0 ? H / now.main.height : 1;
    auto& L = s.Layout;
    const bool stacked = s.Options.HorizontalTiling == 1;
    // The two windows side by side fill the middle six eighths of the width: W = 19200 gives 7200
    // each, the main window from 2400 and the view from 9600.
    if (index == 0) {
        p.viewNormal = true;
        setExtent(p.view.width, 3 * W / 8);
        setExtent(p.main.width, p.view.width);
        setExtent(p.main.height, 6 * H / 8);
        setExtent(p.view.height, p.main.height);
        p.main.top = H / 8;
        p.main.left = W / 8;
        p.view.top = p.main.top;
        p.view.left = p.main.left + p.main.width;
        L.DirTreeWidth = static_cast<int>(whole(p.main.width / 2));
        if (stacked) {
            L.DirTreeHeight = static_cast<float>(p.main.height / 3);
            L.FileTreeHeight = static_cast<float>(p.main.height / 3);
            L.DirTreeWidth = static_cast<int>(whole(p.main.width));
        }
    } else if (index == 1) {
        if (stacked) {
            l.horzbarShown = false;
            l.sizebarShown = true;
            L.DirTreeWidth = static_cast<int>(whole(f.innerWidth / 2 - l.sizebar.width / 2));
            L.FileTreeWidth = L.DirTreeWidth;
            L.DirTreeHeight = static_cast<float>(l.fileTree.height + l.dirTree.height);
            L.FileTreeHeight = L.DirTreeHeight;
            s.Options.HorizontalTiling = 0;
        } else {
            if (s.Options.VerticalTabs == 1) {
                s.Options.VerticalTabs = 0;
                OrientStrip(l, 0);
                p.orientationChanged = true;
            }
            // HorizontalTiling is not yet 1 here, so this runs the side by side layout and brings
            // dirTree.height up to date with the horizontal strip before it is halved below.
            // Setting the option earlier would run the stacked layout instead.
            LayoutMainWindow(l, s, f, true);
            l.horzbarShown = true;
            l.sizebarShown = false;
            L.DirTreeWidth = static_cast<int>(whole(f.innerWidth));
            L.FileTreeWidth = L.DirTreeWidth;
            L.DirTreeHeight = static_cast<float>(l.dirTree.height / 2);
            L.FileTreeHeight = L.DirTreeHeight;
            s.Options.HorizontalTiling = 1;
        }
    } else if (index == 3) {
        setExtent(p.view.width, W / 2);
        setExtent(p.main.width, W / 2);
        setExtent(p.main.height, H);
        p.main.top = 0;
        p.main.left = 0;
        setExtent(p.view.height, p.main.height);
        p.view.top = 0;
        p.view.left = p.main.width;
        L.DirTreeWidth = static_cast<int>(whole(W / 4 - 120));
        if (stacked) {
            L.DirTreeHeight = static_cast<float>(q * l.dirTree.height);
            L.FileTreeHeight = static_cast<float>(q * l.fileTree.height);
        }
    }
    return p;
}

// True comes only while HorizontalTiling is still 1, so TileWindows(1) then takes its stacked
// branch, which keeps the new VerticalTabs; its other branch would set it back to 0.
bool ToggleTabOrientation(files::ViewerState& s)
{
    s.Options.VerticalTabs = s.Options.VerticalTabs == 1 ? 0 : 1;
    return s.Options.VerticalTabs == 1 && s.Options.HorizontalTiling == 1;
}

} // namespace viewer
