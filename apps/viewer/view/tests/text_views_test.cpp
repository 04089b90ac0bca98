/*
 * Feeds literal bytes, strings, grids and numbers to the engine's text functions and compares the
 * complete results, without opening a window or a file. The functions fall into groups: cleaning
 * text for display, searching and copying grids or text, and wording times, sizes and system
 * figures. The search and copy tests share one small grid, which grid3 builds afresh for its
 * caller. Only the grid search carries state between calls, through the row and column it is
 * handed. Size notes contain decimal figures, so their test fixes the locale before the first
 * call.
 */
#include "apps/viewer/view/engine/text_views.h"

#include "files/paths.h"
#include "tests/support/user_locale.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace viewer;
using files::ViewKind;

TEST(DocumentText, KeepsPrintablesAndTurnsCarriageReturnsIntoLineFeeds)
{
    // A CR LF pair must come out as one line feed. Turning the carriage return into a line feed
    // while also keeping the original one would double the line spacing.
    EXPECT_EQ(documentText("one\r\ntwo\r\n"), "one\ntwo\n");
    // Five bytes vanish here: 0xE9, the tab, 0x01, 0x7F and 0x80. The space before the tab is
    // kept, so the words stay apart.
    EXPECT_EQ(documentText("caf\xE9 \t\x01\x7F\x80ok"), "caf ok");
    EXPECT_EQ(documentText(""), "");
    EXPECT_EQ(documentText(std::string(1024, 'a')).size(), 1024u);
}

TEST(TextFile, CutNoteGivesSizesAsTheMainWindowDoes)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    const struct {
        std::uint64_t file;
        const char* note;
    } cases[] = {
        {500ull << 20, "only the first 4 Mb of this 500 Mb file are shown"},   // not rounded up to 501
        {5499781, "only the first 4 Mb of this 5.245 Mb file are shown"},       // not rounded up to 6
        {kTextViewBytes + 1, "only the first 4 Mb of this 4 Mb file are shown"},
        {1ull << 30, "only the first 4 Mb of this 1 Gb file are shown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutNote(kTextViewBytes, c.file), c.note) << c.file;
        // The same size text as the main window's size column.
        EXPECT_NE(cutNote(kTextViewBytes, c.file).find(" " + files::FormatSize(double(c.file)) + " file"),
                  std::string::npos);
    }
}

TEST(ShownText, ControlCharactersBecomeMarksAndLineEndsOneKind)
{
    const QString mark{QChar(kControlMark)};
    // Marks replace units one for one, so two NULs give two marks and the length is kept. Only CR
    // LF shrinks, from two units to one line end.
    const struct {
        QString in, out;
    } cases[] = {
        {"plain\ttab", "plain\ttab"},
        {"a\r\nb\rc\nd", "a\nb\nc\nd"},
        {QString("x") + QChar(0) + QChar(0) + "y", "x" + mark + mark + "y"},
        {QString("\x01\x1b\x7f") + QChar(0x85) + QChar(0x9F), mark + mark + mark + mark + mark},
        {QString("p") + QChar(0x2029) + "q", "p\nq"},
        {QString("f") + QChar(0xFDD0) + QChar(0xFDD1) + "g", "f" + mark + mark + "g"},
        {QString::fromUtf8("caf\u00e9 \u65e5\u672c \U0001F600"), QString::fromUtf8("caf\u00e9 \u65e5\u672c \U0001F600")},
        {"", ""},
    };
    for (const auto& c : cases) {
        const auto shown = shownText(c.in);
        EXPECT_EQ(shown.text, c.out) << c.in.toStdString();
        // Replacing characters is not breaking: the flag reports line breaks added for length and
        // nothing else.
        EXPECT_FALSE(shown.broken);
    }
}

