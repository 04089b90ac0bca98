// The window's arrangement: where the trees, the history box, the buttons,
// the tab strip and the status bar sit (the layout engine computes it in
// twips, this places the widgets in pixels), the two splitter bars and
// their drags, the Window menu's arrangements and the strip's orientation.
// The profile's rectangles as they were loaded are kept here, so closing
// can tell whether they changed.
#pragma once

#include "apps/viewer/main/layout.h"
#include "files/ViewerState.h"

class QEvent;
class QFrame;
class QObject;

namespace viewer {

class MainWindow;
struct PaneState;

class WindowArrangement {
public:
    WindowArrangement(MainWindow& window, PaneState& state);

    QFrame* sideBar() const { return sideBar_; }     // sizebar: between the trees side by side
    QFrame* stackBar() const { return stackBar_; }   // horzbar: between them stacked
    QFrame* topLine() const { return topLine_; }     // Line1: the etched line along the top
    QFrame* stripLine() const { return stripLine_; } // Line3: under a horizontal tab strip

    // The profile's rectangles as they were loaded, for closing to compare.
    const files::ViewerLayout& savedLayout() const { return savedLayout_; }
    void keepSavedLayout(const files::ViewerLayout& loaded) { savedLayout_ = loaded; }

    // The arrangement in twips the controls are placed from.
    const MainLayout& layout() const { return geo_; }
    void showBars(bool sideBySide);
    // Lays the window out again (nothing before LayoutReady).
    void relayout();
    void tile(int index);
    void changeTabOrientation();
    void orientStrip(int vertical);
    // A splitter's press, move or release, with the pointer over the bar.
    void splitterMouse(QObject* bar, QEvent* event);

private:
    LayoutFrame layoutFrame() const;
    void apply();

    MainWindow& w_;
    PaneState& state_;
    QFrame* sideBar_ = nullptr;
    QFrame* stackBar_ = nullptr;
    QFrame* topLine_ = nullptr;
    QFrame* stripLine_ = nullptr;
    MainLayout geo_;
    files::ViewerLayout savedLayout_;
};

} // namespace viewer
