#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "apps/kaleidra/engine/recent_files.h"
#include "platform/files.h"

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
        {"LF line ends", "/a.png\n/b.bmp", {"/a.png", "/b.bmp"}, true},
        {"second line empty", "/a.png\r\n\r\n/c.bmp\r\n", {"/a.png"}, false},
        {"first line empty", "\r\n/a.png\r\n", {}, false},
        {"seven lines", "/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n/6\r\n/7\r\n", {"/1", "/2", "/3", "/4", "/5"}, true},
    };
    for (const auto& c : cases) {
        Fixture f;
        if (c.file != "<none>")
            f.write(c.file);
        RecentFiles r(f.cfg());
        r.load();
        EXPECT_EQ(r.entries(), c.entries) << c.name;
        EXPECT_EQ(r.separatorShown(), c.separator) << c.name;
    }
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
    };
    for (const auto& c : cases) {
        Fixture f;
        RecentFiles r(f.cfg());
        for (auto it = c.before.rbegin(); it != c.before.rend(); ++it)
            ASSERT_TRUE(r.add(*it));
        ASSERT_EQ(r.entries(), c.before) << c.name;
        EXPECT_TRUE(r.add(c.added)) << c.name;
        EXPECT_EQ(r.entries(), c.after) << c.name;
        std::string lines;
        for (const auto& e : c.after)
            lines += e + "\r\n";
        EXPECT_EQ(f.bytes(), lines) << c.name;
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
