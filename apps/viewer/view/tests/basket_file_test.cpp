/*
 * Checks basket files: a marker line made from a key, then one path to a line, with CR LF line
 * ends. The fixture gives a test an empty folder, a basket grid, fake view and main windows, and a
 * talk object that records messages and plays back set answers. Tests fill the grid or write a
 * file, call the save, show or read functions, and compare the bytes on disk, the grid columns,
 * the tree nodes and the recorded messages. Row 0 of the grid is its heading, so paths start at
 * row 1.
 */
#include "apps/viewer/view/engine/basket_file.h"

#include "controls/common/ScrambleKeys.h"
#include "files/ViewerState.h"
#include "files/basket/basket.h"
#include "files/session.h"
#include "files/tests/fake_main.h"
#include "files/tests/fake_view.h"
#include "files/tests/recording_talk.h"
#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kKey{ScrambleKeys::kDefaultMarkerKey};

std::string slurp(const fs::path& p)
{
    // A file that cannot be read gives the text "<missing>", so a comparison fails with a readable
    // value.
    return platform::readBytes(p).value_or("<missing>");
}

struct BasketFiles : ::testing::Test {
    fs::path dir;
    files::Session session;
    files::FakeView view;
    files::FakeMain main;
    files::RecordingTalk talk;

    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's folder;
        // remove_all clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("viewer_basket_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        files::setTalk(&talk);
        files::InitBasketGrid(session.basket, view);
    }
    void TearDown() override
    {
        // The talk object is a member of the fixture and dies with it, so the pointer handed out
        // in SetUp must be withdrawn here.
        files::setTalk(nullptr);
        fs::remove_all(dir);
    }
    std::string file(const std::string& name, const std::string& content)
    {
        const auto p = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path is returned. Binary mode keeps CR LF as given.
        std::ofstream(p, std::ios::binary) << content;
        return p;
    }
    std::vector<std::string> column(int c) const
    {
        std::vector<std::string> out;
        const auto& g = session.basket.grid;
        for (int r = 1; r < g.rows(); ++r)
            out.push_back(g.text(r, c).toStdString());
        return out;
    }
    void addRows(const std::vector<std::string>& paths)
    {
        auto& g = session.basket.grid;
        for (const auto& p : paths) {
            // The old row count is the index of the new last row: with just the heading, rows() is
            // 1 and the first path lands in row 1.
            const int r = g.rows();
            g.setRows(r + 1);
            g.setText(r, 0, QString::fromStdString(p));
            // The path goes in columns 0 and 2, and column() is asked for 2 in the tests. Column
            // 3, the size, stays unset here and is filled when a basket file is shown.
            g.setText(r, 2, QString::fromStdString(p));
        }
    }
};

} // namespace

TEST(BasketMarker, ExactBytesAndRecognition)
{
    // "F" (0x46) ^ "J" (0x4A) = 0x0C, written as a space and one digit.
    const std::string m = viewer::basketMarker("JXQRB");
    // A byte takes two places, so 20 characters stand for ten bytes. A value below 0x10 is padded
    // with a space, not a zero, as in " C" and " 0".
    ASSERT_EQ(m.size(), 20u);
    EXPECT_EQ(m.substr(0, 2), " C");
    EXPECT_EQ(m, " C313D37 02B2B3A3736");
    EXPECT_TRUE(viewer::isBasketMarker(m, "JXQRB"));
    // The marker depends on the key, so one written under another key is refused, as is one that
    // is two characters short.
    EXPECT_FALSE(viewer::isBasketMarker(m, "ABCDE"));
    EXPECT_FALSE(viewer::isBasketMarker("FileBasket", "JXQRB"));
    EXPECT_FALSE(viewer::isBasketMarker(m.substr(0, 18), "JXQRB"));
}

