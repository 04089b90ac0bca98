// The profile: a sample file read and written back byte for byte, the
// number columns, histories, first start and damaged files.
#include "apps/viewer/mainlib/engine/profile.h"

#include "files/tests/fixtures.h"
#include "platform/files.h"

#include <gtest/gtest.h>

namespace {

using viewer::ProfileData;

// A line with each text starting at its 1-based column, blanks between.
std::string at(std::initializer_list<std::pair<int, const char*>> parts)
{
    std::string line;
    for (const auto& [col, text] : parts) {
        // Pads with blanks up to the column before the next text: " 0 " at 1 and " 1 " at 15 give
        // 3 characters, 11 blanks and then the second text. Parts must come in rising order
        // without overlapping, since resize would cut off what reaches past the new column.
        line.resize(static_cast<std::size_t>(col - 1), ' ');
        line += text;
    }
    return line;
}

// The tests replace single lines by index, so positions matter: 0 to 4 hold the fonts, 5 and 6
// colours, flags and the view font size, 7 the main window, 12 the last tab's index. Eight pairs
// of caption and extensions follow at 13 to 28, then the temporary folder and the two histories.
std::vector<std::string> sampleLines()
{
    // Numbers are written with a blank or a minus sign in front and a blank behind. On lines with
    // several, they start 14 columns apart: 1, 15, 29 and so on.
    return {
        "MS Sans Serif",
        " 8.25 ",
        "Arial",
        " 9.75 ",
        "Courier New",
        at({{1, " 16777215 "}, {15, " 0 "}, {29, "-2147483643 "}, {43, " 255 "}, {57, " 16777215 "},
            {71, " 0 "}, {85, " 1 "}, {99, " 0 "}}),
        at({{1, " 10.5 "}, {15, " 10 "}, {29, " 1 "}, {43, " 0 "}, {57, " 1 "}, {71, " 0 "}}),
        at({{1, " 9000 "}, {15, " 6000 "}, {29, " 120 "}, {43, " 45 "}}),
        at({{1, " 0 "}, {15, " 1 "}}),
        at({{1, " 3000 "}, {15, " 4500.5 "}, {29, " 5000 "}, {43, " 4500 "}}),
        at({{1, " 4000 "}, {15, " 6000 "}, {29, " 9120 "}, {43, " 45 "}}),
        at({{1, " 1 "}, {15, " 0 "}}),
        " 7 ",
        "Text", "txt;rtf;prn;dat;bat;log;csv",
        "Picture", "bmp;dib;gif;jpg;emf;ico;cur;wmf",
        "Html", "htm;html;mht",
        "Zip", "cab;rar;zip",
        "Sound", "mp3;wma;mid;wav",
        "Db", "mdb",
        "Other", "*.log;*.old",
        "ALL", "*",
        "/home/user/scratch/",
        "FILEHISTORY",
        "\"/home/user/notes.txt\"",
        "ENDOFFILEHISTORY",
        "FOLDERHISTORY",
        "\"/home/user\"",
        "\"/srv/data\"",
        "ENDOFFOLDERHISTORY",
    };
}

// dir is declared before path because members are initialised in that order and path is made from
// it. Each test gets a folder and a state of its own.
struct ProfileTest : ::testing::Test {
    fx::TempDir dir;
    std::string path = dir.str() + "Viewer.pro";
    files::ViewerState state;
    ProfileData data;
    void SetUp() override { files::setDefaultFilterTabs(state); }
    void write(const std::vector<std::string>& lines) { ASSERT_TRUE(platform::writeLines(path, lines)); }
};

// Reading and writing are checked against each other: whatever the reader drops or the writer
// formats differently shows up as a difference in the bytes.
TEST_F(ProfileTest, SampleFileReadsIntoStateAndWritesBackByteForByte)
{
    write(sampleLines());
    const std::string before = fx::readFile(path);
    ASSERT_EQ(viewer::LoadProfile(path, state, data).failed, 0);

    EXPECT_EQ(data.DirTreeFont.Name, "MS Sans Serif");
    EXPECT_FLOAT_EQ(data.FileTreeFont.Size, 9.75f);
    EXPECT_EQ(state.Options.ViewFontName, "Courier New");
    // Stored as -2147483643; adding 2 to the power of 32 gives 2147483653, which is 0x80000005.
    EXPECT_EQ(state.Options.FileTreeBackColor, 0x80000005u); // a system colour, stored negative
    EXPECT_EQ(state.Options.FileTreeForeColor, 255u);
    EXPECT_EQ(state.Options.ExtensionNames, 0);
    EXPECT_FLOAT_EQ(state.Options.ViewFontSize, 10.5f);
    EXPECT_EQ(state.Options.ColouredTabs, 1);
    EXPECT_EQ(state.Layout.MainWidth, 9000);
    EXPECT_EQ(state.Layout.MainTop, 45);
    EXPECT_FLOAT_EQ(state.Layout.DirTreeHeight, 4500.5f);
    EXPECT_EQ(state.Layout.ViewLeft, 9120);
    EXPECT_EQ(state.Options.MultiSelect, 1);
    EXPECT_EQ(state.FilterTab[6].Extensions, "*.log;*.old");
    EXPECT_EQ(state.Options.TempFolder, "/home/user/scratch/");
    EXPECT_EQ(data.FolderHistory.size(), 2u);

    // The live sizes are what the writer writes; give it those of the file.
    data.Main = {9000, 6000, 120, 45};
    // The order is width, height, then left and top where a window has them; the fraction in
    // 4500.5 must survive the trip.
    data.DirTree = {3000, 4500.5};
    data.FileTree = {5000, 4500};
    data.View = {4000, 6000, 9120, 45};
    const std::string again = dir.str() + "again.pro";
    ASSERT_TRUE(viewer::SaveProfile(again, state, data));
    EXPECT_EQ(fx::readFile(again), before);
    // Lines end in a carriage return and a line feed on every platform, and the comparison above
    // covers those too.
    EXPECT_NE(before.find("\r\n"), std::string::npos);
}

TEST_F(ProfileTest, DefaultNumberLinesStartAtColumnsOneFifteenAndTwentyNine)
{
    data.Main = {5000, 6000, 0, 0};
    ASSERT_TRUE(viewer::SaveProfile(path, state, data));
    const auto lines = *platform::readLines(path);
    // " 16777215 " takes 10 characters, four blanks fill up to column 14, and " 0 " starts at
    // column 15: 17 characters in all.
    EXPECT_EQ(lines[5].substr(0, 17), " 16777215      0 ");
    EXPECT_EQ(lines[5].substr(28, 3), " 16"); // column 29
    EXPECT_EQ(lines[8], at({{1, " 0 "}, {15, " 1 "}}));
    // Spelled out once without at(), so a mistake in that helper cannot hide one in the writer.
    EXPECT_EQ(lines[8], " 0             1 ");
    EXPECT_EQ(lines[6].substr(0, 6), " 8.25 ");
    EXPECT_EQ(lines[7], at({{1, " 5000 "}, {15, " 6000 "}, {29, " 0 "}, {43, " 0 "}}));
}

// The blank line among the entries is skipped, so A, B and C come back as C, B, A. Folders keep
// the order of the file.
TEST_F(ProfileTest, FileHistoryComesBackReversedAndFolderHistoryInOrder)
{
    auto lines = sampleLines();
    const auto file = std::find(lines.begin(), lines.end(), "\"/home/user/notes.txt\"");
    *file = "\"A\"";
    // Inserting may move the whole list, so the iterator is not used after this line.
    lines.insert(file + 1, {"\"B\"", "   ", "\"C\""});
    write(lines);
    ASSERT_EQ(viewer::LoadProfile(path, state, data).failed, 0);
    EXPECT_EQ(data.FileHistory, (std::vector<std::string>{"C", "B", "A"}));
    ASSERT_EQ(data.FolderHistory.size(), 2u);
    EXPECT_EQ(data.FolderHistory[0].Path, "/home/user");
    EXPECT_EQ(data.FolderHistory[1].Path, "/srv/data");
    EXPECT_EQ(data.FolderHistory[1].ItemData, 0);
}

// Twelve folders go in and ten come out, the default history length. The second half shows the
// other end of the list: an entry whose number is not 0 stops the writing.
TEST_F(ProfileTest, WriterStopsAtHistoryLengthAndAtTheFirstDriveEntry)
{
    for (int i = 0; i < 12; ++i)
        data.FolderHistory.push_back({"/f" + std::to_string(i), 0});
    // A reader ends an entry at the next quote, so a path with a quote inside would come back as
    // "/b" and is left out, as is the empty one.
    data.FileHistory = {"/a", "", "/b\"quoted", "/c"};
    ASSERT_TRUE(viewer::SaveProfile(path, state, data));
    auto lines = *platform::readLines(path);
    // Takes lines by reference, so after the second save it looks at the newly read file. Both
    // marker lines must be there, since the result is built from the positions found.
    auto between = [&](const std::string& from, const std::string& to) {
        auto a = std::find(lines.begin(), lines.end(), from), b = std::find(lines.begin(), lines.end(), to);
        return std::vector<std::string>(a + 1, b);
    };
    EXPECT_EQ(between("FOLDERHISTORY", "ENDOFFOLDERHISTORY").size(), 10u);
    // Empty entries and entries a reader would cut short are not written.
    EXPECT_EQ(between("FILEHISTORY", "ENDOFFILEHISTORY"), (std::vector<std::string>{"\"/a\"", "\"/c\""}));

    // The first drive entry, "/" with number 1, ends the list, so nothing after it is written
    // either.
    data.FolderHistory = {{"/x", 0}, {"/y", 0}, {"/z", 0}, {"/", 1}, {"/media/usb", 2}};
    ASSERT_TRUE(viewer::SaveProfile(path, state, data));
    lines = *platform::readLines(path);
    EXPECT_EQ(between("FOLDERHISTORY", "ENDOFFOLDERHISTORY"),
              (std::vector<std::string>{"\"/x\"", "\"/y\"", "\"/z\""}));
}

TEST_F(ProfileTest, MissingFileFailsAndDefaultsGiveEightTabs)
{
    // Altered so that the caption "Text" further down can only come from the defaults, not from
    // the fixture's set-up.
    state.FilterTab[0].Caption = "changed";
    const auto r = viewer::LoadProfile(dir.str() + "none.pro", state, data);
    EXPECT_EQ(r.failed, -1);
    viewer::applyProfileDefaults(state, data);
    // The index of the last tab, so 7 means eight tabs.
    EXPECT_EQ(state.LastFilterTab, 7);
    EXPECT_EQ(state.FilterTab[0].Caption, "Text");
    EXPECT_EQ(state.Options.ShowSystemHidden, 1);
    EXPECT_TRUE(data.FileHistory.empty());
    EXPECT_EQ(std::string(viewer::kProfileReadError), "error reading profile, defaults will be used");
}

TEST_F(ProfileTest, FileCutAfterLineNineKeepsShowHiddenAndHistoryLength)
{
    auto lines = sampleLines();
    lines[6] = at({{1, " 10.5 "}, {15, " 4 "}, {29, " 0 "}, {43, " 1 "}, {57, " 1 "}, {71, " 1 "}});
    lines[8] = at({{1, " 1 "}, {15, " 0 "}});
    // Keeps indexes 0 to 8 and cuts off the remaining window sizes, the tabs and the histories.
    lines.resize(9);
    write(lines);
    EXPECT_EQ(viewer::LoadProfile(path, state, data).failed, -1);
    viewer::applyProfileDefaults(state, data);
    EXPECT_EQ(state.Options.ShowSystemHidden, 0);
    EXPECT_EQ(state.Options.HistoryLength, 4);
    EXPECT_EQ(state.Options.ColouredTabs, 0);
    EXPECT_EQ(state.Options.UnknownAsText, 1);
    EXPECT_EQ(state.Options.VerticalTabs, 0);
    EXPECT_EQ(state.Options.HorizontalTiling, 0);
    // The file said Courier New, and that line had been read before the failure; the default still
    // replaces it.
    EXPECT_EQ(state.Options.ViewFontName, "MS Sans Serif");
    EXPECT_EQ(data.FileTreeFont.Name, "MS Sans Serif");
}

// A single bad value makes the whole load fail, with a reason that names the line and what was
// wrong with it.
TEST_F(ProfileTest, DamagedFilesFail)
{
    struct Case {
        const char* what;
        std::size_t line;
        std::string text;
        const char* reason;
    };
    // The tab line holds the last index, so 11 would mean twelve tabs and -1 none. Flags must fit
    // 16 bits with sign and window sizes 32. Colours may be written signed or unsigned, hence the
    // range from -2147483648 to 4294967295. A single ends near 3.4E+38, so 1E+300 and -1E+39 are
    // both outside.
    const Case cases[] = {
        {"eleven tabs", 12, " 11 ", "more than 11 filter tabs"},
        {"no tabs", 12, " -1 ", "no filter tabs"},
        {"a word among numbers", 5, " 16777215 x 0 0 0 0 1 1", "not a number on line 6: x"},
        {"too few numbers", 7, " 9000 6000 ", "too few numbers on line 8"},
        {"flag beyond 16 bits", 8, " 70000 1 ", "on line 9, 70000 is out of range (-32768 to 32767)"},
        {"a font size past a single", 1, "1E+300", "on line 2, 1E+300 is out of range (a single)"},
        {"a font size far below a single", 3, "-1E+39", "on line 4, -1E+39 is out of range (a single)"},
        {"a colour past 32 bits", 5, " 4294967296 0 0 0 0 0 1 1",
         "on line 6, 4294967296 is out of range (-2147483648 to 4294967295)"},
        {"a window width past the integer range", 7, " 1E+10 6000 0 0 ",
         "on line 8, 10000000000 is out of range (-2147483648 to 2147483647)"},
    };
    for (const auto& c : cases) {
        auto lines = sampleLines();
        lines[c.line] = c.text;
        write(lines);
        // A new state and new data for each case, so values read from one damaged file cannot help
        // or spoil the next.
        files::ViewerState s;
        files::setDefaultFilterTabs(s);
        ProfileData d;
        const auto load = viewer::LoadProfile(path, s, d);
        EXPECT_EQ(load.failed, -1) << c.what;
        EXPECT_EQ(load.reason, c.reason) << c.what;
    }
}

// The lines below set ten flags to 2 or -1. Eight of them read as 0, since only 1 counts as on
// there; the -1 that some programs write for true is not accepted either. The remaining two keep
// the number as stored.
TEST_F(ProfileTest, FlagsOutsideOneAndZeroReadAsZeroExceptTilingAndHover)
{
    auto lines = sampleLines();
    lines[5] = at({{1, " 0 "}, {15, " 0 "}, {29, " 0 "}, {43, " 0 "}, {57, " 0 "}, {71, " 0 "}, {85, " 2 "}, {99, "-1 "}});
    lines[6] = at({{1, " 8 "}, {15, " 10 "}, {29, " 2 "}, {43, " 2 "}, {57, "-1 "}, {71, " 2 "}});
    lines[8] = at({{1, " 2 "}, {15, " 2 "}});
    lines[11] = at({{1, " 2 "}, {15, " 2 "}});
    write(lines);
    ASSERT_EQ(viewer::LoadProfile(path, state, data).failed, 0);
    const auto& o = state.Options;
    for (int v : {o.NextVersionOnOverwrite, o.ExtensionNames, o.UnknownAsText, o.SingleClickView, o.ColouredTabs,
                  o.VerticalTabs, o.ShowSystemHidden, o.MultiSelect})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(o.HorizontalTiling, 2);
    EXPECT_EQ(o.FilteredOnTabHover, 2);
}

// A length of 0 does not empty the history on reading: the one file entry still arrives, while the
// option itself stays 0.
TEST_F(ProfileTest, HistoryLengthZeroReadsOneEntry)
{
    auto lines = sampleLines();
    lines[6] = at({{1, " 8 "}, {15, " 0 "}, {29, " 1 "}, {43, " 0 "}, {57, " 0 "}, {71, " 0 "}});
    write(lines);
    ASSERT_EQ(viewer::LoadProfile(path, state, data).failed, 0);
    EXPECT_EQ(state.Options.HistoryLength, 0);
    EXPECT_EQ(data.FileHistory, (std::vector<std::string>{"/home/user/notes.txt"}));
}

TEST_F(ProfileTest, LargeWindowSizesStillRead)
{
    auto lines = sampleLines();
    // Both sizes are above 32767, the limit for flags; window sizes have the wider 32-bit range.
    lines[7] = at({{1, " 40000 "}, {15, " 33000 "}, {29, " 0 "}, {43, " 0 "}});
    write(lines);
    ASSERT_EQ(viewer::LoadProfile(path, state, data).failed, 0);
    EXPECT_EQ(state.Layout.MainWidth, 40000);
}

// A write that breaks off must not harm the profile already there, so the old file has to be the
// same afterwards, byte for byte.
TEST_F(ProfileTest, FailedWriteLeavesTheOldProfile)
{
    write(sampleLines());
    const std::string before = fx::readFile(path);
    platform::failAtomicWritesAfter(40);
    // The result is stored instead of checked at once, so that the forced failure is switched off
    // before the checks and cannot reach other writes.
    const bool ok = static_cast<bool>(viewer::SaveProfile(path, state, data));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_FALSE(ok);
    EXPECT_EQ(fx::readFile(path), before);
}

TEST_F(ProfileTest, TheChosenTemporaryFolderIsWrittenNotThePrivateOne)
{
    // While the program runs, the option holds the private folder, and data.TempFolder remembers
    // what the user chose. Writing the private one would make the next start take it for the
    // user's choice.
    state.Options.TempFolder = "/tmp/chosen/QavView-abc123/";
    data.TempFolder = "/tmp/chosen/";
    ASSERT_TRUE(viewer::SaveProfile(path, state, data));
    const auto lines = *platform::readLines(path);
    // Whole lines are compared, so the private path, which begins with the chosen one, cannot pass
    // for it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "/tmp/chosen/"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "/tmp/chosen/QavView-abc123/"), lines.end());
}

} // namespace
