/*
 * Tests a top-ten table and the file that stores it as ten scrambled entry lines followed by four
 * plain settings lines. An entry is 12 characters, three for the turns, a space and eight for the
 * name, and it becomes 32 hex digits on disk. Entries are all or nothing: one bad line makes the
 * file damaged and leaves the table alone, while a bad settings value is merely passed over. After
 * a damaged load the file must be set aside before a write to the same path succeeds, and the
 * entries still whole are handed back to be merged with the defaults.
 */
#include "games/patience/table/SummedScoreFile.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace patience;
namespace fs = std::filesystem;

namespace {

// Fewer turns rank higher, so the row ascends. The two equal values at the end let tests see that
// an insert drops one 105 and leaves the other in tenth place.
constexpr std::array<int, 10> kSeasonsTurns{80, 91, 92, 93, 94, 95, 96, 102, 105, 105};

// Gives a test its own folder and deletes it with everything inside when the test ends, also when
// an ASSERT returns early.
class TempFolder {
public:
    TempFolder()
    {
        // The process id keeps test programs running at the same time apart, and the counter does
        // so for folders made within one process.
        path_ = fs::temp_directory_path() / ("summed_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Text after the last CR LF is dropped, so a final line without its line end would not be counted.
std::vector<std::string> lines(const std::string& bytes)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
        out.push_back(bytes.substr(start, p - start));
    return out;
}

} // namespace

TEST(SummedLine, EightCharacterNameSurvivesTheRoundTrip)
{
    const std::string entry = TopTenTable::makeEntry(57, "Abcdefgh");
    ASSERT_EQ(entry, " 57 Abcdefgh");
    EXPECT_EQ(unscrambleSummedLine(scrambleSummedLine(entry, "abc1234"), "abc1234"), entry);
}

TEST(TopTenTable, DefaultRowsAreZeroPaddedNamesOfEight)
{
    const TopTenTable table(kSeasonsTurns);
    EXPECT_EQ(table.entry(0), "080 Genius1 ");
    EXPECT_EQ(table.entry(6), "096 Corwel  ");
    EXPECT_EQ(table.entry(9), "105 Corwel  ");
}

TEST(TopTenTable, AdmitsOnlyFewerTurnsThanTheTenth)
{
    TopTenTable table(kSeasonsTurns);
    EXPECT_FALSE(table.admits(105));
    // The tenth row stands at 105: equalling it is not enough, 104 is. After the insert the last
    // row is still a 105, so the limit has not changed.
    EXPECT_TRUE(table.admits(104));
    table.insert(104, "Mo");
    EXPECT_EQ(table.entry(7), "102 Corwel  ");
    EXPECT_EQ(table.entry(8), "104 Mo      ");
    EXPECT_EQ(table.entry(9), "105 Corwel  ");
    EXPECT_FALSE(table.admits(105));
}

TEST(TopTenTable, MergeIsNumericNotTextual)
{
    TopTenTable table(kSeasonsTurns);
    // Compared as text, " 99" would come before "080", because a space sorts below a digit. By
    // number it belongs between 96 and 102.
    table.insert(99, "Ann");
    EXPECT_EQ(table.entry(0), "080 Genius1 ");
    EXPECT_EQ(table.entry(6), "096 Corwel  ");
    EXPECT_EQ(table.entry(7), " 99 Ann     ");
    EXPECT_EQ(table.entry(9), "105 Corwel  "); // the second 105 dropped
}

TEST(TopTenTable, EqualTurnsOrderByTextWithoutCase)
{
    // New entries are space-padded and so come before a zero-padded default
    // of the same turns; among themselves the case of the names does not count.
    TopTenTable table(kSeasonsTurns);
    table.insert(92, "Bob");
    // In plain byte order "B" comes before "a", so alice standing ahead of Bob shows that case is
    // ignored.
    table.insert(92, "alice");
    EXPECT_EQ(table.entry(2), " 92 alice   ");
    EXPECT_EQ(table.entry(3), " 92 Bob     ");
    EXPECT_EQ(table.entry(4), "092 Tamrin  ");
}

TEST(TopTenTable, NamesKeepTheirSpacesAndEightCharactersStayWhole)
{
    TopTenTable table(kSeasonsTurns);
    // The two leading spaces belong to the name and follow the separating space; three more fill
    // the name up to eight.
    table.insert(50, "  abc");
    EXPECT_EQ(table.entry(0), " 50   abc   ");
    table.insert(40, "ABCDEFGH");
    EXPECT_EQ(table.entry(0), " 40 ABCDEFGH");
}

TEST(SummedScoreFile, FormatsSettingsLines)
{
    const SummedScoreFile file("Vodid.Sco");
    const TopTenTable table(kSeasonsTurns);
    TableSettings s;
    s.cardSizeFactor = 0.72;
    s.speed = 5;
    s.background = 3;
    s.backDesign = 7;
    s.autoMove = false;
    const std::vector<std::string> l = lines(file.format(table, s));
    ASSERT_EQ(l.size(), 14u);
    EXPECT_EQ(l[10], "00.720");
    EXPECT_EQ(l[11], " 5 ");
    // A number is printed with a space on each side. The second one starts at column 14, so its
    // own leading space makes 13 spaces between the digits.
    EXPECT_EQ(l[12], " 3" + std::string(13, ' ') + "7 "); // two print zones of 14
    EXPECT_EQ(l[13], "N");
}

TEST(SummedScoreFile, RoundTripKeepsEntriesAndSettings)
{
    TempFolder dir;
    const SummedScoreFile file(dir.path() / "Vodid.Sco");
    TopTenTable table(kSeasonsTurns);
    table.insert(61, "Zoë Smit");
    // In order: size factor, speed, background, back design, automatic moves. 75, 17 and 8 are the
    // highest values accepted, since 76, 18 and 9 are refused in a later test. 1.15 fits the three
    // decimals the file keeps.
    TableSettings s{1.15, 75, 17, 8, false};
    ASSERT_TRUE(file.write(table, s));

    TopTenTable back(kSeasonsTurns);
    // Wipes the defaults first, so that matching entries afterwards can only have come from the
    // file.
    back.setEntries({});
    TableSettings got;
    ASSERT_TRUE(file.read(back, got));
    EXPECT_EQ(back.entries(), table.entries());
    EXPECT_DOUBLE_EQ(got.cardSizeFactor, 1.15);
    EXPECT_EQ(got.speed, 75);
    EXPECT_EQ(got.background, 17);
    EXPECT_EQ(got.backDesign, 8);
    EXPECT_FALSE(got.autoMove);
}

TEST(SummedScoreFile, FindsTheFileWhateverItsCase)
{
    TempFolder dir;
    const TopTenTable table(kSeasonsTurns);
    ASSERT_TRUE(SummedScoreFile(dir.path() / "vodid.sco").write(table, {}));
    TopTenTable back(kSeasonsTurns);
    TableSettings s;
    EXPECT_TRUE(SummedScoreFile(dir.path() / "Vodid.Sco").read(back, s));
    // Still a single file: looking it up under another spelling did not create a second one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SummedScoreFile, DamagedEntryLeavesTheTableUntouched)
{
    const SummedScoreFile file("x");
    TopTenTable written(kSeasonsTurns);
    written.insert(10, "Best");
    std::string bytes = file.format(written, {});
    // Each entry line takes 34 bytes, 32 digits and CR LF, so this is byte 107, the sixth digit of
    // the fourth line. Choosing between A and B makes sure the digit really changes.
    bytes[3 * 34 + 5] = bytes[3 * 34 + 5] == 'A' ? 'B' : 'A'; // line 4, an early digit

    TopTenTable held(kSeasonsTurns);
    held.insert(20, "Held");
    const TopTenTable::Entries before = held.entries();
    TableSettings s;
    s.speed = 9;
    // Three good lines come before the bad one. They must not reach the table, and the settings
    // must stay as they were too.
    EXPECT_FALSE(file.parse(bytes, held, s));
    EXPECT_EQ(held.entries(), before) << "entries 1..3 must not be mixed in";
    EXPECT_EQ(s.speed, 9);
}

TEST(SummedScoreFile, FailsOnMissingOrShortFile)
{
    TempFolder dir;
    TopTenTable t(kSeasonsTurns);
    TableSettings s;
    EXPECT_FALSE(SummedScoreFile(dir.path() / "none.sco").read(t, s));
    const SummedScoreFile file("x");
    std::string bytes = file.format(t, s);
    // Nine whole lines are left where ten are needed.
    EXPECT_FALSE(file.parse(bytes.substr(0, 9 * 34), t, s));
}

TEST(SummedScoreFile, BadSettingsLinesKeepTheirValuesButNotTheEntries)
{
    const SummedScoreFile file("x");
    TopTenTable written(kSeasonsTurns);
    written.insert(12, "Keeper");
    // The first 340 bytes are the ten entry lines; each case puts its own settings after them.
    const std::string entries = file.format(written, {}).substr(0, 10 * 34);
    struct Case { std::string tail; double factor; int speed; int background; int design; bool autoMove; };
    // Each value is judged alone: in the second case 99 is refused as background while the 1
    // beside it is taken. A line with a single number changes neither of its two settings. Only a
    // capital Y turns automatic moves on, and a missing line keeps the old value. The huge numbers
    // do not fit an int and must be refused, not wrapped into range.
    const Case kCases[] = {
        {"", 0.9, 9, 4, 3, true},                                   // entries only: settings kept
        {"abc\r\n 0 \r\n 99  1 \r\ny\r\n", 0.9, 9, 4, 1, false},   // out of range but design 1; "y" is off
        {"05.000\r\n 76 \r\n 18            9 \r\nY\r\n", 0.9, 9, 4, 3, true},
        {"01.500\r\n 12 \r\n 6  2 \r\nN\r\n", 1.5, 12, 6, 2, false},
        {"00.000\r\nx\r\n 1\r\n", 0.9, 9, 4, 3, true},
        {"1E+300\r\n 99999999999 \r\n 99999999999   -99999999999 \r\nN\r\n", 0.9, 9, 4, 3, false},
        {"-1E+300\r\n 9999999 \r\n 9999999  -9999999 \r\nN\r\n", 0.9, 9, 4, 3, false},
    };
    for (const Case& c : kCases) {
        TopTenTable t(kSeasonsTurns);
        TableSettings s{0.9, 9, 4, 3, true};
        // The result depends on the entries alone, so bad settings still count as a successful
        // read.
        EXPECT_TRUE(file.parse(entries + c.tail, t, s)) << c.tail;
        EXPECT_EQ(t.entry(0), " 12 Keeper  ") << c.tail;
        EXPECT_DOUBLE_EQ(s.cardSizeFactor, c.factor) << c.tail;
        EXPECT_EQ(s.speed, c.speed) << c.tail;
        EXPECT_EQ(s.background, c.background) << c.tail;
        EXPECT_EQ(s.backDesign, c.design) << c.tail;
        EXPECT_EQ(s.autoMove, c.autoMove) << c.tail;
    }
}

TEST(SummedScoreFile, ReadsAnyLineEnd)
{
    const SummedScoreFile file("x");
    TopTenTable written(kSeasonsTurns);
    std::string bytes = file.format(written, {1.0, 3, 2, 5, true});
    // Without CR a line is 33 bytes long, so the parser has to find line ends and cannot step by
    // 34.
    std::string lf;
    for (char c : bytes)
        if (c != '\r')
            lf += c;
    TopTenTable t(kSeasonsTurns);
    TableSettings s;
    ASSERT_TRUE(file.parse(lf, t, s));
    EXPECT_EQ(s.speed, 3);
    EXPECT_EQ(s.backDesign, 5);
}

TEST(SummedScoreFile, AnotherKeyReadsAsDamage)
{
    const TopTenTable table(kSeasonsTurns);
    const std::string bytes = SummedScoreFile("x", "abcdefg").format(table, {});
    TopTenTable t(kSeasonsTurns);
    TableSettings s;
    EXPECT_FALSE(SummedScoreFile("x").parse(bytes, t, s));
    // The same bytes read well with the key they were written with, so the failure above comes
    // from the key and not from the bytes.
    EXPECT_TRUE(SummedScoreFile("x", "abcdefg").parse(bytes, t, s));
}

TEST(TopTenTable, EntriesEqualWithoutCaseKeepTheirOrderThroughAWriteAndARead)
{
    // Windows-1252 letters too: 0x9A and 0x8A are one letter in two cases.
    struct Case { std::string first, second; };
    // The literals are split after \x9a and \x8a because a hex escape takes in every hex digit
    // that follows, and the "a" of "ara" is one. "\xe9lan" needs no split, since "l" is not.
    const Case kCases[] = {{"bob", "Bob"}, {"BOB", "bob"}, {"\x9a" "ara", "\x8a" "ara"}, {"\x8a" "ara", "\x9a" "ara"},
                           {"\xe9lan", "\xc9lan"}};
    for (const Case& c : kCases) {
        TopTenTable table(kSeasonsTurns);
        table.insert(50, c.first);
        // Entries that compare equal stay in the order they came, so the second goes below the
        // first.
        table.insert(50, c.second);
        ASSERT_EQ(table.entry(0), TopTenTable::makeEntry(50, c.first)) << c.first;
        ASSERT_EQ(table.entry(1), TopTenTable::makeEntry(50, c.second)) << c.second;
        const SummedScoreFile file("x");
        TopTenTable back(kSeasonsTurns);
        TableSettings s;
        ASSERT_TRUE(file.parse(file.format(table, {}), back, s));
        // The new entry makes the table place its rows again after the read. The equal pair must
        // slide from 0 and 1 to 1 and 2 without changing places.
        back.insert(40, "Other");
        EXPECT_EQ(back.entry(1), TopTenTable::makeEntry(50, c.first)) << c.first;
        EXPECT_EQ(back.entry(2), TopTenTable::makeEntry(50, c.second)) << c.second;
    }
}

TEST(SummedScoreFile, AFileCutInHalfKeepsItsWholeLines)
{
    TempFolder dir;
    const SummedScoreFile file(dir.path() / "Vodid.Sco");
    TopTenTable written(kSeasonsTurns);
    written.insert(10, "First");
    written.insert(11, "Second");
    written.insert(99, "Late");
    const std::string bytes = file.format(written, {});
    // The ten entry lines alone make 340 bytes, so half the file holds at least five whole lines.
    // The cut leaves out 99 Late, which ranks tenth.
    const std::string half = bytes.substr(0, bytes.size() / 2);
    ASSERT_TRUE(platform::writeAtomic(dir.path() / "Vodid.Sco", half));

    TopTenTable t(kSeasonsTurns);
    TableSettings s;
    const SummedScoreRead read = file.load(t, s);
    EXPECT_EQ(read.state, SummedScoreRead::Damaged);
    const std::size_t whole = half.size() / 34; // each line: 32 hex digits and CR LF
    ASSERT_EQ(read.kept.size(), whole);
    for (std::size_t i = 0; i < whole; ++i)
        EXPECT_EQ(read.kept[i], written.entry(static_cast<int>(i)));
    EXPECT_EQ(read.reason, "only " + std::to_string(whole) + " of its 10 scores are whole");
    // The load has marked the file as damaged, and a refused write does not lift the mark: the
    // second try fails in the same way.
    EXPECT_FALSE(file.write(t, s)) << "nothing is written over it before it is set aside";
    EXPECT_EQ(file.write(t, s).error, platform::WriteError::DamagedNotSetAside);

    // Kept entries that are themselves defaults count once. With 10 and 11 in front, the eight
    // best defaults follow and end at 102; doubled rows would have pushed that one out.
    t.putDefaultsKeeping(read.kept);
    EXPECT_EQ(t.entry(0), " 10 First   ");
    EXPECT_EQ(t.entry(1), " 11 Second  ");
    EXPECT_EQ(t.entry(2), "080 Genius1 ");
    EXPECT_EQ(t.entry(9), "102 Corwel  ") << "the kept ones push the worst defaults out";
}

TEST(SummedScoreFile, LoadSaysWhatStandsThere)
{
    TempFolder dir;
    const SummedScoreFile file(dir.path() / "Rivide.Sco");
    TopTenTable t(kSeasonsTurns);
    TableSettings s;
    EXPECT_EQ(file.load(t, s).state, SummedScoreRead::Missing);
    ASSERT_TRUE(platform::writeAtomic(dir.path() / "Rivide.Sco", ""));
    EXPECT_EQ(file.load(t, s).reason, "it is empty");
    // Written as another program would: the layer refuses to write over what it found damaged.
    std::ofstream(dir.path() / "Rivide.Sco", std::ios::binary) << std::string(300, '\x07');
    SummedScoreRead garbage = file.load(t, s);
    EXPECT_EQ(garbage.state, SummedScoreRead::Damaged);
    EXPECT_EQ(garbage.reason, "it holds no whole score");
    fs::remove(dir.path() / "Rivide.Sco");
    fs::create_directory(dir.path() / "Rivide.Sco");
    EXPECT_EQ(file.load(t, s).reason, "a folder stands in its place");
    fs::remove(dir.path() / "Rivide.Sco");
    EXPECT_EQ(file.load(t, s).state, SummedScoreRead::Missing);
    // Writing works again although damage was found at this path earlier, because the damaged file
    // is gone.
    ASSERT_TRUE(file.write(t, s));
    EXPECT_EQ(file.load(t, s).state, SummedScoreRead::Whole);
}

TEST(SummedScoreFile, TurnsOutsideWhatThreeCharactersHoldMakeTheFileDamaged)
{
    // Line 4 holds an entry with a good sum and these turn characters.
    struct Case {
        const char* turns;
        int want; // -1: the file is damaged
        const char* reason;
    };
    // The three characters are read as a number that may have an exponent, so 1e2 is 100 and 9e9
    // is 9000000000, more than a 32-bit int holds. The range has to be checked before the value is
    // narrowed.
    const Case cases[] = {
        {"999", 999, ""},
        {"000", 0, ""},
        {" 12", 12, ""},
        {"1e2", 100, ""},
        {"abc", 0, ""}, // no number reads as 0 turns, as before
        {"9e9", -1, "line 4: 9000000000 is out of range (0 to 999)"},
        {"1e3", -1, "line 4: 1000 is out of range (0 to 999)"},
        {"-5 ", -1, "line 4: -5 is out of range (0 to 999)"},
        {"-99", -1, "line 4: -99 is out of range (0 to 999)"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        const SummedScoreFile file(dir.path() / "Vodid.Sco");
        const TopTenTable defaults(kSeasonsTurns);
        std::string bytes = file.format(defaults, {});
        const std::string entry = std::string(c.turns) + " Forged  ";
        // Scrambling with the file's own key gives the line a good sum, so only the check on the
        // turns can refuse it.
        const std::string line = scrambleSummedLine(entry, file.key());
        // Replaces just the 32 digits of the fourth line; its CR LF stays.
        bytes.replace(3 * 34, 32, line);
        ASSERT_TRUE(platform::writeAtomic(file.path(), bytes));
        TopTenTable t(kSeasonsTurns);
        TableSettings s;
        const SummedScoreRead read = file.load(t, s);
        if (c.want >= 0) {
            ASSERT_EQ(read.state, SummedScoreRead::Whole) << c.turns;
            // 999 stays in fourth place between smaller numbers, so loading keeps the order of the
            // file and does not sort.
            EXPECT_EQ(t.entry(3), entry) << c.turns;
            EXPECT_EQ(TopTenTable::turnsOf(t.entry(3)), c.want) << c.turns;
            continue;
        }
        EXPECT_EQ(read.state, SummedScoreRead::Damaged) << c.turns;
        EXPECT_EQ(read.reason, c.reason) << c.turns;
        EXPECT_EQ(t.entries(), defaults.entries()) << c.turns;
        // The other nine are kept for the new table, the forged one is not.
        ASSERT_EQ(read.kept.size(), 9u) << c.turns;
        EXPECT_EQ(std::count(read.kept.begin(), read.kept.end(), entry), 0) << c.turns;
    }
}

// What the keeper reads from disk is what its parse makes of the bytes, for
// every kind of damage; such a file is never written over until it is set
// aside, and is written again once it is.
TEST(SummedScoreFile, DamagedFilesReadFromDiskAsTheirBytesParseAndWaitToBeSetAside)
{
    TempFolder dir;
    const SummedScoreFile file(dir.path() / "Vodid.Sco");
    TopTenTable written(kSeasonsTurns);
    written.insert(10, "First");
    written.insert(11, "Second");
    const std::string bytes = file.format(written, {1.25, 7, 3, 4, false});
    std::string changedDigit = bytes;
    changedDigit[3 * 34 + 5] = changedDigit[3 * 34 + 5] == 'A' ? 'B' : 'A';
    std::string lateTurns = bytes;
    // The file object was made without a key, so the default key is the one that gives this line a
    // good sum.
    lateTurns.replace(4 * 34, 32, scrambleSummedLine("9e9 Late    ", kDefaultSummedScoreKey));
    // The random bytes pass a length of 9 because they contain a zero byte, at which a plain
    // literal would end.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in half", bytes.substr(0, bytes.size() / 2)},
        {"a changed digit in line 4", changedDigit},
        {"turns out of range in line 5", lateTurns},
        {"another key", SummedScoreFile("x", "abcdefg").format(written, {})},
        {"only the settings lines", bytes.substr(10 * 34)},
        {"random bytes", std::string("\x9c\xf1\x03zq\x00\x7f\r\n", 9) + std::string(300, '\xee')},
    };
    for (const auto& c : cases) {
        // This write succeeds in each round only because the round before set its damaged file
        // aside and left a whole one in its place.
        ASSERT_TRUE(platform::writeAtomic(file.path(), c.bytes)) << c.what;
        TopTenTable fromBytes(kSeasonsTurns), fromDisk(kSeasonsTurns);
        TableSettings bytesSettings, diskSettings;
        // Separate tables and settings take the two results, so neither read can cover up a
        // difference in the other.
        const SummedScoreRead parsed = file.loadBytes(c.bytes, fromBytes, bytesSettings);
        const SummedScoreRead read = file.load(fromDisk, diskSettings);
        ASSERT_EQ(parsed.state, SummedScoreRead::Damaged) << c.what;
        EXPECT_EQ(read.state, SummedScoreRead::Damaged) << c.what;
        EXPECT_EQ(read.reason, parsed.reason) << c.what;
        EXPECT_EQ(read.kept, parsed.kept) << c.what;
        EXPECT_EQ(fromDisk.entries(), fromBytes.entries()) << c.what;
        EXPECT_EQ(diskSettings.speed, bytesSettings.speed) << c.what;
        EXPECT_EQ(diskSettings.backDesign, bytesSettings.backDesign) << c.what;

        EXPECT_EQ(file.write(fromDisk, diskSettings).error, platform::WriteError::DamagedNotSetAside) << c.what;
        // The refused write must leave the damaged bytes exactly as they were, since they are what
        // gets set aside next.
        EXPECT_EQ(platform::readBytes(file.path()), c.bytes) << c.what;
        const std::optional<fs::path> aside = platform::keepDamagedFile(file.path());
        // Setting aside gives no path when it fails, so this has to stop the test before the path
        // is used.
        ASSERT_TRUE(aside) << c.what;
        EXPECT_EQ(platform::readBytes(*aside), c.bytes) << c.what;
        EXPECT_FALSE(platform::isMarkedDamaged(file.path())) << c.what;
        // The same call that was refused above now succeeds, since setting the file aside has
        // cleared its mark.
        EXPECT_TRUE(file.write(fromDisk, diskSettings)) << c.what;
        fs::remove(*aside);
    }
}
