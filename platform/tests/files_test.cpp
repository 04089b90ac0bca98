/*
 * Exercises the platform file functions on real files in a scratch folder: lookup without regard
 * to case, whole and partial reads, atomic and streamed writes, text and CSV encodings, fixed-size
 * records, locks and damaged files. A typical test lays down raw bytes with put, makes one library
 * call, then compares the stored bytes with get and the folder's contents with names(), so a stray
 * temporary file shows up as well as wrong data. The limit set by failAtomicWritesAfter, the
 * damage marks and the program folder outlast a single call, so tests that set a limit or a folder
 * put it back. Where another process matters, a test forks and judges the child by its exit code.
 * Folder permissions are restored before the results are checked.
 */
#include "platform/files.h"
#include "platform/tests/scratch_folder.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

using FilesTest = ScratchFolderTest;

using Names = std::vector<std::string>;

// An exact spelling wins over other spellings. Without one, a match that differs only in case is
// used.
TEST_F(FilesTest, FindFileIgnoresCaseButPrefersAnExactMatch)
{
    put(dir / "TanFile.tmp", "x");
    EXPECT_EQ(findFile(dir, "TanFile.Tmp"), dir / "TanFile.tmp");
    EXPECT_EQ(findFile(dir, "TANFILE.TMP"), dir / "TanFile.tmp");
    // Nothing matches here, so the path comes back spelled as asked and a caller can create the
    // file under that name.
    EXPECT_EQ(findFile(dir, "New.Dat"), dir / "New.Dat");

    // Two names that differ only in case need a file system that tells case apart; on one that
    // does not, the second put would overwrite the first file.
    put(dir / "data.TXT", "a");
    put(dir / "Data.txt", "b");
    EXPECT_EQ(findFile(dir, "data.TXT"), dir / "data.TXT");
    EXPECT_EQ(findFile(dir, "Data.txt"), dir / "Data.txt");
    // Neither spelling is exact. 'D' is 0x44 and 'd' is 0x64, so Data.txt sorts first, and the
    // answer does not depend on the order in which the folder lists its entries.
    EXPECT_EQ(findFile(dir, "DATA.TXT"), dir / "Data.txt"); // first in byte order
}

TEST_F(FilesTest, FindFileAndLeftoverCleaningSeeAWholeLargeFolder)
{
    // More names than one read of the folder gives, the wanted ones last made.
    for (int i = 0; i < 600; ++i)
        put(dir / ("a rather long name of a file, number " + std::to_string(i) + ".txt"), "");
    put(dir / "Zeta.Sco", "z");
    put(dir / ".Zeta.Sco.~partial~Ab12Yz34", "half a write");
    // The leftover has to look old, because a fresh one is taken for a write just begun and stays.
    makeOld(dir / ".Zeta.Sco.~partial~Ab12Yz34", 10);
    EXPECT_EQ(findFile(dir, "ZETA.SCO"), dir / "Zeta.Sco");
    EXPECT_EQ(findFile(dir, "A RATHER LONG NAME OF A FILE, NUMBER 0.TXT"), dir / "a rather long name of a file, number 0.txt");
    // The target is given in another case than the one on disk, yet the leftover of Zeta.Sco is
    // found and counted.
    EXPECT_EQ(removeWriteLeftovers(dir / "zeta.sco"), 1);
    EXPECT_FALSE(fs::exists(dir / ".Zeta.Sco.~partial~Ab12Yz34"));
    // The 600 long names and Zeta.Sco remain, which makes 601; only the leftover went.
    EXPECT_EQ(names().size(), 601u);
}

TEST_F(FilesTest, ResolvePathWalksEachComponentAndAcceptsBackslashes)
{
    fs::create_directories(dir / "Maps" / "Old");
    put(dir / "Maps" / "Old" / "World.map", "m");
    EXPECT_EQ(resolvePath(dir, "maps\\OLD\\world.MAP"), dir / "Maps" / "Old" / "World.map");
    // The steps are Maps, stay, Old, back up to Maps, Old again, World.map. Each name is matched
    // without regard to case, and the result holds the spelling on disk with no dots left.
    EXPECT_EQ(resolvePath(dir, "MAPS/./old/../Old/World.map"), dir / "Maps" / "Old" / "World.map");
    EXPECT_EQ(get(resolvePath(dir, "maps\\old\\..\\OLD\\WORLD.MAP")), "m");
    // A last part that does not exist keeps the spelling asked for, while the folder before it
    // still takes its spelling from disk.
    EXPECT_EQ(resolvePath(dir, "maps\\New.map"), dir / "Maps" / "New.map");
    EXPECT_EQ(findFile(dir, "MAPS\\old\\world.map"), dir / "Maps" / "Old" / "World.map");
}

TEST_F(FilesTest, FileExistsOnlyForRegularFiles)
{
    put(dir / "Score.dat", "");
    fs::create_directory(dir / "Folder");
    EXPECT_TRUE(fileExists(dir / "score.DAT"));
    // The name does match Folder when case is ignored, so the refusal comes from its being a
    // folder and not from a failed lookup.
    EXPECT_FALSE(fileExists(dir / "folder"));
    EXPECT_FALSE(fileExists(dir / "missing"));
}

TEST_F(FilesTest, ReadBytesFailsForMissingFilesAndFolders)
{
    // The length 4 is given because the text holds a zero byte; without it the string would end
    // after "a" and the test would not cover binary content.
    put(dir / "Raw.bin", std::string("a\0b\xFF", 4));
    EXPECT_EQ(readBytes(dir / "RAW.BIN"), std::string("a\0b\xFF", 4));
    EXPECT_EQ(readBytes(dir / "none"), std::nullopt);
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open is no proof that there are bytes to give.
    EXPECT_EQ(readBytes(dir), std::nullopt);
}

TEST_F(FilesTest, ReadStartReadsNoMoreThanAskedAndTellsTheWholeSize)
{
    put(dir / "some.txt", "0123456789");
    const auto cut = readStart(dir / "some.txt", 4);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->bytes, "0123");
    // The size tells of the whole file, not of the 4 bytes returned, so a caller can say how much
    // was left out.
    EXPECT_EQ(cut->size, 10u);
    EXPECT_TRUE(cut->cut());
    // A limit equal to the file's size is the boundary: all 10 bytes arrive and the result does
    // not count as cut.
    const auto whole = readStart(dir / "some.txt", 10);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->bytes, "0123456789");
    EXPECT_FALSE(whole->cut());
    // A sparse file of 4 GB: only the asked start comes into memory.
    { std::ofstream(dir / "big.bin", std::ios::binary) << "head"; }
    // Growing the file leaves a hole that reads as zeros and takes almost no disk space. 4 GiB is
    // 2 to the power 32, so a size held in 32 bits would come out as 0.
    fs::resize_file(dir / "big.bin", std::uintmax_t(4) << 30);
    const auto big = readStart(dir / "big.bin", 1 << 20);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->bytes.size(), std::size_t(1) << 20);
    // The fifth byte comes from the hole, right after the four that were written.
    EXPECT_EQ(big->bytes.substr(0, 5), std::string("head\0", 5));
    EXPECT_EQ(big->size, std::uint64_t(4) << 30);
    EXPECT_EQ(readStart(dir / "none", 4), std::nullopt);
    EXPECT_EQ(readStart(dir, 4), std::nullopt);
    // A limit of zero on a readable file still gives a value, with no bytes in it; only a file
    // that cannot be read gives nullopt.
    EXPECT_EQ(readStart(dir / "some.txt", 0)->bytes, "");
}

