// The ZIP directory reader against Python's zipfile and the system's zip, and
// on damaged copies.
#include "files/archive/byte_source.h"
#include "files/archive/list_archive.h"
#include "files/archive/entry_helpers.h"
#include "files/tests/zip_fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

using namespace files;

namespace {

bool havePython() { return fx::haveTool("python3"); }

// Our listing equals Python's, entry by entry.
void expectSameAsPython(const std::string& zip)
{
    std::vector<fx::PyEntry> py;
    std::string error;
    // A fatal check in a helper returns from the helper alone; the test that called it goes on.
    ASSERT_TRUE(fx::pyList(zip, py, &error)) << error;
    const auto ours = fx::listArchive(zip, "zip");
    EXPECT_TRUE(ours.problem.empty()) << ours.problem;
    // This has to be fatal, because the loop indexes our list by the length of Python's.
    ASSERT_EQ(ours.entries.size(), py.size());
    EXPECT_EQ(ours.count, static_cast<std::int64_t>(py.size()));
    for (std::size_t i = 0; i < py.size(); ++i) {
        const auto& e = ours.entries[i];
        const auto& p = py[i];
        SCOPED_TRACE(p.name);
        // Entries are numbered from 1 in directory order, and each carries the count of the whole
        // listing in total.
        EXPECT_EQ(e.index, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(e.total, ours.count);
        EXPECT_EQ(e.kind, files::ArchiveKind::Zip);
        // The folder keeps its closing separator, so "docs/" and "readme.txt" join to the stored
        // name with nothing put between them.
        EXPECT_EQ(e.folder + e.name, p.name);
        EXPECT_EQ(e.size, p.size);
        EXPECT_EQ(e.packedSize, p.compSize);
        EXPECT_EQ(e.crc, p.crc);
        EXPECT_EQ(e.method, p.method);
        EXPECT_EQ(static_cast<int>(e.flags), p.flags);
        EXPECT_EQ(e.attributes, p.attr);
        EXPECT_EQ(e.comment, p.comment);
        // The six parts are compared as one list, so a mismatch prints both dates in full.
        const DateParts d = dateToParts(e.modified);
        EXPECT_EQ((std::vector<int>{d.year, d.month, d.day, d.hour, d.minute, d.second}),
                  (std::vector<int>{p.y, p.mo, p.d, p.h, p.mi, p.s}));
    }
}

// A skip in SetUp keeps the test's body from running, so the tests can count on Python being
// there. Each test has its own folder object and a query in its default state.
class ZipReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePython())
            GTEST_SKIP() << "python3 is needed to write the fixtures";
    }
    fx::TempDir dir;
    files::ArchiveQuery query; // the viewer's archive query
    // Only builds a path and creates nothing, so it also serves for files that are meant to be
    // missing.
    std::string at(const char* name) { return (dir.path / name).string(); }
};

} // namespace

TEST_F(ZipReader, MatchesPythonOnFoldersCommentsExtraFieldsAndNames)
{
    const auto zip = at("mixed.zip");
    ASSERT_TRUE(fx::makeZip("mixed", zip));
    expectSameAsPython(zip);
    const auto l = fx::listArchive(zip, "zip");
    // Fatal, since fixed positions are read next. The entries come in the order in which the
    // script wrote them.
    ASSERT_EQ(l.entries.size(), 6u);
    EXPECT_EQ(l.entries[0].folder, "docs/");     // a folder entry: empty name
    EXPECT_EQ(l.entries[0].name, "");
    EXPECT_EQ(l.entries[1].comment, "first");    // only the first file has a comment
    EXPECT_EQ(l.entries[2].comment, "");
    EXPECT_EQ(l.entries[2].name, "a.txt");       // read right after an extra field
    EXPECT_EQ(l.entries[4].folder, "x\\");       // no "/": split at the backslash
    EXPECT_EQ(l.entries[4].name, "y.txt");
    // rfind with position 0 tests for a prefix. The rest of the text is left open, as the name is
    // made from the flags as well as the method.
    EXPECT_EQ(ZipMethodName(l.entries[1].method, static_cast<int>(l.entries[1].flags)).rfind("Deflated:", 0), 0u);
}

