// Writes on a full disk and beside other copies and users' own files.
#include "platform/files.h"
#include "platform/tests/scratch_folder.h"
#include "tests/support/in_child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

using FileWritesTest = ScratchFolderTest;

using Names = std::vector<std::string>;

// A scratch file of Sudoku's kind one byte short of a page, as a full disk found it.
std::string pageLessOne()
{
    return "#001\r\n" + std::string(4095 - 6, '1');
}

TEST_F(FileWritesTest, AnAppendCutShortLeavesTheFileAsItWasAndSaysWhy)
{
    struct Case {
        const char* name;
        std::size_t failAfter;
    };
    const Case cases[] = {{"no byte written", 0}, {"one byte written", 1}, {"all but the last byte", 11}};
    const std::string before = "#001\r\n123456789\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "PuzTemp.sud";
        put(file, before);
        failAtomicWritesAfter(c.failAfter);
        const WriteResult result = appendLines(file, {"#002", "12345"}); // 12 bytes with their ends
        failAtomicWritesAfter(std::nullopt);
        EXPECT_EQ(result.error, WriteError::Failed);
        EXPECT_EQ(result.errnum, ENOSPC);
        EXPECT_FALSE(result.reason().empty());
        EXPECT_EQ(get(file), before);
        // Once there is room again the next record starts on its own line.
        ASSERT_TRUE(appendLines(file, {"#002"}));
        EXPECT_EQ(get(file), before + "#002\r\n");
    }
}

TEST_F(FileWritesTest, AFailedAppendToANewFileLeavesNoFile)
{
    failAtomicWritesAfter(2);
    const WriteResult result = appendLines(dir / "words.dic", {"CRANE"});
    failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(result.errnum, ENOSPC);
    EXPECT_EQ(names(), Names{});
}

TEST_F(FileWritesTest, AFailedRewriteCarriesTheSystemsError)
{
    put(dir / "game.sav", "old");
    failAtomicWritesAfter(1);
    const WriteResult result = writeLines(dir / "game.sav", {"a new game"});
    failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(result.error, WriteError::Failed);
    EXPECT_EQ(result.errnum, ENOSPC);
    EXPECT_EQ(result.reason(), printableText(std::strerror(ENOSPC), 80)) << "the system's words, in its locale";
    EXPECT_EQ(get(dir / "game.sav"), "old");
}

// Runs `body` in a child process with its own mount table and a 64 KiB
// memory file system at `mountPoint`; gives what the body reported (empty
// when all held), or nullopt when the mount could not be made.
std::optional<std::string> onASmallDisk(const fs::path& mountPoint, const std::function<std::string()>& body)
{
    return testsupport::inChild(
        [&] {
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                   && ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") == 0;
        },
        [&]() -> std::optional<std::string> { return body(); });
}

TEST_F(FileWritesTest, OnAFullDiskAnAppendAndARewriteLeaveTheFileAsItWas)
{
    const fs::path disk = dir / "disk";
    fs::create_directory(disk);
    const auto said = onASmallDisk(disk, [&]() -> std::string {
        const fs::path file = disk / "PuzTemp.sud";
        put(file, pageLessOne());
        // Fill every page that is left; the scratch file's last byte stays free.
        const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        while (::write(filler, block.data(), block.size()) > 0) {}
        ::close(filler);
        std::string wrong;
        const WriteResult appended = appendLines(file, {"#002", std::string(80, '2')});
        if (appended.errnum != ENOSPC)
            wrong += "append: errnum " + std::to_string(appended.errnum) + "; ";
        if (get(file) != pageLessOne())
            wrong += "append changed the file to " + std::to_string(get(file).size()) + " bytes; ";
        const WriteResult rewritten = writeAtomic(file, std::string(8000, 'n'));
        if (rewritten.errnum != ENOSPC)
            wrong += "rewrite: errnum " + std::to_string(rewritten.errnum) + "; ";
        if (get(file) != pageLessOne())
            wrong += "rewrite changed the file; ";
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(disk))
            left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        if (left != Names{"PuzTemp.sud", "filler"})
            wrong += "a temporary file was left; ";
        return wrong;
    });
    if (!said && ::geteuid() != 0)
        GTEST_SKIP() << "a private mount needs the superuser";
    ASSERT_TRUE(said) << "no private mount, or the child did not end well";
    EXPECT_EQ(*said, "");
}

} // namespace