// A kernel file states a page and holds a line: the read meets its end
// before the stated size, so all of it was read and nothing is cut.
TEST_F(FilesTest, ReadStartOfAFileHoldingLessThanItStatesIsWhole)
{
    const fs::path online = "/sys/devices/system/cpu/online";
    struct stat st{};
    // The test needs a file whose stated size is well above its content; where the system states
    // fewer than 64 bytes it proves nothing and is skipped.
    if (::stat(online.c_str(), &st) != 0 || st.st_size < 64)
        GTEST_SKIP() << "no kernel file that states more than it holds";
    const auto start = readStart(online, 1 << 20);
    ASSERT_TRUE(start);
    ASSERT_FALSE(start->bytes.empty());
    EXPECT_LT(start->bytes.size(), static_cast<std::size_t>(st.st_size));
    EXPECT_FALSE(start->cut());
    // The size is corrected to the number of bytes really read, so it cannot be the stated size
    // passed on unchanged.
    EXPECT_EQ(start->size, start->bytes.size());
    // Bounded below what it holds, it is cut, and says it holds more.
    const auto part = readStart(online, 1);
    // Even with a single processor the file holds a digit and a line end, two bytes, so a limit of
    // one stops short of the end.
    ASSERT_TRUE(part);
    EXPECT_EQ(part->bytes.size(), 1u);
    EXPECT_TRUE(part->cut());
}

TEST_F(FilesTest, ReadStartSaysWhyAFileCannotBeRead)
{
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // A pipe with no writer would block a plain open for good.
    const struct {
        fs::path path;
        std::string why; // the system's words, in the user's language
    } cases[] = {
        {dir / "none", std::strerror(ENOENT)},
        {dir, "it is a folder"},
        {dir / "pipe", "it is not a regular file"},
        // Reading the start of this process's own memory fails with EIO,
        // for root too.
        {"/proc/self/mem", std::strerror(EIO)},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a reason left from the case before cannot pass for this
        // one's.
        std::string why;
        EXPECT_EQ(readStart(c.path, 4, &why), std::nullopt) << c.path;
        EXPECT_EQ(why, c.why) << c.path;
    }
    put(dir / "locked.txt", "secret");
    fs::permissions(dir / "locked.txt", fs::perms::none);
    std::string why;
    const auto locked = readStart(dir / "locked.txt", 4, &why);
    // The superuser is not bound by permission bits, so the expected outcome depends on who runs
    // the tests.
    if (::geteuid() == 0) {
        EXPECT_TRUE(locked) << "root reads a file of mode 000";
    } else {
        EXPECT_EQ(locked, std::nullopt);
        EXPECT_EQ(why, std::strerror(EACCES));
    }
    fs::permissions(dir / "locked.txt", fs::perms::owner_all);
}

TEST_F(FilesTest, WriteAtomicCreatesAndReplaces)
{
    fs::path p = dir / "out.txt";
    ASSERT_TRUE(writeAtomic(p, "first"));
    EXPECT_EQ(get(p), "first");
    // The mask can only be learned by setting it, so it is set to 0 and put straight back.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // A new file gets the mode an ordinary creation would give: with a mask of 022 that is 0666
    // less 022, or 0644. The temporary file's own mode must not show through.
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::mask, static_cast<fs::perms>(0666 & ~mask));

    // Empty content is a valid write that leaves an empty file; it is not taken for "nothing to
    // do".
    ASSERT_TRUE(writeAtomic(p, ""));
    EXPECT_EQ(get(p), "");
    std::string big(300000, 'z');
    ASSERT_TRUE(writeAtomic(p, big));
    EXPECT_EQ(get(p), big);
    EXPECT_EQ(names(), (Names{"out.txt"})); // no temporary left behind
}

TEST_F(FilesTest, WriteAtomicKeepsTheExistingSpellingAndPermissions)
{
    put(dir / "SCORES.SCO", "old");
    fs::permissions(dir / "SCORES.SCO", static_cast<fs::perms>(0640));
    // The path is matched to SCORES.SCO before the write, or a second file would appear beside it.
    // As a rewrite puts a new file in the old one's place, the mode 0640 has to be carried over
    // too.
    ASSERT_TRUE(writeAtomic(dir / "scores.sco", "new"));
    EXPECT_EQ(names(), (Names{"SCORES.SCO"}));
    EXPECT_EQ(get(dir / "SCORES.SCO"), "new");
    EXPECT_EQ(fs::status(dir / "SCORES.SCO").permissions() & fs::perms::mask, static_cast<fs::perms>(0640));
}

TEST_F(FilesTest, RewriteInterruptedHalfWayLeavesTheOldFileWhole)
{
    fs::path p = dir / "game.sav";
    put(p, "the old saved game");
    failAtomicWritesAfter(5);
    EXPECT_FALSE(writeAtomic(p, "a new and longer saved game"));
    // The limit is lifted before the checks, so that later writes in this process are not cut
    // short as well.
    failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(get(p), "the old saved game");
    EXPECT_EQ(names(), (Names{"game.sav"}));

    // Failing before the first byte too.
    failAtomicWritesAfter(0);
    EXPECT_FALSE(writeAtomic(p, "x"));
    failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(get(p), "the old saved game");
    // A failure at byte 0 comes when a temporary file may exist but hold nothing; it too has to be
    // gone.
    EXPECT_EQ(names(), (Names{"game.sav"}));
}

