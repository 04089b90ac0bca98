// RAR listing through libarchive, on stored RAR 4 archives written by our
// own fixture writer (checked with lsar where it is installed), and ACE
// archives, which no library here reads.
#include "files/archive/byte_source.h"
#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"
#include "files/archive/utf8_locale.h"
#include "files/tests/fixtures.h"
#include "files/tests/recording_talk.h"

#include "tests/support/user_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>
#include <string>

using namespace files;

namespace {
std::vector<fx::RarItem> fiveItems()
{
    std::vector<fx::RarItem> items = {
        {"readme.txt", "hello rar"},
        {"docs", "", true},
        {"docs/guide.txt", std::string(700, 'g')},
        {"docs/deep", "", true},
        {"secret.bin", "xyz", false, true},
    };
    return items;
}
} // namespace

TEST(RarListing, FoldersAreNeitherCountedNorListed)
{
    fx::TempDir d;
    const auto rar = (d.path / "t.rar").string();
    fx::writeFile(rar, fx::makeRar4(fiveItems()));
    const auto l = fx::listArchive(rar, "rar");
    EXPECT_TRUE(l.problem.empty()) << l.problem;
    ASSERT_EQ(l.entries.size(), 3u);
    EXPECT_EQ(l.count, 3);
    const char* names[] = {"readme.txt", "docs/guide.txt", "secret.bin"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& e = l.entries[i];
        EXPECT_EQ(e.index, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(e.total, 3);
        EXPECT_EQ(e.folder + e.name, names[i]);
        EXPECT_EQ(e.comment, "");
        EXPECT_EQ(e.method, 0); // not given by the library
        EXPECT_EQ(e.packedSize, e.size); // stored: it takes its own size
        EXPECT_EQ(e.crc, 0u);
        EXPECT_EQ(RarMethodName(e.method, static_cast<int>(e.flags)), "Unknown");
    }
    EXPECT_EQ(l.entries[1].size, 700);
    EXPECT_EQ(l.entries[1].folder, "docs/");
    EXPECT_EQ(l.entries[0].flags & 4, 0u);
    EXPECT_EQ(l.entries[2].flags & 4, 4u); // encrypted
    EXPECT_EQ(FormatEntryDate(l.entries[0].modified), "14-Mar-25 09:26");
}

namespace {

// A RAR 5 number: seven bits a byte, the high bit set on all but the last.
std::string vint(std::uint64_t v)
{
    std::string out;
    do {
        const unsigned char b = static_cast<unsigned char>(v & 0x7F);
        v >>= 7;
        out += static_cast<char>(v ? b | 0x80 : b);
    } while (v);
    return out;
}

// A RAR 5 header (its CRC left zero: the size reader does not check it).
std::string rar5Header(std::uint64_t type, std::uint64_t flags, const std::string& fields, const std::string& data = {})
{
    std::string body = vint(type) + vint(flags);
    if (flags & 2)
        body += vint(data.size());
    body += fields;
    return std::string(4, '\0') + vint(body.size()) + body + data;
}

std::string rar5File(const std::string& name, std::uint64_t size, const std::string& packed, bool folder = false)
{
    const std::string fields = vint(folder ? 1 : 0) + vint(size) + vint(0) + vint(0) + vint(1) + vint(name.size()) + name;
    return rar5Header(2, 2, fields, packed);
}

} // namespace

// The packed sizes come from the headers: stored entries take their own
// size, a compressed one what its header says; folders are left out, and a
// cut or damaged archive gives no more than its whole headers hold.
TEST(RarListing, PackedSizesComeFromTheHeaders)
{
    std::string rar4 = fx::makeRar4(fiveItems());
    // A compressed entry: 700 bytes packed into 5, its method byte "normal".
    {
        std::string body;
        auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                body += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        put32(5);
        put32(700);
        body += '\x03';
        put32(0);
        put32(0);
        body += static_cast<char>(29);
        body += '\x33';
        body += static_cast<char>(7);
        body += '\0';
        put32(0100644u);
        body += "big.txt";
        std::string h = std::string("\x74\x00\x80", 3);
        h += static_cast<char>(7 + body.size());
        h += '\0';
        const std::string block = std::string(2, '\0') + h + body + "ABCDE";
        rar4.insert(rar4.size() - 7, block); // before the end block
    }
    const std::string rar5 = std::string("Rar!\x1a\x07\x01\x00", 8) + rar5Header(1, 0, vint(0)) +
                             rar5File("a.txt", 11, "hello world") + rar5File("docs", 0, {}, true) +
                             rar5File("docs/b.bin", 4000, std::string(123, 'z')) + rar5Header(5, 0, vint(0));
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::pair<std::int64_t, std::int64_t>> sizes; // size, packed
    } cases[] = {
        {"RAR 4", rar4, {{9, 9}, {700, 700}, {3, 3}, {700, 5}}},
        {"RAR 5", rar5, {{11, 11}, {4000, 123}}},
        {"no RAR", "PK\x03\x04 and more", {}},
    };
    for (const auto& c : cases) {
        const auto sizesOf = [](std::string_view bytes) {
            MemorySource src(bytes);
            std::vector<std::pair<std::int64_t, std::int64_t>> got;
            for (const RarSizes& r : readRarSizes(src))
                got.emplace_back(r.size, r.packed);
            return got;
        };
        EXPECT_EQ(sizesOf(c.bytes), c.sizes) << c.what;
        // Cut anywhere: what comes is the start of the whole, never more.
        for (std::size_t len = 0; len < c.bytes.size(); ++len) {
            const auto cut = sizesOf(std::string_view(c.bytes).substr(0, len));
            ASSERT_LE(cut.size(), c.sizes.size()) << c.what << " cut at " << len;
            EXPECT_TRUE(std::equal(cut.begin(), cut.end(), c.sizes.begin())) << c.what << " cut at " << len;
        }
    }
}