TEST_F(BasketFiles, SaveWritesMarkerAndPathsWithCrLfAndReadsBack)
{
    // The comma in the second name would split the path if lines were read as comma-separated
    // fields. The contents are 3 and 2 bytes long, which column 3 shows after loading.
    const auto a = file("a.txt", "aaa"), b = file("b,c.txt", "bb");
    addRows({a, b});
    const auto bsk = (dir / "list.bsk").string();
    ASSERT_TRUE(viewer::SaveBasketFile(session.basket, bsk, kKey));
    EXPECT_EQ(slurp(bsk), viewer::basketMarker(kKey) + "\r\n" + a + "\r\n" + b + "\r\n");
    ASSERT_FALSE(talk.asked.empty());
    EXPECT_EQ(talk.asked.back().text, "FileBasket saved to:\r\n" + bsk);

    // Sets the grid up anew, so the rows compared below come from the file and not from addRows.
    files::InitBasketGrid(session.basket, view);
    // With no main window and node 0 the basket still loads into the grid; there is just no tree
    // to fill.
    EXPECT_EQ(viewer::ShowBasketFile(session, view, nullptr, bsk, 0, kKey), viewer::BasketShown::Loaded);
    EXPECT_EQ(column(2), (std::vector<std::string>{a, b}));   // a comma stays inside its path
    EXPECT_EQ(column(3), (std::vector<std::string>{"3", "2"}));
    EXPECT_TRUE(view.isVisible(files::ViewPart::FileBasket));
}

TEST_F(BasketFiles, EmptyBasketWritesTheMarkerAlone)
{
    const auto bsk = (dir / "temp.bsk").string();
    ASSERT_TRUE(viewer::SaveBasketFile(session.basket, bsk, kKey));
    EXPECT_EQ(slurp(bsk), viewer::basketMarker(kKey) + "\r\n");
}

TEST_F(BasketFiles, OverwriteQuestionGuardsNonEmptyFiles)
{
    addRows({file("a.txt", "a")});
    const auto old = file("old.bsk", "keep me");
    talk.answers = {files::Answer::No};
    // Answering No makes the save return false and leaves the old bytes alone. No "saved to"
    // message follows, so one entry is recorded.
    EXPECT_FALSE(viewer::SaveBasketFile(session.basket, old, kKey));
    EXPECT_EQ(slurp(old), "keep me");
    ASSERT_EQ(talk.asked.size(), 1u);
    EXPECT_EQ(talk.asked[0].text, old + "\r\n file already exists, overwrite?");
    EXPECT_EQ(talk.asked[0].title, "Lookwise");
    EXPECT_EQ(talk.asked[0].buttons, files::Buttons::YesNo);
    // The second of the Yes and No buttons is preselected, so accepting the default does not
    // overwrite.
    EXPECT_EQ(talk.asked[0].defaultButton, 2);

    talk.answers = {files::Answer::Yes};
    EXPECT_TRUE(viewer::SaveBasketFile(session.basket, old, kKey));
    // The marker is 20 characters long, so the first 20 bytes are enough to show that the basket
    // replaced the old text.
    EXPECT_EQ(slurp(old).substr(0, 20), viewer::basketMarker(kKey));

    // An empty file is replaced without a question.
    talk.asked.clear();
    const auto empty = file("empty.bsk", "");
    EXPECT_TRUE(viewer::SaveBasketFile(session.basket, empty, kKey));
    EXPECT_EQ(talk.asked.size(), 1u); // only the "saved to" message
}

TEST_F(BasketFiles, FailedWriteIsReportedNotSaved)
{
    addRows({file("a.txt", "a")});
    // The parent folder does not exist, so the write fails whatever rights the test runs with.
    const auto bad = (dir / "no_such_folder" / "x.bsk").string();
    EXPECT_FALSE(viewer::SaveBasketFile(session.basket, bad, kKey));
    ASSERT_EQ(talk.asked.size(), 1u);
    // The expected reason comes from making the same write fail again, so the test does not depend
    // on the system's wording.
    EXPECT_EQ(talk.asked[0].text, "unable to save FileBasket to:\r\n" + bad + "\r\n" + platform::writeAtomic(bad, "x").reason())
        << "the reason the system gave";
    EXPECT_FALSE(fs::exists(bad));
}