TEST_F(ZipReader, EndRecordBehindTheLongestComment)
{
    const auto zip = at("comment.zip");
    // The end record lies behind a comment of 65002 bytes, so a search from the end has to go back
    // more than 65000 bytes. It also passes the "PK" that opens the comment before it gets to the
    // real signature.
    ASSERT_TRUE(fx::makeZip("longcomment", zip));
    const auto l = fx::listArchive(zip, "zip");
    ASSERT_EQ(l.entries.size(), 1u);
    EXPECT_EQ(l.entries[0].name, "only.txt");
    EXPECT_EQ(l.entries[0].comment, "c");
}

TEST_F(ZipReader, FortyThousandEntries)
{
    const auto zip = at("many.zip");
    // A central header here takes 46 bytes and a 14-byte name, so the directory has about 2.4 MB.
    // The count still fits 16 bits, which keeps ZIP64 out of this test.
    ASSERT_TRUE(fx::makeZip("many", zip));
    expectSameAsPython(zip);
}

TEST_F(ZipReader, Zip64Directory)
{
    const auto zip = at("zip64.zip");
    ASSERT_TRUE(fx::makeZip("zip64", zip));
    const auto l = fx::listArchive(zip, "zip");
    EXPECT_TRUE(l.problem.empty()) << l.problem;
    // The forced entry and 70000 more. Cut to 16 bits this count would be 4465, so it has to come
    // from the ZIP64 end record.
    ASSERT_EQ(l.count, 70001);
    EXPECT_EQ(l.entries.front().name, "forced.txt");
    EXPECT_EQ(l.entries.front().size, 10);
    EXPECT_EQ(l.entries.back().name, "e69999");
    // Counting gives back no entries; the number and how it was found are left in the query.
    query = files::ArchiveQuery::countOnly();
    EXPECT_TRUE(fx::listArchive(zip, "zip", &query).entries.empty());
    EXPECT_EQ(query.count, 70001);
    EXPECT_EQ(query.counted, files::ArchiveQuery::Counted::ByDirectory);
}

