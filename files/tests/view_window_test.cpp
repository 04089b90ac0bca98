// View-window routines against a recording port, and the cancel poll.
#include "files/ViewerState.h"
#include "files/tests/fake_view.h"
#include "files/tests/recording_talk.h"
#include "files/view_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace files;

namespace {

// GoogleTest builds a new fixture for each test, so state starts at its defaults and v's log
// starts empty. The routines get both by reference, and the tests then read back the log,
// rectangles, columns and mode they left.
class ViewWindow : public ::testing::Test {
protected:
    ViewerState state = defaultViewerState();
    FakeView v;
};

} // namespace

TEST_F(ViewWindow, ClearHidesEverythingInsideOneFreeze)
{
    // The mode and a status text are set beforehand so that clearing has something to change; the
    // mode must be None afterwards.
    state.ViewMode = files::ViewKind::Picture;
    v.status[1] = "x";
    ClearViewWindow(state, v);
    // The whole log is compared, so order, repeats and extra calls all count. Both freezes come
    // first and both thaws last, which keeps everything between them inside one freeze.
    const std::vector<std::string> expected = {
        "freeze view", "freeze main", "stop sound", "sound file []", "hide pages", "size bar command off",
        "timer 0", "hide ppt", "hide vgrid", "hide FileBasket", "hide dbs", "dbs to back", "hide Wb1",
        "hide HscrollPic", "hide VScrollPic", "hide Scrollthumb", "hide picIcon", "hide FullPicture1",
        "hide Sizebartab", "hide FullPicture2", "status1 []", "status2 []", "status tip []", "clear page tags",
        "stretch on", "stop video", "history to front", "thaw view", "thaw main"};
    EXPECT_EQ(v.log, expected);
    EXPECT_EQ(state.ViewMode.mode, files::ViewKind::None);
    // The text box is left to the views.
    for (const auto& line : v.log)
        EXPECT_NE(line, "hide Rtb");
}

TEST_F(ViewWindow, LayoutFillsTheAreaAndScalesColumns)
{
    // The area is 9000 wide, so columns share (9000 - 64) * 0.95 = 8489.2. The basket's first two
    // columns stay out of the sum: 8489.2 / 4000 is about 2.122, turning 3000 into 6367 and 1000
    // into 2122. All three grid columns count: 8489.2 / 3600 is about 2.358, turning 2000 into
    // 4716.
    v.visible[ViewPart::FileBasket] = true;
    v.columns[ViewPart::FileBasket] = {500, 500, 3000, 1000};
    v.visible[ViewPart::Vgrid] = true;
    v.columns[ViewPart::Vgrid] = {600, 2000, 1000};
    LayoutViewWindow(state, v);
    const auto& area = state.ViewArea;
    EXPECT_EQ(area.Left, 0);
    EXPECT_EQ(area.Top, 464);
    EXPECT_EQ(area.Width, 9000);
    // The 464 at the top and a further 300 come off 6000, which leaves the height of 5236 used in
    // the checks below.
    EXPECT_EQ(area.Height, 6000 - 464 - 300);
    for (ViewPart p : {ViewPart::Rtb, ViewPart::Wb1, ViewPart::Dbs, ViewPart::Vgrid, ViewPart::FileBasket})
        EXPECT_EQ(v.rects[p], (PartRect{0, 464, 9000, 5236})) << partName(p);
    // The frame is 192 smaller than the area both ways, 8808 by 5044. The OLE rectangle loses
    // another 192 in width and 384 in height, 8616 by 4660; starting at 96, it leaves 96 on the
    // right of the frame too.
    EXPECT_EQ(v.rects[ViewPart::OleFrame], (PartRect{0, 464, 9000 - 192, 5236 - 192}));
    EXPECT_EQ(v.ole, (PartRect{96, 0, 9000 - 384, 5236 - 192 - 384}));
    // The strip is 255 wide and starts at 8745, so it ends exactly on the area's right edge.
    EXPECT_EQ(v.rects[ViewPart::Scrollthumb], (PartRect{9000 - 255, 464, 255, 5236}));
    // Basket: the two hidden columns shut, the two shown share 0.95 of the width less 64.
    const double factor = (9000 - 64) * 0.95 / 4000;
    EXPECT_EQ(v.columns[ViewPart::FileBasket], (std::vector<int>{0, 0, static_cast<int>(std::lround(3000 * factor)),
                                                                   static_cast<int>(std::lround(1000 * factor))}));
    const double gf = (9000 - 64) * 0.95 / 3600;
    EXPECT_EQ(v.columns[ViewPart::Vgrid][1], static_cast<int>(std::lround(2000 * gf)));
    // Status panels fill the width together.
    EXPECT_EQ(v.panel[1] + v.panel[2], 9000);
    EXPECT_EQ(v.panel[1], 6000);
    EXPECT_EQ(v.log.front(), "status bar off");
    EXPECT_EQ(v.log.back(), "thaw view");
    // The width is 7650. The entry is searched for because its place in the log is no part of what
    // is tested.
    EXPECT_NE(std::find(v.log.begin(), v.log.end(), "history width " + std::to_string(9000 - 1350)), v.log.end());
}

