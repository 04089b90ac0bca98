#include "apps/viewer/view/engine/dispatch.h"

#include "files/view_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using viewer::View;

TEST(ViewDispatch, KindsGoToTheirViews)
{
    struct Case {
        int kind;
        View request, history;
    };
    const Case cases[] = {
        {-6, View::BasketFile, View::BasketFile}, {-8, View::Ole, View::Ole},
        {-4, View::Video, View::None},            {-3, View::Sheets, View::Sheets},
        {-2, View::Font, View::Font},             {-1, View::Document, View::Document},
        {0, View::Text, View::Text},              {1, View::Picture, View::Picture},
        {2, View::Web, View::Web},                {3, View::None, View::None},
        {4, View::Sound, View::Sound},            {5, View::Database, View::Database},
        {-5, View::None, View::None},             {-9, View::None, View::None},
        {-7, View::None, View::None},             {42, View::None, View::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(viewer::viewForKind(c.kind, false), c.request) << c.kind;
        EXPECT_EQ(viewer::viewForKind(c.kind, true), c.history) << c.kind;
    }
}

TEST(ViewDispatch, ViewModesNameTheView)
{
    using files::ViewMode;
    struct Case {
        View view;
        ViewMode mode;
        std::string source;
    };
    const Case cases[] = {
        {View::Text, ViewMode::Text, ""},          {View::Document, ViewMode::Document, ""},
        {View::Web, ViewMode::Web, ""},            {View::Ole, ViewMode::Ole, ""},
        {View::Font, ViewMode::Font, ""},          {View::Picture, ViewMode::Picture, ""},
        {View::Sheets, ViewMode::Sheets, "/a/b.xls"}, {View::Database, ViewMode::Database, "/t/TempMdbs.mdb"},
        {View::Sound, ViewMode::None, ""},         {View::Video, ViewMode::None, ""},
    };
    for (const auto& c : cases) {
        const files::ShownView shown = viewer::viewModeOf(c.view, "/a/b.xls", "/t/TempMdbs.mdb");
        EXPECT_EQ(shown.mode, c.mode) << static_cast<int>(c.view);
        EXPECT_EQ(shown.source, c.source) << static_cast<int>(c.view);
    }
}

TEST(ViewDispatch, TemporaryFilesStayOutOfTheHistory)
{
    const auto temp = viewer::shownFile("/tmp/v/", "entry.txt", "/tmp/v/");
    EXPECT_FALSE(temp.toHistory);
    EXPECT_EQ(temp.status1, "entry.txt");
    const auto own = viewer::shownFile("/home/u/", "a.txt", "/tmp/v/");
    EXPECT_TRUE(own.toHistory);
    EXPECT_EQ(own.status1, "/home/u/a.txt");
    // A folder below the temporary folder is not the temporary folder.
    EXPECT_TRUE(viewer::shownFile("/tmp/v/sub/", "a.txt", "/tmp/v/").toHistory);
}

TEST(ViewDispatch, HistoryKeepsOneEntryPerPathNewestFirst)
{
    viewer::FileHistory h;
    h.record("/a");
    h.record("/b");
    h.record("/c");
    h.record("/a");
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"/a", "/c", "/b"}));
    h.record("/a");
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"/a", "/c", "/b"}));
    EXPECT_EQ(h.saved(2), (std::vector<std::string>{"/a", "/c"}));
    EXPECT_EQ(h.saved(0), (std::vector<std::string>{"/a"}));
}

TEST(ViewDispatch, MissingOrEmptyHistoryFilesAreNotFound)
{
    const auto dir = std::filesystem::temp_directory_path() / "viewer_dispatch_test";
    std::filesystem::create_directories(dir);
    const auto empty = (dir / "empty.txt").string(), full = (dir / "full.txt").string();
    std::ofstream(empty).flush();
    std::ofstream(full) << "x";
    EXPECT_EQ(viewer::historyProblem(empty), "file not found:\r\n" + empty);
    EXPECT_EQ(viewer::historyProblem(dir.string() + "/gone.txt"), "file not found:\r\n" + dir.string() + "/gone.txt");
    EXPECT_EQ(viewer::historyProblem(full), "");
    std::filesystem::remove_all(dir);
}
