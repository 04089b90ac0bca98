/*
 * Checks the word table's look-up, the level lists shipped as text files, and the packed
 * dictionary format from single lines up to a whole file. The packed tests build on one another:
 * coding of one word against the previous one, then the header, then write, verify and load
 * together. Each packed line depends on the word decoded before it, so order matters throughout
 * and a damaged line affects what follows. Files are made in temporary folders, and one key is
 * shared by encoding and decoding.
 */
#include "games/wordlists/PackedDictionary.h"
#include "games/wordlists/WordTable.h"

#include "controls/common/ScrambleKeys.h"
#include "controls/common/XorHexText.h"
#include "platform/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace fs = std::filesystem;
using wordlists::WordTable;

const std::string kKey{ScrambleKeys::kDefaultMarkerKey};

// Owns a folder for the length of one test. The process id separates test processes, and the
// counter separates folders within one process.
class TempFolder {
public:
    TempFolder()
    {
        path_ = fs::temp_directory_path() / ("wordlists-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder()
    {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path file(const std::string& name) const { return path_ / name; }
    fs::path write(const std::string& name, const std::string& bytes) const
    {
        // The unnamed stream is closed at the end of this statement, so a reader given the
        // returned path sees the complete content.
        std::ofstream(file(name), std::ios::binary) << bytes;
        return file(name);
    }

private:
    fs::path path_;
    static inline int counter_ = 0;
};

std::vector<std::string> levelList(int level)
{
    // A failed read is only recorded here, because the ASSERT macros need a function returning
    // void. Callers still get whatever words were read.
    const auto read = wordlists::readWordList(fs::path(WORDLISTS_DIR) / ("L" + std::to_string(level) + "Ascii.txt"), kKey);
    EXPECT_TRUE(read.ok()) << read.error;
    return read.words;
}

TEST(WordTable, LookUpAgreesWithBinarySearchOnSortedTables)
{
    // The fixed seed repeats the same tables and probes from run to run, so a failure can be
    // reproduced.
    std::mt19937 gen(7);
    for (int size : {0, 1, 2, 3, 10, 257}) {
        std::vector<std::string> words;
        // Four letters and at most five positions make repeats and near misses frequent, so probes
        // hit as well as miss.
        std::uniform_int_distribution<int> len(1, 5), letter(0, 3);
        while (static_cast<int>(words.size()) < size) {
            std::string w;
            for (int i = len(gen); i > 0; --i)
                w += static_cast<char>('A' + letter(gen));
            words.push_back(w);
        }
        std::sort(words.begin(), words.end());
        // Removing duplicates gives each word one slot. The table may therefore end up smaller
        // than the requested size.
        words.erase(std::unique(words.begin(), words.end()), words.end());
        const WordTable table(words);
        for (int i = 0; i < 400; ++i) {
            std::string probe;
            for (int k = len(gen); k > 0; --k)
                probe += static_cast<char>('A' + letter(gen));
            const int slot = table.LookUpWord(probe);
            EXPECT_EQ(slot > 0, std::binary_search(words.begin(), words.end(), probe)) << probe;
            // Slots count from 1 and a miss is exactly -1, so 0 is never a valid answer. The slot
            // must also hold the probe itself, not just any word.
            if (slot > 0)
                EXPECT_EQ(table.slot(slot), probe);
            else
                EXPECT_EQ(slot, -1);
        }
    }
}

TEST(WordTable, LookUpEdgeCases)
{
    const WordTable table({"CAT", "CATS", "DOG"});
    EXPECT_EQ(table.LookUpWord("CAT"), 1);
    EXPECT_EQ(table.LookUpWord("CATS"), 2);
    EXPECT_EQ(table.LookUpWord("cat"), -1);
    EXPECT_EQ(table.LookUpWord(""), -1);
    EXPECT_EQ(WordTable().LookUpWord("CAT"), -1);
    // Every word of the real level lists is found in its own slot.
    const WordTable level1(levelList(1));
    for (int k = 1; k <= level1.count(); ++k)
        ASSERT_EQ(level1.LookUpWord(level1.slot(k)), k) << level1.slot(k);
}

TEST(WordLists, LevelListsHoldTheirFormAndSizes)
{
    const auto bytes = platform::readBytes(fs::path(WORDLISTS_DIR) / "L2Ascii.txt");
    ASSERT_TRUE(bytes);
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ(bytes->substr(bytes->size() - 2), "\r\n");
    EXPECT_EQ(std::count(bytes->begin(), bytes->end(), '\n'), std::count(bytes->begin(), bytes->end(), '\r'));

    struct Size { int level; int low; int high; };
    constexpr Size kSizes[] = {{1, 2000, 3500}, {2, 15000, 25000}, {3, 150000, 199999}};
    // Empty at first, so level 1 passes the containment check at once. That check needs both lists
    // sorted, which the ascending test establishes before it.
    std::vector<std::string> below;
    for (const auto& s : kSizes) {
        const auto words = levelList(s.level);
        EXPECT_GE(static_cast<int>(words.size()), s.low) << s.level;
        EXPECT_LE(static_cast<int>(words.size()), s.high) << s.level;
        // The search looks for a neighbour pair whose left word is greater than or equal to the
        // right one, so it catches duplicates as well as words out of order. Finding none means
        // strictly ascending.
        EXPECT_TRUE(std::adjacent_find(words.begin(), words.end(), std::greater_equal<>()) == words.end())
            << "level " << s.level << " is not strictly ascending";
        for (const auto& w : words)
            ASSERT_TRUE(w.size() >= 2 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                << "level " << s.level << ": '" << w << "'";
        // Each level holds the one below it.
        EXPECT_TRUE(std::includes(words.begin(), words.end(), below.begin(), below.end())) << s.level;
        below = words;
    }
}

TEST(WordLists, ReaderKeepsPlainLinesAndTakesAnyLineEnd)
{
    TempFolder dir;
    // In the middle, the first CR ends emu and the following CR LF ends an empty line, which is
    // kept as an empty word. FOX counts although no line end follows it.
    const auto read = wordlists::readWordList(dir.write("a.txt", "CAT\r\nDOG\nemu\r\r\nFOX"), kKey);
    ASSERT_TRUE(read.ok());
    EXPECT_FALSE(read.packed);
    EXPECT_EQ(read.words, (std::vector<std::string>{"CAT", "DOG", "emu", "", "FOX"}));

    EXPECT_FALSE(wordlists::readWordList(dir.file("missing.txt"), kKey).ok());
    // The third argument is an upper limit that may be reached but not passed. The line end after
    // C does not count as a fourth line, whereas D makes the read fail.
    EXPECT_TRUE(wordlists::readWordList(dir.write("three.txt", "A\r\nB\r\nC\r\n"), kKey, 3).ok());
    EXPECT_FALSE(wordlists::readWordList(dir.write("four.txt", "A\r\nB\r\nC\r\nD\r\n"), kKey, 3).ok());
}

TEST(PackedDictionary, WorkedExampleBytes)
{
    const std::vector<std::string> words{"CAT", "CATS", "COT", "DOG"};
    // Passing the date in makes the output fully predictable, so it can be compared byte by byte.
    const std::string bytes = wordlists::packedBytes(words, kKey, "01-03-2005 14:05:00");
    // The header holds the base 129 and the first word, both encoded, then the plain date. After
    // it, byte 0x81 is 129: drop nothing from CAT and add S. The character ~ is 126: drop three
    // letters from CATS, leaving C, and add OT. The next ~ drops all of COT and adds DOG.
    const std::string expected = XorHexEncodeText("129", kKey) + "\t" + XorHexEncodeText("CAT", kKey) +
                                 "\t01-03-2005 14:05:00\r\n" + "\x81S\r\n" + "~OT\r\n" + "~DOG\r\n";
    EXPECT_EQ(bytes, expected);
    // The encoding writes two characters for each byte, so three digits become six.
    EXPECT_EQ(XorHexEncodeText("129", kKey).size(), 6u);
}

TEST(PackedDictionary, FrontCodingCases)
{
    // The code is 129 minus the number of letters dropped from the end of the previous word, and
    // the rest is what is added. CATS to COT shares only C, so three letters go: 129 - 3 = 126.
    struct Case { const char* previous; const char* word; int code; const char* rest; };
    constexpr Case kCases[] = {
        {"CAT", "CAT", 129, ""},        // the same word: the previous one stays whole
        {"CAT", "CATS", 129, "S"},      // an extension
        {"CATS", "COT", 126, "OT"},
        {"COT", "DOG", 126, "DOG"},     // nothing shared: 129 - length
        {"CATS", "CAT", 128, ""},       // a shorter word drops a letter
        {"", "A", 129, "A"},
    };
    for (const auto& c : kCases) {
        const std::string line = wordlists::FrontCodeWord(c.previous, c.word);
        // Stops the test before line[0] and substr(1) are used on an empty line.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(static_cast<unsigned char>(line[0]), c.code) << c.word;
        EXPECT_EQ(line.substr(1), c.rest) << c.word;
        EXPECT_EQ(wordlists::FrontDecodeWord(c.previous, line), std::optional<std::string>(c.word)) << c.word;
    }
    // Against the wrong previous word a line gives another word.
    EXPECT_EQ(wordlists::FrontDecodeWord("CUT", wordlists::FrontCodeWord("CATS", "COT")), "OT");
    // The line says drop three letters and add OT. DOGS keeps D and gives DOT, while CUT keeps
    // nothing and gives OT. Decoding cannot notice a wrong predecessor, so a reader must carry the
    // right word from line to line.
    EXPECT_EQ(wordlists::FrontDecodeWord("DOGS", wordlists::FrontCodeWord("CATS", "COT")), "DOT");
    // Lines that cannot decode.
    EXPECT_FALSE(wordlists::FrontDecodeWord("CAT", ""));
    // Kept letters are the previous length minus (129 - code): here 3 - 9 = -6. A result below
    // zero or above the previous length is refused.
    EXPECT_FALSE(wordlists::FrontDecodeWord("CAT", std::string(1, char(120)) + "X")); // keeps -6 letters
    EXPECT_FALSE(wordlists::FrontDecodeWord("CAT", std::string(1, char(130)) + "X")); // keeps 4 of 3
}

TEST(PackedDictionary, HeaderReading)
{
    const auto header = wordlists::ReadPackedHeader(XorHexEncodeText("129", kKey) + "\t" +
                                                        XorHexEncodeText("ABLE", kKey) + "\tdate",
                                                    kKey);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->packBase, 129);
    EXPECT_EQ(header->firstWord, "ABLE");
    EXPECT_FALSE(wordlists::ReadPackedHeader("no tab here", kKey));
    // Two fields are enough, since the date is missing here. A base that is not a number still
    // gives a header, with 0 as its base, whereas a line without a tab gives none.
    const auto noNumber = wordlists::ReadPackedHeader(XorHexEncodeText("xy", kKey) + "\t" + XorHexEncodeText("A", kKey), kKey);
    ASSERT_TRUE(noNumber);
    EXPECT_EQ(noNumber->packBase, 0);
    EXPECT_TRUE(wordlists::looksPacked(XorHexEncodeText("129", kKey) + "\tX", kKey));
    // A plain word has no tab. In the next case there is a tab, but the text before it does not
    // decode to digits, so a tab alone does not make a file packed.
    EXPECT_FALSE(wordlists::looksPacked("ABLE", kKey));
    EXPECT_FALSE(wordlists::looksPacked("AB\tLE", kKey));
}

TEST(PackedDictionary, HeaderBaseOutsideSixteenBitsIsADamagedFile)
{
    struct Case {
        const char* base;
        std::optional<int> packBase; // nullopt: refused
    };
    // Both ends of the range are accepted and one step beyond is refused. Fractions are possible:
    // 32766.5 gives 32766, but 32767.5 is already refused.
    const Case cases[] = {
        {"32767", 32767}, {"-32768", -32768}, {"32766.5", 32766}, {"0", 0},
        {"32768", std::nullopt}, {"-32769", std::nullopt}, {"32767.5", std::nullopt},
        {"99999999999999999999", std::nullopt}, {"1e300", std::nullopt},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const std::string header = XorHexEncodeText(c.base, kKey) + "\t" + XorHexEncodeText("CAT", kKey) + "\tdate";
        std::string why;
        const auto read = wordlists::ReadPackedHeader(header, kKey, &why);
        // Must stop on a disagreement, because the lines below take both optionals to be filled or
        // both to be empty.
        ASSERT_EQ(read.has_value(), c.packBase.has_value()) << c.base;
        if (read) {
            EXPECT_EQ(read->packBase, *c.packBase) << c.base;
            continue;
        }
        EXPECT_NE(why.find("out of range (-32768 to 32767)"), std::string::npos) << why;
        // The read-back says why; so does the loader, which takes a file for
        // packed only when the base is all digits (any other is a plain list).
        const fs::path file = dir.file("L1Ascii.txt");
        ASSERT_TRUE(platform::writeAtomic(file, header + "\r\n\x81S\r\n"));
        const auto loaded = wordlists::readWordList(file, kKey);
        // Of the refused bases, 32768 and the long row of nines are all digits and reach the
        // packed reader, which fails. The negative, fractional and exponent forms are loaded as
        // plain lines instead.
        if (std::string_view(c.base).find_first_not_of("0123456789") == std::string_view::npos) {
            EXPECT_FALSE(loaded.ok()) << c.base;
            EXPECT_TRUE(loaded.words.empty()) << c.base;
            EXPECT_EQ(loaded.error, "packed dictionary " + why) << c.base;
        } else {
            EXPECT_TRUE(loaded.ok() && !loaded.packed) << c.base;
        }
        // The verifier is told to expect a packed file and reads the header directly, so every
        // refused base is an error here, including those the loader takes for plain text.
        const auto verified = wordlists::VerifyPackedDictionary(file, {"CAT", "CATS"}, kKey);
        EXPECT_EQ(verified.kind, wordlists::VerifyResult::Kind::Error) << c.base;
        EXPECT_EQ(verified.error, why) << c.base;
    }
}

TEST(PackedDictionary, LevelThreeRoundTripsThroughWriteVerifyAndTheLoader)
{
    TempFolder dir;
    const auto words = levelList(3);
    // Guards against a short or unread level list, with which the round trip would prove little.
    ASSERT_GT(words.size(), 100000u);
    const fs::path file = dir.file("L3Ascii.txt");
    ASSERT_TRUE(wordlists::WritePackedDictionary(file, words, kKey));
    std::size_t handed = 0;
    // The callback runs once for each accepted word, so its count must equal the table size when
    // everything matches.
    const auto verified = wordlists::VerifyPackedDictionary(file, words, kKey, [&](const std::string&) { ++handed; });
    EXPECT_EQ(verified.kind, wordlists::VerifyResult::Kind::Matched);
    EXPECT_EQ(handed, words.size());
    // A packed level file is read back as its words, not as plain lines.
    const auto loaded = wordlists::readWordList(file, kKey);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_TRUE(loaded.packed);
    EXPECT_EQ(loaded.words, words);
    EXPECT_LT(fs::file_size(file), fs::file_size(fs::path(WORDLISTS_DIR) / "L3Ascii.txt"));
}

TEST(PackedDictionary, VerifyReportsMismatchesAndCutFiles)
{
    TempFolder dir;
    const std::vector<std::string> words{"CAT", "CATS", "COT", "DOG"};
    const std::string bytes = wordlists::packedBytes(words, kKey, "01-03-2005 14:05:00");
    using Kind = wordlists::VerifyResult::Kind;

    // A file cut after its third line: the missing fourth word is a mismatch.
    const std::string cut = bytes.substr(0, bytes.rfind("~DOG"));
    auto r = wordlists::VerifyPackedDictionary(dir.write("cut.txt", cut), words, kKey);
    EXPECT_EQ(r.kind, Kind::Mismatch);
    EXPECT_EQ(r.line, 4);
    EXPECT_EQ(r.expected, "DOG");
    EXPECT_EQ(r.acceptedBefore, "COT");

    // A table with another second word: mismatch at line 2 after CAT.
    std::vector<std::string> handed;
    r = wordlists::VerifyPackedDictionary(dir.write("full.txt", bytes), {"CAT", "CAB", "COT", "DOG"}, kKey,
                                          [&](const std::string& w) { handed.push_back(w); });
    EXPECT_EQ(r.kind, Kind::Mismatch);
    EXPECT_EQ(r.line, 2);
    EXPECT_EQ(r.expected, "CAB");
    EXPECT_EQ(r.acceptedBefore, "CAT");
    EXPECT_EQ(handed, std::vector<std::string>{"CAT"});

    // The header's word differs: line 1, the header's own word accepted.
    r = wordlists::VerifyPackedDictionary(dir.file("full.txt"), {"BAT", "CATS", "COT", "DOG"}, kKey);
    EXPECT_EQ(r.kind, Kind::Mismatch);
    EXPECT_EQ(r.line, 1);
    EXPECT_EQ(r.acceptedBefore, "CAT");

    // More lines than the table holds.
    r = wordlists::VerifyPackedDictionary(dir.file("full.txt"), {"CAT", "CATS", "COT"}, kKey);
    EXPECT_EQ(r.kind, Kind::Mismatch);
    EXPECT_EQ(r.line, 4);

    // Undecodable lines and missing files are errors, not matches.
    EXPECT_EQ(wordlists::VerifyPackedDictionary(dir.write("bad.txt", bytes + "\r\n"), words, kKey).kind, Kind::Error);
    EXPECT_EQ(wordlists::VerifyPackedDictionary(dir.file("none.txt"), words, kKey).kind, Kind::Error);
    EXPECT_FALSE(wordlists::readWordList(dir.file("bad.txt"), kKey).ok());
}

TEST(PackedDictionary, WriteIsAtomic)
{
    TempFolder dir;
    const fs::path file = dir.write("L1Ascii.txt", "OLD\r\n");
    // The failure setting is not tied to one file, so it is switched off right after the write,
    // before other tests write anything.
    platform::failAtomicWritesAfter(10);
    EXPECT_FALSE(wordlists::WritePackedDictionary(file, {"CAT", "CATS", "COT", "DOG"}, kKey));
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(platform::readBytes(file), std::optional<std::string>("OLD\r\n"));
    // An empty name yields the folder itself. One remaining entry shows that the failed write left
    // no temporary file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("")), fs::directory_iterator()), 1);
}

} // namespace
