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

// Files a user keeps beside the programs' own: hidden copies, names one
// letter off, and what looks like a temporary file of another name. All were
// last written long ago, so only their names keep them.
const char* const kUsersFiles[] = {
    ".Parkstack.pro.backup",          ".scores.sco.before",  ".Parkstack.pro.abc123", ".scores.sco.Ab12Yz",
    ".Parkstack.pro.~partial~",       ".Parkstack.pro.~partial~abc", ".Parkstack.pr.~partial~Ab12Yz34",
    ".parkstack.pro.~partial~Ab12Yz34", "Parkstack.pro.~partial~Ab12Yz34", ".Parkstack.pro~partial~Ab12Yz34",
    ".scores.sco.~partial~Ab12Yz3!",  "Parkstack.prp",       "Parkstack.pro~",       ".scores.scp",
};

TEST_F(FileWritesTest, UsersFilesBesideTheProgramsOwnSurviveReadsAndWrites)
{
    for (const char* name : kUsersFiles) {
        put(dir / name, std::string("the user's ") + name);
        makeOld(dir / name, 60);
    }
    put(dir / "Parkstack.pro", "settings");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(OwnFile(dir, "Parkstack.pro").read().whole());
        EXPECT_TRUE(OwnFile(dir, "Parkstack.pro").write("new settings\r\n"));
        EXPECT_FALSE(OwnFile(dir, "scores.sco").read().inTheWay());
        EXPECT_TRUE(writeLines(dir / "scores.sco", {"1"}));
        EXPECT_TRUE(appendLines(dir / "scores.sco", {"2"}));
        EXPECT_EQ(removeWriteLeftovers(dir / "Parkstack.pro") + removeWriteLeftovers(dir / "scores.sco"), 0);
    }
    for (const char* name : kUsersFiles)
        EXPECT_EQ(get(dir / name), std::string("the user's ") + name);
    EXPECT_EQ(names().size(), std::size(kUsersFiles) + 2) << "nothing left behind either";
}

TEST_F(FileWritesTest, AFolderTheUserMayNotWriteKeepsEvenItsLeftovers)
{
    put(dir / "maze.pro", "old");
    put(dir / ".maze.pro.~partial~Ab12Yz34", "half a write");
    put(dir / ".maze.pro.backup", "the user's");
    makeOld(dir / ".maze.pro.~partial~Ab12Yz34", 60);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const OwnFileRead read = OwnFile(dir, "maze.pro").read();
    const int removed = removeWriteLeftovers(dir / "maze.pro");
    const WriteResult written = writeAtomic(dir / "maze.pro", "new");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(read.whole());
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(written.error, WriteError::FolderNotWritable);
    EXPECT_EQ(names(), (Names{".maze.pro.backup", ".maze.pro.~partial~Ab12Yz34", "maze.pro"}));
}

TEST_F(FileWritesTest, ATemporaryFileIsLockedAndNamedSoNoUserPicksIt)
{
    const fs::path target = dir / (std::string(250, 'n') + ".cfg"); // the longest names a folder takes
    put(target, "old");
    const TemporaryFile made = makeTemporaryFile(target);
    ASSERT_GE(made.fd, 0) << std::strerror(made.errnum);
    const std::string name = fs::path(made.path).filename().string();
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(name.rfind("." + std::string(200, 'n') + ".~partial~", 0), 0u) << name;
    // Old and unlocked it would be debris; held, another process leaves it.
    makeOld(made.path, 60);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(removeWriteLeftovers(target));
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(made.path));
    ::close(made.fd);
    EXPECT_EQ(removeWriteLeftovers(target), 1) << "let go, it is debris";
    EXPECT_EQ(names(), Names{target.filename().string()});
}

