/*
 * Checks the decisions made around showing a file: which view a kind gets, which mode and source a
 * view reports, which files enter the history and which history files count as missing. The first
 * two tests run tables of cases; the others call the functions directly, and the last one needs
 * real files on disk.
 */
#include "apps/viewer/view/engine/dispatch.h"

#include "files/view_kinds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using files::ViewKind;

TEST(ViewDispatch, KindsGoToTheirViews)
{
    struct Case {
        ViewKind kind;
        ViewKind request, history;
    };
    using K = ViewKind;
    // A row holds the kind, its view on request and its view from the history. Video is the one
    // kind where they differ: it is shown on request but not from the history.
    const Case cases[] = {
        {K::BasketFile, K::BasketFile, K::BasketFile}, {K::Ole, K::Ole, K::Ole},
        {K::Video, K::Video, K::None},                 {K::Sheets, K::Sheets, K::Sheets},
        {K::Font, K::Font, K::Font},                   {K::Document, K::Document, K::Document},
        {K::Text, K::Text, K::Text},                   {K::Picture, K::Picture, K::Picture},
        {K::Web, K::Web, K::Web},                      {K::Archive, K::None, K::None},
        {K::Sound, K::Sound, K::Sound},                {K::Database, K::Database, K::Database},
        {K::TifPicture, K::None, K::None},             {K::Unknown, K::None, K::None},
        // Kinds only the window shows are no file's view.
        {K::Thumbnails, K::None, K::None},             {K::FontList, K::None, K::None},
    };
    for (const auto& c : cases) {
        // The number streamed here names the failing row, since the loop hides which case it was.
        EXPECT_EQ(viewer::viewForKind(c.kind, false), c.request) << static_cast<int>(c.kind);
        EXPECT_EQ(viewer::viewForKind(c.kind, true), c.history) << static_cast<int>(c.kind);
    }
}

TEST(ViewDispatch, ViewModesNameTheView)
{
    using files::ViewKind;
    struct Case {
        ViewKind view;
        ViewKind mode;
        std::string source;
    };
    const Case cases[] = {
        {ViewKind::Text, ViewKind::Text, ""},          {ViewKind::Document, ViewKind::Document, ""},
        {ViewKind::Web, ViewKind::Web, ""},            {ViewKind::Ole, ViewKind::Ole, ""},
        {ViewKind::Font, ViewKind::Font, ""},          {ViewKind::Picture, ViewKind::Picture, ""},
        {ViewKind::Sheets, ViewKind::Sheets, "/a/b.xls"}, {ViewKind::Database, ViewKind::Database, "/t/TempMdbs.mdb"},
        {ViewKind::Sound, ViewKind::None, ""},         {ViewKind::Video, ViewKind::None, ""},
        {ViewKind::BasketFile, ViewKind::None, ""},
    };
    for (const auto& c : cases) {
        // The same two paths go in for each view, so the source shows what was picked: the
        // workbook path for Sheets, the database path for Database and nothing for the rest.
        const files::ShownView shown = viewer::viewModeOf(c.view, "/a/b.xls", "/t/TempMdbs.mdb");
        EXPECT_EQ(shown.mode, c.mode) << static_cast<int>(c.view);
        EXPECT_EQ(shown.source, c.source) << static_cast<int>(c.view);
    }
}

TEST(ViewDispatch, TemporaryFilesStayOutOfTheHistory)
{
    // A file directly in the temporary folder is shown by its bare name; elsewhere the status has
    // folder and name.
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
    // Recording a known path moves it to the front instead of adding it twice: /c /b /a becomes /a
    // /c /b. Recording the front entry again changes nothing.
    h.record("/a");
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"/a", "/c", "/b"}));
    h.record("/a");
    EXPECT_EQ(h.entries(), (std::vector<std::string>{"/a", "/c", "/b"}));
    EXPECT_EQ(h.saved(2), (std::vector<std::string>{"/a", "/c"}));
    // A limit of 0 still saves one entry, the newest.
    EXPECT_EQ(h.saved(0), (std::vector<std::string>{"/a"}));
}

TEST(ViewDispatch, MissingOrEmptyHistoryFilesAreNotFound)
{
    const auto dir = std::filesystem::temp_directory_path() / "viewer_dispatch_test";
    std::filesystem::create_directories(dir);
    const auto empty = (dir / "empty.txt").string(), full = (dir / "full.txt").string();
    // Opening the stream creates the file and nothing is written, so its length is 0.
    std::ofstream(empty).flush();
    std::ofstream(full) << "x";
    // An empty file gets the same message as one that does not exist; an empty result means there
    // is no problem.
    EXPECT_EQ(viewer::historyProblem(empty), "file not found:\r\n" + empty);
    EXPECT_EQ(viewer::historyProblem(dir.string() + "/gone.txt"), "file not found:\r\n" + dir.string() + "/gone.txt");
    EXPECT_EQ(viewer::historyProblem(full), "");
    std::filesystem::remove_all(dir);
}
