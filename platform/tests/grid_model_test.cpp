// The flex grid's text matrix without a window (this test links no widgets):
// rows from tab-separated text, the format text, alignments, merge marks and
// the Tag.
#include "platform/grid_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::GridModel;

std::vector<QString> rowTexts(const GridModel& m, int row)
{
    std::vector<QString> out;
    for (int c = 0; c < m.cols(); ++c)
        out.push_back(m.text(row, c));
    return out;
}

TEST(GridModelItems, AddItemFillsARowAtItsIndex)
{
    GridModel m(1, 3, 1, 0);
    EXPECT_TRUE(m.addItem("1\tb\tbee"));
    EXPECT_TRUE(m.addItem("2\ta")); // missing fields stay empty
    EXPECT_TRUE(m.addItem("0\tz\tzed\textra", 1)); // fields past the last column are dropped
    ASSERT_EQ(m.rows(), 4);
    EXPECT_EQ(rowTexts(m, 1), (std::vector<QString>{"0", "z", "zed"}));
    EXPECT_EQ(rowTexts(m, 2), (std::vector<QString>{"1", "b", "bee"}));
    EXPECT_EQ(rowTexts(m, 3), (std::vector<QString>{"2", "a", ""}));
    EXPECT_TRUE(m.addItem("end", m.rows())); // the row after the last is allowed
    EXPECT_EQ(m.text(4, 0), "end");

    struct Bad { int index; };
    for (const Bad& b : {Bad{0}, Bad{6}, Bad{99}}) { // a fixed row, past the end
        EXPECT_FALSE(m.addItem("x\tx\tx", b.index)) << b.index;
        EXPECT_EQ(m.rows(), 5) << b.index;
    }
    EXPECT_EQ(m.text(0, 0), "") << "the header row is untouched";

    GridModel none(0, 2, 0, 0);
    EXPECT_TRUE(none.addItem("a\tb", 0)) << "a grid without fixed rows takes row 0";
    EXPECT_EQ(none.text(0, 1), "b");
}

TEST(GridModelItems, FormatStringSetsColumnsHeadersAlignmentsAndWidths)
{
    struct Case {
        const char* format;
        std::vector<QString> headers;
        std::vector<int> alignments;
        std::vector<int> widths;
    };
    const int w = GridModel::formatWidthTwips(1); // one character's column
    const Case cases[] = {
        {"||File|>Size", {"", "", "File", "Size"},
         {GridModel::AlignGeneral, GridModel::AlignGeneral, GridModel::AlignGeneral, GridModel::AlignRightCenter},
         {0, 0, GridModel::formatWidthTwips(4), GridModel::formatWidthTwips(4)}},
        {"<No   |^Mid| x ", {"No", "Mid", "x"},
         {GridModel::AlignLeftCenter, GridModel::AlignCenterCenter, GridModel::AlignGeneral},
         {GridModel::formatWidthTwips(5), GridModel::formatWidthTwips(3), GridModel::formatWidthTwips(3)}},
        {">", {""}, {GridModel::AlignRightCenter}, {0}},
        {"a", {"a"}, {GridModel::AlignGeneral}, {w}},
    };
    for (const Case& c : cases) {
        GridModel m(2, 7, 1, 0);
        m.setText(1, 0, "kept");
        m.formatString(c.format);
        ASSERT_EQ(m.cols(), static_cast<int>(c.headers.size())) << c.format;
        EXPECT_EQ(m.rows(), 2) << c.format;
        EXPECT_EQ(m.text(1, 0), "kept") << c.format;
        for (int col = 0; col < m.cols(); ++col) {
            const auto i = static_cast<std::size_t>(col);
            EXPECT_EQ(m.text(0, col), c.headers[i]) << c.format << " col " << col;
            EXPECT_EQ(m.alignment(col), c.alignments[i]) << c.format << " col " << col;
            EXPECT_EQ(m.colWidth(col), c.widths[i]) << c.format << " col " << col;
        }
    }
    EXPECT_EQ(GridModel::formatWidthTwips(4), 480); // 90 twips a character and 120 of margin
}

TEST(GridModelItems, AlignmentMergeMarksAndTagPerGrid)
{
    GridModel m(3, 3, 1, 0);
    EXPECT_EQ(m.alignment(0), GridModel::AlignGeneral) << "new columns are general";
    m.setAlignment(1, GridModel::AlignRightTop);
    m.setAlignment(2, 42); // not an alignment: ignored
    m.setAlignment(7, GridModel::AlignLeftCenter); // outside: ignored
    EXPECT_EQ(m.alignment(1), GridModel::AlignRightTop);
    EXPECT_EQ(m.alignment(2), GridModel::AlignGeneral);
    EXPECT_EQ(m.alignment(7), GridModel::AlignGeneral);

    m.setMergeCol(0, true);
    m.setMergeCol(-1, true);
    EXPECT_TRUE(m.mergeCol(0));
    EXPECT_FALSE(m.mergeCol(1));
    EXPECT_FALSE(m.mergeCol(-1));

    // New columns come without marks; dropped ones take theirs along.
    m.setCols(5);
    EXPECT_EQ(m.alignment(4), GridModel::AlignGeneral);
    EXPECT_FALSE(m.mergeCol(4));
    m.setCols(1);
    m.setCols(2);
    EXPECT_EQ(m.alignment(1), GridModel::AlignGeneral);
    EXPECT_TRUE(m.mergeCol(0));

    m.setTag("/some/folder");
    GridModel copy = m;
    EXPECT_EQ(copy.tag(), "/some/folder");
    m = GridModel(2, 2, 1, 0);
    EXPECT_TRUE(m.tag().isEmpty()) << "a fresh grid has no Tag";
}

// The look and the Tag are kept apart: a look taken from another grid leaves
// the Tag as it was, and a new Tag leaves the look.
TEST(GridModelItems, LookAndTagChangeApart)
{
    GridModel source(2, 2, 1, 0);
    GridModel::Look look = source.look();
    look.backColour = platform::rgb(1, 2, 3);
    look.gridColour = platform::rgb(4, 5, 6);
    look.rowHeight = 300;
    look.mergeCells = true;
    source.setLook(look);
    source.setTag("source");

    GridModel m(2, 2, 1, 0);
    m.setTag("/kept/");
    m.setLook(source.look());
    EXPECT_EQ(m.tag(), "/kept/");
    EXPECT_EQ(m.look().backColour, platform::rgb(1, 2, 3));
    EXPECT_EQ(m.look().gridColour, platform::rgb(4, 5, 6));
    EXPECT_EQ(m.look().rowHeight, 300);
    EXPECT_TRUE(m.look().mergeCells);

    m.setTag("");
    EXPECT_EQ(m.look().rowHeight, 300);
    EXPECT_EQ(m.look().backColour, platform::rgb(1, 2, 3));
    EXPECT_EQ(source.tag(), "source") << "the source grid keeps its own";
}

} // namespace
