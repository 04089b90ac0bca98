/*
 * Checks RecordTable's rules from the outside: how an entry is laid out, which slot a result
 * takes, and how the table goes to a scrambled file and back. The file tests build a table, write
 * it or take its bytes from format(), change those bytes where needed, and compare what a second
 * table reads. The written table and the reading table are given different entries beforehand, so
 * a read that did nothing would show. Helpers supply a folder that removes itself and a splitter
 * for CRLF lines.
 */
#include "games/puzzles/solotap/RecordTable.h"

#include "controls/common/ScrambleKeys.h"
#include "controls/common/SummedLine.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace solotap;
namespace fs = std::filesystem;

namespace {

const std::string kKey(ScrambleKeys::kDefaultSummedKey);

// Process id and counter together give each object its own folder name, so test programs running
// side by side do not meet in one folder. The destructor removes the folder with whatever the test
// left in it.
class TempFolder {
public:
    TempFolder()
    {
        path_ = fs::temp_directory_path() / ("solotap_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Bytes after the last CRLF are dropped, not returned as a line; a caller that cares about a tail
// must compare the total size as well.
std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        out.push_back(bytes.substr(start, p - start));
    return out;
}

} // namespace

TEST(RecordTable, DefaultsAndEntryLayout)
{
    const RecordTable t;
    EXPECT_EQ(t.entry(1), "Genius1  47");
    EXPECT_EQ(t.entry(4), "Ruva     44");
    EXPECT_EQ(t.entry(6), "Genius3  42");
    EXPECT_EQ(t.entry(10), "Corwel   38");
    for (const std::string& e : t.entries())
        EXPECT_EQ(e.size(), 11u) << e;
    // The name is cut or padded to eight characters, then come a space and the two-digit result: 8
    // + 1 + 2 = 11. An empty name gives nine spaces before the number.
    EXPECT_EQ(RecordTable::makeEntry("Abcdefghij", 40), "Abcdefgh 40");
    EXPECT_EQ(RecordTable::makeEntry("", 39), "         39");
}

TEST(RecordTable, AResultTakesSlotFortyEightLessItAndReplacesWhateverWasThere)
{
    struct Case { int removed, slot; };
    // Slot is 48 less the result, so 38 to 47 fill slots 10 to 1. Both ends are special: 37 gives
    // 0, meaning no slot, and 48 shares slot 1 with 47 instead of giving 0.
    constexpr Case kCases[] = {{37, 0}, {38, 10}, {40, 8}, {46, 2}, {47, 1}, {48, 1}};
    for (const auto& c : kCases)
        EXPECT_EQ(RecordTable::slotFor(c.removed), c.slot) << c.removed;

    RecordTable t;
    EXPECT_FALSE(t.enter("Low", 37));
    EXPECT_EQ(t.entries(), RecordTable::defaults());
    EXPECT_TRUE(t.enter("Ana", 40));
    EXPECT_EQ(t.entry(8), "Ana      40");
    EXPECT_TRUE(t.enter("Bo", 40));
    EXPECT_EQ(t.entry(8), "Bo       40");
    EXPECT_EQ(t.entry(7), "Corwel   41"); // the table never shifts
    EXPECT_EQ(t.entry(9), "Corwel   39");
}

TEST(RecordTable, FileIsTenLinesOfThirtyHexDigitsAndReadsBack)
{
    TempFolder dir;
    RecordTable t;
    t.enter("Zed", 39);
    ASSERT_TRUE(t.write(dir.path() / "Solotap.sco", kKey));
    const std::string bytes = *platform::readBytes(dir.path() / "Solotap.sco");
    const auto lines = crlfLines(bytes);
    ASSERT_EQ(lines.size(), 10u);
    // Thirty digits and a two-byte line end make 32 bytes a line; the damage test below finds its
    // offsets from this.
    EXPECT_EQ(bytes.size(), 10u * 32u); // nothing after the tenth line end
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 30u);
        for (char c : line)
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << line;
    }
    EXPECT_EQ(unscrambleSummedLine(lines[0], kKey), "Genius1  47");

    RecordTable back;
    // Puts a differing entry in slot 3 (48 - 45), so the comparison below holds only if the read
    // replaced it.
    back.enter("Other", 45);
    ASSERT_TRUE(back.read(dir.path() / "SOLOTAP.SCO", kKey).whole()); // any case of the name
    EXPECT_EQ(back.entries(), t.entries());
}