TEST_F(FilesTest, WriteAtomicRefusesWhatItCannotReplace)
{
    fs::create_directory(dir / "taken");
    put(dir / "taken" / "inner", "keep");
    // A folder in the target's place is refused, and what it holds stays.
    EXPECT_FALSE(writeAtomic(dir / "taken", "bytes"));
    EXPECT_EQ(get(dir / "taken" / "inner"), "keep");
    EXPECT_EQ(names(), (Names{"taken"}));

    // Missing parent folders are not created on the way; the write fails instead.
    EXPECT_FALSE(writeAtomic(dir / "no-such-folder" / "f.txt", "bytes"));
    EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

TEST_F(FilesTest, WriteAtomicWritesThroughASymbolicLink)
{
    put(dir / "real.ini", "old");
    fs::create_symlink(dir / "real.ini", dir / "link.ini");
    // Renaming a new file onto the link would replace the link and leave real.ini old. The write
    // therefore has to go to the file the link points at, which the next two checks confirm.
    ASSERT_TRUE(writeAtomic(dir / "link.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(get(dir / "real.ini"), "new");
}

TEST(PathText, SplitsAtTheLastSeparatorOfEitherKind)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    };
    constexpr Case kCases[] = {
        {"/home/ann/game.sav", "/home/ann/", "game.sav"},
        {"C:\\Games\\board.txt", "C:\\Games\\", "board.txt"},
        {"saves\\mixed/last.txt", "saves\\mixed/", "last.txt"}, // the later separator wins
        {"saves/mixed\\last.txt", "saves/mixed\\", "last.txt"},
        {"bare.txt", "", "bare.txt"},
        {"/top", "/", "top"},
        {"C:\\", "C:\\", ""},
        {"folder/", "folder/", ""},
        {"a//b", "a//", "b"},
        {"", "", ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(folderOf(c.path), c.folder) << c.path;
        EXPECT_EQ(nameOf(c.path), c.name) << c.path;
        // The two parts always join back to the input, since the separator stays with the folder
        // part: "a//b" splits into "a//" and "b", and a path that ends in a separator has an empty
        // name.
        EXPECT_EQ(folderOf(c.path) + nameOf(c.path), c.path) << c.path;
    }
}

TEST(PathText, WithSlashEndsAFolderOnce)
{
    // Slashes already at the end are left as they are, so "a//" is not tidied to "a/", and
    // applying the function twice changes nothing more.
    struct Case {
        const char* folder;
        const char* want;
    };
    constexpr Case kCases[] = {
        {"/home/ann", "/home/ann/"},
        {"/home/ann/", "/home/ann/"},
        {"/", "/"},
        {"relative", "relative/"},
        {"a//", "a//"},
        {"", ""},   // no folder stays no folder, never the root
    };
    for (const auto& c : kCases)
        EXPECT_EQ(withSlash(c.folder), c.want) << c.folder;
}

TEST(SplitLines, AcceptsEveryLineEnd)
{
    struct Case { std::string bytes; Names lines; };
    // CR LF counts as one line end but LF CR as two, so "a\n\rb" has an empty line in the middle.
    // A line end closes the line before it and opens no new one, which is why "\r\n" is one empty
    // line and empty text is none. Bytes outside ASCII are turned from Windows-1252 into UTF-8:
    // 0xE9 becomes C3 A9 and 0x80, the euro sign, E2 82 AC.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"caf\xE9\r\n\x80", {"caf\xC3\xA9", "\xE2\x82\xAC"}},
        {"plain line\ra longer line of text \x93quoted\x94\n\n", {"plain line", "a longer line of text \xE2\x80\x9Cquoted\xE2\x80\x9D", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(splitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
        // Held in one block, the same lines.
        const platform::TextLines held(c.bytes);
        EXPECT_EQ(Names(held.lines().begin(), held.lines().end()), c.lines) << testing::PrintToString(c.bytes);
    }
    // The raw split finds the same lines and keeps their bytes.
    EXPECT_EQ(platform::splitRawLines("caf\xE9\r\n\x80\n"), (Names{"caf\xE9", "\x80"}));
    // An empty line between two others is kept in the raw split as well.
    EXPECT_EQ(platform::splitRawLines("a\r\n\r\nb"), (Names{"a", "", "b"}));
}

TEST_F(FilesTest, LinesAreWrittenAsWindows1252WithCrLf)
{
    fs::path p = dir / "List.txt";
    ASSERT_TRUE(writeLines(p, {"caf\xC3\xA9", "", "\xE2\x82\xAC 5"}));
    // Each accented letter or euro sign, two or three bytes in UTF-8, is one byte on disk, and the
    // last line gets its CR LF too.
    EXPECT_EQ(get(p), "caf\xE9\r\n\r\n\x80 5\r\n");
    EXPECT_EQ(readLines(dir / "LIST.TXT"), (Names{"caf\xC3\xA9", "", "\xE2\x82\xAC 5"}));
    // A missing file gives nullopt, which keeps it apart from an existing file without lines.
    EXPECT_EQ(readLines(dir / "missing.txt"), std::nullopt);
    EXPECT_EQ(joinLines({}), "");

    // The append reaches List.txt through another spelling, so no second file is made.
    ASSERT_TRUE(appendLines(dir / "LIST.TXT", {"more"}));
    EXPECT_EQ(names(), (Names{"List.txt"}));
    EXPECT_EQ(get(p), "caf\xE9\r\n\r\n\x80 5\r\nmore\r\n");
    // Appending to a file that does not exist creates it.
    ASSERT_TRUE(appendLines(dir / "log.txt", {"one", "two"}));
    EXPECT_EQ(get(dir / "log.txt"), "one\r\ntwo\r\n");
}

TEST_F(FilesTest, AppendingIsRefusedWhereARewriteWouldBe)
{
    put(dir / "PuzTemp.sud", "#001\r\n");
    fs::permissions(dir / "PuzTemp.sud", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(appendLines(dir / "PuzTemp.sud", {"more"})) << "a read-only file";
    // Write permission comes back first, so the next refusal can only be due to the damage mark.
    fs::permissions(dir / "PuzTemp.sud", fs::perms::owner_read | fs::perms::owner_write);
    markDamaged(dir / "PuzTemp.sud");
    EXPECT_FALSE(appendLines(dir / "PuzTemp.sud", {"more"})) << "a file marked damaged";
    EXPECT_EQ(get(dir / "PuzTemp.sud"), "#001\r\n");
    fs::create_directory(dir / "folder.txt");
    EXPECT_FALSE(appendLines(dir / "folder.txt", {"more"}));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const WriteResult made = appendLines(dir / "new.txt", {"more"});
    // Access is restored before the checks, since without write permission on the folder its
    // entries could not be cleared away afterwards.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(made) << "a read-only folder";
    EXPECT_EQ(names(), (Names{"PuzTemp.sud", "folder.txt"}));
    // Once set aside, a file found damaged takes lines again, in a new file.
    ASSERT_TRUE(keepDamagedFile(dir / "PuzTemp.sud"));
    EXPECT_TRUE(appendLines(dir / "PuzTemp.sud", {"more"}));
    EXPECT_EQ(get(dir / "PuzTemp.sud"), "more\r\n");
    EXPECT_EQ(get(dir / "PuzTemp.sud.damaged"), "#001\r\n");
    // An existing file takes lines in a read-only folder: nothing new is made there.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Unlike a rewrite, an append changes the file where it stands and needs no new name in the
    // folder, so a folder that cannot be written does not stop it.
    const WriteResult appended = appendLines(dir / "PuzTemp.sud", {"again"});
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_TRUE(appended);
}

TEST_F(FilesTest, TextLinesKeepWindows1252WhereEveryLineFitsElseUtf8WithAMark)
{
    const Names latin = {"caf\xC3\xA9", "\xE2\x82\xAC 5"};
    ASSERT_TRUE(writeTextLines(dir / "a.txt", latin));
    EXPECT_EQ(get(dir / "a.txt"), "caf\xE9\r\n\x80 5\r\n") << "the old format where it holds every name";
    EXPECT_EQ(readTextLines(dir / "a.txt"), latin);

    // One line out of the code page turns the whole file into UTF-8.
    const Names mixed = {"caf\xC3\xA9", "\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt", "\xE6\x97\xA5.txt"};
    // The first line alone would fit the code page, but a file has one encoding, so it is written
    // as UTF-8 along with the two that do not fit.
    ASSERT_TRUE(writeTextLines(dir / "b.txt", mixed));
    EXPECT_EQ(get(dir / "b.txt"),
              "\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xD1\x84\xD0\xB0\xD0\xB9\xD0\xBB.txt\r\n\xE6\x97\xA5.txt\r\n");
    EXPECT_EQ(readTextLines(dir / "b.txt"), mixed) << "every line back";

    // Code page bytes that would read as UTF-8 or as a UTF-16 mark are
    // written as UTF-8 after its mark, so they too come back as written.
    for (const Names& lookalike : {Names{"\xC3\x83\xC2\xA9.txt"}, Names{"\xC3\xBF\xC3\xBEx", "y"}}) {
        // The first text is "Ã©", in Windows-1252 the bytes C3 A9, which a reader would take for a
        // UTF-8 "é". The second begins with "ÿþ", the bytes FF FE, which are the UTF-16
        // little-endian mark.
        ASSERT_TRUE(writeTextLines(dir / "e.txt", lookalike));
        EXPECT_TRUE(get(dir / "e.txt").starts_with("\xEF\xBB\xBF")) << lookalike[0];
        EXPECT_EQ(readTextLines(dir / "e.txt"), lookalike) << lookalike[0];
    }

    // What other programs write: UTF-16 with its mark, UTF-8 without one.
    put(dir / "c.txt", std::string("\xFF\xFEx\0\r\0\n\0\x44\x04", 10));
    // The ten bytes are the mark, x, CR, LF and U+0444, two bytes each; the last becomes D1 84 in
    // UTF-8.
    EXPECT_EQ(readTextLines(dir / "c.txt"), (Names{"x", "\xD1\x84"}));
    put(dir / "d.txt", "caf\xC3\xA9\nb");
    // There is no mark, but C3 A9 is valid UTF-8, so it is read as "é" and not as two Windows-1252
    // characters.
    EXPECT_EQ(readTextLines(dir / "d.txt"), (Names{"caf\xC3\xA9", "b"}));
    EXPECT_EQ(readTextLines(dir / "missing.txt"), std::nullopt);
    // No lines give no bytes at all, not even a mark.
    EXPECT_EQ(joinTextLines({}), "");
}

// Names are bytes: one that is not UTF-8 at all (a Latin-1 name from an old
// disk) comes back byte for byte, and what the older writers wrote reads as
// it did.
TEST_F(FilesTest, NamesThatAreNotUtf8ComeBackByteForByte)
{
    std::string everyHighByte = "x";
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x80; b <= 0xFF; ++b)
        everyHighByte += static_cast<char>(b);
    // The odd bytes need a written form that plain text cannot be mistaken for, so one case holds
    // a backslash, "%41" and U+FFFD, which must come back literally. The two halves on separate
    // lines must not be joined into one character.
    const Names cases[] = {
        {everyHighByte},
        {"caf\xE9.txt"},                                      // Latin-1 é
        {"\xA3 price.txt", "docs/\xC3\x83\xC2\xA9.txt"},         // Latin-1 £ beside UTF-8 "Ã©"
        {"Kal\xC3\xA9\xE6\x97\xA5/ph\xF6to.jpg", "\xE6\x97\xA5", "a\\b %41 \xEF\xBF\xBD"}, // é日, ö, U+FFFD
        {"\xC3", "\xA9"},                                     // halves of one character on two lines
        {"", "\xFF\xFE", "end\xE2\x82"},
    };
    for (const Names& lines : cases) {
        SCOPED_TRACE(lines[0]);
        const std::string bytes = joinTextLines(lines);
        // The mark is needed even for "caf\xE9.txt": written as the bare byte E9, it would be read
        // back as a Windows-1252 "é", that is C3 A9, which is a different name.
        EXPECT_TRUE(bytes.starts_with(kUtf8Bom));
        EXPECT_EQ(splitTextLines(bytes), lines);
        ASSERT_TRUE(writeTextLines(dir / "names.txt", lines));
        EXPECT_EQ(readTextLines(dir / "names.txt"), lines);
        // The same names also go through a CSV file as one record under a header, since the
        // quoting and the encoding must not disturb each other.
        std::vector<Item> items;
        for (const std::string& l : lines)
            items.push_back(Item::string(l));
        ASSERT_TRUE(writeTextLines(dir / "names.csv", {"NAME", writeItems(items)}));
        const CsvRecords back = readCsvFile(dir / "names.csv");
        ASSERT_TRUE(back.whole()) << back.fault;
        ASSERT_EQ(back.records.size(), 2u);
        // Record 0 is the header, so the names are in record 1.
        EXPECT_EQ(back.records[1], lines);
    }

    // Files of the older writers: Windows-1252, and UTF-8 after its mark.
    struct Old {
        std::string bytes;
        Names lines;
    };
    // Older files are read literally: the backslash and "%5C" after the mark are text and must not
    // be decoded into something else.
    const Old old[] = {
        {"caf\xE9\r\n\x80 5\r\n", {"caf\xC3\xA9", "\xE2\x82\xAC 5"}},
        {"\xEF\xBB\xBF" "caf\xC3\xA9\r\n\xE6\x97\xA5\\%5C\r\n", {"caf\xC3\xA9", "\xE6\x97\xA5\\%5C"}},
        {"plain\r\nlines\n", {"plain", "lines"}},
        {"", {}},
    };
    for (const Old& o : old) {
        EXPECT_EQ(splitTextLines(o.bytes), o.lines) << o.bytes;
        put(dir / "old.txt", o.bytes);
        EXPECT_EQ(readTextLines(dir / "old.txt"), o.lines) << o.bytes;
    }
}

// Lines written as they come reach the file in the form joinTextLines gives
// the same lines, and the old file stays until the last line is in.
TEST_F(FilesTest, TextLinesWrittenAsTheyComeMatchTheWholeWrite)
{
    std::string everyHighByte = "x";
    for (int b = 0x80; b <= 0xFF; ++b)
        everyHighByte += static_cast<char>(b);
    // Enough lines to pass the buffer many times over.
    auto many = [](const std::string& odd) {
        // The odd line sits deep in the list, long after the first bytes would have been written.
        // The others hold "é", so a wrong choice of encoding shows throughout the file.
        Names lines;
        for (int i = 0; i < 20000; ++i)
            lines.push_back(i == 12345 ? odd : "line " + std::to_string(i) + " caf\xC3\xA9");
        return lines;
    };
    const Names cases[] = {
        many("plain"),                   // Windows-1252
        many("\xE6\x97\xA5.txt"),         // one line out of the code page
        many("\xC3\x83\xC2\xA9.txt"),      // code page bytes that spell UTF-8
        many(everyHighByte),             // bytes that are not UTF-8
        Names{},
    };
    const fs::path p = dir / "page.htm";
    for (const Names& lines : cases) {
        SCOPED_TRACE(lines.size() > 12345 ? lines[12345] : "none");
        put(p, "the old page");
        // Two passes are needed: one late line can turn the whole file into UTF-8, whose mark
        // stands at the very start. The form therefore sees every line before the first is
        // written.
        TextLinesForm form;
        for (const auto& l : lines)
            form.add(l);
        const std::string whole = joinTextLines(lines);
        // The form says "code page" exactly when the whole write carries no mark; that includes
        // the case without lines.
        EXPECT_EQ(form.codePage(), !whole.starts_with(kUtf8Bom));
        // The writer is told the form and cannot change it later, so it must be given the same
        // lines the form was worked out from.
        TextLinesWrite out(p, form.codePage());
        for (const auto& l : lines)
            ASSERT_TRUE(out.line(l));
        EXPECT_EQ(get(p), "the old page") << "nothing replaced before the end";
        // Only finish puts the new page in place of the old one.
        ASSERT_TRUE(out.finish());
        EXPECT_EQ(get(p), whole);
        EXPECT_EQ(names(), (Names{"page.htm"}));
    }
}

TEST_F(FilesTest, AStreamedRewriteThatFailsOrStopsLeavesTheOldFileWhole)
{
    const fs::path p = dir / "page.htm";
    put(p, "the old page");
    // A full disk past the first buffer: the system's reason, the old file.
    failAtomicWritesAfter(TextLinesWrite::kBufferBytes + 10);
    {
        TextLinesWrite out(p, true);
        bool written = true;
        // Lines may be accepted while they are still held in the buffer, so the loop runs until
        // one is refused instead of expecting a certain line to fail.
        for (int i = 0; i < 10000 && written; ++i)
            written = out.line("a line of the page, number " + std::to_string(i));
        EXPECT_FALSE(written);
        // After a failed line, finish must not replace the file; it gives the error that stopped
        // the writing.
        const WriteResult r = out.finish();
        EXPECT_EQ(r.error, WriteError::Failed);
        EXPECT_EQ(r.errnum, ENOSPC);
    }
    failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(get(p), "the old page");
    EXPECT_EQ(names(), (Names{"page.htm"}));
    // A writer given up before its end (a stopped export) leaves no trace.
    {
        // The block ends the writer's life without a finish, so its destructor has to remove the
        // temporary file before the folder is checked.
        StreamedWrite out(p);
        ASSERT_TRUE(out.write(std::string(100000, 'x')));
    }
    EXPECT_EQ(get(p), "the old page");
    EXPECT_EQ(names(), (Names{"page.htm"}));
    // The refusals of a rewrite hold before anything is made.
    fs::create_directory(dir / "taken");
    // The refusal is not thrown from the constructor: write returns false and finish gives the
    // reason.
    StreamedWrite refused(dir / "taken");
    EXPECT_FALSE(refused.write("x"));
    EXPECT_EQ(refused.finish().error, WriteError::NotAFile);
    EXPECT_EQ(names(), (Names{"page.htm", "taken"}));
}

TEST(Items, ReadsQuotedAndBareItems)
{
    struct Case { const char* line; Names items; };
    // An unclosed quote takes the rest of the line, commas included. Text between a closing quote
    // and the next comma is dropped, and blanks around a bare item are trimmed. An empty line is
    // one empty item, and a comma at the end adds an empty one.
    const Case cases[] = {
        {"\"a,b\",3,  x  ", {"a,b", "3", "x"}},
        {"\"OR\",\"NAME\",\"txt\"", {"OR", "NAME", "txt"}},
        {"\"abc", {"abc"}},
        {"\"abc,def", {"abc,def"}},
        {"", {""}},
        {"1,,2", {"1", "", "2"}},
        {"a,", {"a", ""}},
        {"\"x\" junk,2", {"x", "2"}},
        {"  \"q\"  ", {"q"}},
        {"\t5\t,6", {"5", "6"}},
        {"hello world,\"\"", {"hello world", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readItems(c.line), c.items) << c.line;
}

TEST(Items, WritesTextsQuotedAndNumbersBare)
{
    std::vector<Item> items = {Item::string("Ann"), Item::number(3), Item::number(-2.5),
                               Item::number(0.5), Item::string("a, b"), Item::string("say \"hi\"")};
    std::string line = writeItems(items);
    // A quote inside a text is doubled, so say "hi" is written with two quotes on either side of
    // hi, besides the pair around the whole text.
    EXPECT_EQ(line, "\"Ann\",3,-2.5,0.5,\"a, b\",\"say \"\"hi\"\"\"");
    EXPECT_EQ(readItems(line), (Names{"Ann", "3", "-2.5", "0.5", "a, b", "say \"hi\""}));
    // Quotes at either end and an empty text survive too.
    const std::string edges = writeItems({Item::string("\"x\""), Item::string(""), Item::string("\"")});
    // The hardest of these is a text that is a single quote: it is written as four, the outer two
    // as delimiters and the inner two standing for one.
    EXPECT_EQ(readItems(edges), (Names{"\"x\"", "", "\""}));
    // No items and one bare empty item look alike: both give an empty line, which readItems takes
    // for one empty item.
    EXPECT_EQ(writeItems({}), "");
}

using Records = std::vector<Names>;

// Fields no line-by-line reader keeps whole: line ends, quotes, commas,
// blanks at the edges, CJK and an emoji.
const Names kHardFields = {
    "two\nlines.txt", "cr\r\nlf", "lone\rcr", "say \"hi\"", "a, b", "  padded ", "\ttab",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", "\xF0\x9F\x98\x80 smile", "", "\"", "\n", "plain",
};

TEST(Csv, EveryFieldWrittenReadsBackAsItWas)
{
    // Each field written both quoted and as the field rule chooses, in one
    // record and each in a record of its own.
    for (const bool always : {true, false}) {
        std::vector<Item> row;
        std::string text;
        for (const auto& f : kHardFields) {
            // Item::string quotes whatever it is given, while Item::field quotes only where
            // needed; both forms must read back the same.
            row.push_back(always ? Item::string(f) : Item::field(f));
            // A second field after the one under test shows that it ended where it should and did
            // not swallow its neighbour.
            text += writeItems({row.back(), Item::field("end")}) + "\r\n";
        }
        text += writeItems(row) + "\r\n";
        const CsvRecords back = readCsvRecords(text);
        ASSERT_TRUE(back.whole()) << back.fault;
        // One record for each field, and one more that holds them all.
        ASSERT_EQ(back.records.size(), kHardFields.size() + 1);
        for (std::size_t i = 0; i < kHardFields.size(); ++i)
            EXPECT_EQ(back.records[i], (Names{kHardFields[i], "end"})) << i;
        EXPECT_EQ(back.records.back(), kHardFields);
    }
}

TEST(Csv, FieldsAreQuotedOnlyWhereAReaderWouldChangeThem)
{
    struct Case { const char* field; const char* written; };
    // Commas, quotes, line ends and blanks at the edges call for quotes, the last because a reader
    // trims bare fields. Blanks inside a field are kept anyway, so "in side" stays bare.
    constexpr Case kCases[] = {
        {"plain.txt", "plain.txt"}, {"", ""},           {"a,b", "\"a,b\""},        {"q\"", "\"q\"\"\""},
        {"x\ny", "\"x\ny\""},       {"x\ry", "\"x\ry\""}, {" lead", "\" lead\""}, {"trail\t", "\"trail\t\""},
        {"in side", "in side"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(writeItems({Item::field(c.field)}), c.written) << c.field;
}

TEST(Csv, RecordsEndAtAnyLineEndOutsideQuotes)
{
    struct Case { std::string text; Records records; };
    // Line ends inside quotes belong to the field and are kept as they were. A blank line is a
    // record with one empty field, but a line end at the end of the text starts no further record,
    // and empty text has none.
    const Case kCases[] = {
        {"", {}},
        {"a,b", {{"a", "b"}}},
        {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\nb\rc\r\n", {{"a"}, {"b"}, {"c"}}},
        {"\"x\r\ny\",z\n", {{"x\r\ny", "z"}}},
        {"a,\r\n", {{"a", ""}}},
        {"a\r\n\r\nb", {{"a"}, {""}, {"b"}}},
        {" \"q\" junk ,2\n", {{"q", "2"}}},
    };
    for (const auto& c : kCases) {
        const CsvRecords r = readCsvRecords(c.text);
        EXPECT_TRUE(r.whole()) << c.text;
        EXPECT_EQ(r.records, c.records) << c.text;
    }
}

TEST(Csv, AnUnclosedQuoteKeepsTheRecordsBeforeItAndSaysWhere)
{
    const CsvRecords r = readCsvRecords("a,b\r\n\"c\nd\",e\r\n\"f,\"\"g\r\nh\r\n");
    EXPECT_EQ(r.records, (Records{{"a", "b"}, {"c\nd", "e"}}));
    // The line named is where the open field begins, not where the text ran out, so a user can
    // find the missing quote.
    EXPECT_EQ(r.fault, "line 4: a quoted field is not closed");
    EXPECT_EQ(readCsvRecords("\"").fault, "line 1: a quoted field is not closed");
    // The half-read record is dropped, not handed over as if it were complete.
    EXPECT_TRUE(readCsvRecords("\"").records.empty());
}

TEST_F(FilesTest, CsvFilesReadInTheEncodingTheyWereWrittenIn)
{
    const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC.txt";
    // What writeTextLines makes: Windows-1252 when it fits, else UTF-8 after a mark.
    ASSERT_TRUE(writeTextLines(dir / "latin.csv", {"NAME", writeItems({Item::string("caf\xC3\xA9\nx")})}));
    ASSERT_TRUE(writeTextLines(dir / "world.csv", {"NAME", writeItems({Item::string(cjk)})}));
    ASSERT_EQ(get(dir / "world.csv").substr(0, 3), "\xEF\xBB\xBF");
    // The line end within the quoted name survives the trip through the file, so the file is not
    // cut into lines before its quotes are looked at.
    EXPECT_EQ(readCsvFile(dir / "latin.csv").records, (Records{{"NAME"}, {"caf\xC3\xA9\nx"}}));
    EXPECT_EQ(readCsvFile(dir / "world.csv").records, (Records{{"NAME"}, {cjk}}));
    // The text is split after the mark because "\xFEa" would be read as one long hex number. The
    // length counts the zero bytes: two for the mark and six for the three characters.
    put(dir / "utf16.csv", std::string("\xFF\xFE" "a\0,\0b\0", 8));
    EXPECT_EQ(readCsvFile(dir / "utf16.csv").records, (Records{{"a", "b"}}));
}

TEST_F(FilesTest, ACsvFileTooLargeOrUnreadableGivesItsReasonAndNoRecords)
{
    put(dir / "small.csv", "a,b\r\n");
    // The file has 5 bytes against a limit of 4. Both sizes are rounded down to whole megabytes,
    // which is why the reason shows 0 twice.
    const CsvRecords over = readCsvFile(dir / "small.csv", 4);
    EXPECT_TRUE(over.records.empty());
    EXPECT_EQ(over.fault, "it is too large to load (0 MB, at most 0 MB)");

    // A sparse file far past the limit is refused before any of it is read.
    const fs::path huge = dir / "huge.csv";
    put(huge, "");
    // 3 GiB is 3072 MB and the 5 extra bytes vanish in the rounding. The file is also larger than
    // a signed 32-bit size can hold.
    fs::resize_file(huge, (std::uint64_t{3} << 30) + 5);
    const CsvRecords big = readCsvFile(huge);
    EXPECT_TRUE(big.records.empty());
    EXPECT_EQ(big.fault, "it is too large to load (3072 MB, at most 256 MB)");

    EXPECT_EQ(readCsvFile(dir / "missing.csv").fault, "it cannot be read");
    fs::create_directory(dir / "folder.csv");
    EXPECT_EQ(readCsvFile(dir / "folder.csv").fault, "it cannot be read");
    ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
    EXPECT_EQ(readCsvFile(dir / "pipe.csv").fault, "it cannot be read") << "and does not wait for a writer";
}

TEST(PrintZones, NumbersStartEveryFourteenColumns)
{
    // A number takes a blank or a minus sign, its digits and a blank after. " 1" fills 2 columns,
    // so 12 blanks lead to the next zone at column 14. A number of 13 digits takes 15 columns, so
    // 13 blanks lead to column 28.
    const std::string gap12(12, ' '), gap13(13, ' ');
    struct Case { std::vector<double> numbers; std::string line; };
    const Case cases[] = {
        {{}, ""},
        {{0}, " 0 "},
        {{1, 3}, " 1" + gap12 + " 3 "},
        {{-5, 12345}, "-5" + gap12 + " 12345 "},
        {{1, -2, 3, 4}, " 1" + gap12 + "-2" + gap12 + " 3" + gap12 + " 4 "},
        // Decimals keep Str's form, without a 0 before the point.
        {{8.25, -0.5}, " 8.25" + std::string(9, ' ') + "-.5 "},
        // A number that ends exactly on a boundary lets the next one start there...
        {{123456789012, 7}, " 123456789012  7 "},
        // ...and one that runs past it pushes the next to the following zone.
        {{1234567890123, 7}, " 1234567890123 " + gap13 + " 7 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zoneLine(c.numbers), c.line) << c.line;
}

TEST(PrintZones, TakesNumbersOfAnyTypeInTheirOrder)
{
    const long long big = 40000;
    EXPECT_EQ(zoneLine(3, big, -1.5), zoneLine(std::vector<double>{3, 40000, -1.5}));
    // A short is printed as a number like the wider types, with the minus sign where the leading
    // blank would stand.
    EXPECT_EQ(zoneLine(short{-7}), "-7 ");
}

TEST_F(FilesTest, RecordFileNumbersFromOneAndExtendsWithZeros)
{
    // Records are 4 bytes long and counted from one, so record n starts at byte (n - 1) * 4.
    RecordFile f(dir / "scores.sco", 4);
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(f.read(1), std::nullopt);
    // The first write creates the file. Record 3 starts at byte 8, so records 1 and 2 come into
    // being as zeros.
    ASSERT_TRUE(f.write(3, "abcdef")); // cut to the size
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.read(1), std::string(4, '\0'));
    EXPECT_EQ(f.read(2), std::string(4, '\0'));
    EXPECT_EQ(f.read(3), "abcd");
    EXPECT_EQ(f.read(4), std::nullopt);
    EXPECT_EQ(f.read(0), std::nullopt);
    EXPECT_EQ(f.read(-1), std::nullopt);
    EXPECT_FALSE(f.write(0, "x"));
    // Writing an earlier record changes its 4 bytes only; the file is not shortened behind it.
    ASSERT_TRUE(f.write(1, "z")); // padded with zeros
    EXPECT_EQ(f.read(1), std::string("z\0\0\0", 4));
    EXPECT_EQ(get(dir / "scores.sco"), std::string("z\0\0\0", 4) + std::string(4, '\0') + "abcd");
    // Record 2^62 would start near byte 2^64, past what a signed 64-bit offset can hold, so such a
    // number is refused before it can wrap round to a place inside the file.
    EXPECT_EQ(f.read(std::int64_t{1} << 62), std::nullopt);
    EXPECT_FALSE(f.write(std::int64_t{1} << 62, "x"));
}

TEST_F(FilesTest, RecordFileIgnoresACutOffLastRecordAndCase)
{
    put(dir / "SLOTS.DAT", "1234567890");
    RecordFile f(dir / "slots.dat", 4);
    // Ten bytes hold two whole records of 4; the last two bytes count for nothing.
    EXPECT_EQ(f.count(), 2);
    EXPECT_EQ(f.read(2), "5678");
    EXPECT_EQ(f.read(3), std::nullopt);
    // Record 3 starts at byte 8, on top of the stray "90", so the cut-off rest is overwritten and
    // later records stay aligned.
    ASSERT_TRUE(f.write(3, "WXYZ"));
    EXPECT_EQ(names(), (Names{"SLOTS.DAT"}));
    EXPECT_EQ(get(dir / "SLOTS.DAT"), "12345678WXYZ");

    // With a record size of zero no number has a place in the file, and a count by division would
    // have no answer, so each call has to refuse.
    RecordFile none(dir / "zero.dat", 0);
    EXPECT_FALSE(none.write(1, "x"));
    EXPECT_EQ(none.read(1), std::nullopt);
    EXPECT_EQ(none.count(), 0);
}

TEST_F(FilesTest, FileLockExcludesASecondHolderUntilReleased)
{
    fs::path p = dir / "scores.sco";
    {
        FileLock first(p, 0);
        ASSERT_TRUE(first.locked());
        EXPECT_TRUE(fs::exists(dir / "scores.sco.lock"));
        // A second lock is a second open file description: it must not get in.
        auto start = std::chrono::steady_clock::now();
        // Another spelling of the name leads to the same lock, or two programs could each believe
        // they held the file.
        FileLock second(dir / "SCORES.SCO", 100);
        EXPECT_FALSE(second.locked());
        // A refusal must come only after the full wait. The steady clock is used because the wall
        // clock may be set back meanwhile.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    }
    // Both locks ended with the block, so a single try without waiting is enough.
    FileLock third(p, 0);
    EXPECT_TRUE(third.locked());
}

TEST_F(FilesTest, FileLockLeavesNoCompanionFileBehind)
{
    const fs::path p = dir / "scores.sco";
    {
        FileLock held(p, 0);
        ASSERT_TRUE(held.locked());
        EXPECT_TRUE(fs::exists(dir / "scores.sco.lock"));
    }
    EXPECT_FALSE(fs::exists(dir / "scores.sco.lock")) << "the program folder keeps no lock file after exit";
    // A lock that could not be had removes nothing of the holder's.
    FileLock holder(p, 0);
    ASSERT_TRUE(holder.locked());
    {
        FileLock refused(p, 20);
        EXPECT_FALSE(refused.locked());
    }
    // If the refused lock deleted this file, the next comer would create a new one under the same
    // name and lock it while the holder still held the old one.
    EXPECT_TRUE(fs::exists(dir / "scores.sco.lock"));
}

TEST_F(FilesTest, FileLockInAnotherProcessWaitsForTheHolder)
{
    fs::path p = dir / "table.dat";
    // Held by pointer so that the lock can be let go at a chosen moment, not at the end of the
    // scope.
    auto first = std::make_unique<FileLock>(p, 0);
    ASSERT_TRUE(first->locked());

    // The child fails a short wait while the lock is held, then waits long
    // enough to get it once the parent lets go.
    int toChild[2];
    // The pipe carries one byte that tells the child when to begin its long wait.
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(toChild[1]);
        // Checks made in the child would not reach the parent's test result, so each fault sets
        // its own bit of the exit code; 5, for instance, would mean faults 1 and 4 together.
        int code = 0;
        {
            FileLock quick(p, 50);
            if (quick.locked()) code |= 1;
        }
        char go;
        // This blocks until the parent writes. The child has closed its own writing end, so if the
        // parent dies the read ends with 0 instead of waiting for good.
        if (::read(toChild[0], &go, 1) != 1) code |= 2;
        {
            FileLock patient(p, 5000);
            if (!patient.locked()) code |= 4;
        }
        ::_exit(code);
    }
    ::close(toChild[0]);
    // Gives the child time to finish its 50 ms try while the lock is still held.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::write(toChild[1], "g", 1), 1); // child now waits on the held lock
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The lock is released while the child should be in its wait of 5 seconds, so the child has to
    // notice the change by itself.
    first.reset();
    ::close(toChild[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: got a held lock, 4: never got a released one";
}

TEST_F(FilesTest, KeepDamagedFileMovesItAsideWithoutReplacingAnEarlierCopy)
{
    put(dir / "scores.sco", "first");
    // The copy is named after the spelling on disk, not the one asked for.
    EXPECT_EQ(keepDamagedFile(dir / "SCORES.SCO"), dir / "scores.sco.damaged");
    put(dir / "scores.sco", "second");
    // The number starts at 2, as the copy without one counts as the first.
    EXPECT_EQ(keepDamagedFile(dir / "scores.sco"), dir / "scores.sco.damaged.2");
    put(dir / "scores.sco", "third");
    EXPECT_EQ(keepDamagedFile(dir / "scores.sco"), dir / "scores.sco.damaged.3");
    EXPECT_EQ(names(), (Names{"scores.sco.damaged", "scores.sco.damaged.2", "scores.sco.damaged.3"}));
    EXPECT_EQ(get(dir / "scores.sco.damaged"), "first");
    EXPECT_EQ(get(dir / "scores.sco.damaged.2"), "second");
    EXPECT_EQ(get(dir / "scores.sco.damaged.3"), "third");
}

TEST_F(FilesTest, KeepDamagedFileClearsTheMarkOfTheFileItMovedNotOfAnotherSpelling)
{
    put(dir / "Scores.sco", "garbage");
    put(dir / "scores.sco", "another spelling");
    markDamaged(dir / "Scores.sco");
    // Once the file is moved, looking up its name would lead to scores.sco instead. The mark
    // therefore has to be cleared for the path that was moved, not for what the name finds
    // afterwards.
    ASSERT_EQ(keepDamagedFile(dir / "Scores.sco"), dir / "Scores.sco.damaged");
    // Once the other spelling is gone too, the name is free: a new file
    // written there is not refused for the one set aside.
    fs::remove(dir / "scores.sco");
    EXPECT_FALSE(isMarkedDamaged(dir / "Scores.sco"));
    EXPECT_TRUE(writeAtomic(dir / "Scores.sco", "fresh"));
    EXPECT_EQ(get(dir / "Scores.sco"), "fresh");
}

TEST_F(FilesTest, KeepDamagedFileLeavesWhatIsNoRegularFile)
{
    fs::create_directory(dir / "maze.pro");
    // Only a regular file can be set aside; a folder, like a missing file, gives nullopt and
    // nothing is moved.
    EXPECT_EQ(keepDamagedFile(dir / "maze.pro"), std::nullopt);
    EXPECT_EQ(keepDamagedFile(dir / "missing.pro"), std::nullopt);
    EXPECT_EQ(names(), (Names{"maze.pro"}));
}

TEST_F(FilesTest, KeepDamagedFileLeavesAReadOnlyFolderAsItIs)
{
    put(dir / "scores.sco", "garbage");
    // Moving a file to another name needs write permission on its folder, whatever the file's own
    // permissions are.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const std::optional<fs::path> kept = keepDamagedFile(dir / "scores.sco");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(kept, std::nullopt);
    EXPECT_EQ(names(), (Names{"scores.sco"}));
    EXPECT_EQ(get(dir / "scores.sco"), "garbage");
}

// ---- The program's own files ---------------------------------------------------

TEST_F(FilesTest, OwnFileReadTellsWhatStandsThere)
{
    put(dir / "Quadrix.cfg", "1,2,3\r\n");
    fs::create_directory(dir / "Viewer.pro");
    put(dir / "locked.sco", "x");
    fs::permissions(dir / "locked.sco", fs::perms::none);

    const OwnFileRead whole = OwnFile(dir, "QUADRIX.CFG").read();
    EXPECT_EQ(whole.state, OwnFileState::Whole);
    EXPECT_EQ(whole.bytes, "1,2,3\r\n");
    EXPECT_TRUE(whole.reason.empty());

    EXPECT_EQ(OwnFile(dir, "missing.cfg").read().state, OwnFileState::Missing);
    // A missing file is no obstacle, so a first save may create it; a folder in its place is one.
    EXPECT_FALSE(OwnFile(dir, "missing.cfg").read().inTheWay());

    const OwnFileRead folder = OwnFile(dir, "Viewer.pro").read();
    EXPECT_EQ(folder.state, OwnFileState::Folder);
    EXPECT_EQ(folder.reason, "a folder stands in its place");
    EXPECT_TRUE(folder.inTheWay());

    // Root reads a file without permissions; anyone else is refused.
    const OwnFileRead locked = OwnFile(dir, "locked.sco").read();
    EXPECT_EQ(locked.state, ::geteuid() == 0 ? OwnFileState::Whole : OwnFileState::Unreadable);
}

TEST_F(FilesTest, AFileReadAsDamagedIsNeverWrittenOverUntilSetAside)
{
    const fs::path path = dir / "Clearlot.pro";
    put(path, "\x01\x02garbage");
    const OwnFile file(dir, "clearlot.pro");
    // Whole only means that the bytes could be read. Whether they make sense is for the program to
    // judge, and damaged() is how it reports that.
    ASSERT_TRUE(file.read().whole());
    file.damaged(); // what the program's reader says of those bytes

    const WriteResult refused = file.write("defaults\r\n");
    EXPECT_EQ(refused.error, WriteError::DamagedNotSetAside);
    // The mark belongs to the file and not to the OwnFile object, so a plain writeAtomic that
    // knows nothing of that object is refused too.
    EXPECT_FALSE(writeAtomic(path, "defaults\r\n")) << "the mark holds for every writer";
    EXPECT_EQ(get(path), "\x01\x02garbage");
    EXPECT_EQ(refused.reason(), "it is damaged and was not set aside");

    // Setting aside moves the bytes and clears the mark, so the write after it creates a new file
    // instead of being refused.
    ASSERT_EQ(file.setAside(), dir / "Clearlot.pro.damaged");
    ASSERT_TRUE(file.write("defaults\r\n"));
    EXPECT_EQ(get(path), "defaults\r\n");
    EXPECT_EQ(get(dir / "Clearlot.pro.damaged"), "\x01\x02garbage");
}

TEST_F(FilesTest, ANewReadDecidesTheMarkAnew)
{
    put(dir / "a.cfg", "bad");
    const OwnFile file(dir, "a.cfg");
    file.read();
    file.damaged();
    // The mark is found through another spelling of the name as well.
    EXPECT_TRUE(isMarkedDamaged(dir / "A.CFG"));
    put(dir / "a.cfg", "good"); // the user mended it meanwhile
    // A read clears the earlier mark because the bytes may have changed since. damaged() must
    // therefore be called after the read it judges; called before, its mark would be lost.
    EXPECT_TRUE(file.read().whole());
    EXPECT_FALSE(isMarkedDamaged(dir / "a.cfg"));
    EXPECT_TRUE(file.write("newer"));
}

TEST_F(FilesTest, AFolderOrUnreadableFileInThePlaceIsKeptFromWrites)
{
    fs::create_directory(dir / "maze.pro");
    const OwnFile file(dir, "maze.pro");
    EXPECT_TRUE(file.read().inTheWay());
    // The refusal names the cause, so a program can tell a folder in the way from a failed write.
    EXPECT_EQ(file.write("x").error, WriteError::NotAFile);
    EXPECT_TRUE(fs::is_directory(dir / "maze.pro"));
}

TEST_F(FilesTest, AReadOnlyFileIsLeftAsItIsWhoeverRunsTheProgram)
{
    const fs::path path = dir / "scores.sco";
    put(path, "kept");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Replacing a file by rename needs permission on the folder only, so the system would let this
    // through. The read-only bits have to be looked at before the write.
    const WriteResult result = writeFileAtomic(path, "new");
    EXPECT_EQ(result.error, WriteError::ReadOnlyFile);
    EXPECT_EQ(result.reason(), "the file is read-only");
    EXPECT_EQ(get(path), "kept");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(names(), (Names{"scores.sco"}));
    EXPECT_FALSE(userMayWrite(path));
}

TEST_F(FilesTest, AReadOnlyFolderGetsNoFileAndSaysSo)
{
    put(dir / "Facelot.dat", "old");
    // Names can still be looked up, but no entry can be added, renamed or removed.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // A rewrite makes its temporary file beside the target, so it fails here even though
    // Facelot.dat itself could be written.
    const WriteResult replace = writeFileAtomic(dir / "Facelot.dat", "new");
    const WriteResult create = writeFileAtomic(dir / "maze.pro", "new");
    fs::permissions(dir, fs::perms::owner_all);
    // The file itself is writable; only its folder is not.
    EXPECT_EQ(replace.error, WriteError::FolderNotWritable);
    EXPECT_EQ(create.error, WriteError::FolderNotWritable);
    EXPECT_EQ(replace.reason(), "its folder cannot be written");
    EXPECT_EQ(names(), (Names{"Facelot.dat"}));
    EXPECT_EQ(get(dir / "Facelot.dat"), "old");
}

TEST_F(FilesTest, TheRunningProgramIsNeverWrittenOver)
{
    const fs::path self = fs::read_symlink("/proc/self/exe");
    const auto before = fs::file_size(self);
    // Linux does not stop a rename over a program that is running, so only the check on the target
    // protects the test's own executable here.
    EXPECT_EQ(writeFileAtomic(self, "33 bytes of a picture list\r\n").error, WriteError::ProgramFile);
    EXPECT_EQ(fs::file_size(self), before);
}

TEST_F(FilesTest, NamesFromDataFilesResolveOnlyToDataFiles)
{
    // Apart from the picture, each entry stands for one ground of refusal: the ELF mark, a
    // script's first line, an execute bit, a library's name, a damage mark and being a folder.
    put(dir / "alpha1.png", "picture");
    put(dir / "Spinnel", "\x7f" "ELF\x02\x01\x01");
    put(dir / "run.sh", "#!/bin/sh\n");
    put(dir / "tool", "plain bytes");
    fs::permissions(dir / "tool", fs::perms::owner_exec, fs::perm_options::add);
    put(dir / "libx.so.6", "lib");
    put(dir / "refused.rot", "garbage");
    markDamaged(dir / "refused.rot");
    fs::create_directory(dir / "pictures");

    EXPECT_EQ(dataFileNamed(dir, "ALPHA1.PNG"), dir / "alpha1.png");
    // Only the last part of the path counts, whichever separator it uses, so a name in a data file
    // cannot lead out of the given folder.
    EXPECT_EQ(dataFileNamed(dir, "C:\\old\\place\\alpha1.png"), dir / "alpha1.png") << "the base name, here";
    EXPECT_EQ(dataFileNamed(dir, "new.lst"), dir / "new.lst") << "a missing name may be made";
    // The empty name and the two that end in ".." are refused as well: what remains of them after
    // the last separator is no file's name.
    for (const char* name : {"Spinnel", "spinnel", "run.sh", "tool", "libx.so.6", "refused.rot", "pictures", "",
                             "..", "sub/.."})
        EXPECT_EQ(dataFileNamed(dir, name), std::nullopt) << name;
}

TEST_F(FilesTest, LeftoversOfAnInterruptedWriteGoAtTheNextReadOrWrite)
{
    put(dir / "maze.pro", "old");
    put(dir / ".maze.pro.~partial~Ab12Yz34", "half a write"); // a write killed before its rename
    makeOld(dir / ".maze.pro.~partial~Ab12Yz34", 10);
    put(dir / ".other.pro.~partial~Ab12Yz34", "another file's");
    makeOld(dir / ".other.pro.~partial~Ab12Yz34", 10);
    // Just made, and not locked yet by the writer that made it: that one stays.
    put(dir / ".maze.pro.~partial~Fresh000", "being made");
    // A write in progress holds its lock: that one stays too.
    put(dir / ".maze.pro.~partial~Held0000", "in progress");
    // It is made as old as the first leftover, so only the lock can be what keeps it.
    makeOld(dir / ".maze.pro.~partial~Held0000", 10);
    // An flock lock can be taken on a descriptor opened for reading, even an exclusive one.
    const int held = ::open((dir / ".maze.pro.~partial~Held0000").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) // another process: flock locks belong to the open file, not the process
        ::_exit(OwnFile(dir, "maze.pro").read().whole() ? 0 : 3);
    int status = 0;
    // The wait also matters for the lock: the child inherited a copy of the held descriptor, and
    // an flock lock lasts until the last copy is closed.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Of the four partial files only the old, unlocked one of maze.pro is gone; the others are too
    // fresh, locked, or belong to another target.
    EXPECT_EQ(names(), (Names{".maze.pro.~partial~Fresh000", ".maze.pro.~partial~Held0000",
                              ".other.pro.~partial~Ab12Yz34", "maze.pro"}));

    ::close(held);
    ASSERT_TRUE(writeAtomic(dir / "maze.pro", "new"));
    // With its lock released, the held file is now debris and goes with this write. The fresh one
    // stays, as its age still speaks for it.
    EXPECT_EQ(names(), (Names{".maze.pro.~partial~Fresh000", ".other.pro.~partial~Ab12Yz34", "maze.pro"}));
}

TEST(PrintableText, ShowsTextAndMasksWhatIsNot)
{
    struct Case { std::string_view bytes; std::size_t max; std::string_view shown; };
    // Bytes that are not UTF-8 are masked one by one, so a surrogate and an overlong form of 5
    // bytes in all give five marks. A well-formed but unprintable character gets a single mark, as
    // C2 85 does. The limit counts characters, not bytes, and dots are added only when something
    // was left out.
    const Case cases[] = {
        {"Monster got YOU", 40, "Monster got YOU"},
        {"caf\xC3\xA9 \xE6\x97\xA5", 40, "caf\xC3\xA9 \xE6\x97\xA5"},     // UTF-8 passes
        {std::string_view("a\0b\x01\tc\x7F", 7), 40, "a?b??c?"},          // control characters
        {"\xFF\xFE\xC3", 40, "???"},                                     // not UTF-8
        {"\xC0\xAF\xED\xA0\x80", 40, "?????"},                           // overlong, surrogate
        {"\xC2\x85x", 40, "?x"},                                         // C1 control
        {"a\xE2\x80\xA8" "b\xE2\x80\xA9", 40, "a?b?"},                   // line and paragraph separators
        {"two\nlines\r\n", 40, "two?lines??"},
        {"abcdef", 4, "abcd..."},
        {"abcd", 4, "abcd"},                                             // exactly full: no mark
        {"abcd", 0, "..."},
        {"ab\xC3\xA9" "cdef", 4, "ab\xC3\xA9" "c..."},                    // a character counts once
        {"0123456789\tabcdef\x80", 40, "0123456789?abcdef?"},           // runs either side of a control
        {"", 4, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printableText(c.bytes, c.max), c.shown) << c.bytes;
}

TEST(Folders, ProgramFolderCanBeOverridden)
{
    fs::path real = programFolder();
    EXPECT_TRUE(fs::is_directory(real));
    // The given folder is taken as it is; it need not exist.
    setProgramFolder(fs::path("/some/where"));
    EXPECT_EQ(programFolder(), fs::path("/some/where"));
    // Clearing the override brings back the folder found at first, and later tests in this process
    // do not inherit the made-up one.
    setProgramFolder(std::nullopt);
    EXPECT_EQ(programFolder(), real);
    EXPECT_EQ(currentFolder(), fs::current_path());
}

} // namespace
