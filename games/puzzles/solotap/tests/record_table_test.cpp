#include "games/puzzles/solotap/RecordTable.h"

#include "controls/common/ScrambleKeys.h"
#include "controls/common/SummedLine.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace solotap;
namespace fs = std::filesystem;

namespace {

const std::string kKey(ScrambleKeys::kDefaultSummedKey);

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
    EXPECT_EQ(RecordTable::makeEntry("Abcdefghij", 40), "Abcdefgh 40");
    EXPECT_EQ(RecordTable::makeEntry("", 39), "         39");
}

TEST(RecordTable, AResultTakesSlotFortyEightLessItAndReplacesWhateverWasThere)
{
    struct Case { int removed, slot; };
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
    EXPECT_EQ(bytes.size(), 10u * 32u); // nothing after the tenth line end
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), 30u);
        for (char c : line)
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')) << line;
    }
    EXPECT_EQ(unscrambleSummedLine(lines[0], kKey), "Genius1  47");

    RecordTable back;
    back.enter("Other", 45);
    ASSERT_TRUE(back.read(dir.path() / "SOLOTAP.SCO", kKey)); // any case of the name
    EXPECT_EQ(back.entries(), t.entries());
}

TEST(RecordTable, ADamagedLineLeavesTheTableAsItWas)
{
    TempFolder dir;
    const fs::path file = dir.path() / "Solotap.sco";
    RecordTable written;
    for (int n = 38; n <= 47; ++n)
        written.enter("New", n);
    ASSERT_TRUE(written.write(file, kKey));
    std::string bytes = *platform::readBytes(file);

    // A changed digit in line 5, a short line, too few lines, no file.
    std::string digit = bytes;
    digit[4 * 32 + 3] = digit[4 * 32 + 3] == '7' ? '8' : '7';
    const std::string shortLine = bytes.substr(0, 4 * 32) + "0102\r\n" + bytes.substr(5 * 32);
    const std::string nineLines = bytes.substr(0, 9 * 32);
    for (const std::string& damaged : {digit, shortLine, nineLines}) {
        ASSERT_TRUE(platform::writeAtomic(file, damaged));
        RecordTable t;
        t.enter("Mine", 41);
        const RecordTable::Entries before = t.entries();
        EXPECT_FALSE(t.read(file, kKey));
        EXPECT_EQ(t.entries(), before);
    }
    RecordTable t;
    EXPECT_FALSE(t.read(dir.path() / "missing.sco", kKey));
    EXPECT_FALSE(t.read(file, "zzzzzzz")); // another key reads as damage
    EXPECT_EQ(t.entries(), RecordTable::defaults());

    // The high scores view shows the lines without checking their sums.
    ASSERT_TRUE(platform::writeAtomic(file, digit));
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
    lf.pop_back(); // no end after the last line either
    RecordTable t;
    ASSERT_TRUE(t.parse(lf, kKey));
    EXPECT_EQ(t.entries(), src.entries());
}