TEST(RecordTable, GoodLinesAreTakenAndDamagedSlotsKeepWhatTheyHeld)
{
    TempFolder dir;
    const fs::path file = dir.path() / "Solotap.sco";
    RecordTable written;
    // Fills all ten slots with a name the defaults lack, so each slot shows whether it came from
    // the file.
    for (int n = 38; n <= 47; ++n)
        written.enter("New", n);
    const std::string bytes = written.format(kKey);
    auto changedDigit = [&](std::string b, int line) {
        char& c = b[static_cast<std::size_t>((line - 1) * 32 + 3)];
        c = c == '7' ? '8' : '7';
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string problem;
        std::vector<int> heldSlots; // slots that keep the table's own entry
    };
    const Case kCases[] = {
        {"a changed digit in line 5", changedDigit(bytes, 5), "line 5 of 10 is damaged", {5}},
        {"a short line 5", bytes.substr(0, 4 * 32) + "0102\r\n" + bytes.substr(5 * 32), "line 5 of 10 is damaged", {5}},
        {"lines 3 and 8", changedDigit(changedDigit(bytes, 3), 8), "lines 3 and 8 of 10 are damaged", {3, 8}},
        {"nine lines", bytes.substr(0, 9 * 32), "it ends after line 9 of 10", {10}},
        {"an eleventh line", bytes + "0A0B\r\n", "it holds more than 10 lines", {}},
        {"cut inside line 7", bytes.substr(0, 6 * 32 + 11), "line 7 of 10 is damaged; it ends after line 7 of 10",
         {7, 8, 9, 10}},
        {"whole, blank lines after", bytes + "\r\n  \r\n", "", {}},
    };
    for (const auto& c : kCases) {
        // Put there as another program would: the layer writes nothing over a file it found damaged.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        RecordTable t;
        t.enter("Mine", 41);
        const RecordTable::Entries before = t.entries();
        const RecordTable::ReadResult found = t.read(file, kKey);
        EXPECT_FALSE(found.missing) << c.what;
        EXPECT_EQ(found.problem, c.problem) << c.what;
        EXPECT_EQ(found.taken, 10 - static_cast<int>(c.heldSlots.size())) << c.what;
        for (int slot = 1; slot <= 10; ++slot) {
            const bool held = std::find(c.heldSlots.begin(), c.heldSlots.end(), slot) != c.heldSlots.end();
            EXPECT_EQ(t.entry(slot), held ? before[static_cast<std::size_t>(slot - 1)] : written.entry(slot))
                << c.what << ", slot " << slot;
        }
    }

    RecordTable t;
    ASSERT_TRUE(platform::writeAtomic(file, bytes));
    const RecordTable::ReadResult otherKey = t.read(file, "zzzzzzz"); // another key reads as damage
    EXPECT_EQ(otherKey.problem, "lines 1, 2, 3, 4, 5, 6, 7, 8, 9 and 10 of 10 are damaged");
    EXPECT_EQ(otherKey.taken, 0);
    EXPECT_EQ(t.entries(), RecordTable::defaults());

    // Nothing there to keep: no file, an empty file.
    EXPECT_TRUE(t.read(dir.path() / "missing.sco", kKey).missing);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "";
    EXPECT_TRUE(t.read(file, kKey).missing);
    EXPECT_EQ(t.read(file, kKey).problem, "");
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_EQ(t.read(file, kKey).problem, "a folder stands in its place");
    EXPECT_FALSE(t.read(file, kKey).missing);
    EXPECT_EQ(t.entries(), RecordTable::defaults());
    // The folder must go before a file can be made under the same name.
    fs::remove(file);

    // The high scores view shows the lines without checking their sums.
    std::ofstream(file, std::ios::binary) << changedDigit(bytes, 5);
    const auto shown = RecordTable::viewFile(file, kKey);
    ASSERT_TRUE(shown);
    EXPECT_EQ((*shown)[0], "New      47");
    EXPECT_NE((*shown)[4], "New      43");
    EXPECT_EQ((*shown)[4].size(), 11u);
    EXPECT_FALSE(RecordTable::viewFile(dir.path() / "missing.sco", kKey));
}

TEST(RecordTable, ReadsAnyLineEnd)
{
    RecordTable src;
    src.enter("Lf", 44);
    std::string lf;
    for (const std::string& e : src.entries())
        lf += scrambleSummedLine(e, kKey) + "\n";
    // Leaves ten lines but nine line ends, so the last line has to be accepted at the end of the
    // data.
    lf.pop_back(); // no end after the last line either
    RecordTable t;
    ASSERT_TRUE(t.parse(lf, kKey).whole());
    EXPECT_EQ(t.entries(), src.entries());
}
