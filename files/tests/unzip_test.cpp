// Extraction of one entry: into a private subfolder per archive, never
// outside the target folder, never a stale file in place of the entry.
#include "files/archive/unzip.h"
#include "files/tests/recording_talk.h"
#include "files/tests/zip_fixtures.h"
#include "tests/support/user_locale.h"

#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

using namespace files;
namespace fs = std::filesystem;

namespace {

class Unzip : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fx::haveTool("python3"))
            GTEST_SKIP() << "python3 is needed to write the fixtures";
        dest = root.path / "temp";
        fs::create_directories(dest);
    }
    fx::TempDir root; // holds the target folder and its surroundings
    fs::path dest;
    std::string archive(const char* kind)
    {
        const auto p = (root.path / (std::string(kind) + ".zip")).string();
        EXPECT_TRUE(fx::makeZip(kind, p));
        return p;
    }
};

} // namespace

TEST_F(Unzip, EntryLandsUnderItsStoredFolders)
{
    const auto zip = archive("mixed");
    const std::string got = UnzipFiles(zip, dest.string() + "/", "docs/readme.txt");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got, UnzipFolderFor(zip, dest.string()) + "docs/readme.txt");
    std::string expected;
    for (int i = 0; i < 50; ++i)
        expected += "read me ";
    EXPECT_EQ(fx::readFile(got), expected);
    // Non-ASCII names and stored entries.
    const std::string utf = UnzipFiles(zip, dest.string(), "caf\xc3\xa9/na\xc3\xafve.txt");
    ASSERT_FALSE(utf.empty());
    EXPECT_EQ(fx::readFile(utf), "utf8 names");
    EXPECT_EQ(fx::readFile(UnzipFiles(zip, dest.string(), "a.txt")), "alpha");
}

TEST_F(Unzip, EntriesOfOneNameAreTakenByTheirPlaceInTheArchive)
{
    const auto zip = archive("twins");
    EXPECT_EQ(fx::readFile(UnzipFiles(zip, dest.string(), "same.txt")), "first of two");
    EXPECT_EQ(fx::readFile(UnzipFiles(zip, dest.string(), "same.txt", 2)), "second of two");
    EXPECT_EQ(fx::readFile(UnzipFiles(zip, dest.string(), "same.txt", 1)), "first of two");
    EXPECT_EQ(UnzipFiles(zip, dest.string(), "same.txt", 3), "") << "there is no third";
}

TEST_F(Unzip, ReplacesAnOldCopyAndNeverReturnsAStaleFile)
{
    const auto zip = archive("mixed");
    const std::string first = UnzipFiles(zip, dest.string(), "a.txt");
    ASSERT_FALSE(first.empty());
    fx::writeFile(first, "edited since");
    EXPECT_EQ(fx::readFile(UnzipFiles(zip, dest.string(), "a.txt")), "alpha"); // replaced, no question

    // A missing entry removes nothing of others but gives no path, and a file
    // of the same name from another archive never stands in for it.
    const auto other = archive("seventeen");
    EXPECT_EQ(UnzipFiles(other, dest.string(), "a.txt"), "");
    const std::string n3 = UnzipFiles(other, dest.string(), "n03.txt");
    ASSERT_FALSE(n3.empty());
    EXPECT_NE(fs::path(n3).parent_path(), fs::path(first).parent_path()); // own subfolder per archive
    EXPECT_EQ(fx::readFile(n3), "xxx");

    EXPECT_EQ(UnzipFiles((root.path / "missing.zip").string(), dest.string(), "a.txt"), "");
    EXPECT_EQ(UnzipFiles(zip, "", "a.txt"), ""); // no folder: list only
    EXPECT_EQ(UnzipFiles(zip, dest.string(), "docs/"), ""); // a folder entry is not a file
}

