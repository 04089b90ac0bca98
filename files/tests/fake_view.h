// A view window for tests: records what the routines do to it.
#pragma once

#include "files/view_window.h"

#include <map>
#include <string>
#include <vector>

namespace files {

// The enumerator's value is the index, so the names must stand in the order of ViewPart and cover
// all of it. A part inserted in the enum without its name here would shift the later names in the
// log, and the last one would read past the array.
inline const char* partName(ViewPart p)
{
    static const char* kNames[] = {"ppt", "vgrid", "FileBasket", "dbs", "Wb1", "HscrollPic", "VScrollPic",
                                   "Scrollthumb", "picIcon", "FullPicture1", "Sizebartab", "FullPicture2", "Rtb"};
    return kNames[static_cast<int>(p)];
}

// Stands in for the window in two ways. Most commands append a line to log, so a test can compare
// the calls and their order; queries answer from public fields that a test may set beforehand.
// Geometry, column widths and panel widths are only stored, so layout work adds no lines for them
// to the log.
struct FakeView : ViewWindowPort {
    std::vector<std::string> log;
    // Holds the last state set for a part. A part that was never set has no entry and reads as
    // hidden.
    std::map<ViewPart, bool> visible;
    // The last rectangle given to each part; a part without an entry was never placed.
    std::map<ViewPart, PartRect> rects;
    std::map<ViewPart, std::vector<int>> columns;
    // Panels are numbered 0 to 2 here and in panel below. The accessors index without a range
    // check, so a number outside that range is undefined behaviour.
    std::string status[3];
    int panel[3] = {0, 2000, 1000};
    int width = 9000, height = 6000, lineY = 400, statusHeight = 300, scroll = 255;
    // Indexed 0 to 2 by toolButtonWidth, again without a check.
    int buttons[3] = {400, 450, 500};
    PageKind pages = PageKind::None;
    int fileNodes = 1;

    void note(const std::string& s) { log.push_back(s); }
    void freeze(FrozenWindow w, bool on) override
    {
        // Any window other than View is logged as "main".
        note(std::string(on ? "freeze " : "thaw ") + (w == FrozenWindow::View ? "view" : "main"));
    }
    void stopSound() override { note("stop sound"); }
    void setSoundFile(const std::string& p) override { note("sound file [" + p + "]"); }
    void playSound() override { note("play"); }
    void setSoundTimer(int ms) override { note("timer " + std::to_string(ms)); }
    void hideThumbPages() override { note("hide pages"); }
    void enableSizeBarCommand(bool on) override { note(std::string("size bar command ") + (on ? "on" : "off")); }
    void setVisible(ViewPart p, bool v) override
    {
        // Stores the state as well as logging it, so a later isVisible gives what the code under
        // test set. Repeated calls with the same value are logged again.
        visible[p] = v;
        note(std::string(v ? "show " : "hide ") + partName(p));
    }
    bool isVisible(ViewPart p) const override
    {
        // Uses find because operator[] would insert a missing part and cannot be called in a const
        // method.
        auto it = visible.find(p);
        return it != visible.end() && it->second;
    }
    void sendTreeToBack() override { note("dbs to back"); }
    void bringToFront(ViewPart p) override { note(std::string("front ") + partName(p)); }
    void focus(ViewPart p) override { note(std::string("focus ") + partName(p)); }
    void bringHistoryToFront() override { note("history to front"); }
    std::string statusText(int p) const override { return status[p]; }
    void setStatusText(int p, const std::string& t) override
    {
        // The text is kept so that statusText can return it, and also logged with its panel: "abc"
        // in panel 1 gives "status1 [abc]".
        status[p] = t;
        note("status" + std::to_string(p) + " [" + t + "]");
    }
    void setStatusTip(const std::string& t) override { note("status tip [" + t + "]"); }
    void setStatusBarVisible(bool on) override { note(std::string("status bar ") + (on ? "on" : "off")); }
    int statusBarHeight() const override { return statusHeight; }
    int statusPanelWidth(int p) const override { return panel[p]; }
    // Read back by statusPanelWidth, so a width set once feeds later layout sums.
    void setStatusPanelWidth(int p, int w) override { panel[p] = w; }
    void clearThumbTags() override { note("clear page tags"); }
    PageKind shownPages() const override { return pages; }
    void setStretchPicture(bool on) override { note(std::string("stretch ") + (on ? "on" : "off")); }
    void stopVideo() override { note("stop video"); }
    void clearText() override { note("clear text"); }
    int innerWidth() const override { return width; }
    int innerHeight() const override { return height; }
    int toolLineY() const override { return lineY; }
    int toolButtonWidth(int i) const override { return buttons[i]; }
    void layoutToolRow(int historyWidth) override { note("history width " + std::to_string(historyWidth)); }
    void setLinesEnd(int x) override { note("lines end " + std::to_string(x)); }
    void setGeometry(ViewPart p, const PartRect& r) override { rects[p] = r; }
    // Kept apart from rects, since this call names no ViewPart to use as a key.
    void setOleGeometry(const PartRect& r) override { ole = r; }
    int scrollBarWidth() const override { return scroll; }
    std::vector<int> columnWidths(ViewPart g) const override
    {
        // A grid whose widths were never set yields an empty list, so callers must cope with zero
        // columns.
        auto it = columns.find(g);
        return it == columns.end() ? std::vector<int>{} : it->second;
    }
    void setColumnWidths(ViewPart g, const std::vector<int>& w) override { columns[g] = w; }
    // std::to_string writes a float with six decimals, so an expected log line for size 8.25 ends
    // in "8.250000".
    void setViewFont(const std::string& n, float s) override { note("font " + n + " " + std::to_string(s)); }
    // The cast cuts the fraction towards zero: 89.9 is logged as "chart 89".
    void drawSizeChart(float start) override { note("chart " + std::to_string(static_cast<int>(start))); }
    void setScrollThumb(int mn, int v) override { note("thumb " + std::to_string(mn) + "," + std::to_string(v)); }
    void setFirstPageSize(int w, int h) override { note("page " + std::to_string(w) + "x" + std::to_string(h)); }
    void redrawThumbnailPage() override { note("redraw page"); }
    int fileTreeNodeCount() const override { return fileNodes; }
    void focusFileTree() override { note("focus file tree"); }
    PartRect ole;
};

} // namespace files