TEST_F(BasketFiles, DuplicatePathIsSkippedAndReadingGoesOn)
{
    const auto a = file("a.txt", "a"), b = file("b.txt", "bb"), c = file("c.txt", "ccc");
    // The first path is repeated as the third line, with a new one after it: stopping at the
    // duplicate would lose c.txt.
    const auto bsk = file("dup.bsk", viewer::basketMarker(kKey) + "\r\n" + a + "\r\n" + b + "\r\n" + a + "\r\n" + c + "\r\n");
    // The root "R" has the folder as its text, and the basket hangs below it with its full path as
    // key. The node index returned tells ShowBasketFile where to put the paths.
    main.tree.add("", "R", dir.string() + "/");
    const int node = main.tree.add("R", bsk, "dup.bsk");
    EXPECT_EQ(viewer::ShowBasketFile(session, view, &main, bsk, node, kKey), viewer::BasketShown::Loaded);
    EXPECT_EQ(column(2), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(main.childTexts(node), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(viewer::readBasketFile(bsk, kKey).duplicatesSkipped, 1);
}

TEST_F(BasketFiles, ChildNodesOnceMissingFilesGetSizeZeroAndTheMissingPicture)
{
    const auto a = file("a.txt", "a");
    const auto gone = (dir / "gone.bmp").string();
    const auto bsk = file("l.bsk", viewer::basketMarker(kKey) + "\r\n" + a + "\r\n" + gone + "\r\n");
    main.tree.add("", "R", dir.string() + "/");
    const int node = main.tree.add("R", bsk, "l.bsk");
    // Shown twice on purpose: the second showing must neither add the child nodes again nor double
    // the grid rows.
    viewer::ShowBasketFile(session, view, &main, bsk, node, kKey);
    viewer::ShowBasketFile(session, view, &main, bsk, node, kKey);
    EXPECT_EQ(main.tree.childCount(node), 2);
    EXPECT_EQ(column(2), (std::vector<std::string>{a, gone}));
    EXPECT_EQ(column(3), (std::vector<std::string>{"1", "0"}));
    const auto kids = main.tree.childIndexes(node);
    EXPECT_EQ(main.tree.node(kids[1]).image, "k28");
    // The key of a child is the basket's name in brackets followed by the path, so it differs from
    // the key of a node that has the bare path.
    EXPECT_EQ(main.tree.node(kids[1]).key, "[l.bsk]" + gone);
}

TEST_F(BasketFiles, BadMarkerIsShownAsTextAndTheBasketStays)
{
    const auto a = file("a.txt", "a");
    addRows({a});
    // The first line is not the marker, so the file is taken as text, although its second line
    // looks like a path.
    const auto bsk = file("plain.bsk", "just some text\r\n/x/y\r\n");
    EXPECT_EQ(viewer::ShowBasketFile(session, view, &main, bsk, 0, kKey), viewer::BasketShown::AsText);
    EXPECT_EQ(column(2), (std::vector<std::string>{a}));
    EXPECT_FALSE(viewer::IsBasketFile("plain.bsk", bsk, kKey));
    const auto good = file("good.bsk", viewer::basketMarker(kKey) + "\r\n");
    // The marker alone is enough; a basket without paths still counts as one.
    EXPECT_TRUE(viewer::IsBasketFile("good.bsk", good, kKey));
    EXPECT_FALSE(viewer::IsBasketFile("good.txt", good, kKey));  // not a .bsk name
    EXPECT_FALSE(viewer::IsBasketFile("gone.bsk", (dir / "gone.bsk").string(), kKey));
}

TEST_F(BasketFiles, NamesOutsideWindows1252SurviveTheRoundTrip)
{
    const auto odd = file("\xE6\x97\xA5\xE8\xA8\x98.txt", "x");   // not in Windows-1252
    const auto latin = file("caf\xC3\xA9.txt", "y");               // written as one byte
    addRows({odd, latin});
    const auto bsk = (dir / "n.bsk").string();
    ASSERT_TRUE(viewer::SaveBasketFile(session.basket, bsk, kKey));
    const std::string bytes = slurp(bsk);
    // The file now starts with the UTF-8 byte order mark, so reading must step over it before it
    // can recognise the basket marker.
    EXPECT_EQ(bytes, platform::joinTextLines({viewer::basketMarker(kKey), odd, latin}));
    EXPECT_TRUE(bytes.starts_with(platform::kUtf8Bom));
    EXPECT_EQ(viewer::readBasketFile(bsk, kKey).paths, (std::vector<std::string>{odd, latin}));
}

// Every path comes back byte for byte: names whose code-page bytes spell
// UTF-8, and names that are not UTF-8 at all (a Latin-1 name from an old disk).
TEST_F(BasketFiles, EveryNameComesBackByteForByte)
{
    std::string everyHighByte = "/old/x";
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x80; b <= 0xFF; ++b)
        everyHighByte += static_cast<char>(b);
    const std::vector<std::string> cases[] = {
        {"docs/\xC3\x83\xC2\xA9.txt"},                 // "Ã©", whose code-page bytes read as "é"
        {"\xC3\x82\xC2\xA3 price.txt"},                // "Â£"
        {"docs/\xC3\x83\xC2\xA9.txt", "caf\xC3\xA9.txt"},
        {everyHighByte},
        {"/old/caf\xE9.txt", "/new/caf\xC3\xA9.txt"},  // Latin-1 é beside UTF-8 é
    };
    for (const auto& paths : cases) {
        SCOPED_TRACE(paths[0]);
        // basketFileBytes gives the content without asking or saving, and each case overwrites the
        // same any.bsk.
        const std::string bsk = file("any.bsk", viewer::basketFileBytes(paths, kKey));
        EXPECT_TRUE(viewer::IsBasketFile("any.bsk", bsk, kKey));
        const viewer::BasketFileRead read = viewer::readBasketFile(bsk, kKey);
        EXPECT_EQ(read.status, viewer::BasketFileRead::Status::Read);
        EXPECT_EQ(read.paths, paths);
    }
}

// A basket of the older writer, which chose the code page line by line,
// reads as it did.
TEST_F(BasketFiles, ABasketOfTheOlderWriterReadsAsItDid)
{
    const std::string bsk = file("old.bsk", viewer::basketMarker(kKey) + "\r\n/a/caf\xE9.txt\r\n/b/\xE6\x97\xA5.txt\r\n");
    EXPECT_TRUE(viewer::IsBasketFile("old.bsk", bsk, kKey));
    // A lone 0xE9 is not valid UTF-8, so its line is read by the code page and comes out as the
    // two bytes C3 A9. The other line is valid UTF-8 and stays as it is.
    EXPECT_EQ(viewer::readBasketFile(bsk, kKey).paths,
              (std::vector<std::string>{"/a/caf\xC3\xA9.txt", "/b/\xE6\x97\xA5.txt"}));
}

TEST(BasketDefault, CaptionTakesTheFolderOnlyWhileItIsDefault)
{
    // "Default" and the empty caption both give way to temp.bsk in the given folder, or in the
    // temporary folder when none is given. Another caption is returned unchanged.
    EXPECT_EQ(viewer::defaultBasketCaption("Default", "/data/", "/tmp/v/"), "/data/temp.bsk");
    EXPECT_EQ(viewer::defaultBasketCaption("", "", "/tmp/v/"), "/tmp/v/temp.bsk");
    EXPECT_EQ(viewer::defaultBasketCaption("/x/mine.bsk", "/data/", "/tmp/v/"), "/x/mine.bsk");
}
