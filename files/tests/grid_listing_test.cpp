// A folder's files in the table grid.
#include "files/chart/grid_listing.h"
#include "files/session.h"
#include "files/tests/fake_view.h"
#include "files/tests/fixtures.h"
#include "files/tests/recording_talk.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace files;

namespace {

// The talk is declared before the ScopedTalk that refers to it. Members are destroyed in reverse
// order, so the recorder outlives its scope.
class GridListing : public ::testing::Test {
protected:
    fx::TempDir d;
    FakeView v;
    RecordingTalk rt;
    ScopedTalk scoped{rt};
    Session s;
};

} // namespace

TEST_F(GridListing, OneFileGivesHeaderAndRowOne)
{
    fx::writeFile(d.path / "zero.bin", "");
    // The subfolder must not be counted: the two rows below are the header and zero.bin.
    fs::create_directory(d.path / "sub");
    // Starts in another mode to show that a successful listing resets it to None.
    s.state.ViewMode = files::ViewKind::Picture;
    ListFolderInGrid(s, v, d.str(), FolderNodeKind::Plain);
    const platform::GridModel& g = s.tableGrid;
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.text(0, 0).toStdString(), "#");
    EXPECT_EQ(g.text(0, 1).toStdString(), "Name");
    EXPECT_EQ(g.text(0, 2).toStdString(), "Size");
    EXPECT_EQ(g.text(1, 0).toStdString(), "1");
    EXPECT_EQ(g.text(1, 1).toStdString(), "zero.bin");
    // Sizes carry a leading blank, even a size of zero.
    EXPECT_EQ(g.text(1, 2).toStdString(), " 0");
    EXPECT_EQ(g.alignment(0), 6);
    EXPECT_EQ(g.alignment(1), 1);
    EXPECT_EQ(g.colWidth(1), 1600);
    EXPECT_EQ(g.tag().toStdString(), d.str());
    EXPECT_TRUE(v.isVisible(ViewPart::Vgrid));
    EXPECT_EQ(s.state.ViewMode.mode, files::ViewKind::None);
    EXPECT_EQ(v.status[1], d.str());
    EXPECT_TRUE(rt.asked.empty());
}

TEST_F(GridListing, ManyFilesAreNumberedInOrder)
{
    // File number i holds i bytes, so no two sizes agree and a size put in the wrong row would
    // show.
    for (int i = 0; i < 40; ++i)
        fx::writeFile(d.path / ("f" + std::to_string(i)), std::string(static_cast<std::size_t>(i), 'x'));
    ListFolderInGrid(s, v, d.str(), FolderNodeKind::Plain);
    const platform::GridModel& g = s.tableGrid;
    ASSERT_EQ(g.rows(), 41);
    for (int r = 1; r < g.rows(); ++r) {
        EXPECT_EQ(g.text(r, 0).toStdString(), std::to_string(r));
        // The size is looked up by the name in the same row, so the test doesn't depend on the
        // order in which the folder is read.
        const auto size = fs::file_size(d.path / g.text(r, 1).toStdString());
        EXPECT_EQ(g.text(r, 2).toStdString(), " " + std::to_string(size));
    }
}

TEST_F(GridListing, SpecialFolderKeysLoseTheDoubledSlash)
{
    fx::writeFile(d.path / "a", "a");
    // str() already ends in a slash, so this path ends in two. The tag must hold one.
    ListFolderInGrid(s, v, d.str() + "/", FolderNodeKind::SpecialFolder);
    EXPECT_EQ(s.tableGrid.tag().toStdString(), d.str());
}

TEST_F(GridListing, EmptyOrUnreadableFoldersSayNoFilesFound)
{
    fs::create_directory(d.path / "only-folders");
    fs::create_directory(d.path / "only-folders/inner");
    // One folder has only subfolders and the other doesn't exist. Both must give the same message
    // and leave the mode and the hidden grid alone.
    for (const std::string& f : {d.str() + "only-folders/", d.str() + "gone/"}) {
        s.state.ViewMode = files::ViewKind::Text;
        rt.asked.clear();
        ListFolderInGrid(s, v, f, FolderNodeKind::Plain);
        EXPECT_EQ(rt.texts(), (std::vector<std::string>{"no files found"})) << f;
        EXPECT_FALSE(v.isVisible(ViewPart::Vgrid));
        EXPECT_EQ(s.state.ViewMode.mode, files::ViewKind::Text);
    }
}

TEST_F(GridListing, CancelLeavesTheRowsSoFarInTheHiddenGrid)
{
    for (int i = 0; i < 5; ++i)
        fx::writeFile(d.path / ("f" + std::to_string(i)), "x");
    // Presses Escape during the third event pump. By then the grid holds the header and two files,
    // hence the three rows expected below.
    struct EscapeOnThird : RecordingTalk {
        int pumps2 = 0;
        void pumpEvents() override
        {
            if (++pumps2 == 3)
                noteEscapePress();
        }
    } t;
    t.answers = {Answer::Yes};
    setTalk(&t);
    ListFolderInGrid(s, v, d.str(), FolderNodeKind::Plain);
    // The local talk ends with this test body, so the fixture's recorder is put back before that.
    setTalk(&rt);
    EXPECT_EQ(s.tableGrid.rows(), 3) << "two rows were added before the cancel";
    EXPECT_FALSE(v.isVisible(ViewPart::Vgrid));
    EXPECT_EQ(t.texts(), (std::vector<std::string>{"cancel?"}));
}