TEST_F(ViewWindow, LayoutKeepsColumnsWhenTheyHardlyScale)
{
    // The two columns add up to 2000000, so the factor is about 0.0042 and would shrink each one
    // to some 4245. A factor this small must leave the widths as they were.
    v.visible[ViewPart::Vgrid] = true;
    v.columns[ViewPart::Vgrid] = {1000000, 1000000};
    LayoutViewWindow(state, v);
    EXPECT_EQ(v.columns[ViewPart::Vgrid], (std::vector<int>{1000000, 1000000}));
    v.columns[ViewPart::Vgrid] = {0, 0};
    LayoutViewWindow(state, v); // nothing to scale, no division by zero
    EXPECT_EQ(v.columns[ViewPart::Vgrid], (std::vector<int>{0, 0}));
}

TEST_F(ViewWindow, LayoutByViewMode)
{
    state.ViewMode = files::ViewKind::Font;
    LayoutViewWindow(state, v);
    EXPECT_EQ(v.log.front(), "clear text");
    EXPECT_EQ(state.ViewMode.mode, files::ViewKind::None); // the font sample does not survive

    // The same view serves several layouts in this test, so the log is emptied between them;
    // otherwise a search could find an entry from an earlier layout.
    v.log.clear();
    state.ViewMode = files::ViewKind::Icons;
    LayoutViewWindow(state, v);
    const auto at = std::find(v.log.begin(), v.log.end(), "thumb -1,-1");
    // This check has to be fatal, because the iterator is dereferenced next. The three entries
    // must follow one another: thumb to -1,-1, page sized to 8745 (the width less the 255 strip),
    // thumb back to 0,0.
    ASSERT_NE(at, v.log.end());
    EXPECT_EQ(*(at + 1), "page " + std::to_string(9000 - 255) + "x5236");
    EXPECT_EQ(*(at + 2), "thumb 0,0");

    v.log.clear();
    state.ViewMode = files::ViewKind::Thumbnails;
    v.pages = PageKind::GridBars;
    state.ChartBarStart = 1500;
    LayoutViewWindow(state, v);
    EXPECT_NE(std::find(v.log.begin(), v.log.end(), "chart 1500"), v.log.end());
    EXPECT_NE(std::find(v.log.begin(), v.log.end(), "redraw page"), v.log.end());
}