namespace {

// Writes the lowest bytes of value, low byte first. bytes must not exceed 8, since a shift by 64
// or more is undefined.
void putLe(std::string& out, std::uint64_t value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

// A one-entry archive ("big.bin", ten stored bytes) written byte by byte, its
// central header stating `size` and `compSize` and carrying `extra`.
std::string handMadeZip(std::uint32_t size, std::uint32_t compSize, const std::string& extra)
{
    const std::string name = "big.bin", data = "sixty-four";
    std::string zip;
    putLe(zip, 0x04034B50, 4);
    // The local header states the true ten bytes whatever the arguments say; only the central
    // header takes size and compSize. 0x21 is the DOS date 1 January 1980.
    putLe(zip, 45, 2), putLe(zip, 0, 2), putLe(zip, 0, 2), putLe(zip, 0, 2), putLe(zip, 0x21, 2);
    putLe(zip, 0, 4), putLe(zip, data.size(), 4), putLe(zip, data.size(), 4);
    putLe(zip, name.size(), 2), putLe(zip, 0, 2);
    zip += name + data;
    // The local header has 30 bytes, the name 7 and the data 10, so the directory starts at 47.
    const std::size_t cdOffset = zip.size();
    putLe(zip, 0x02014B50, 4);
    putLe(zip, 45, 2), putLe(zip, 45, 2), putLe(zip, 0, 2), putLe(zip, 0, 2), putLe(zip, 0, 2), putLe(zip, 0x21, 2);
    // The header holds the compressed size first, the reverse of this function's parameters.
    putLe(zip, 0, 4), putLe(zip, compSize, 4), putLe(zip, size, 4);
    putLe(zip, name.size(), 2), putLe(zip, extra.size(), 2), putLe(zip, 0, 2);
    putLe(zip, 0, 2), putLe(zip, 0, 2), putLe(zip, 0, 4), putLe(zip, 0, 4);
    zip += name + extra;
    // Without an extra field this is 46 + 7 = 53. The end record that follows has no comment and
    // takes 22 bytes, so the whole archive has 122.
    const std::size_t cdSize = zip.size() - cdOffset;
    putLe(zip, 0x06054B50, 4);
    putLe(zip, 0, 2), putLe(zip, 0, 2), putLe(zip, 1, 2), putLe(zip, 1, 2);
    putLe(zip, cdSize, 4), putLe(zip, cdOffset, 4), putLe(zip, 0, 2);
    return zip;
}

// An extra field: its id, its length and what it holds.
std::string extraField(std::uint16_t id, const std::vector<std::uint64_t>& values, std::size_t cutTo = SIZE_MAX)
{
    std::string body;
    for (std::uint64_t v : values)
        putLe(body, v, 8);
    std::string f;
    putLe(f, id, 2), putLe(f, body.size(), 2);
    f += body;
    // The cut comes after the length is written, so a shortened field still states its full
    // length. Two values make 20 bytes with a stated length of 16; cut to 12, only 8 of those 16
    // are left.
    return f.substr(0, std::min(cutTo, f.size()));
}

} // namespace

TEST(ZipDirectory, SizesPastFourGigabytesComeFromTheZip64ExtraField)
{
    // The value of a 32-bit size that says the real one is in the extra field.
    constexpr std::uint32_t kMarked = 0xFFFFFFFF;
    const std::uint64_t big = 5'000'000'000ULL, bigger = 7'000'000'000ULL;
    const std::string other = extraField(0xCAFE, {42}); // an unrelated field first
    struct Case {
        const char* what;
        std::uint32_t size, compSize;
        std::string extra;
        std::int64_t wantSize, wantCompSize;
    };
    // The extra field holds only the sizes that are marked, in order, so with the compressed size
    // alone marked its first value is that size. A field that honestly states 8 bytes gives the
    // first size and leaves the second at the marker. One that states 16 but is cut to 8 gives
    // neither, although the first value is all there.
    const Case cases[] = {
        {"both sizes, the field just long enough", kMarked, kMarked, extraField(1, {big, bigger}),
         static_cast<std::int64_t>(big), static_cast<std::int64_t>(bigger)},
        {"the size alone", kMarked, 10, extraField(1, {big}), static_cast<std::int64_t>(big), 10},
        {"the compressed size alone", 10, kMarked, extraField(1, {bigger}), 10, static_cast<std::int64_t>(bigger)},
        {"behind another field", kMarked, kMarked, other + extraField(1, {big, bigger}),
         static_cast<std::int64_t>(big), static_cast<std::int64_t>(bigger)},
        {"a field with room for the first size only", kMarked, kMarked, extraField(1, {big}),
         static_cast<std::int64_t>(big), static_cast<std::int64_t>(kMarked)},
        {"a field cut short by the header's end", kMarked, kMarked, extraField(1, {big, bigger}, 12),
         static_cast<std::int64_t>(kMarked), static_cast<std::int64_t>(kMarked)},
        {"sizes that fit leave the field unread", 10, 10, extraField(1, {big, bigger}), 10, 10},
    };
    for (const Case& c : cases) {
        const std::string zip = handMadeZip(c.size, c.compSize, c.extra); // the source only looks at it
        MemorySource src(zip);
        const auto l = readZipDirectory(src);
        // Fatal, because the checks below read the first entry.
        ASSERT_EQ(l.entries.size(), 1u) << c.what << ": " << l.problem;
        EXPECT_EQ(l.entries[0].name, "big.bin") << c.what;
        EXPECT_EQ(l.entries[0].size, c.wantSize) << c.what;
        EXPECT_EQ(l.entries[0].packedSize, c.wantCompSize) << c.what;
    }
}

TEST(ZipDirectory, ADirectoryStatedPastTheFileIsRefusedWithItsReason)
{
    const std::string whole = handMadeZip(10, 10, "");
    // The archive has no comment, so its end record is the last 22 bytes and starts at 100. The
    // directory's size stands 12 bytes into it and the directory's offset 16.
    const std::size_t eocd = whole.size() - 22;
    auto withLe32At = [&](std::size_t at, std::uint32_t value) {
        std::string b = whole;
        for (int k = 0; k < 4; ++k)
            b[at + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
        return b;
    };
    const std::uint32_t cdSize = le32(reinterpret_cast<const unsigned char*>(whole.data()) + eocd + 12);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The directory runs from 47 for 53 bytes, exactly up to the end record at 100. One byte more
    // reaches 101 and must be refused, as must a start at 101. The length 0x7FFFFFF0 plus 47 is
    // past the signed 32-bit range, so the sum has to be made in a wider type.
    const Case cases[] = {
        {"a directory longer than what is left of the file", withLe32At(eocd + 12, cdSize + 1)},
        {"a directory far longer than the file", withLe32At(eocd + 12, 0x7FFFFFF0)},
        {"a directory starting past its end record", withLe32At(eocd + 16, static_cast<std::uint32_t>(eocd + 1))},
        {"a directory starting past the file", withLe32At(eocd + 16, 0x7F000000)},
    };
    for (const Case& c : cases) {
        MemorySource src(c.bytes);
        const auto l = readZipDirectory(src);
        EXPECT_TRUE(l.entries.empty()) << c.what;
        EXPECT_EQ(l.problem, "the archive's directory lies outside the file") << c.what;
    }
    // The control: the unchanged bytes are accepted, so the refusals above come from the changed
    // field.
    MemorySource src(whole);
    EXPECT_EQ(readZipDirectory(src).entries.size(), 1u); // the unspoilt archive lists its entry
}

TEST_F(ZipReader, CountOnlyQueries)
{
    const auto seventeen = at("17.zip");
    ASSERT_TRUE(fx::makeZip("seventeen", seventeen));
    // A count left from an earlier pass gives way to the directory's own.
    query = files::ArchiveQuery::countOnly();
    query.count = 5;
    query.counted = files::ArchiveQuery::Counted::ByEntries;
    const auto l = fx::listArchive(seventeen, "zip", &query);
    EXPECT_TRUE(l.entries.empty());
    EXPECT_EQ(query.count, 17);
    EXPECT_EQ(query.counted, files::ArchiveQuery::Counted::ByDirectory);

    const auto empty = at("empty.zip");
    ASSERT_TRUE(fx::makeZip("empty", empty));
    query = files::ArchiveQuery::countOnly();
    EXPECT_TRUE(fx::listArchive(empty, "zip", &query).entries.empty());
    // The count is 0, yet it is marked as taken from the directory, which tells an empty archive
    // from a file where nothing was counted.
    EXPECT_EQ(query.count, 0);
    EXPECT_EQ(query.counted, files::ArchiveQuery::Counted::ByDirectory);
    query = files::ArchiveQuery::listAll();
    const auto e = fx::listArchive(empty, "zip", &query);
    EXPECT_EQ(e.count, 0);
    EXPECT_TRUE(e.entries.empty());
}

// Asking for one entry lists the archive whatever the entry is called: a
// name that begins with "X" is no count.
TEST_F(ZipReader, AnEntryQueryListsEveryEntryWhateverItsName)
{
    const auto seventeen = at("17.zip");
    ASSERT_TRUE(fx::makeZip("seventeen", seventeen));
    for (const char* name : {"Xray.txt", "notes.txt", "X"}) {
        // A new query for each name, since a listing can write to the one it is given.
        query = files::ArchiveQuery::oneEntry(name);
        EXPECT_EQ(fx::listArchive(seventeen, "zip", &query).entries.size(), 17u) << name;
        EXPECT_EQ(query.counted, files::ArchiveQuery::Counted::Not) << name;
        EXPECT_EQ(query.entry, name);
    }
}

TEST_F(ZipReader, NothingForOtherKindsEmptyOrForeignFiles)
{
    const auto zip = at("17.zip");
    ASSERT_TRUE(fx::makeZip("seventeen", zip));
    EXPECT_TRUE(fx::listArchive(zip, "ZIP").entries.empty()); // kinds are lower case
    fx::writeFile(dir.path / "zero.zip", "");
    const auto z = fx::listArchive(at("zero.zip"), "zip");
    EXPECT_TRUE(z.entries.empty());
    EXPECT_EQ(z.count, 0);
    fx::writeFile(dir.path / "text.zip", std::string(10000, 't'));
    EXPECT_TRUE(fx::listArchive(at("text.zip"), "zip").entries.empty());
    EXPECT_TRUE(fx::listArchive(at("missing.zip"), "zip").entries.empty());
    query = files::ArchiveQuery::countOnly();
    fx::listArchive(at("text.zip"), "zip", &query);
    // A count of 0 alone would look like an empty archive, so callers have to look at counted as
    // well.
    EXPECT_EQ(query.counted, files::ArchiveQuery::Counted::Not); // not a ZIP: nothing is counted
}

TEST_F(ZipReader, SystemZipArchives)
{
    // Python is already checked in SetUp; this test needs the zip tool on top of it.
    if (!fx::haveTool("zip"))
        GTEST_SKIP() << "the zip tool is not installed";
    const auto src = dir.path / "src";
    fx::writeFile(src / "one.txt", "one");
    fx::writeFile(src / "sub/two.txt", std::string(5000, 'b'));
    fx::writeFile(src / "sub/caf\xc3\xa9.txt", "utf8");
    const auto zip = at("sys.zip");
    // Changing into the folder first makes the stored names relative to it. The second zip call
    // reads the archive comment from its input, and that comment puts the end record some way
    // before the end of the file. The paths stand in single quotes, so they must not contain one.
    ASSERT_EQ(fx::run("cd '" + src.string() + "' && zip -q -r '" + zip + "' . && echo 'the comment' | zip -q -z '" + zip + "'"), 0);
    expectSameAsPython(zip);
    const auto l = fx::listArchive(zip, "zip");
    std::set<std::string> names;
    for (const auto& e : l.entries)
        names.insert(e.folder + e.name);
    // zip -r stores an entry for the folder "sub/" as well, but none for "." itself. The accented
    // name must come back as the same UTF-8 bytes.
    EXPECT_EQ(names, (std::set<std::string>{"one.txt", "sub/", "sub/two.txt", "sub/caf\xc3\xa9.txt"}));
}

TEST_F(ZipReader, TruncatedCopiesListOnlyWholeEntries)
{
    const auto zip = at("mixed.zip");
    ASSERT_TRUE(fx::makeZip("mixed", zip));
    const std::string bytes = fx::readFile(zip);
    MemorySource whole(bytes);
    const auto full = readZipDirectory(whole);
    ASSERT_EQ(full.entries.size(), 6u);
    // Tries every length from nothing to one byte short of the whole. The archive's own comment
    // has 15 bytes, so the last 15 cuts leave the fixed part of the end record intact. The test
    // does not say which cuts list something, only that what is listed is a true beginning of the
    // full listing.
    for (std::size_t len = 0; len < bytes.size(); ++len) {
        const std::string cut = bytes.substr(0, len);
        MemorySource src(cut);
        const auto l = readZipDirectory(src);
        // Fatal, because the loop below uses the same index in the full listing.
        ASSERT_LE(l.entries.size(), full.entries.size()) << len;
        for (std::size_t i = 0; i < l.entries.size(); ++i) {
            EXPECT_EQ(l.entries[i].folder + l.entries[i].name, full.entries[i].folder + full.entries[i].name)
                << "cut at " << len;
            EXPECT_EQ(l.entries[i].crc, full.entries[i].crc) << "cut at " << len;
        }
    }
}

TEST_F(ZipReader, DamagedDirectoryEndsAfterTheLastWholeEntry)
{
    const auto zip = at("17.zip");
    ASSERT_TRUE(fx::makeZip("seventeen", zip));
    std::string bytes = fx::readFile(zip);
    // The search runs from the end because the end record is the last one in the file.
    const auto eocd = bytes.rfind(std::string("PK\x05\x06", 4));
    ASSERT_NE(eocd, std::string::npos);
    const std::uint32_t cdOffset = le32(reinterpret_cast<const unsigned char*>(bytes.data()) + eocd + 16);
    // Spoil the signature of the fourth central header.
    std::size_t pos = cdOffset;
    for (int k = 0; k < 3; ++k) {
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.data()) + pos;
        // A central header is 46 fixed bytes followed by the name, the extra field and the
        // comment, whose lengths stand at 28, 30 and 32. With 7-byte names and nothing else each
        // step is 53, so three steps lead 159 bytes on, to the fourth header.
        pos += 46 + le16(h + 28) + le16(h + 30) + le16(h + 32);
    }
    bytes[pos] = 'X';
    MemorySource src(bytes);
    const auto l = readZipDirectory(src);
    // The three headers before the spoilt one are kept, and the problem is reported beside them.
    ASSERT_EQ(l.entries.size(), 3u);
    EXPECT_FALSE(l.problem.empty());
    std::set<std::string> seen;
    for (const auto& e : l.entries)
        EXPECT_TRUE(seen.insert(e.name).second) << "repeated " << e.name;

    // A count larger than the directory holds.
    std::string more = fx::readFile(zip);
    // Offset 8 is the low byte of the entry count for this disk; the total at offset 10 stays 17.
    // The message must still quote 200, while the 17 real entries are listed.
    more[eocd + 8] = static_cast<char>(200);
    MemorySource src2(more);
    const auto l2 = readZipDirectory(src2);
    EXPECT_EQ(l2.entries.size(), 17u);
    EXPECT_NE(l2.problem.find("17 of 200"), std::string::npos) << l2.problem;

    // A directory offset beyond the file.
    std::string far = fx::readFile(zip);
    // This is the top byte of the directory's offset, so the start moves to more than two thousand
    // million.
    far[eocd + 19] = static_cast<char>(0x7F);
    MemorySource src3(far);
    const auto l3 = readZipDirectory(src3);
    EXPECT_TRUE(l3.entries.empty());
    EXPECT_FALSE(l3.problem.empty());

    // Every single byte of the directory and end record spoiled in turn: no
    // crash, and never more entries than the directory could hold.
    const std::string good = fx::readFile(zip);
    for (std::size_t i = cdOffset; i < good.size(); ++i) {
        std::string b = good;
        // Flipping with a value other than zero changes the byte whatever it was, so no round
        // tests the sound file by chance.
        b[i] = static_cast<char>(b[i] ^ 0xA5);
        MemorySource s(b);
        const auto r = readZipDirectory(s);
        // A central header takes at least 46 bytes. The directory and end record here have 17 * 53
        // + 22 = 923 bytes, so at most 20 entries can be listed.
        EXPECT_LE(r.entries.size(), (good.size() - cdOffset) / 46) << i;
    }
}

TEST_F(ZipReader, AFileThatListsNothingSaysWhy)
{
    const auto zip = at("17.zip");
    ASSERT_TRUE(fx::makeZip("seventeen", zip));
    const std::string whole = fx::readFile(zip);
    const std::string cutShort = "the archive's end record is missing: the file is cut short";
    const std::string notZip = "no ZIP end record was found: the file is not a ZIP archive";
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    // The three cut copies still begin with the signature of a local header and are reported as
    // cut short. "PK" by itself is not enough for that. The last case is an end record with
    // nothing else, 4 + 18 = 22 bytes: a valid empty archive, so no problem is given.
    const Case cases[] = {
        {"zero.zip", "", ""}, // an empty file: nothing there, nothing wrong
        {"half.zip", whole.substr(0, whole.size() / 2), cutShort},
        {"tail.zip", whole.substr(0, whole.size() - 1), cutShort},
        {"head.zip", whole.substr(0, 10), cutShort},  // shorter than an end record
        {"pk.zip", "PK", notZip},
        {"text.zip", std::string(10000, 't'), notZip},
        {"empty.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'), ""},
    };
    for (const auto& c : cases) {
        fx::writeFile(at(c.name), c.bytes);
        const auto l = fx::listArchive(at(c.name), "zip");
        EXPECT_TRUE(l.entries.empty()) << c.name;
        EXPECT_EQ(l.problem, c.problem) << c.name;
    }
    // A file that cannot be opened says so too.
    EXPECT_EQ(fx::listArchive(at("missing.zip"), "zip").problem, "the file cannot be read");
}

// Each kind says by its problem why a listing is not whole, and bytes in
// memory list as the same bytes in a file do.
TEST_F(ZipReader, EachKindSaysWhatKindOfProblemStoppedIt)
{
    const auto zip = at("17.zip");
    ASSERT_TRUE(fx::makeZip("seventeen", zip));
    const std::string whole = fx::readFile(zip);
    std::string brokenDirectory = whole;
    // The inner search finds the first central header and the outer one starts 4 bytes later, so
    // this is the second. Spoiling its signature leaves one entry that can still be listed.
    const auto second = brokenDirectory.find("PK\x01\x02", brokenDirectory.find("PK\x01\x02") + 4);
    ASSERT_NE(second, std::string::npos);
    brokenDirectory[second + 3] = 'X';
    const std::string rar = fx::makeRar4({{"a.txt", "alpha"}, {"b.txt", std::string(400, 'b')}, {"c.txt", "c"}});
    const std::string cabOutOfRange = fx::makeCab({1}, {{"ok.txt", 1, 0}, {"bad.txt", 1, 7}, {"later.txt", 1, 0}});
    using P = ListProblem;
    struct Case {
        const char* name;
        ArchiveKind kind;
        std::optional<std::string> bytes; // none: no such file
        ListProblem problem;
        bool recognised;
        bool someListed;
    };
    // The kinds differ on a missing file: ZIP says Unreadable, RAR says Unlisted and CAB says
    // None. A CAB without a problem has therefore not necessarily been read; recognised() tells
    // that apart. An empty ZIP is likewise unrecognised and without a problem.
    const Case cases[] = {
        {"whole.zip", ArchiveKind::Zip, whole, P::None, true, true},
        {"empty.zip", ArchiveKind::Zip, "", P::None, false, false},
        {"missing.zip", ArchiveKind::Zip, std::nullopt, P::Unreadable, false, false},
        {"text.zip", ArchiveKind::Zip, std::string(3000, 't'), P::Unlisted, false, false},
        {"half.zip", ArchiveKind::Zip, whole.substr(0, whole.size() / 2), P::Unlisted, false, false},
        {"directory.zip", ArchiveKind::Zip, brokenDirectory, P::Damaged, true, true},
        {"whole.rar", ArchiveKind::Rar, rar, P::None, true, true},
        {"text.rar", ArchiveKind::Rar, std::string(3000, 't'), P::Unlisted, false, false},
        {"missing.rar", ArchiveKind::Rar, std::nullopt, P::Unlisted, false, false},
        // Cut in the last header: the entries before it, and why.
        {"cut.rar", ArchiveKind::Rar, rar.substr(0, rar.size() - 20), P::Damaged, true, true},
        {"range.cab", ArchiveKind::Cab, cabOutOfRange, P::Damaged, true, true},
        {"text.cab", ArchiveKind::Cab, std::string(3000, 't'), P::None, false, false},
        {"missing.cab", ArchiveKind::Cab, std::nullopt, P::None, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without bytes writes no file, so the listing meets a path that does not exist.
        if (c.bytes)
            fx::writeFile(at(c.name), *c.bytes);
        const ArchiveContents got = listArchive(at(c.name), c.kind);
        EXPECT_EQ(got.problem(), c.problem);
        // whole() and an empty reason both go with None, so a listing that is not whole has a
        // reason to show.
        EXPECT_EQ(got.whole(), c.problem == P::None);
        EXPECT_EQ(got.reason().empty(), c.problem == P::None) << got.reason();
        EXPECT_EQ(got.recognised(), c.recognised);
        EXPECT_EQ(!got.entries().empty(), c.someListed);
        if (!c.recognised) {
            EXPECT_EQ(got.count(), 0);
        }
        for (const ArchiveEntry& e : got.entries()) {
            EXPECT_EQ(e.kind, c.kind);
            EXPECT_EQ(e.total, got.count());
        }
        // A missing file has no bytes to list from memory, so the comparison below does not apply
        // to it.
        if (!c.bytes)
            continue;
        ListRequest inMemory(c.kind);
        inMemory.bytes = *c.bytes;
        // No file of this name is written, so what is listed can only come from the bytes in the
        // request.
        const ArchiveContents fromBytes = listArchive(at("never-opened"), inMemory);
        EXPECT_EQ(fromBytes.problem(), got.problem());
        EXPECT_EQ(fromBytes.reason(), got.reason());
        EXPECT_EQ(fromBytes.count(), got.count());
        // Fatal, as the loop reads both lists by one index.
        ASSERT_EQ(fromBytes.entries().size(), got.entries().size());
        for (std::size_t i = 0; i < got.entries().size(); ++i)
            EXPECT_EQ(fromBytes.entries()[i].folder + fromBytes.entries()[i].name,
                      got.entries()[i].folder + got.entries()[i].name);
    }
}
