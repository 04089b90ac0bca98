// Size chart pages, tab colours and orientation, tree colours, and the
// overwrite window driven offscreen.
#include "controls/lists/QavTabs.h"
#include "files/chart/size_chart.h"
#include "files/qt/copy_overwrite.h"
#include "files/qt/dialog_talk.h"
#include "files/qt/tree_colours.h"
#include "files/session.h"
#include "files/tests/fake_view.h"
#include "files/tests/fixtures.h"
#include "files/tree/tab_colours.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "tests/support/text_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace files;
using controls::QavTabs;

namespace {

using Names = std::vector<std::string>;

// A grid of `rows` size rows: count, label, value.
platform::GridModel sizeTable(const std::vector<std::string>& values)
{
    platform::GridModel g(1, 3, 1, 0);
    g.setText(0, 0, "#");
    // addItem splits its text at the tabs into the three columns. Row 0 is the header, so
    // values[i] lands in row i + 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        g.addItem(QString::fromStdString(std::to_string(i + 1) + "\tfile" + std::to_string(i) + "\t" + values[i]));
    return g;
}

// Columns of a page row's bar: the pixels of the bar colour on the line
// through the middle of data row k (from 1) of a page.
int barPixels(const SizeChart& c, int page, int k, QColor bar)
{
    const QImage& img = c.pages.at(static_cast<std::size_t>(page));
    // Rows are counted from 1 because the header takes the place of row 0. With a row height of
    // 10, row 2 is measured at y = 25.
    const int y = static_cast<int>(k * c.rowHeight + 0.5 * c.rowHeight);
    int n = 0;
    // Counts exact matches of the colour, so text and background on the same line add nothing.
    for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == bar)
            ++n;
    return n;
}

SizeChartInput input(const platform::GridModel& g)
{
    SizeChartInput in;
    // The input holds a pointer, so the grid must live until the chart is drawn. The callers keep
    // it in a local variable.
    in.grid = &g;
    in.font = platform::screenFont("MS Sans Serif", 8.25, false, false);
    // The area is in twips, 15 to a pixel here: 6000 by 3000 makes a page of 400 by 200 pixels.
    in.areaWidth = 6000;
    in.areaHeight = 3000;
    in.barColour = platform::rgb(200, 0, 0);
    return in;
}

} // namespace

TEST(SizeChart, BarsScaleToTheLargestValueAndRowsFillPages)
{
    std::vector<std::string> values;
    // Row k holds k × 100, so its bar should be k thirtieths of the longest one.
    for (int i = 0; i < 30; ++i)
        values.push_back(std::to_string((i + 1) * 100));
    // Index 4 is data row 5, which the one-pixel check below looks at.
    values[4] = "not a number";
    const platform::GridModel g = sizeTable(values);
    const SizeChart c = DrawSizeChartPages(input(g));
    ASSERT_GT(c.rowsPerPage, 0);
    const double pageH = 3000 / 15.0;
    // One row height is taken off first, for the header at the top of a page.
    EXPECT_EQ(c.rowsPerPage, static_cast<int>(std::floor((pageH - c.rowHeight) / c.rowHeight)));
    // Division rounded up: with 12 rows to a page, 41 / 12 gives 3 pages for 30 rows.
    const int pages = (30 + c.rowsPerPage - 1) / c.rowsPerPage;
    EXPECT_EQ(static_cast<int>(c.pages.size()), pages);
    EXPECT_EQ(c.barStart, 1500.0f) << "the name chart's default";

    const QColor bar(200, 0, 0);
    // Row 30 holds the largest value: 95% of the room right of the bar start.
    const int lastPage = (30 - 1) / c.rowsPerPage;
    // The position of row 30 on its page, counted from 1. With 12 rows to a page it is on page
    // index 2, at 30 - 24 = 6.
    const int lastK = 30 - lastPage * c.rowsPerPage;
    const int full = barPixels(c, lastPage, lastK, bar);
    // (6000 - 1500 - 255) × 0.95 / 15 is about 269 pixels, and the one added is the pixel at the
    // bar's start. The tolerance of 2 absorbs rounding.
    EXPECT_NEAR(full, (6000 - 1500 - 255) * 0.95 / 15 + 1, 2);
    EXPECT_NEAR(barPixels(c, 0, 1, bar), full / 30.0, 2) << "the first row has a thirtieth of it";
    EXPECT_LE(barPixels(c, 0, 5, bar), 2) << "a value that is no number gets the one-pixel bar";
    EXPECT_GE(barPixels(c, 0, 5, bar), 1);
    // The next check reads a second page, so the test stops here if there is none.
    ASSERT_GT(c.pages.size(), 1u);
    EXPECT_NEAR(barPixels(c, 1, 1, bar), full * (c.rowsPerPage + 1) / 30.0, 2)
        << "page 1 starts with data row rowsPerPage + 1";
}

