// The main window's arrangement in twips, without widgets: side by side
// (folder tree, splitter `sizebar`, file tree, tab strip at the right or
// along the top) or stacked (file tree, splitter `horzbar`, folder history
// and folder tree). The window keeps one MainLayout, lets these procedures
// change it and then places its controls from it.
//
// Every step stands on its own: a width or height that would be negative
// (a small or minimised window, a drag past the edge) is refused and the
// control keeps its last size while the next step still runs.
#pragma once

#include "files/ViewerState.h"

#include <string>

namespace viewer {

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TwipRect&) const = default;
};

struct MainLayout {
    TwipRect dirTree, fileTree, history;
    TwipRect treeTypeButton{0, 0, 320, 290}, filterButton{0, 0, 320, 290}, sortButton{0, 0, 320, 290};
    TwipRect countLabel{0, 0, 0, 285};
    TwipRect strip{45, 45, 4740, 325};
    TwipRect sizebar{0, 0, 60, 0}, horzbar{0, 0, 0, 60};
    double topLineEnd = 0;    // where the etched line along the top ends
    double stripLineEnd = 0;  // the line under a horizontal tab strip; 0 none
    double panel1Width = 0;
    int tabsWidth = 0, tabsHeight = 0;  // pixels
    bool sizebarShown = true, horzbarShown = false;
    int frontBar = 0;  // 1 sizebar, 2 horzbar: the bar last brought to the front
    // The drag marks: not empty while a drag of that bar is under way.
    std::string sizebarTag, horzbarTag;
};

// What the layout reads of the window, in twips.
struct LayoutFrame {
    double innerWidth = 0, innerHeight = 0, outerWidth = 0;
    double statusHeight = 300, panel2Width = 0;
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
};

// Sets width or height only when the value is not negative.
bool setExtent(double& field, double value);

// Runs the stacked layout when HorizontalTiling is 1, else side by side;
// nothing while `ready` is false (the window still loading).
void LayoutMainWindow(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f, bool ready);
void LayoutSideBySide(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f, bool ready);
void LayoutStacked(MainLayout& l, const files::ViewerState& s, const LayoutFrame& f, bool ready);

// The tab strip's size after its orientation changed (vertical 1: 300
// wide; 0: 325 high).
void OrientStrip(MainLayout& l, int vertical);

// The vertical splitter. x is the pointer's position over the bar (twips).
void PressVerticalSplitter(MainLayout& l, files::ViewerLayout& remembered, double x);
// Every move: drags only while the mark is set and the left button alone is down.
void MoveVerticalSplitter(MainLayout& l, files::ViewerState& s, double x, bool leftAlone);
void DragVerticalSplitter(MainLayout& l, files::ViewerState& s, double x);
void ReleaseVerticalSplitter(MainLayout& l, files::ViewerLayout& remembered);

// The horizontal splitter. y is the pointer's position over the bar (twips);
// the bar stays where it was pressed until the release.
void PressHorizontalSplitter(MainLayout& l, files::ViewerLayout& remembered, double y);
void MoveHorizontalSplitter(MainLayout& l, const files::ViewerLayout& remembered, double y, bool leftAlone);
void DragHorizontalSplitter(MainLayout& l, const files::ViewerLayout& remembered, int y);
void ReleaseHorizontalSplitter(MainLayout& l, files::ViewerLayout& remembered);

// The window menu. Screen sizes in twips; rectangles of the two windows
// (left, top, width, height). Index 0 "Default", 1 the other arrangement,
// 3 "Maximise" ("Minimise", index 2, only minimises and is the window's).
struct WindowPlaces {
    TwipRect main, view;
    bool viewNormal = false;        // the view window's state was set to normal
    bool orientationChanged = false;  // the strip became horizontal
};
// Index 1 from side by side runs the layout between its steps, so it
// takes the frame; the caller lays out again afterwards.
WindowPlaces TileWindows(int index, double screenWidth, double screenHeight, const WindowPlaces& now, MainLayout& l,
                         files::ViewerState& s, const LayoutFrame& f);
// The caption of the arrangement item: it names the other arrangement.
const char* TileItemCaption(int horizontalTiling);

// "Change Tab orientation": true when it first switched to side by side
// (the caller runs TileWindows(1) then); the caller then orients the strip.
bool ToggleTabOrientation(files::ViewerState& s);

} // namespace viewer