TEST(RarListing, OpenFailsForOtherFiles)
{
    fx::TempDir d;
    fx::writeFile(d.path / "no.rar", "this is not a rar archive at all");
    const ArchiveContents other = listArchive((d.path / "no.rar").string(), ArchiveKind::Rar);
    EXPECT_FALSE(other.recognised());
    EXPECT_EQ(other.problem(), ListProblem::Unlisted);
    EXPECT_EQ(other.count(), 0);
    const ArchiveContents missing = listArchive((d.path / "missing.rar").string(), ArchiveKind::Rar);
    EXPECT_FALSE(missing.recognised());
    EXPECT_EQ(missing.problem(), ListProblem::Unlisted);
    EXPECT_TRUE(fx::listArchive((d.path / "no.rar").string(), "rar").entries.empty());
    EXPECT_TRUE(fx::listArchive((d.path / "missing.rar").string(), "rar").entries.empty());
}

// No library reads ACE here: each pass that opens the archive fails as a
// missing library does and asks Retry or Cancel; nothing is ever listed.
TEST(AceListing, MissingLibraryAsksAtEachPassAndListsNothing)
{
    fx::TempDir d;
    const auto ace = (d.path / "four.ace").string();
    const std::string bytes =
        fx::makeAce({{"a.txt", "alpha"}, {"docs/b.txt", "bravo"}, {"docs/c.txt", ""}, {"d.bin", std::string(300, 'd')}});
    ASSERT_EQ(bytes.substr(7, 7), "**ACE**");
    fx::writeFile(ace, bytes);
    struct Case {
        std::vector<Answer> answers;
        std::size_t boxes;
        const char* why;
    };
    const Case cases[] = {
        {{Answer::Cancel}, 1, "Cancel at the counting pass ends the reader"},
        {{Answer::Retry, Answer::Cancel}, 2, "Retry goes on to the listing pass, which asks again"},
        {{Answer::Retry, Answer::Retry}, 2, "Retry at the listing pass finds no handle and ends"},
    };
    for (const auto& c : cases) {
        RecordingTalk talk;
        ScopedTalk scope(talk);
        talk.answers.assign(c.answers.begin(), c.answers.end());
        const ArchiveContents a = listArchive(ace, ArchiveKind::Ace);
        EXPECT_TRUE(a.entries().empty()) << c.why;
        EXPECT_EQ(a.count(), 0) << c.why;
        EXPECT_TRUE(a.whole()) << "the box has said it: " << a.reason();
        EXPECT_TRUE(a.reason().empty()) << "the box has said it: " << a.reason();
        ASSERT_EQ(talk.asked.size(), c.boxes) << c.why;
        EXPECT_TRUE(talk.answers.empty()) << c.why;
        for (const auto& q : talk.asked) {
            EXPECT_EQ(q.text, "Error: 53. ACE archives cannot be listed here: no library that reads them is installed");
            EXPECT_EQ(q.title, "GetAce");
            EXPECT_EQ(q.buttons, Buttons::RetryCancel);
            EXPECT_EQ(q.icon, Icon::Critical);
        }
    }

    // A question of the caller's own is asked in place of the box, with the same failure.
    RecordingTalk none;
    ScopedTalk scope(none);
    for (const bool again : {false, true}) {
        std::vector<OpenFailure> asked;
        ListRequest request(ArchiveKind::Ace);
        request.retry = [&](const OpenFailure& f) {
            asked.push_back(f);
            return again;
        };
        EXPECT_TRUE(listArchive(ace, request).entries().empty());
        ASSERT_EQ(asked.size(), again ? 2u : 1u) << again;
        for (const auto& f : asked) {
            EXPECT_EQ(f.number, 53);
            EXPECT_EQ(f.description, "ACE archives cannot be listed here: no library that reads them is installed");
        }
    }
    EXPECT_TRUE(none.asked.empty());
}