TEST_F(ViewWindow, FontStatusSoundAndGoBack)
{
    state.Options.ViewFontName = "Courier New";
    state.Options.ViewFontSize = 10;
    ApplyViewFont(state, v);
    EXPECT_EQ(v.log.front(), "font Courier New 10.000000");
    // The second entry is the first call of a layout, so the font is set before the layout runs.
    EXPECT_EQ(v.log[1], "status bar off"); // then the layout

    v.log.clear();
    SetViewStatus1(v, "FileSizes: /tmp/");
    SetViewStatus1(v, "FileSizes: /tmp/"); // same text: not written again
    SetViewStatus2(v, "b");
    EXPECT_EQ(v.log, (std::vector<std::string>{"status1 [FileSizes: /tmp/]", "status2 [b]"}));

    v.log.clear();
    // Three requests give eight calls. Code 0 loads the file, plays it and sets the timer to 1000;
    // code 1 stops, empties the file and the second status, and sets the timer to 0; code 7 adds
    // nothing.
    PlayOrStopSound(v, "/m/a.wav", 0);
    PlayOrStopSound(v, "", 1);
    PlayOrStopSound(v, "/m/a.wav", 7);
    EXPECT_EQ(v.log, (std::vector<std::string>{"stop sound", "sound file [/m/a.wav]", "play", "timer 1000",
                                               "stop sound", "sound file []", "status2 []", "timer 0"}));

    // A table grid returns to its tree even with many file nodes.
    v.log.clear();
    state.ViewMode = {files::ViewKind::Sheets, "/x.xls"};
    v.fileNodes = 20;
    v.visible[ViewPart::Vgrid] = true;
    GoBackToInfoTree(state, v);
    // The tree is shown and given the focus before the two grids are hidden.
    EXPECT_EQ(v.log, (std::vector<std::string>{"front dbs", "show dbs", "focus dbs", "hide vgrid", "hide FileBasket"}));
    v.log.clear();
    // The node count is still 20, so the mode alone makes the difference: with None the file tree
    // gets the focus and nothing is shown or hidden.
    state.ViewMode = files::ViewKind::None;
    GoBackToInfoTree(state, v);
    EXPECT_EQ(v.log, (std::vector<std::string>{"focus file tree"}));
    v.log.clear();
    v.fileNodes = 1;
    v.visible[ViewPart::Vgrid] = false;
    GoBackToInfoTree(state, v);
    EXPECT_EQ(v.log, (std::vector<std::string>{"focus file tree"}));
}

TEST_F(ViewWindow, PollCancelAsksOnlyAfterANewEscape)
{
    RecordingTalk talk;
    // Declared after talk, so it is destroyed first and talk outlives it.
    ScopedTalk scope(talk);
    noteEscapePress(); // pressed before the work starts: not a cancel
    StartLongWork();
    EXPECT_FALSE(PollCancel());
    EXPECT_TRUE(talk.asked.empty());
    EXPECT_EQ(talk.pumps, 1); // pending events ran

    noteEscapePress();
    talk.answers = {Answer::No};
    EXPECT_FALSE(PollCancel());
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, "cancel?");
    EXPECT_EQ(talk.asked[0].title, "Lookwise");
    EXPECT_EQ(talk.asked[0].buttons, Buttons::YesNo);
    EXPECT_EQ(talk.pointer, (std::vector<bool>{false, true})); // normal while asking, busy again after No
    EXPECT_FALSE(PollCancel()); // No: not asked again without a new press
    EXPECT_EQ(talk.asked.size(), 1u);

    // Two presses before one poll lead to one question: the count of questions goes from one to
    // two, not three.
    noteEscapePress();
    noteEscapePress();
    talk.answers = {Answer::Yes};
    EXPECT_TRUE(PollCancel());
    EXPECT_EQ(talk.asked.size(), 2u);
}

TEST_F(ViewWindow, ClosingTheWindowEndsTheWorkWithoutAsking)
{
    RecordingTalk talk;
    ScopedTalk scope(talk);
    StartLongWork();
    RequestStopLongWork();
    EXPECT_TRUE(PollCancel());
    EXPECT_TRUE(talk.asked.empty());
    // Without this reset the stop request would still stand, and the next operation would end at
    // its first poll.
    StartLongWork(); // the next operation starts clean
    EXPECT_FALSE(PollCancel());
}