// Several copies of a program rewrite one settings file and read it back,
// each through the calls a start and a save make.
TEST_F(FileWritesTest, CopiesRewritingOneFileNeverFailAndNeverReadItBroken)
{
    constexpr int kCopies = 4;
    constexpr int kRounds = 2000;
    const fs::path file = dir / "Quadrix.cfg";
    auto content = [](int copy, int round) {
        return "copy " + std::to_string(copy) + " round " + std::to_string(round) + "\r\n"
               + std::string(300, static_cast<char>('a' + copy)) + "\r\nend\r\n";
    };
    ASSERT_TRUE(writeAtomic(file, content(0, 0)));
    std::vector<pid_t> copies;
    std::vector<int> reports;
    for (int copy = 0; copy < kCopies; ++copy) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ends[0]);
            std::string said;
            for (int round = 1; round <= kRounds && said.size() < 2000; ++round) {
                const OwnFileRead read = OwnFile(file).read();
                bool whole = read.whole() && read.bytes.size() > 10;
                if (whole) {
                    const std::string body = read.bytes.substr(read.bytes.find("\r\n") + 2, 300);
                    whole = read.bytes.rfind("copy ", 0) == 0 && body.size() == 300
                            && body.find_first_not_of(body[0]) == std::string::npos
                            && read.bytes.ends_with("\r\nend\r\n");
                }
                if (!whole)
                    said += "a broken read; ";
                if (const WriteResult w = OwnFile(file).write(content(copy, round)); !w)
                    said += "a failed write: " + w.reason() + "; ";
            }
            [[maybe_unused]] const ssize_t n = ::write(ends[1], said.data(), said.size());
            ::_exit(0);
        }
        ::close(ends[1]);
        copies.push_back(pid);
        reports.push_back(ends[0]);
    }
    for (int copy = 0; copy < kCopies; ++copy) {
        std::string said;
        char buf[512];
        for (ssize_t n; (n = ::read(reports[copy], buf, sizeof buf)) > 0;)
            said.append(buf, static_cast<std::size_t>(n));
        ::close(reports[copy]);
        int status = 0;
        ::waitpid(copies[copy], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "copy " << copy;
        EXPECT_EQ(said, "") << "copy " << copy;
    }
    EXPECT_EQ(names(), Names{"Quadrix.cfg"});
}

TEST_F(FileWritesTest, TheProgramsOwnFilesNeverWriteOverAProgram)
{
    const std::string elf = readBytes("/proc/self/exe").value_or("");
    ASSERT_EQ(elf.rfind("\x7f" "ELF", 0), 0u);
    struct Case {
        const char* name;
        std::string bytes;
        unsigned mode;
    };
    const Case cases[] = {
        {"Quadrix.cfg", "#!/bin/sh\necho hello\n", 0755},     // a script with an execute bit
        {"scores.sco", "#!/usr/bin/env python3\n", 0644},     // a script without one
        {"Viewer.pro", elf.substr(0, 64 * 1024), 0644},        // a copy of a program, no execute bit
        {"libwords.so", "plain words\r\n", 0644},              // a library's name
        {"libwords.so.6", "plain words\r\n", 0644},
        {"maze.pro", "plain settings\r\n", 0700},              // data, but with an execute bit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(dir / c.name, c.bytes);
        fs::permissions(dir / c.name, static_cast<fs::perms>(c.mode));
        EXPECT_EQ(OwnFile(dir, c.name).write("new settings\r\n").error, WriteError::ProgramFile);
        EXPECT_EQ(appendLines(dir / c.name, {"more"}).error, WriteError::ProgramFile);
        EXPECT_EQ(get(dir / c.name), c.bytes);
        EXPECT_EQ(dataFileNamed(dir, c.name), std::nullopt);
    }
    // Through a link the same: what it points at decides.
    fs::create_symlink(dir / "Quadrix.cfg", dir / "Tangrams.cfg");
    EXPECT_EQ(OwnFile(dir, "Tangrams.cfg").write("x").error, WriteError::ProgramFile);
    EXPECT_EQ(get(dir / "Quadrix.cfg"), cases[0].bytes);
    EXPECT_EQ(names().size(), std::size(cases) + 1) << "no temporary file was made";
}

TEST_F(FileWritesTest, AFileTheUserChoseStaysTheirChoiceWhateverItsBits)
{
    // Every file on some mounts carries an execute bit: an export over one is written.
    put(dir / "export.txt", "old export");
    fs::permissions(dir / "export.txt", static_cast<fs::perms>(0755));
    ASSERT_TRUE(writeFileAtomic(dir / "export.txt", "new export"));
    EXPECT_EQ(get(dir / "export.txt"), "new export");
    EXPECT_EQ(fs::status(dir / "export.txt").permissions() & fs::perms::mask, static_cast<fs::perms>(0755));
    // An own file of plain data is written as ever.
    put(dir / "maze.pro", "old");
    ASSERT_TRUE(OwnFile(dir, "maze.pro").write("new"));
    EXPECT_EQ(get(dir / "maze.pro"), "new");
}

} // namespace