TEST(UnzipTarget, AnEntryNameMustLeadStrictlyInsideTheFolder)
{
    fx::TempDir root;
    const fs::path base = fs::canonical(root.path);
    fs::create_directories(base / "sub");
    fs::create_directory_symlink("/tmp", base / "out");
    struct Case {
        const char* name;
        const char* want; // inside base, or nullptr for refused
    };
    const Case cases[] = {
        {"a.txt", "a.txt"},
        {"sub/b.txt", "sub/b.txt"},
        {"sub/../c.txt", "c.txt"},
        {"./d.txt", "d.txt"},
        {"../escape.txt", nullptr},
        {"sub/../../escape.txt", nullptr},
        {"/etc/passwd", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {"", nullptr},
        {"out/through-link.txt", nullptr}, // a folder on the way that leads outside
    };
    for (const Case& c : cases) {
        const auto got = PathInsideFolder(base, c.name);
        if (c.want)
            EXPECT_EQ(got, base / c.want) << c.name;
        else
            EXPECT_FALSE(got) << c.name << " gave " << got->string();
    }
    // A sibling folder whose name starts with the folder's own is not inside it.
    fs::create_directories(base.string() + "-twin");
    EXPECT_FALSE(PathInsideFolder(base, "../" + base.filename().string() + "-twin/x.txt"));
}

TEST_F(Unzip, HostileNamesNeverLeaveTheTarget)
{
    const auto zip = archive("hostile");
    const auto before = fx::treeOf(root.path);
    const char* hostile[] = {"../escape.txt", "../../escape2.txt", "sub/../../escape3.txt",
                             "/tmp/absolute-escape.txt", "tmp/absolute-escape.txt", "link", "uplink"};
    for (const char* name : hostile)
        EXPECT_EQ(UnzipFiles(zip, dest.string(), name), "") << name;
    // The links were never made, so names under them are plain folders inside the target.
    const std::string base = UnzipFolderFor(zip, dest.string());
    for (const char* name : {"link/through-link.txt", "uplink/through-uplink.txt"}) {
        const std::string got = UnzipFiles(zip, dest.string(), name);
        EXPECT_EQ(got, base + name);
        EXPECT_FALSE(fs::is_symlink(fs::path(got).parent_path())) << name;
    }
    EXPECT_FALSE(fs::exists("/tmp/absolute-escape.txt"));
    EXPECT_FALSE(fs::exists(root.path / "escape.txt"));
    EXPECT_FALSE(fs::exists(root.path.parent_path() / "escape2.txt"));
    // Only the private subfolder may have appeared, holding nothing but links refused.
    for (const auto& p : fx::treeOf(root.path)) {
        if (std::find(before.begin(), before.end(), p) != before.end())
            continue;
        EXPECT_EQ(p.rfind("temp/z", 0), 0u) << p;
        EXPECT_FALSE(fs::is_symlink(root.path / p)) << p;
    }
    // A good entry of the same archive still comes out.
    EXPECT_EQ(fx::readFile(UnzipFiles(zip, dest.string(), "good.txt")), "good");
}

// Whatever stops an entry, the user hears which entry and why.
TEST_F(Unzip, EveryEntryNotWrittenSaysWhy)
{
    testsupport::UserLocale english("C"); // the system's words in English
    const auto hostile = archive("hostile");
    const auto mixed = archive("mixed");
    std::string bytes = fx::readFile(mixed);
    bytes[bytes.find("alpha")] = 'A'; // a.txt no longer matches its CRC
    const auto spoilt = (root.path / "spoilt.zip").string();
    fx::writeFile(spoilt, bytes);
    fx::writeFile(root.path / "text.zip", "only text, no archive");
    using P = UnzipProblem;
    const struct {
        std::string zip, folder, entry, said; // `said` ending in ": " is the start of what is said
        UnzipProblem problem;
    } cases[] = {
        {hostile, dest.string(), "../escape.txt",
         "cannot extract ../escape.txt\r\nits name leads outside the folder it would be extracted to", P::LeadsOutside},
        {hostile, dest.string(), "/tmp/absolute-escape.txt",
         "cannot extract /tmp/absolute-escape.txt\r\nits name leads outside the folder it would be extracted to",
         P::LeadsOutside},
        {hostile, dest.string(), "link", "cannot extract link\r\nit is a folder or a link, not a file", P::NotAFile},
        {mixed, dest.string(), "docs/", "cannot extract docs/\r\nit is a folder or a link, not a file", P::NotAFile},
        {mixed, dest.string(), "none.txt", "cannot extract none.txt\r\nthe archive holds no entry of this name",
         P::NoEntry},
        {mixed, "", "a.txt", "cannot extract a.txt\r\nno temporary folder is set to extract it to", P::NoFolder},
        {spoilt, dest.string(), "a.txt", "cannot extract a.txt\r\nits data is damaged: ", P::Damaged},
        {(root.path / "text.zip").string(), dest.string(), "a.txt", "cannot extract a.txt\r\nthe archive cannot be read: ",
         P::ArchiveUnreadable},
        {(root.path / "gone.zip").string(), dest.string(), "a.txt",
         "cannot extract a.txt\r\nthe archive cannot be read: No such file or directory", P::ArchiveUnreadable},
        {dest.string(), dest.string(), "a.txt", "cannot extract a.txt\r\nthe archive is not a file",
         P::ArchiveUnreadable},
    };
    for (const auto& c : cases) {
        const Unzipped got = UnzipEntry(c.zip, c.folder, c.entry);
        EXPECT_EQ(got.path, "") << c.entry;
        EXPECT_EQ(got.problem, c.problem) << c.entry;
        const std::string said = got.failure(c.entry);
        if (c.said.ends_with(": ")) {
            EXPECT_EQ(said.rfind(c.said, 0), 0u) << said;
            EXPECT_GT(said.size(), c.said.size()) << said; // with the library's words after it
        } else {
            EXPECT_EQ(said, c.said);
        }
    }
}

TEST_F(Unzip, LinksPlantedInTheTargetAreNotFollowed)
{
    const auto zip = archive("mixed");
    const auto outside = root.path / "outside";
    fs::create_directories(outside);
    // Someone put a link where the entry's folder goes.
    const auto sub = fs::path(UnzipFolderFor(zip, dest.string()));
    fs::create_directories(sub);
    fs::create_directory_symlink(outside, sub / "docs");
    EXPECT_EQ(UnzipFiles(zip, dest.string(), "docs/readme.txt"), "");
    EXPECT_TRUE(fs::is_empty(outside));
    // A link where the file goes is removed, not written through.
    fs::remove(sub / "docs");
    fs::create_symlink(outside / "victim.txt", sub / "a.txt");
    const auto got = UnzipFiles(zip, dest.string(), "a.txt");
    ASSERT_FALSE(got.empty());
    EXPECT_FALSE(fs::is_symlink(got));
    EXPECT_FALSE(fs::exists(outside / "victim.txt"));
}

TEST_F(Unzip, PasswordsAskedThroughTheTalk)
{
    if (!fx::haveTool("zip"))
        GTEST_SKIP() << "the zip tool is needed for an encrypted archive";
    fx::writeFile(root.path / "src/hidden.txt", "secret text");
    const auto zip = (root.path / "enc.zip").string();
    ASSERT_EQ(fx::run("cd '" + (root.path / "src").string() + "' && zip -q -P pw123 '" + zip + "' hidden.txt"), 0);
    RecordingTalk talk;
    ScopedTalk scope(talk);

    talk.passwords = {std::string("wrong"), std::string("pw123")};
    const auto got = UnzipFiles(zip, dest.string(), "hidden.txt");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(fx::readFile(got), "secret text");
    EXPECT_EQ(talk.passwordPrompts.size(), 2u);
    EXPECT_EQ(talk.passwordPrompts[0], "Please Enter The Password!");

    // An empty answer stops the asking: no file.
    talk.passwordPrompts.clear();
    talk.passwords = {std::string("")};
    EXPECT_EQ(UnzipFiles(zip, dest.string(), "hidden.txt"), "");
    EXPECT_EQ(talk.passwordPrompts.size(), 1u);
    EXPECT_FALSE(fs::exists(got)); // the earlier copy does not stand in

    // Either way the user hears why.
    talk.passwords = {std::string("")};
    const Unzipped none = UnzipEntry(zip, dest.string(), "hidden.txt");
    EXPECT_EQ(none.failure("hidden.txt"), "cannot extract hidden.txt\r\nit is encrypted and no password was given");
    EXPECT_EQ(none.problem, UnzipProblem::NoPassword);
    talk.passwords = {std::string("wrong"), std::string("")};
    const Unzipped wrong = UnzipEntry(zip, dest.string(), "hidden.txt");
    EXPECT_EQ(wrong.failure("hidden.txt"), "cannot extract hidden.txt\r\nthe password given is wrong");
    EXPECT_EQ(wrong.problem, UnzipProblem::WrongPassword);
    EXPECT_TRUE(talk.passwords.empty());

    // A question of the caller's own is asked in place of the box, as often as the box would be.
    talk.passwordPrompts.clear();
    std::vector<std::string> answers = {"wrong", "pw123"};
    int asked = 0;
    const PasswordQuestion own = [&]() -> std::optional<std::string> {
        const auto k = static_cast<std::size_t>(asked++);
        return k < answers.size() ? std::optional<std::string>(answers[k]) : std::nullopt;
    };
    const Unzipped given = UnzipEntry(zip, dest.string(), "hidden.txt", 1, 0, own);
    ASSERT_NE(given.path, "") << given.failure("hidden.txt");
    EXPECT_EQ(fx::readFile(given.path), "secret text");
    EXPECT_EQ(given.problem, UnzipProblem::None);
    EXPECT_EQ(asked, 2);
    asked = 0;
    answers = {"wrong"};
    const Unzipped declined = UnzipEntry(zip, dest.string(), "hidden.txt", 1, 0, own);
    EXPECT_EQ(declined.path, "");
    EXPECT_EQ(declined.problem, UnzipProblem::WrongPassword);
    EXPECT_EQ(asked, 2) << "the wrong one, then the declining";
    EXPECT_TRUE(talk.passwordPrompts.empty());
}

// A password whose one-byte check passes but whose data does not decrypt,
// found with the archive library itself (about one in 256 passwords).
std::string passwordPassingTheCheckOnly(const std::string& zip)
{
    for (int i = 0; i < 20000; ++i) {
        const std::string candidate = "w" + std::to_string(i);
        std::unique_ptr<struct archive, decltype(&archive_read_free)> in(archive_read_new(), archive_read_free);
        archive_read_support_format_zip_seekable(in.get());
        archive_read_add_passphrase(in.get(), candidate.c_str());
        if (archive_read_open_filename(in.get(), zip.c_str(), 64 * 1024) != ARCHIVE_OK)
            return {};
        struct archive_entry* entry = nullptr;
        if (archive_read_next_header(in.get(), &entry) != ARCHIVE_OK)
            return {};
        char buf[256];
        const la_ssize_t n = archive_read_data(in.get(), buf, sizeof buf);
        if (n >= 0 || std::string(archive_error_string(in.get()) ? archive_error_string(in.get()) : "")
                              .find("assphrase") == std::string::npos)
            return candidate; // past the check: the data is what fails
    }
    return {};
}

TEST_F(Unzip, AWrongPasswordThatPassesTheCheckIsAskedAgain)
{
    if (!fx::haveTool("zip"))
        GTEST_SKIP() << "the zip tool is needed for an encrypted archive";
    fx::writeFile(root.path / "src/hidden.txt", "secret text, long enough to fail its check");
    const auto zip = (root.path / "enc.zip").string();
    ASSERT_EQ(fx::run("cd '" + (root.path / "src").string() + "' && zip -q -P pw123 '" + zip + "' hidden.txt"), 0);
    const std::string wrong = passwordPassingTheCheckOnly(zip);
    ASSERT_FALSE(wrong.empty());
    ASSERT_NE(wrong, "pw123");
    RecordingTalk talk;
    ScopedTalk scope(talk);
    talk.passwords = {wrong, std::string("pw123")};
    const auto got = UnzipFiles(zip, dest.string(), "hidden.txt");
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(fx::readFile(got), "secret text, long enough to fail its check");
    EXPECT_EQ(talk.passwordPrompts.size(), 2u);

    // Declining after such a password gives no file and no leftover.
    talk.passwordPrompts.clear();
    talk.passwords = {wrong, std::string("")};
    const Unzipped declined = UnzipEntry(zip, dest.string(), "hidden.txt");
    EXPECT_EQ(declined.path, "");
    EXPECT_EQ(declined.failure("hidden.txt"), "cannot extract hidden.txt\r\nthe password given is wrong");
    EXPECT_EQ(talk.passwordPrompts.size(), 2u);
    EXPECT_FALSE(fs::exists(got));
}

TEST_F(Unzip, DamagedDataGivesNoFile)
{
    const auto zip = archive("mixed");
    std::string bytes = fx::readFile(zip);
    // Spoil the stored data of a.txt ("alpha") so its CRC fails.
    const auto at = bytes.find("alpha");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'A';
    const auto bad = (root.path / "bad.zip").string();
    fx::writeFile(bad, bytes);
    EXPECT_EQ(UnzipFiles(bad, dest.string(), "a.txt"), "");
    // Truncated copies: never a crash, never a file that is not whole.
    for (std::size_t len = 0; len < bytes.size(); len += 37) {
        const auto cut = (root.path / "cut.zip").string();
        fx::writeFile(cut, fx::readFile(zip).substr(0, len));
        const auto got = UnzipFiles(cut, dest.string(), "docs/readme.txt");
        if (!got.empty()) {
            EXPECT_EQ(fx::readFile(got).size(), 400u) << len;
        }
    }
}

namespace {

constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;
constexpr std::uint64_t kHuge = std::uint64_t(5) << 30; // past 4 GB: ZIP64 sizes

// Puts a measure of free space in place for one test.
struct FreeSpace {
    explicit FreeSpace(std::optional<std::uint64_t> bytes)
    {
        setFreeSpaceProbe([bytes](const std::string&) { return bytes; });
    }
    ~FreeSpace() { setFreeSpaceProbe({}); }
};

} // namespace

TEST_F(Unzip, AViewOfTheStartWritesOnlyThatStart)
{
    const auto big = archive("big");
    const auto mixed = archive("mixed");
    const auto sparse = (root.path / "sparse.zip").string();
    ASSERT_TRUE(fx::writeSparseZip64(sparse, {{"huge.txt", kHuge, "the start of a huge file\n"}}));
    ASSERT_LT(fx::bytesOnDisk(root.path.string()), 2 * kMiB) << "the fixtures stay small on disk";
    const std::string line = "a line of a big text file, one of many\n";
    struct Case {
        std::string zip, entry;
        std::uint64_t keep;
        std::uint64_t written, declared;
        bool cut;
        std::string starts;
    };
    const Case cases[] = {
        {sparse, "huge.txt", 4 * kMiB, 4 * kMiB, kHuge, true, "the start of a huge file\n"},
        {big, "big.txt", 4 * kMiB, 4 * kMiB, 24 * kMiB / line.size() * line.size(), true, line + line},
        {big, "small.txt", 4 * kMiB, 15, 15, false, "small and whole"},
        {mixed, "a.txt", 5, 5, 5, false, "alpha"},   // exactly the bound: whole
        {mixed, "a.txt", 3, 3, 5, true, "alp"},
        {mixed, "b.bin", 1000, 1000, 2048, true, std::string("\0\1\2\3", 4)},
        {mixed, "a.txt", 0, 5, 5, false, "alpha"},   // 0: the whole entry
    };
    for (const auto& c : cases) {
        const std::string where = c.entry + " keeping " + std::to_string(c.keep);
        const Unzipped got = UnzipEntry(c.zip, dest.string(), c.entry, 1, c.keep);
        ASSERT_FALSE(got.path.empty()) << where;
        EXPECT_EQ(got.refusal, "") << where;
        EXPECT_EQ(fs::file_size(got.path), c.written) << where;
        EXPECT_EQ(got.entryBytes, c.declared) << where;
        EXPECT_EQ(got.cut, c.cut) << where;
        EXPECT_EQ(fx::readFile(got.path).substr(0, c.starts.size()), c.starts) << where;
        EXPECT_LE(fx::bytesOnDisk(dest.string()), c.written + 64 * 1024) << where;
        fs::remove_all(dest);
        fs::create_directories(dest);
    }
}

TEST_F(Unzip, AnEntryThatWouldNotFitIsRefusedBeforeAnythingIsWritten)
{
    testsupport::UserLocale english("C"); // the texts below are the English forms
    const auto big = archive("big");
    const auto sparse = (root.path / "sparse.zip").string();
    ASSERT_TRUE(fx::writeSparseZip64(sparse, {{"huge.bmp", kHuge, "BM"}}));
    {
        const FreeSpace room(kMiB);
        const Unzipped whole = UnzipEntry(big, dest.string(), "big.bmp");
        EXPECT_EQ(whole.path, "");
        EXPECT_EQ(whole.refusal,
                  "there is no room to extract big.bmp: it takes 24 Mb and the temporary folder has 1 Mb free");
        EXPECT_EQ(whole.problem, UnzipProblem::NoRoom);
        const Unzipped huge = UnzipEntry(sparse, dest.string(), "huge.bmp");
        EXPECT_EQ(huge.refusal,
                  "there is no room to extract huge.bmp: it takes 5 Gb and the temporary folder has 1 Mb free");
        EXPECT_EQ(huge.entryBytes, kHuge);
        EXPECT_EQ(UnzipFiles(big, dest.string(), "big.txt"), "") << "every caller is refused";
        // Only the start a text view keeps counts; that must fit too.
        const Unzipped start = UnzipEntry(big, dest.string(), "big.txt", 1, 4 * kMiB);
        EXPECT_EQ(start.path, "");
        EXPECT_NE(start.refusal.find("it takes 4 Mb"), std::string::npos) << start.refusal;
        for (const auto& made : fx::treeOf(dest))
            EXPECT_TRUE(fs::is_directory(dest / made)) << made << ": only the archives' empty folders";
        EXPECT_EQ(fx::bytesOnDisk(dest.string()), 0u);
        // The start of an entry larger than the room fits when the start does.
        const FreeSpace some(8 * kMiB);
        const Unzipped fitting = UnzipEntry(big, dest.string(), "big.txt", 1, 4 * kMiB);
        ASSERT_NE(fitting.path, "") << fitting.refusal;
        EXPECT_EQ(fs::file_size(fitting.path), 4 * kMiB);
        EXPECT_EQ(fitting.problem, UnzipProblem::None);
        EXPECT_TRUE(fitting.cut);
        EXPECT_GT(fitting.entryBytes, 8 * kMiB);
        const Unzipped wholeText = UnzipEntry(big, dest.string(), "big.txt");
        EXPECT_EQ(wholeText.path, "");
        EXPECT_NE(wholeText.refusal.find("no room to extract big.txt"), std::string::npos) << wholeText.refusal;
        fs::remove_all(dest);
        fs::create_directories(dest);
        // What fits is written, to the byte.
        const Unzipped small = UnzipEntry(big, dest.string(), "small.txt");
        EXPECT_EQ(fx::readFile(small.path), "small and whole");
        const FreeSpace tight(15);
        EXPECT_EQ(fx::readFile(UnzipFiles(big, dest.string(), "small.txt")), "small and whole");
    }
    {
        // A system that does not say how much is free does not stop the extraction.
        const FreeSpace unknown(std::nullopt);
        EXPECT_EQ(fs::file_size(UnzipFiles(big, dest.string(), "big.bmp")), 24 * kMiB);
    }
    EXPECT_TRUE(FreeBytesIn(dest.string()).has_value()) << "the real measure answers for a real folder";
}

TEST_F(Unzip, DataRunningPastItsDeclaredSizeGivesNoFile)
{
    const auto zip = archive("mixed");
    std::string bytes = fx::readFile(zip);
    // b.bin holds 2048 bytes; both its headers are made to declare 100.
    const std::string name = "b.bin";
    for (std::size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1)) {
        const bool central = at >= 46 && bytes.compare(at - 46, 4, "PK\x01\x02", 4) == 0;
        const bool local = at >= 30 && bytes.compare(at - 30, 4, "PK\x03\x04", 4) == 0;
        ASSERT_TRUE(central || local) << at;
        const std::size_t size = at - (central ? 46 : 30) + (central ? 24 : 22);
        bytes[size] = 100;
        bytes[size + 1] = 0;
    }
    const auto bad = (root.path / "long.zip").string();
    fx::writeFile(bad, bytes);
    EXPECT_EQ(UnzipFiles(bad, dest.string(), "b.bin"), "");
    EXPECT_EQ(fx::bytesOnDisk(dest.string()), 0u);
    EXPECT_EQ(fx::readFile(UnzipFiles(bad, dest.string(), "a.txt")), "alpha") << "the other entries are whole";

    // A ZIP64 entry that declares 100 bytes and stores 2048 with their own
    // CRC: the archive reader compares no sizes of a ZIP64 entry and the CRC
    // holds, so only the extraction's own bound stops it, for a whole entry
    // and for a start larger than the entry says it is.
    std::string data;
    for (int i = 0; i < 2048; ++i)
        data += static_cast<char>('a' + i % 26);
    fs::remove_all(dest);
    fs::create_directories(dest);
    const auto zip64 = (root.path / "long64.zip").string();
    ASSERT_TRUE(fx::writeSparseZip64(zip64, {{"long.txt", 2048, data, 100}, {"whole.txt", 5, "alpha"}}));
    for (const std::uint64_t keep : {std::uint64_t(0), std::uint64_t(4096)}) {
        const Unzipped got = UnzipEntry(zip64, dest.string(), "long.txt", 1, keep);
        EXPECT_EQ(got.path, "") << "keeping " << keep;
        EXPECT_EQ(got.entryBytes, 100u);
        EXPECT_EQ(fx::bytesOnDisk(dest.string()), 0u) << "keeping " << keep;
    }
    EXPECT_EQ(fx::readFile(UnzipFiles(zip64, dest.string(), "whole.txt")), "alpha") << "a stored entry that is whole";
}