TEST(ShownText, LinesLongerThanTheLimitAreBroken)
{
    // Exactly the limit stays whole; one more breaks; lines after a line
    // end count from there.
    const QString atLimit(kLongLine, 'a');
    EXPECT_FALSE(shownText(atLimit).broken);
    EXPECT_EQ(shownText(atLimit).text, atLimit);
    const auto over = shownText(atLimit + "b\n" + atLimit);
    EXPECT_TRUE(over.broken);
    // The break is put in before the unit that would exceed the limit, so "b" gets a line of its
    // own. The count then restarts, and the second full line stays whole.
    EXPECT_EQ(over.text, atLimit + "\nb\n" + atLimit);

    // 4 MB of NULs: lines of the limit, all marks.
    const auto nuls = shownText(QString(qsizetype(4) << 20, QChar(0)));
    EXPECT_TRUE(nuls.broken);
    const QStringList lines = nuls.text.split('\n');
    // Rounded-up division: with a limit of 10,000, 4,194,304 marks give 419 full lines and one of
    // 4,304, so 420 lines.
    EXPECT_EQ(lines.size(), ((qsizetype(4) << 20) + kLongLine - 1) / kLongLine);
    for (const QString& l : lines) {
        ASSERT_LE(l.size(), kLongLine);
        ASSERT_EQ(l.count(QChar(kControlMark)), l.size());
    }

    // A surrogate pair at the limit stays whole on its line.
    const QString emoji = QString::fromUtf8("\U0001F600");
    // The pair begins on the last unit the limit allows and ends one past it. That line is
    // therefore one unit longer than the limit, since splitting would leave two lone surrogates.
    const auto pair = shownText(QString(kLongLine - 1, 'a') + emoji + "z");
    EXPECT_TRUE(pair.broken);
    EXPECT_EQ(pair.text, QString(kLongLine - 1, 'a') + emoji + "\nz");
}

TEST(ShownText, EveryUnitBetweenPlainRunsIsShownByItsKind)
{
    // Each UTF-16 unit between runs of printable ASCII long enough for the
    // copy of whole runs, at each offset of a four-unit word: line ends give
    // one line end, the marked kinds the mark, every other unit itself.
    const auto kind = [](char16_t c) {
        if (c == u'\n' || c == u'\r' || c == 0x2029)
            return 'e';
        const bool marked = (c < 0x20 && c != u'\t') || (c >= 0x7F && c <= 0x9F) || c == 0xFDD0 || c == 0xFDD1;
        return marked ? 'm' : 'k';
    };
    const QString run = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ~");
    // The counter is wider than the unit tested: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (char32_t u = 0; u < 0x10000; ++u) {
        const char16_t c = char16_t(u);
        // For u = 9 the lead is 1, so the unit stands at index 1 and again at 1 + 1 + 38 = 40, two
        // different offsets within a word.
        const qsizetype lead = qsizetype(u % 4);
        const QString in = run.left(lead) + QChar(c) + run + QChar(c) + run;
        const QString one = kind(c) == 'e' ? QStringLiteral("\n") : QString(QChar(kind(c) == 'm' ? kControlMark : c));
        ASSERT_EQ(shownText(in).text, run.left(lead) + one + run + one + run) << std::hex << unsigned(c);
        // The single-unit test and the whole-text conversion must agree, or text taken for plain
        // would be copied unconverted.
        EXPECT_EQ(shownAsIs(c), kind(c) == 'k') << std::hex << unsigned(c);
    }
}

TEST(ShownText, PlainRunsBreakAtTheLimitWhateverTheirStart)
{
    // A printable line one longer than the limit, after 0 to 20 other
    // characters on the line: it breaks exactly at the limit.
    for (qsizetype before = 0; before <= 20; ++before) {
        // 0xE9 shows as itself but is not ASCII, so it shifts where the plain run starts. With 3
        // of them and a limit of 10,000, the break comes after 9,997 x's.
        const QString head = QString(before, QChar(0xE9));
        const QString line = head + QString(kLongLine + 1 - before, 'x');
        const auto shown = shownText(line + "\n" + line);
        const QString broken = head + QString(kLongLine - before, 'x') + "\nx";
        EXPECT_TRUE(shown.broken) << before;
        EXPECT_EQ(shown.text, broken + "\n" + broken) << before;
    }
}