TEST(SizeChart, AllZeroSizesDrawOnePixelBars)
{
    const platform::GridModel g = sizeTable({"0", "0", "0"});
    const SizeChart c = DrawSizeChartPages(input(g));
    // With no value above zero the scale stays 0, and each row still gets its thin bar.
    EXPECT_EQ(c.scale, 0);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_GE(barPixels(c, 0, k, QColor(200, 0, 0)), 1) << k;
        EXPECT_LE(barPixels(c, 0, k, QColor(200, 0, 0)), 2) << k;
    }
    // A table with a header and no data still gives one page, not an empty list.
    const platform::GridModel header = sizeTable({});
    const SizeChart h = DrawSizeChartPages(input(header));
    EXPECT_EQ(h.pages.size(), 1u);
}

TEST(SizeChart, HeadersAndBarStartsPerKind)
{
    // The second argument changes the heading of kind 1, and the default bar start below takes the
    // same pair of arguments.
    EXPECT_EQ(SizeChartHeader(0, false), " NAME");
    EXPECT_EQ(SizeChartHeader(1, false), "COUNT   EXT");
    EXPECT_EQ(SizeChartHeader(1, true), "COUNT  EXTNAME");
    EXPECT_EQ(SizeChartHeader(2, false), "COUNT        DATE");
    EXPECT_EQ(SizeChartHeader(3, false), "COUNT RANGE");
    EXPECT_EQ(SizeChartHeader(4, false), "");
    EXPECT_EQ(DefaultBarStart(1, true), 1900.0f);
    EXPECT_EQ(DefaultBarStart(2, false), 1750.0f);
    platform::GridModel g = sizeTable({"10"});
    SizeChartInput in = input(g);
    // A start given by the caller replaces the default of the chart's kind.
    in.barStart = 2400;
    EXPECT_EQ(DrawSizeChartPages(in).barStart, 2400.0f);
}

namespace {

// Stands in for the window that shows the pages: it keeps the last kind and chart, and counts the
// calls so that a refusal can be seen as no call.
struct FakePages : ChartPagesPort {
    PageKind kind = PageKind::None;
    int shown = 0;
    SizeChart last;
    void setChartKind(PageKind k) override { kind = k; }
    void showChartPages(const SizeChart& c) override
    {
        ++shown;
        last = c;
    }
    QFont pageFont() const override { return platform::screenFont("MS Sans Serif", 8.25, false, false); }
};

class ChartRequests : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sends the program's messages to the scripted dialogs, where the tests read them.
        // TearDown takes this talk out again while the fixture's members still exist.
        installDialogTalk();
        s.state.ViewArea = {0, 0, 6000, 3000};
        InitBasketGrid(s.basket, v);
    }
    void TearDown() override { setTalk(nullptr); }
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scope{dialogs};
    Session s;
    FakeView v;
    FakePages pages;
};

} // namespace

