// Repaints that keep what they can of the list area's image: the kept image
// must be the one a fresh paint of every row gives, whatever the row height,
// grid lines, pictures and operation, and the window must show it while
// redrawing only what changed.
#include "combolist_fixture.h"

#include "controls/combolist/ImageList.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>
#include <functional>
#include <set>

using namespace combotest;

namespace {

// Paint events a widget receives, as the union of their regions.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Pictures of three heights, each half black and half white.
controls::ImageList& pictures()
{
    static controls::ImageList list = [] {
        controls::ImageList l;
        for (const int h : {12, 16, 30}) {
            QImage p(16, h, QImage::Format_RGB32);
            p.fill(Qt::white);
            QPainter(&p).fillRect(0, 0, 8, h, Qt::black);
            l.add(QPixmap::fromImage(p));
        }
        return l;
    }();
    return list;
}

struct LookCase {
    const char* name;
    int rowTwips; // 0: from the font
    bool grid;
    bool pictures;
};

// Whole-pixel rows, rows of 15.6 pixels (a log sized from its font), rows
// from the font, and rows lower than a text line, so that rows overlap.
constexpr LookCase kLooks[] = {
    {"20px", 300, false, false}, {"20px grid", 300, true, false}, {"15.6px grid", 234, true, false},
    {"font", 0, false, false},   {"13.3px grid", 200, true, false}, {"20px pictures grid", 300, true, true},
    {"15.6px pictures", 234, false, true},
};

// One list painting as it always has and one keeping lines, driven alike.
class ComboTwins : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(520, 500);
        host.show();
    }

    void make(const LookCase& look)
    {
        const Behaviour log{.menu = Menu::Never, .topIndex = TopIndex::ItemNumberOrLastPage, .sortWhatSortsByData = false};
        for (int k = 0; k < 2; ++k) {
            auto* c = new ComboList(&host, log);
            c->setGeometry(10 + 250 * k, 10, 230, 300);
            c->show();
            c->look().setDropDownHeight(4300);
            c->setMode(0);
            if (look.rowTwips)
                c->look().setRowHeight(look.rowTwips);
            c->look().setGridLines(look.grid);
            if (look.pictures) {
                c->setPictureList(&pictures());
                c->look().setDrawStyle(1);
            }
            twins[k] = c;
        }
        twins[1]->parts().listArea()->setReusesPaintedLines(false);
    }

    void both(const std::function<void(ComboList&)>& step)
    {
        for (ComboList* c : twins)
            step(*c);
    }

    void expectAlike(const std::string& when)
    {
        const QImage kept = twins[0]->parts().listAreaImage();
        const QImage fresh = twins[1]->parts().listAreaImage();
        ASSERT_EQ(kept.size(), fresh.size()) << when;
        int y = 0;
        while (y < kept.height() && std::memcmp(kept.constScanLine(y), fresh.constScanLine(y),
                                                static_cast<std::size_t>(kept.width()) * 4) == 0)
            ++y;
        EXPECT_EQ(y, kept.height()) << when << ": first differing pixel line " << y;
        for (int i = 1; i <= twins[0]->ListCount(); ++i)
            ASSERT_EQ(twins[0]->parts().record(i), twins[1]->parts().record(i)) << when << ": record " << i;
        EXPECT_EQ(twins[0]->parts().viewState().topItem, twins[1]->parts().viewState().topItem) << when;
        EXPECT_EQ(twins[0]->parts().viewState().lastPaintedItem, twins[1]->parts().viewState().lastPaintedItem) << when;
    }

    QWidget host;
    ComboList* twins[2] = {nullptr, nullptr};
};

// The list area as its window holds it (the backing store), where it is
// not cut off by the control or covered by the scroll bar, against the image
// it shows.
void expectShown(ComboList* combo)
{
    QWidget* area = combo->parts().listArea();
    auto* store = dynamic_cast<QImage*>(area->window()->backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    QRect open = area->visibleRegion().boundingRect();
    open.setRight(std::min(open.right(), combo->parts().scrollBar()->x() - area->x() - 1));
    ASSERT_GT(open.height(), 100);
    const QImage shown =
        store->copy(open.translated(area->mapTo(area->window(), QPoint(0, 0)))).convertToFormat(QImage::Format_RGB32);
    const QImage kept = combo->parts().listAreaImage().copy(open);
    ASSERT_EQ(shown.size(), kept.size());
    for (int y = 0; y < kept.height(); ++y)
        ASSERT_EQ(std::memcmp(shown.constScanLine(y), kept.constScanLine(y), static_cast<std::size_t>(open.width()) * 4), 0)
            << "pixel line " << open.top() + y;
}

QString logLine(int i)
{
    return i % 3 == 0 ? QStringLiteral("Dice throw :  %1").arg(i % 6 + 1)
                      : QStringLiteral("Move piece %1 by %2 gjpqy").arg(i % 4 + 1).arg(i % 7);
}

} // namespace