TEST(RarListing, TruncatedCopiesNeverCrashNorInvent)
{
    const std::string bytes = fx::makeRar4(fiveItems());
    fx::TempDir d;
    const auto rar = (d.path / "cut.rar").string();
    for (std::size_t len = 0; len < bytes.size(); len += 7) {
        fx::writeFile(rar, bytes.substr(0, len));
        const auto l = fx::listArchive(rar, "rar");
        ASSERT_LE(l.entries.size(), 3u) << len;
        const char* names[] = {"readme.txt", "docs/guide.txt", "secret.bin"};
        for (std::size_t i = 0; i < l.entries.size(); ++i)
            EXPECT_EQ(l.entries[i].folder + l.entries[i].name, names[i]) << len;
    }
}

TEST(RarListing, WriterCheckedByLsar)
{
    if (!fx::haveTool("lsar"))
        GTEST_SKIP() << "lsar (unar) is not installed";
    fx::TempDir d;
    const auto rar = (d.path / "t.rar").string();
    auto items = fiveItems();
    items.back().encrypted = false; // lsar would ask for a password
    fx::writeFile(rar, fx::makeRar4(items));
    std::string out;
    ASSERT_EQ(fx::run("lsar -t '" + rar + "' 2>&1", &out), 0) << out;
    for (const char* n : {"readme.txt", "docs/guide.txt", "secret.bin"})
        EXPECT_NE(out.find(n), std::string::npos) << out;
}

TEST(RarListing, AFileThatCannotBeOpenedSaysWhy)
{
    fx::TempDir d;
    const auto rar = (d.path / "r.rar").string();
    fx::writeFile(rar, fx::makeRar4(fiveItems()));
    EXPECT_EQ(fx::listArchive(rar, "rar").problem, "");
    fx::writeFile(rar, "this is not a rar archive at all");
    EXPECT_EQ(fx::listArchive(rar, "rar").problem, "the file cannot be opened as a RAR archive");
    fx::writeFile(rar, "");
    EXPECT_EQ(fx::listArchive(rar, "rar").problem, "") << "an empty file holds nothing to complain of";
    EXPECT_EQ(fx::listArchive((d.path / "missing.rar").string(), "rar").problem,
              "the file cannot be opened as a RAR archive");
}

// Bytes already in memory list as the same bytes in a file do, whole, cut
// short, damaged or empty: one reader behind both.
TEST(RarListing, BytesInMemoryListAsTheirFileDoes)
{
    const std::string whole = fx::makeRar4(fiveItems());
    std::string damaged = whole;
    damaged[damaged.size() / 2] ^= 0x5A;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"whole", whole},
        {"cut in its second entry", whole.substr(0, whole.size() * 2 / 3)},
        {"damaged", damaged},
        {"not RAR", "this is not a rar archive at all"},
        {"empty", ""},
    };
    fx::TempDir d;
    const auto rar = (d.path / "m.rar").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fx::writeFile(rar, c.bytes);
        const auto fromFile = fx::listArchive(rar, "rar");

        ListRequest request(ArchiveKind::Rar);
        request.bytes = c.bytes;
        const ArchiveContents lister = listArchive((d.path / "never-opened.rar").string(), request);
        const std::vector<ArchiveEntry>& entries = lister.entries();

        EXPECT_EQ(lister.reason(), fromFile.problem);
        EXPECT_EQ(lister.count(), fromFile.count);
        ASSERT_EQ(entries.size(), fromFile.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].folder + entries[i].name, fromFile.entries[i].folder + fromFile.entries[i].name);
            EXPECT_EQ(entries[i].size, fromFile.entries[i].size);
            EXPECT_EQ(entries[i].packedSize, fromFile.entries[i].packedSize);
            EXPECT_EQ(entries[i].flags, fromFile.entries[i].flags);
            EXPECT_EQ(entries[i].modified, fromFile.entries[i].modified);
        }
    }
}

TEST(Utf8Names, UTF8CharactersOverTheGlobalLocaleOfTheMoment)
{
    // Inside the guard the thread reads UTF-8 characters, and the rest of
    // the locale is the global one of that moment, even after the global
    // locale changed between two guards; after it, the thread's own locale
    // is back.
    testsupport::UserLocale plain("C");
    const locale_t before = ::uselocale(nullptr);
    const auto inside = [] {
        const Utf8Names guard;
        return std::string(::nl_langinfo(CODESET)) + " " + ::nl_langinfo(RADIXCHAR);
    };
    EXPECT_EQ(inside(), "UTF-8 .");
    EXPECT_EQ(::uselocale(nullptr), before);
    {
        testsupport::UserLocale turkish(testsupport::kTurkishLocale);
        if (!turkish.available())
            GTEST_SKIP() << testsupport::kTurkishLocale << " is not installed";
        EXPECT_EQ(inside(), "UTF-8 ,");
        EXPECT_EQ(inside(), "UTF-8 ,");
    }
    EXPECT_EQ(inside(), "UTF-8 .");
    EXPECT_EQ(::uselocale(nullptr), before);
}