TEST_F(ChartRequests, RefusalsAndTheChosenSource)
{
    // Three states that must be refused: a picture on view, nothing on view, and a visible basket
    // without files. Each gives the same message and shows no pages.
    s.state.ViewMode = files::ViewKind::Picture;
    DrawSizeChart(s, v, pages, -1);
    s.state.ViewMode.clear();
    DrawSizeChart(s, v, pages, -1); // nothing shown
    v.visible[ViewPart::FileBasket] = true;
    DrawSizeChart(s, v, pages, -1); // an empty basket
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{"nothing to draw", "nothing to draw", "nothing to draw"}));
    EXPECT_EQ(pages.shown, 0);

    // Now both sources hold data, so the outcome depends on what is visible.
    s.basket.grid.addItem("/a/x\tx\t/a/x\t100");
    s.tableGrid = sizeTable({"5", "6"});
    s.tableGrid.setTag("[/a/]");
    DrawSizeChart(s, v, pages, -1);
    EXPECT_EQ(pages.kind, PageKind::BasketBars) << "the shown basket wins";
    EXPECT_EQ(pages.shown, 1);

    // The basket is hidden, but its chart is still the one on view, so a redraw must use the
    // basket again.
    v.visible[ViewPart::FileBasket] = false;
    v.pages = PageKind::BasketBars;
    DrawSizeChart(s, v, pages, -1);
    EXPECT_EQ(pages.kind, PageKind::BasketBars);
    EXPECT_EQ(s.tableGrid.tag(), "") << "redrawing a basket chart empties the table grid's tag";

    // With no chart and no basket on view, the visible table grid becomes the source.
    v.pages = PageKind::None;
    v.visible[ViewPart::Vgrid] = true;
    DrawSizeChart(s, v, pages, 0);
    EXPECT_EQ(pages.kind, PageKind::GridBars);
    EXPECT_EQ(pages.last.header, " NAME");
}

TEST(TabColours, SixAndEightTabs)
{
    // The list has one more entry than the number passed in. Its last two are always 8 and 0 in
    // these two cases, for the "Other" and "ALL" tabs.
    EXPECT_EQ(ColouredTabNumbers(7), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 0}));
    EXPECT_EQ(ColouredTabNumbers(5), (std::vector<int>{1, 2, 3, 4, 8, 0}));
    EXPECT_EQ(PaletteColour(1), platform::rgb(0, 0, 128));
    EXPECT_EQ(PaletteColour(6), platform::rgb(128, 128, 0));
    EXPECT_EQ(PaletteColour(15), platform::rgb(255, 255, 255));
    // The palette ends at 15, and a number beyond it gives 0 instead of reading past the table.
    EXPECT_EQ(PaletteColour(16), 0u);
}

TEST(TabColours, StripCaptionsColoursAndOrientation)
{
    QavTabs strip;
    QLabel label("files");
    ViewerState s = defaultViewerState();
    s.Options.ColouredTabs = 1;
    RefreshFilterTabs(s, strip, &label, platform::rgb(212, 208, 200));
    EXPECT_EQ(strip.Tabs(), 8);
    EXPECT_EQ(strip.Caption(1), "Text");
    EXPECT_EQ(strip.Caption(8), "ALL");
    EXPECT_EQ(strip.tabBackColour(1), platform::rgb(0, 0, 128)) << "Text blue";
    EXPECT_EQ(strip.tabBackColour(4), platform::rgb(128, 0, 0)) << "Zip red";
    EXPECT_EQ(strip.tabBackColour(7), platform::rgb(128, 128, 128)) << "Other grey";
    EXPECT_EQ(strip.tabBackColour(8), platform::rgb(0, 0, 0)) << "ALL black";
    // The state counts tabs from 0 and the strip from 1, so index 5 is the sixth tab, with colour
    // number 6.
    EXPECT_EQ(s.FilterTab[5].ColourNumber, 6);
    EXPECT_EQ(strip.TextColorActive(), PaletteColour(15));
    EXPECT_EQ(strip.TextColor(), PaletteColour(7));

    // Without coloured tabs, the background passed in is used and the text takes system colours.
    // The same strip is refreshed, so leftovers of the first pass would show.
    s.Options.ColouredTabs = 0;
    RefreshFilterTabs(s, strip, &label, platform::rgb(212, 208, 200));
    EXPECT_EQ(strip.tabBackColour(1), platform::rgb(212, 208, 200));
    EXPECT_EQ(strip.TextColor(), platform::sys::MenuText);
    EXPECT_EQ(strip.TextColorActive(), platform::sys::Highlight);

    int clicks = 0;
    // Connected before the first selection, so that one is counted as well.
    QObject::connect(&strip, &QavTabs::TabClick, [&](const controls::TabClickEvent&) { ++clicks; });
    strip.setSelectedTab(3);
    SetFilterTabOrientation(strip, 0);
    EXPECT_EQ(strip.SelectedTab(), 3) << "the selected tab stays selected";
    EXPECT_EQ(strip.Style(), 0);
    EXPECT_EQ(strip.TabsHeight(), 24);
    EXPECT_EQ(strip.TabsWidth(), 48);
    EXPECT_EQ(strip.width(), 316);
    EXPECT_EQ(strip.x(), 3);
    SetFilterTabOrientation(strip, 1);
    EXPECT_EQ(strip.Style(), 5);
    EXPECT_EQ(strip.height(), 277);
    EXPECT_EQ(strip.width(), 20);
    EXPECT_EQ(strip.CaptionAlignment(), 4);
    // An orientation other than 0 or 1 must leave the style as it was, so it is noted first.
    const int before = strip.Style();
    SetFilterTabOrientation(strip, 7);
    EXPECT_EQ(strip.Style(), before) << "other values do nothing";
    // One selection and two changes of orientation come before this. The count is a lower bound,
    // as further clicks do no harm.
    EXPECT_GE(clicks, 3);
}