TEST_F(ComboTwins, KeptLinesAreWhatAFreshPaintGives)
{
    for (const LookCase& look : kLooks) {
        SCOPED_TRACE(look.name);
        make(look);
        const qint32 colours[] = {static_cast<qint32>(platform::rgb(0, 0, 160)), static_cast<qint32>(platform::rgb(0, 128, 0)),
                                  static_cast<qint32>(platform::rgb(170, 0, 0))};
        // A log filling past its page, the last page shown after each line.
        for (int i = 0; i < 40; ++i) {
            both([&](ComboList& c) {
                c.Additem(logLine(i), 0, 1 + i % 3, {}, colours[i % 3]);
                c.setTopIndex(-1);
            });
            expectAlike("line " + std::to_string(i));
        }
        const std::pair<const char*, std::function<void(ComboList&)>> steps[] = {
            {"scroll up three",
             [](ComboList& c) { c.setTopIndex(c.ListCount() - c.parts().viewState().visibleRows - 2); }},
            {"scroll down one",
             [](ComboList& c) { c.setTopIndex(c.ListCount() - c.parts().viewState().visibleRows - 1); }},
            {"insert first", [](ComboList& c) { c.Additem("first", -1, 2); }},
            {"insert on the page", [&](ComboList& c) { c.Additem("inserted", c.parts().viewState().topItem + 2, 3); }},
            {"text of a shown row", [&](ComboList& c) { c.UpdateText(c.parts().viewState().topItem + 3, "changed"); }},
            {"colour of a shown row",
             [&](ComboList& c) { c.UpdateForeColor(c.parts().viewState().topItem, 0x0000FF); }},
            {"remove a shown row", [&](ComboList& c) { c.RemoveItem(c.parts().viewState().topItem + 1); }},
            {"band and a line after it",
             [&](ComboList& c) {
                 QTest::mouseClick(c.parts().listArea(), Qt::LeftButton, {}, QPoint(20, 25));
                 c.Additem("after the band", 0, 1);
                 c.setTopIndex(-1);
             }},
            {"sort", [](ComboList& c) { c.SortAscending(); }},
            {"same page again", [](ComboList& c) { c.setTopIndex(-1); }},
            {"top", [](ComboList& c) { c.setTopIndex(1); }},
        };
        for (const auto& [name, step] : steps) {
            both(step);
            expectAlike(name);
        }
        delete twins[0];
        delete twins[1];
    }
}

TEST_F(ComboTwins, TheWindowShowsTheKeptImage)
{
    make(kLooks[2]); // rows of 15.6 pixels: lines move by 15 or 16
    PaintRecorder painted(twins[0]->parts().listArea());
    for (int i = 0; i < 60; ++i) {
        twins[0]->Additem(logLine(i));
        twins[0]->setTopIndex(-1);
        if (i % 5 == 4) // now and then several lines come before a repaint
            continue;
        QApplication::processEvents();
        SCOPED_TRACE("line " + std::to_string(i));
        expectShown(twins[0]);
    }
    EXPECT_FALSE(painted.painted.isEmpty());
}

// The pixel lines the list area drew of itself (the scroll bar lies over its
// last pixel column, and repaints there with every new maximum).
int ownLines(ComboList* combo, const PaintRecorder& recorder)
{
    const auto& parts = combo->parts();
    const QRegion own = recorder.painted - parts.scrollBar()->geometry().translated(-parts.listArea()->pos());
    std::set<int> lines;
    for (const QRect& r : own)
        for (int y = r.top(); y <= r.bottom(); ++y)
            lines.insert(y);
    return static_cast<int>(lines.size());
}

TEST_F(ComboFixture, ALineAddedToAFullLogRedrawsOnlyTheLastLines)
{
    make(0);
    const int rows = combo->parts().viewState().visibleRows;
    for (int i = 0; i < rows + 5; ++i)
        combo->Additem(QStringLiteral("line %1").arg(i));
    combo->setTopIndex(combo->ListCount() - rows);
    QApplication::processEvents();

    PaintRecorder recorder(combo->parts().listArea());
    combo->Additem(QStringLiteral("the new line"));
    combo->setTopIndex(combo->ListCount() - rows);
    QApplication::processEvents();
    // The page moved up a row: the window scrolled it and drew the row that
    // came into view, the sliver of the next row below it, and the few lines
    // at the top where the first row's text had reached into the second row.
    EXPECT_GT(ownLines(combo, recorder), 0);
    EXPECT_LE(ownLines(combo, recorder), kRowPixels + 8);
    expectShown(combo);

    // On a page not yet full, an added line is drawn alone.
    make(0);
    combo->Additem(QStringLiteral("one"));
    QApplication::processEvents();
    PaintRecorder first(combo->parts().listArea());
    combo->Additem(QStringLiteral("two"));
    QApplication::processEvents();
    EXPECT_GT(ownLines(combo, first), 0);
    EXPECT_LE(ownLines(combo, first), kRowPixels + 3);
}