namespace {

// Row 0 and column 0 are headings. Digits stand only in column 0, which lets a search for "1"
// prove that this column is skipped.
platform::GridModel grid3()
{
    platform::GridModel g(4, 3, 1, 1);
    const char* cells[4][3] = {{"", "A", "B"}, {"1", "apple", "pear"}, {"2", "grape", "apple pie"}, {"3", "x", "y"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.setText(r, c, cells[r][c]);
    return g;
}

} // namespace

TEST(FindInGrid, WalksCellsRightThenDownIgnoringCase)
{
    auto g = grid3();
    int row = 1, col = 0;
    // row and col are both the starting point and the result. The search begins after the given
    // cell, so the same call repeated moves on from (1,1) past "pear" and "grape" to (2,2).
    ASSERT_TRUE(findInGrid(g, "APPLE", row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 1));
    ASSERT_TRUE(findInGrid(g, "APPLE", row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(2, 2));
    EXPECT_FALSE(findInGrid(g, "APPLE", row, col));
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 0));   // starts over
    ASSERT_TRUE(findInGrid(g, "", row, col));                      // empty text: first cell
    EXPECT_EQ(std::make_pair(row, col), std::make_pair(1, 1));
    row = 1, col = 0;
    EXPECT_FALSE(findInGrid(g, "1", row, col));                    // column 0 is never searched
    platform::GridModel narrow(3, 1, 1, 1);
    row = 1, col = 0;
    // With a heading column alone there is no cell to land on, so even the empty text, which
    // matches anything, fails.
    EXPECT_FALSE(findInGrid(narrow, "", row, col));
}

TEST(FindInText, CaseAndWholeWords)
{
    const std::u16string t = u"Cat scatter cat";
    EXPECT_EQ(findInText(t, u"cat", 0, {}), 0);
    EXPECT_EQ(findInText(t, u"cat", 1, {}), 5);
    // The second flag asks for matching case, which rules out "Cat" at 0. The first asks for whole
    // words, which rules out the hit inside "scatter". An empty search text finds nothing here,
    // unlike in the grid.
    EXPECT_EQ(findInText(t, u"cat", 0, {false, true}), 5);
    EXPECT_EQ(findInText(t, u"cat", 1, {true, false}), 12);
    EXPECT_EQ(findInText(t, u"cat", 13, {}), -1);
    EXPECT_EQ(findInText(t, u"cat", 99, {}), -1);
    EXPECT_EQ(findInText(t, u"", 0, {}), -1);
}

TEST(CopyTexts, BlocksFromEitherCornerAndTheBasket)
{
    const auto g = grid3();
    EXPECT_EQ(gridBlockText(g, 1, 1, 2, 2), "apple\tpear\r\ngrape\tapple pie\r\n");
    // The corners are put in order first, so a block dragged upwards copies in reading order. The
    // last row also ends in CR LF.
    EXPECT_EQ(gridBlockText(g, 2, 2, 1, 1), gridBlockText(g, 1, 1, 2, 2));
    EXPECT_EQ(gridBlockText(g, 3, 2, 3, 2), "y\r\n");
    platform::GridModel basket(3, 4, 1, 2);
    basket.setText(1, 0, "/d/a");
    basket.setText(1, 2, "/d/a");
    basket.setText(1, 3, "12");
    basket.setText(2, 2, "/x|a.zip|b");
    basket.setText(2, 3, "0");
    // The two fixed columns are left out: the path is taken from column 2, not from its double in
    // column 0. A grid of headings alone gives no text.
    EXPECT_EQ(wholeGridText(basket), "/d/a\t12\r\n/x|a.zip|b\t0\r\n");
    EXPECT_EQ(wholeGridText(platform::GridModel(1, 4, 1, 2)), "");
}

TEST(CopyTexts, FirstRuleThatAppliesWins)
{
    struct Case {
        CopyState state;
        CopyRule rule;
    };
    // The rows follow the order of precedence, with flags of later rules left set. Sheets with its
    // last three flags true must still give Grid, not Basket or Text.
    const Case cases[] = {
        {{ViewKind::Thumbnails, true, true, true, true}, CopyRule::ThumbHint},
        {{ViewKind::None, true, true, false, false}, CopyRule::ThumbPicture},
        {{ViewKind::Picture, false, true, true, true}, CopyRule::Picture},
        {{ViewKind::SystemInfo, false, true, false, true}, CopyRule::InfoTree},
        {{ViewKind::Sheets, false, true, true, true}, CopyRule::Grid},
        {{ViewKind::None, false, false, true, true}, CopyRule::Basket},
        {{ViewKind::Text, false, false, false, true}, CopyRule::Text},
        {{ViewKind::Sheets, false, false, false, false}, CopyRule::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copyRuleFor(c.state), c.rule) << static_cast<int>(c.state.viewMode);
}

TEST(SoundTexts, TimesAsThePlayerShowsThem)
{
    // Hours appear only when there are some: 3,725 seconds are 1 hour, 2 minutes and 5 seconds.
    // mp3Position counts in seconds, not milliseconds.
    EXPECT_EQ(formatMilliseconds(65'000), "01:05");
    EXPECT_EQ(formatMilliseconds(3'725'000), "1:02:05");
    EXPECT_EQ(formatMilliseconds(0), "00:00");
    EXPECT_EQ(mp3Position(5), "0:05");
    EXPECT_EQ(mp3Position(65), "01:05");
    EXPECT_EQ(remainingText(10'000, 3'000), "00:00:07");
    EXPECT_EQ(remainingText(0, 0), "");       // nothing could be played
    EXPECT_EQ(remainingText(5'000, 9'000), "");
}

TEST(SystemInformation, TextsAndSixtyFourBitSizes)
{
    EXPECT_EQ(keyboardTypeText(4), "IBM enhanced (101/102-keys)");
    EXPECT_EQ(keyboardTypeText(8), "");
    EXPECT_EQ(driveTypeText(2), "Fixed drive");
    EXPECT_EQ(driveTypeText(9), "");
    EXPECT_EQ(drivePicture("CD-ROM drive", 5), 6);
    EXPECT_EQ(drivePicture("RAM-disk", 5), 5);   // keeps the drive before it
    std::uint64_t total = 0, free = 0;
    // The free figure comes from MemAvailable; the MemFree line of 1 kB is there to be passed
    // over.
    ASSERT_TRUE(parseMemInfo("MemTotal:       67108864000 kB\nMemFree: 1 kB\nMemAvailable:   5368709120 kB\n",
                             total, free));
    EXPECT_EQ(total, 67108864000u);   // past 32 bits
    EXPECT_EQ(free, 5368709120u);
    EXPECT_EQ(memoryLine("Total RAM            = ", total, " Kb"), "Total RAM            = 67108864000 Kb");
    EXPECT_FALSE(parseMemInfo("nothing", total, free));
}

TEST(SystemInformation, MemoryFiguresPastACountAreTakenAsAbsent)
{
    struct Case {
        const char* total;
        bool read;
        std::uint64_t kb;
    };
    // Doubles just below 2^63 lie 1,024 apart, so the first figure is 2^63 - 1024, exact both as a
    // double and as an integer.
    const Case cases[] = {
        {"9223372036854774784", true, 9223372036854774784u}, // the last double below 2^63
        {"9223372036854775808", false, 0},                   // 2^63
        {"1E+300", false, 0},
        {"-5", true, 0}, // a negative figure reads as none
    };
    for (const Case& c : cases) {
        std::uint64_t total = 0, free = 0;
        const std::string text = std::string("MemTotal: ") + c.total + " kB\nMemAvailable: 7 kB\n";
        EXPECT_EQ(parseMemInfo(text, total, free), c.read) << c.total;
        if (c.read) {
            EXPECT_EQ(total, c.kb) << c.total;
        }
    }
}