TEST(TreeColours, PlainAndSystemColoursAndTheReset)
{
    QWidget main;
    QPalette p = main.palette();
    // Unusual colours for the main window, so that a widget which takes them over can't be
    // confused with one that kept its default palette.
    p.setColor(QPalette::Window, QColor(10, 20, 30));
    p.setColor(QPalette::WindowText, QColor(200, 210, 220));
    main.setPalette(p);
    QTreeWidget folders, fileTree;
    QWidget viewBox;
    ViewerState state = defaultViewerState();
    ColourTargets t;
    // The targets are plain pointers to the widgets declared above, which must outlive the
    // ApplyColors calls.
    t.mainWindow = &main;
    t.folderTree = &folders;
    t.fileTree = &fileTree;
    t.viewBack = {&viewBox};

    EXPECT_EQ(TranslateOleColor(platform::rgb(1, 2, 3)), platform::rgb(1, 2, 3));
    // One plain colour and one system colour. The plain one is applied as it stands, the system
    // one has to be resolved first.
    state.Options.DirTreeBackColor = platform::rgb(0, 128, 0);
    state.Options.FileTreeForeColor = platform::sys::WindowText;
    ApplyColors(state, t, 0);
    EXPECT_EQ(folders.palette().color(QPalette::Base), QColor(0, 128, 0));
    EXPECT_EQ(platform::fromQColor(fileTree.palette().color(QPalette::Text)),
              platform::resolveColour(platform::sys::WindowText));

    state.Options.ColouredTabs = 1;
    // With -1 the chosen colours are dropped: trees and view box take the main window's palette,
    // and coloured tabs are switched off.
    ApplyColors(state, t, -1);
    EXPECT_EQ(folders.palette().color(QPalette::Base), QColor(10, 20, 30));
    EXPECT_EQ(fileTree.palette().color(QPalette::Text), QColor(200, 210, 220)) << "not black";
    EXPECT_EQ(viewBox.palette().color(QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(state.Options.ColouredTabs, 0);
}

TEST(LayoutChanged, OneTwipIsAChange)
{
    ViewerState s = defaultViewerState();
    s.Layout.ViewLeft = 600;
    s.Options.OptionsChanged = 0;
    // A copy of the layout, so the first check compares equal values and must leave the flag at 0.
    ViewerLayout now = s.Layout;
    CheckLayoutChanged(s, now);
    EXPECT_EQ(s.Options.OptionsChanged, 0);
    now.ViewLeft = 601;
    CheckLayoutChanged(s, now);
    EXPECT_EQ(s.Options.OptionsChanged, 1);
}

namespace {

// Starts each test with two files copied onto two of the same name. CopyFileSet leaves them as
// pending pairs, and the tests then decide these in the window.
class OverwriteWindow : public ::testing::Test {
protected:
    fx::TempDir src, dst;
    FakeView v;
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scope{dialogs};
    Session s;

    void SetUp() override
    {
        installDialogTalk();
        InitBasketGrid(s.basket, v);
        for (const char* n : {"a.txt", "b.txt"}) {
            // Old and new contents differ, so reading a file tells whether it was overwritten.
            fx::writeFile(src.path / n, std::string("new ") + n);
            fx::writeFile(dst.path / n, std::string("old ") + n);
            s.basket.grid.addItem(QString::fromStdString(src.str() + n + "\t" + n + "\t" + src.str() + n + "\t5"));
        }
        // An empty function here lets the copy run return with the pairs waiting, instead of
        // stopping in a modal window.
        s.overwrites.openWindow = [] {};
        std::string folder = dst.path.string();
        CopyFileSet(s, folder, 1, 2);
        ASSERT_EQ(s.overwrites.pairs(), 2);
    }
    void TearDown() override { setTalk(nullptr); }
    // Clicks the middle of a grid cell as a user would.
    static void clickCell(platform::Grid* g, int row, int col)
    {
        // The item's rectangle is in viewport coordinates, so the click must go to the viewport
        // and not to the grid widget.
        const QRect r = g->visualItemRect(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
};

} // namespace

TEST_F(OverwriteWindow, DrivenByAUser)
{
    int options = 0;
    CopyOverwrite w(s.overwrites, nullptr, [&] { ++options; });
    w.show();
    // Clicks need cells that are laid out on screen, so the test waits for the window first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "OverWrite Existing Files");
    EXPECT_EQ(w.copyButton()->text(), "OverWrite Files marked Yes");
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
    platform::Grid* g = w.grid();
    EXPECT_EQ(g->model().text(0, 1), "OverWrite?");
    // The header plus two rows for each of the two pairs.
    EXPECT_EQ(g->model().rows(), 5);

    // Nothing is marked at the start, so this click must give a message and leave the window open.
    QTest::mouseClick(w.copyButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.messageTexts().back(), "nothing marked Yes to copy");
    EXPECT_TRUE(w.isVisible());

    // Clicking one row of a pair marks both: row 4 takes row 3 with it, while the first pair stays
    // at No.
    clickCell(g, 4, 1);
    EXPECT_EQ(g->model().text(3, 1), "Yes");
    EXPECT_EQ(g->model().text(4, 1), "Yes");
    EXPECT_EQ(g->model().text(1, 1), "No");
    // The second pair was already Yes and the first No. All end as Yes, so the button doesn't
    // simply invert each pair.
    QTest::mouseClick(w.flipButton(), Qt::LeftButton);
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(g->model().text(r, 1), "Yes") << r;

    // With this box ticked, a copy goes to a new numbered name, so the button no longer speaks of
    // overwriting.
    QTest::mouseClick(w.nextVersionBox(), Qt::LeftButton);
    EXPECT_EQ(w.copyButton()->text(), "Copy Files marked Yes");
    // The caption has changed, so the fit of the texts is checked again.
    EXPECT_THAT(testsupport::cutTexts(&w), ::testing::IsEmpty());
    QTest::mouseClick(w.optionsButton(), Qt::LeftButton);
    EXPECT_EQ(options, 1);

    QTest::mouseClick(w.copyButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.messageTexts().back(), " 2 files copied");
    EXPECT_FALSE(w.isVisible()) << "hidden after a copy";
    // The new contents go to "a;01.txt" and the existing a.txt keeps its old text.
    EXPECT_EQ(fx::readFile(dst.path / "a;01.txt"), "new a.txt");
    EXPECT_EQ(fx::readFile(dst.path / "a.txt"), "old a.txt");
    EXPECT_TRUE(w.nextVersionBox()->isChecked()) << "the box keeps its state while hidden";
}

TEST_F(OverwriteWindow, OverwritingReplacesTheMarkedPairOnly)
{
    CopyOverwrite w(s.overwrites, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.nextVersionBox()->isChecked()) << "a loaded window starts cleared";
    // Row 1 belongs to the first pair, so a.txt alone is marked and b.txt must stay as it was.
    clickCell(w.grid(), 1, 1);
    QTest::mouseClick(w.copyButton(), Qt::LeftButton);
    EXPECT_EQ(fx::readFile(dst.path / "a.txt"), "new a.txt");
    EXPECT_EQ(fx::readFile(dst.path / "b.txt"), "old b.txt");
    EXPECT_EQ(dialogs.messageTexts().back(), " 1 files copied");
}

TEST_F(OverwriteWindow, CancelCopiesNothing)
{
    CopyOverwrite w(s.overwrites, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Everything is marked before the cancel. Otherwise unchanged files would prove nothing, as
    // there would be nothing to copy.
    QTest::mouseClick(w.flipButton(), Qt::LeftButton);
    QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(fx::readFile(dst.path / "a.txt"), "old a.txt");
    EXPECT_EQ(fx::readFile(dst.path / "b.txt"), "old b.txt");
}

namespace {

// Runs `act` on the overwrite window once the copy run has shown it.
void whenShown(std::function<void(CopyOverwrite*)> act)
{
    // The copy run blocks while its modal window is open, so the test can't act after the call. A
    // timer set beforehand still fires in the window's event loop. It is on the heap because this
    // function returns before that.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // The cast picks the overwrite window out of all top-level widgets. One that exists
            // but is hidden is passed over until it is shown.
            auto* dialog = dynamic_cast<CopyOverwrite*>(w);
            if (dialog && dialog->isVisible()) {
                // Stopped before the action, which clicks buttons and may process events: another
                // tick would otherwise run the action a second time.
                timer->stop();
                timer->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    // Looks again every 10 ms until the window appears.
    timer->start(10);
}

} // namespace

TEST_F(OverwriteWindow, TheCopyRunOpensOneWindowModallyAndCancelUnloadsIt)
{
    // From here a copy run opens the real window, where SetUp had put an empty function.
    installOverwriteWindow(s.overwrites, nullptr);
    std::vector<CopyOverwrite*> seen;
    // Starts as true, so the false expected after the first run shows that the window was seen and
    // read.
    bool wasChecked = true;
    // First run: tick the box, flip all and copy; the window hides, kept.
    whenShown([&](CopyOverwrite* w) {
        seen.push_back(w);
        EXPECT_TRUE(w->isModal());
        wasChecked = w->nextVersionBox()->isChecked();
        QTest::mouseClick(w->nextVersionBox(), Qt::LeftButton);
        QTest::mouseClick(w->flipButton(), Qt::LeftButton);
        QTest::mouseClick(w->copyButton(), Qt::LeftButton);
    });
    std::string folder = dst.path.string();
    // Returns only after the action has closed the window, so the variables it captured by
    // reference are still alive when it uses them.
    CopyFileSet(s, folder, 1, 2);
    EXPECT_FALSE(wasChecked) << "a newly loaded window starts with the box cleared";
    EXPECT_EQ(fx::readFile(dst.path / "b;01.txt"), "new b.txt");

    // Second run: the same window, its box still ticked; Cancel unloads it.
    QPointer<CopyOverwrite> kept;
    whenShown([&](CopyOverwrite* w) {
        seen.push_back(w);
        kept = w;
        // Read before the cancel, because the window may be destroyed once that click is handled.
        wasChecked = w->nextVersionBox()->isChecked();
        QTest::mouseClick(w->cancelButton(), Qt::LeftButton);
    });
    CopyFileSet(s, folder, 1, 2);
    // Also proves that each run showed the window once, and guards the two indexes below.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(wasChecked);
    // A QPointer turns null when its object is destroyed, so it can be asked after the window is
    // gone. The plain pointers in "seen" are compared but not followed.
    EXPECT_TRUE(kept.isNull()) << "Cancel unloads the window";
    // The numbered copies come from the first run. The cancelled second run adds no further
    // version.
    EXPECT_EQ(fx::treeOf(dst.path), (Names{"a.txt", "a;01.txt", "b.txt", "b;01.txt"}));
}
