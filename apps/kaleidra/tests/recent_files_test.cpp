#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/kaleidra/engine/recent_files.h"
#include "platform/files.h"
#include "tests/support/garbage_bytes.h"

using kaleidra::RecentFiles;

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::filesystem::path cfg() const { return std::filesystem::path(dir.path().toStdString()) / "kaleidra.cfg"; }
    void write(const std::string& bytes) const { ASSERT_TRUE(platform::writeAtomic(cfg(), bytes)); }
    std::string bytes() const { return platform::readBytes(cfg()).value_or("<missing>"); }
};

} // namespace

TEST(RecentFiles, ListFileCases)
{
    struct Case {
        const char* name;
        std::string file; // nullopt-like: "<none>" leaves no file
        std::vector<std::string> entries;
        bool separator;
    };
    const Case cases[] = {
        {"missing file", "<none>", {}, false},
        {"empty file", "", {}, false},
        {"two lines", "/a.png\r\n/b.bmp\r\n", {"/a.png", "/b.bmp"}, true},
        {"LF line ends", "/a.png\n/b.bmp\n", {"/a.png", "/b.bmp"}, true},
        {"paths of the other system", "C:\\Pics\\a.bmp\r\n\\\\host\\b.bmp\r\n", {"C:\\Pics\\a.bmp", "\\\\host\\b.bmp"}, true},
        {"second line empty", "/a.png\r\n\r\n/c.bmp\r\n", {"/a.png"}, false},
        {"first line empty", "\r\n/a.png\r\n", {}, false},
        {"seven lines", "/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n/7\r\n", {"/1", "/2", "/3", "/4", "/5"}, true},
        {"a code-page name of the older writer", "/pics/caf\xE9.png\r\n", {"/pics/caf\xC3\xA9.png"}, true},
        {"UTF-8 after its mark", "\xEF\xBB\xBF/Kal\xC3\xA9\xE6\x97\xA5/a.png\r\n", {"/Kal\xC3\xA9\xE6\x97\xA5/a.png"}, true},
        {"a Latin-1 name after the mark", "\xEF\xBB\xBF/old/caf\xE9.png\r\n/new/\xE6\x97\xA5.png\r\n",
         {"/old/caf\xE9.png", "/new/\xE6\x97\xA5.png"}, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.file != "<none>")
            f.write(c.file);
        RecentFiles r(f.cfg());
        EXPECT_EQ(r.load(), "") << c.name;
        EXPECT_EQ(r.entries(), c.entries) << c.name;
        EXPECT_EQ(r.separatorShown(), c.separator) << c.name;
    }
}

TEST(RecentFiles, DamagedListsSayWhyKeepTheGoodPathsAndAreNotWritten)
{
    const std::string garbage = testsupport::garbageBytes(300);
    struct Case {
        const char* name;
        std::string file;
        const char* problem;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"garbage", garbage, "line 1 is not the full path of a picture", {}},
        {"cut off in its last line", "/pics/a.png\r\n/pics/b.png\r\n/home/u", "line 3 is cut off",
         {"/pics/a.png", "/pics/b.png"}},
        {"a line naming a folder", "/pics/a.png\r\n/home/u/\r\n/pics/c.png\r\n", "line 2 is not the full path of a picture",
         {"/pics/a.png", "/pics/c.png"}},
        {"a relative name", "a.png\r\n/pics/b.png\r\n", "line 1 is not the full path of a picture", {"/pics/b.png"}},
        {"control characters", "/pics/a\x01.png\r\n/pics/b.png\r\n", "line 1 is not the full path of a picture",
         {"/pics/b.png"}},
        {"five good after a bad one", "\x7F\r\n/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n", "line 1 is not the full path of a picture",
         {"/1", "/2", "/3", "/4", "/5"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.write(c.file);
        RecentFiles r(f.cfg());
        EXPECT_EQ(r.load(), c.problem) << c.name;
        EXPECT_EQ(r.entries(), c.entries) << c.name;
        EXPECT_EQ(r.separatorShown(), !c.entries.empty()) << c.name;
        EXPECT_EQ(f.bytes(), c.file) << c.name;
    }
}

TEST(RecentFiles, AFileLeftAloneIsNeverWritten)
{
    Fixture f;
    std::filesystem::create_directory(f.cfg());
    RecentFiles r(f.cfg());
    EXPECT_EQ(r.load(), "it cannot be opened");
    r.leaveFileAlone();
    EXPECT_FALSE(r.add("/x.png"));
    EXPECT_FALSE(r.save());
    EXPECT_EQ(r.entries(), std::vector<std::string>{"/x.png"});
    EXPECT_TRUE(std::filesystem::is_directory(f.cfg()));
}

TEST(RecentFiles, AddingCases)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string added;
        std::vector<std::string> after;
    };
    const std::vector<std::string> five = {"/e0", "/e1", "/e2", "/E3.png", "/e4"};
    const Case cases[] = {
        {"into an empty list", {}, "/x", {"/x"}},
        {"entry 3 in other capitals moves up in its new form", five, "/e3.PNG",
         {"/e3.PNG", "/e0", "/e1", "/e2", "/e4"}},
        {"a sixth drops the oldest", five, "/new", {"/new", "/e0", "/e1", "/e2", "/E3.png"}},
        {"entry 0 again", five, "/E0", five},
        {"names of any bytes", {"/new/\xE6\x97\xA5.png"}, "/old/caf\xE9.png", {"/old/caf\xE9.png", "/new/\xE6\x97\xA5.png"}},
    };
    for (const auto& c : cases) {
        Fixture f;
        RecentFiles r(f.cfg());
        for (auto it = c.before.rbegin(); it != c.before.rend(); ++it)
            ASSERT_TRUE(r.add(*it));
        ASSERT_EQ(r.entries(), c.before) << c.name;
        EXPECT_TRUE(r.add(c.added)) << c.name;
        EXPECT_EQ(r.entries(), c.after) << c.name;
        EXPECT_EQ(f.bytes(), platform::joinTextLines(c.after)) << c.name;
        RecentFiles again(f.cfg());
        again.load();
        EXPECT_EQ(again.entries(), c.after) << c.name;
    }
}

TEST(RecentFiles, EntryZeroAgainLeavesTheFileUntouched)
{
    Fixture f;
    f.write("/a.png\r\n\r\n");
    RecentFiles r(f.cfg());
    r.load();
    const auto before = std::filesystem::last_write_time(f.cfg());
    EXPECT_TRUE(r.add("/A.PNG"));
    EXPECT_EQ(f.bytes(), "/a.png\r\n\r\n");
    EXPECT_EQ(std::filesystem::last_write_time(f.cfg()), before);
    EXPECT_EQ(r.entries(), std::vector<std::string>{"/a.png"});
}

TEST(RecentFiles, FailedRewriteIsReported)
{
    RecentFiles r("/nonexistent-folder-for-kaleidra/kaleidra.cfg");
    EXPECT_FALSE(r.add("/x.png"));
    EXPECT_EQ(r.entries(), std::vector<std::string>{"/x.png"});
}
