/*
 * Runs the score file's operations on real files in a temporary folder and compares what they
 * leave with expected bytes and counters built here. The helpers slot, record and key16 lay out
 * 128-byte slots by hand, taking just the hex scrambling from XorHexEncodeText, so that a layout
 * slip in the writer shows up as a difference. A typical test sets the file's bytes with writeRaw,
 * runs an operation on file_, then reads back through readRaw, texts or lookup. The restore tests
 * depend on order: the same object must first meet the damaged file, then the file is moved aside,
 * and then RestoreGoodRecords is called. The later tests bring in a file size limit, threads, a
 * held lock and a changed current folder.
 */
#include "controls/common/XorHexText.h"
#include "controls/score/ScoreRecordFile.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

// GoogleTest finds this by argument-dependent lookup, so it has to stand beside ScoreCounters in
// the global namespace and not in the unnamed one below. Without it a failed comparison would
// print raw bytes.
void PrintTo(const ScoreCounters& c, std::ostream* os)
{
    for (auto v : c.values)
        *os << v << ' ';
}

namespace {

// The hand-built records and the objects under test must share one scrambling key, or equal
// counters would give different text.
const std::string kKey = "vqmek";

// The length is given apart from the text so that a test can write one that does not fit it. The
// text must stay within 126 bytes: a longer one would grow the string past 128 and shift the slots
// after it.
std::string slot(std::string_view text, std::size_t length)
{
    std::string raw(128, '\0');
    // Low byte first: a length of 300 is stored as 0x2C, 0x01.
    raw[0] = static_cast<char>(length & 0xFF);
    raw[1] = static_cast<char>(length >> 8);
    raw.replace(2, text.size(), text);
    return raw;
}

std::string slot(std::string_view text)
{
    return slot(text, text.size());
}

// Pads or cuts to 16 but does not change case, so callers pass names already in upper case.
std::string key16(std::string name)
{
    name.resize(16, ' ');
    return name;
}

// With counters of up to three characters the text is 16 + 8 * (1 + 6) = 72 bytes, as every
// character becomes two hex digits. Longer counters make it longer.
std::string record(const std::string& name, const std::array<int, 8>& c)
{
    std::string text = key16(name);
    for (int v : c) {
        std::string s = std::to_string(v);
        // The size test keeps the unsigned subtraction from wrapping: "7" gets two spaces, while
        // "1000" gets none instead of a huge count.
        s.insert(0, s.size() < 3 ? 3 - s.size() : 0, ' ');
        text += "," + XorHexEncodeText(s, kKey);
    }
    if (text.size() < 72)
        text.resize(72, ' ');
    return text;
}

// Narrows plain ints to 16 bits, so the lists given must stay within -32768..32767 to mean what
// they say.
ScoreCounters counters(const std::array<int, 8>& c)
{
    ScoreCounters out;
    for (int i = 0; i < 8; ++i)
        out.values[i] = static_cast<std::int16_t>(c[i]);
    return out;
}

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep tests apart when several test processes run at
        // the same time.
        dir_ = fs::temp_directory_path() / ("score_file_test_" + std::to_string(::getpid()) + "_"
                                            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that never reached TearDown may have left under the same name.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = dir_ / "scores.sco";
        file_ = ScoreRecordFile(path_, kKey);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void writeRaw(const std::string& bytes) const
    {
        // The unnamed stream is flushed and closed at the end of the statement, so the bytes are
        // in the file before the next operation opens it. Opening it also empties whatever was
        // there.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    std::string readRaw() const
    {
        // A missing file reads as an empty string here, so tests that need to tell the two apart
        // ask fs::exists.
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Record texts of the file's slots, as a reader of the format sees them.
    std::vector<std::string> texts() const
    {
        const std::string bytes = readRaw();
        std::vector<std::string> out;
        for (std::size_t s = 0; s < bytes.size(); s += 128) {
            // The casts to unsigned char matter where char is signed: a byte above 0x7F would
            // otherwise extend its sign into the whole length.
            const std::size_t n = static_cast<unsigned char>(bytes[s])
                | (static_cast<std::size_t>(static_cast<unsigned char>(bytes[s + 1])) << 8);
            // substr stops at the end of the bytes, so a last slot that ends right after its text
            // reads correctly. A file ending inside a slot's length would make it throw, so
            // texts() is for files that read whole.
            out.push_back(bytes.substr(s + 2, n));
        }
        return out;
    }
    // Takes the name by value because LookupRecord rewrites it. A wrong status is recorded as a
    // failure but does not stop the test.
    ScoreCounters lookup(std::string name)
    {
        ScoreCounters c;
        EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::Ok) << name;
        return c;
    }

    fs::path dir_;
    fs::path path_;
    // ScoreRecordFile has no default constructor, so the member starts with an empty path and
    // SetUp assigns the real object before the test body runs.
    ScoreRecordFile file_{fs::path()};
};

// There is no file yet, so the record is created from nothing. It is held against both the
// hand-built text and zeroScoreRecord, which ties the public helper to what is really written.
TEST_F(ScoreFile, AddingFirstGameCreatesZeroRecordInSlotOne)
{
    std::string name = "Nim";
    EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    EXPECT_EQ(name, "NIM             ");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], record("NIM", {0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(texts()[0].size(), 72u);
    EXPECT_EQ(zeroScoreRecord(key16("NIM"), kKey), texts()[0]);
}

TEST_F(ScoreFile, AddingExistingGameChangesNothingAndNewGameTakesNextSlot)
{
    // Three slots, the last one ending right after its text, one of them empty.
    const std::string before = slot(record("AWARI", {1, 1, 0, 0, 1, 1, 0, 0})) + slot("")
        + slot(record("HEX", {0, 0, 0, 0, 0, 0, 0, 0})).substr(0, 74);
    // The file is 128 + 128 + 74 = 330 bytes long.
    writeRaw(before);
    std::string name = "awari";
    EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    // Comparing all bytes also shows that the short last slot is not padded when the game already
    // has its record.
    EXPECT_EQ(readRaw(), before);

    name = "Tiplo";
    EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    const auto t = texts();
    // The new record belongs at byte 384, so the 330-byte file first has to be filled up by 54
    // bytes. Four slots also show that the empty slot 2 is not reused.
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], record("AWARI", {1, 1, 0, 0, 1, 1, 0, 0}));
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[2], record("HEX", {0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t[3], record("TIPLO", {0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(readRaw().substr(0, 128), before.substr(0, 128));
}

TEST_F(ScoreFile, EachResultKindUpdatesItsCounters)
{
    struct Case {
        const char* word;
        std::array<int, 8> after;
    };
    // Expected results from {3, 1, 1, 1, 10, 4, 2, 4}. A win raises indexes 0 and 1 of this run
    // and 4 and 5 of the totals, giving {4, 2, 1, 1, 11, 5, 2, 4}. A reset clears the first four
    // and keeps the totals; a clear zeroes all eight. Neither counts as a game played.
    const Case cases[] = {
        {"WON", {4, 2, 1, 1, 11, 5, 2, 4}},
        {"won", {4, 2, 1, 1, 11, 5, 2, 4}},
        {"Lost", {4, 1, 1, 2, 11, 4, 2, 5}},
        {"DRAWN", {4, 1, 2, 1, 11, 4, 3, 4}},
        {"reset", {0, 0, 0, 0, 10, 4, 2, 4}},
        {"Clear", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"anything else", {4, 2, 1, 1, 11, 5, 2, 4}},
    };
    for (const auto& c : cases) {
        // Written anew for each case so that results do not add up from one to the next. OTHER
        // stands first, so an update that went to the wrong slot would show.
        writeRaw(slot(record("OTHER", {7, 7, 0, 0, 7, 7, 0, 0})) + slot(record("NIM", {3, 1, 1, 1, 10, 4, 2, 4})));
        std::string name = "nim";
        EXPECT_EQ(file_.UpdateRecord(name, scoreOpFromWord(c.word)), ScoreStatus::Ok) << c.word;
        EXPECT_EQ(name, "NIM             ");
        EXPECT_EQ(texts()[1], record("NIM", c.after)) << c.word;
        EXPECT_EQ(texts()[0], record("OTHER", {7, 7, 0, 0, 7, 7, 0, 0})) << c.word;
    }
}

// Each step starts from what the one before wrote, so the win must still be in the totals (11
// played, 5 won) after the reset.
TEST_F(ScoreFile, WonThenResetThenClear)
{
    writeRaw(slot(record("NIM", {3, 1, 1, 1, 10, 4, 2, 4})));
    std::string name = "NIM";
    file_.UpdateRecord(name, ScoreOp::Won);
    EXPECT_EQ(lookup("NIM"), counters({4, 2, 1, 1, 11, 5, 2, 4}));
    file_.UpdateRecord(name, ScoreOp::Reset);
    EXPECT_EQ(lookup("NIM"), counters({0, 0, 0, 0, 11, 5, 2, 4}));
    file_.UpdateRecord(name, ScoreOp::Clear);
    EXPECT_EQ(lookup("NIM"), counters({0, 0, 0, 0, 0, 0, 0, 0}));
}

// The reset at every start leaves a record that is already reset as it is:
// the file is not replaced (a replacement has a new identity on disk).
TEST_F(ScoreFile, AnUpdateThatChangesNothingLeavesTheFileAlone)
{
    writeRaw(slot(record("NIM", {3, 1, 1, 1, 10, 4, 2, 4})));
    std::string name = "NIM";
    ASSERT_EQ(file_.UpdateRecord(name, ScoreOp::Reset), ScoreStatus::Ok);
    const std::string reset = readRaw();
    // A rewrite renames a temporary file over the old one. Both exist at that moment and so have
    // different inode numbers, which makes st_ino tell a replaced file from one left alone even
    // when the bytes are equal.
    const auto identity = [this] {
        struct stat st {};
        EXPECT_EQ(::stat(path_.c_str(), &st), 0);
        return st.st_ino;
    };
    const auto before = identity();
    EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Reset), ScoreStatus::Ok);
    EXPECT_EQ(identity(), before);
    EXPECT_EQ(readRaw(), reset);
    // A change is still written.
    EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::Ok);
    EXPECT_EQ(lookup("NIM"), counters({1, 1, 0, 0, 11, 5, 2, 4}));
}

TEST_F(ScoreFile, FourDigitCounterGrowsRecordAndReadsBack)
{
    writeRaw(slot(record("NIM", {0, 0, 0, 0, 999, 0, 0, 0})));
    std::string name = "NIM";
    EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Drawn), ScoreStatus::Ok);
    // The total goes from 999 to 1000, whose fourth digit adds two hex characters: 72 + 2 = 74.
    EXPECT_EQ(texts()[0].size(), 74u);
    EXPECT_EQ(lookup("NIM"), counters({1, 0, 1, 0, 1000, 0, 1, 0}));
    EXPECT_EQ(EncodeCounter(1000, kKey).size(), 8u);
}

TEST_F(ScoreFile, CountersWrapAtSixteenBits)
{
    writeRaw(slot(record("NIM", {32767, 32767, 0, 0, 32767, 32767, 0, 0})));
    std::string name = "NIM";
    EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::Ok);
    // 32767 + 1 becomes -32768 in the four counters a win raises; it neither stops at the top nor
    // reports an error.
    EXPECT_EQ(lookup("NIM"), counters({-32768, -32768, 0, 0, -32768, -32768, 0, 0}));
    // "-32768" takes 12 hex digits, so this text is 16 + 4 * 13 + 4 * 7 = 96 bytes. Eight such
    // counters would make 16 + 8 * 13 = 120, still within the 126 a slot can hold.
    EXPECT_LE(texts()[0].size(), 126u);
}

TEST_F(ScoreFile, LongNameIsCutToItsKeyAndStillFoundByUpdate)
{
    std::string name = "Twenty characters!!!";
    EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    EXPECT_EQ(name, "TWENTY CHARACTER");
    EXPECT_EQ(texts()[0].substr(0, 16), "TWENTY CHARACTER");

    std::string longName = "Twenty characters!!!";
    EXPECT_EQ(file_.UpdateRecord(longName, ScoreOp::Won), ScoreStatus::Ok);
    // Unlike AddRecord, UpdateRecord gives back all 20 characters, yet it matches on the first 16
    // and so finds the record made above.
    EXPECT_EQ(longName, "TWENTY CHARACTERS!!!");
    EXPECT_EQ(lookup("twenty characters!!!"), counters({1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(ScoreFile, NamesDifferingInCaseShareOneRecord)
{
    std::string a = "Sumcraft", b = "SUMCRAFT", c = "sumCraft";
    file_.AddRecord(a);
    file_.AddRecord(b);
    file_.UpdateRecord(c, ScoreOp::Drawn);
    // The second AddRecord must find the first one's record; a comparison that minded case would
    // leave two.
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(lookup("sumcraft"), counters({1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(ScoreFile, AccentedNamesAreKeptInTheFilesCodePage)
{
    std::string name = "Tr\xC3\xA8s long";  // UTF-8 in memory
    ASSERT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    // Sixteen characters but 17 bytes, as the accented letter takes two in UTF-8. The padding has
    // to count characters, or the name would come back one space short.
    EXPECT_EQ(name, "TR\xC3\x88S LONG       ");
    EXPECT_EQ(texts()[0].substr(0, 16), "TR\xC8S LONG       "); // one byte per character in the file
    file_.UpdateRecord(name, ScoreOp::Won);
    EXPECT_EQ(lookup("tr\xC3\xA8s long"), counters({1, 1, 0, 0, 1, 1, 0, 0}));
}

TEST_F(ScoreFile, LookupMatchesTheKeyFieldOnly)
{
    writeRaw(slot(record("ANIMALS", {5, 5, 0, 0, 5, 5, 0, 0})) + slot(record("HEX", {0, 0, 0, 0, 0, 0, 0, 0})));
    ScoreCounters c;
    // A name inside another game's key, inside the scrambled counters, or
    // empty finds nothing.
    const std::string zero = XorHexEncodeText("  0", kKey);
    // "NIM" lies inside "ANIMALS", and the two pieces of zero lie inside HEX's counters, so a
    // plain text search through the slots would wrongly find them.
    for (std::string name : {std::string("NIM"), zero.substr(0, 2), zero.substr(2, 4), std::string("")}) {
        const std::string asked = name;
        EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::NotFound) << asked;
        EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::NotFound) << asked;
    }
    std::string name = "hex";
    EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::Ok);
    // LookupRecord cuts a name but does not pad it, unlike AddRecord and UpdateRecord.
    EXPECT_EQ(name, "HEX");
    // Also shows that the updates refused above left this record alone.
    EXPECT_EQ(lookup("animals"), counters({5, 5, 0, 0, 5, 5, 0, 0}));
}

// The comma sits inside the 16-character key, so counters must be found by position from the end
// of the key; splitting the text at its first comma would shift them all.
TEST_F(ScoreFile, CommaInNameDoesNotShiftCounters)
{
    std::string name = "Pegs, large";
    ASSERT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    file_.UpdateRecord(name, ScoreOp::Won);
    file_.UpdateRecord(name, ScoreOp::Lost);
    EXPECT_EQ(lookup("pegs, large"), counters({2, 1, 0, 1, 2, 1, 0, 1}));
}

TEST_F(ScoreFile, FileWithADamagedSlotIsReportedAndNeverWritten)
{
    struct Case {
        const char* what;
        std::string damage; // stands as slot 2, between two whole records
    };
    const std::string zero = XorHexEncodeText("  0", kKey);
    std::string fewFields = key16("NIM") + "," + XorHexEncodeText("  1", kKey) + "," + XorHexEncodeText("  1", kKey);
    // Puts "x" in place of the comma at index 16 and keeps the other 71 characters, so the
    // separator is the one thing wrong.
    std::string noComma = key16("NIM") + "x" + record("NIM", {0, 0, 0, 0, 0, 0, 0, 0}).substr(17);
    // 40000 is above 32767, while the text is 16 + 8 * 11 = 104 bytes and fits the slot, so it is
    // the range check that has to refuse it.
    std::string overflow = key16("NIM");
    for (int i = 0; i < 8; ++i)
        overflow += "," + XorHexEncodeText("40000", kKey);
    std::string nine = record("NIM", {0, 0, 0, 0, 0, 0, 0, 0}) + "," + zero;
    std::string notHex = record("NIM", {1, 1, 1, 1, 1, 1, 1, 1});
    // Index 17 is the first hex digit of the first counter, after the key and its comma.
    notHex.replace(17, 2, "ZZ");
    // DecodeCounter gives 0 for a field with no leading number, yet inside a record such a field
    // must count as damage and not as a zero.
    std::string notANumber = key16("NIM");
    for (int i = 0; i < 8; ++i)
        notANumber += "," + XorHexEncodeText(i == 3 ? " x1" : "  1", kKey);
    const Case cases[] = {
        {"too few fields", slot(fewFields)},
        {"no comma after the key", slot(noComma)},
        {"counter beyond 16 bits", slot(overflow)},
        {"nine counters", slot(nine)},
        {"a counter that is not hex pairs", slot(notHex)},
        {"a counter that stands for no number", slot(notANumber)},
        {"text cut short by a length of 20", slot(record("NIM", {1, 1, 1, 1, 1, 1, 1, 1}), 20)},
        {"a length beyond the slot", slot(record("NIM", {1, 1, 1, 1, 1, 1, 1, 1}), 500)},
        {"random bytes", std::string("\x9c\xf1\x03zq\x00\x7f", 7) + std::string(121, '\xee')},
    };
    // Whole records on both sides of the damage show that a game whose own slot is sound is
    // refused too, and that checking goes on past the bad slot.
    const std::string hex = slot(record("HEX", {2, 1, 1, 0, 2, 1, 1, 0}));
    const std::string awari = slot(record("AWARI", {1, 1, 0, 0, 1, 1, 0, 0}));
    for (const auto& c : cases) {
        const std::string before = hex + c.damage + awari;
        writeRaw(before);
        ScoreCounters got;
        std::string name = "HEX";
        EXPECT_EQ(file_.LookupRecord(name, got), ScoreStatus::Damaged) << c.what;
        EXPECT_NE(file_.problem().find("slot 2"), std::string::npos) << c.what << ": " << file_.problem();
        EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::Damaged) << c.what;
        EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Clear), ScoreStatus::Damaged) << c.what;
        EXPECT_EQ(file_.DeleteRecord(name), ScoreStatus::Damaged) << c.what;
        name = "TIPLO";
        EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Damaged) << c.what;
        // Checked after all the refused operations, so a write by any one of them would show here.
        EXPECT_EQ(readRaw(), before) << c.what;
        const ScoreFileCheck check = checkScoreFile(before, kKey);
        // The record after the damage is collected as well as the one before it;
        // RestoreGoodRecords depends on that.
        EXPECT_EQ(check.wholeSlots, (std::vector<std::string>{hex, awari})) << c.what;
    }
}

TEST_F(ScoreFile, WholeFilesAreNotTakenForDamaged)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string filler = slot(record("NIM", {3, 1, 1, 1, 3, 1, 1, 1}));
    // Filler starts at 74, after two length bytes and 72 of text. Multiplying by 37 gives varied
    // bytes, so a reader that strayed past the text would meet something other than zeros.
    for (std::size_t i = 74; i < filler.size(); ++i)
        filler[i] = static_cast<char>(i * 37); // filler after the text means nothing
    const Case cases[] = {
        {"an empty file", ""},
        {"empty slots only", slot("") + slot("")},
        {"the last slot ending right after its text", slot(record("NIM", {0, 0, 0, 0, 0, 0, 0, 0})).substr(0, 74)},
        {"an empty last slot cut after its length", slot("") + slot("").substr(0, 2)},
        {"any filler after the text", filler},
        {"four-digit and negative counters", slot(record("NIM", {-5, -99, 0, 1000, 32767, -32768, 12, 0}))},
        {"a comma inside the key", slot(record("PEGS, LARGE", {1, 1, 0, 0, 1, 1, 0, 0}))},
    };
    for (const auto& c : cases) {
        const ScoreFileCheck check = checkScoreFile(c.bytes, kKey);
        EXPECT_EQ(check.problem, "") << c.what;
        writeRaw(c.bytes);
        std::string name = "NEW";
        EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Ok) << c.what;
        // Just the old length is compared, since AddRecord puts a new slot behind it. The bytes
        // already there, filler and short last slots included, must stay as they were.
        EXPECT_EQ(readRaw().substr(0, c.bytes.size()), c.bytes) << c.what;
    }
}

TEST(ScoreFileCheck, DamageReasonsNameTheSlotAndWhatIsWrong)
{
    struct Case {
        std::string bytes;
        const char* problem;
    };
    const std::string good = slot(record("NIM", {0, 0, 0, 0, 0, 0, 0, 0}));
    // In the second case slot 2 claims 72 bytes of text but has 38. In the third it has one of its
    // two length bytes. A good slot in front makes the reported number 2, which shows that slots
    // are counted from 1.
    const Case cases[] = {
        {slot("x", 300), "slot 1 gives a length of 300 bytes, more than a slot holds"},
        {good + good.substr(0, 40), "slot 2 is cut short by the end of the file"},
        {good + std::string(1, '\0'), "the file ends inside the length of slot 2"},
        {good + slot("NIM"), "slot 2 does not hold a score record"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkScoreFile(c.bytes, kKey).problem, c.problem);
}

TEST_F(ScoreFile, WholeRecordsOfASetAsideFileAreRestored)
{
    const std::string hex = slot(record("HEX", {2, 1, 1, 0, 2, 1, 1, 0}));
    const std::string nim = slot(record("NIM", {4, 4, 0, 0, 9, 5, 0, 4}));
    // Two whole records with an empty and a damaged slot between them; the last is cut to 74
    // bytes, so restoring it must also pad it back to 128.
    const std::string before = hex + slot("") + slot("damaged", 2000) + nim.substr(0, 74);
    writeRaw(before);
    std::string name = "Tiplo";
    // This refused operation is what makes file_ keep the whole slots for the restore below.
    ASSERT_EQ(file_.AddRecord(name), ScoreStatus::Damaged);
    const auto kept = platform::keepDamagedFile(path_); // what the host does
    ASSERT_TRUE(kept);
    EXPECT_EQ(file_.RestoreGoodRecords(), ScoreStatus::Ok);
    // Only the whole records come back, each slot as it was (padded whole).
    EXPECT_EQ(readRaw(), hex + nim);
    EXPECT_EQ(platform::readBytes(*kept), before);
    EXPECT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
    EXPECT_EQ(lookup("NIM"), counters({4, 4, 0, 0, 9, 5, 0, 4}));
    EXPECT_EQ(lookup("TIPLO"), counters({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(platform::readBytes(*kept), before) << "the kept copy is never written";
}

TEST_F(ScoreFile, RestoringJoinsGamesRecordedSinceAndWritesNothingWhenNoneWereWhole)
{
    const std::string hex = slot(record("HEX", {2, 1, 1, 0, 2, 1, 1, 0}));
    writeRaw(hex + slot(record("NIM", {4, 4, 0, 0, 9, 5, 0, 4})) + slot("x", 999));
    std::string name = "NIM";
    // file_ now holds HEX and the old NIM record in memory, and the restore works from those.
    ASSERT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::Damaged);
    ASSERT_TRUE(platform::keepDamagedFile(path_));
    // Another program starts in between and makes a fresh record for NIM.
    ScoreRecordFile other(path_, kKey);
    std::string nim = "NIM";
    ASSERT_EQ(other.AddRecord(nim), ScoreStatus::Ok);
    EXPECT_EQ(file_.RestoreGoodRecords(), ScoreStatus::Ok);
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    // The fresh zero record stays and the old NIM counters are not brought back. HEX, which no
    // slot held, goes after it.
    EXPECT_EQ(t[0], record("NIM", {0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t[1], record("HEX", {2, 1, 1, 0, 2, 1, 1, 0}));

    fs::remove(path_);
    writeRaw(std::string(300, '\x5a'));
    ScoreCounters c;
    // Meeting this file must replace the slots kept from the first one. If HEX and NIM were still
    // remembered, the restore below would write them and create the file.
    ASSERT_EQ(file_.LookupRecord(name, c), ScoreStatus::Damaged);
    ASSERT_TRUE(platform::keepDamagedFile(path_));
    EXPECT_EQ(file_.RestoreGoodRecords(), ScoreStatus::Ok);
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(ScoreFile, RandomBytesAreNeverTrustedNorWritten)
{
    // The fixed seed gives the same files at every run, so a failing round can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(1 + gen() % 700, '\0');
        for (char& b : bytes)
            b = static_cast<char>(gen());
        // Every third round puts a real key into slot 1, so that the game's own name does not make
        // a random slot pass for its record. The size test keeps the 16 bytes from 2 to 17 inside
        // the string.
        if (round % 3 == 0 && bytes.size() > 18)
            bytes.replace(2, 16, key16("NIM"));
        writeRaw(bytes);
        ScoreCounters c;
        std::string name = "NIM";
        const ScoreStatus looked = file_.LookupRecord(name, c);
        const ScoreStatus updated = file_.UpdateRecord(name, ScoreOp::Won);
        if (!checkScoreFile(bytes, kKey).problem.empty()) {
            EXPECT_EQ(looked, ScoreStatus::Damaged);
            EXPECT_EQ(updated, ScoreStatus::Damaged);
            EXPECT_EQ(readRaw(), bytes);
            // The damaged file has to be out of the way before the restore, and AddRecord below
            // would otherwise be refused as well.
            ASSERT_TRUE(platform::keepDamagedFile(path_));
            ASSERT_EQ(file_.RestoreGoodRecords(), ScoreStatus::Ok);
        }
        name = "NEW";
        ASSERT_EQ(file_.AddRecord(name), ScoreStatus::Ok);
        EXPECT_EQ(lookup("NEW"), counters({0, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(file_.DeleteRecord(name), ScoreStatus::Ok);
        EXPECT_EQ(checkScoreFile(readRaw(), kKey).problem, "");
    }
}

TEST_F(ScoreFile, DeleteClosesUpOtherSlotsAndKeepsEmptyOnes)
{
    const std::string a = slot(record("AWARI", {1, 1, 0, 0, 1, 1, 0, 0}));
    const std::string h = slot(record("HEX", {2, 0, 0, 2, 2, 0, 0, 2}));
    writeRaw(slot("") + a + slot(record("NIM", {0, 0, 0, 0, 0, 0, 0, 0})) + slot("") + h);
    std::string name = "nim";
    EXPECT_EQ(file_.DeleteRecord(name), ScoreStatus::Ok);
    EXPECT_EQ(name, "NIM             ");
    // Five slots become four: the deleted slot's 128 bytes go, while the empty ones are kept and
    // not squeezed out.
    EXPECT_EQ(readRaw(), slot("") + a + slot("") + h);
    EXPECT_FALSE(fs::exists(dir_ / "TempScoreFile.xxx"));
}

TEST_F(ScoreFile, DeletingTheOnlyRecordLeavesAnEmptyFile)
{
    std::string name = "NIM";
    file_.AddRecord(name);
    EXPECT_EQ(file_.DeleteRecord(name), ScoreStatus::Ok);
    EXPECT_TRUE(fs::exists(path_));
    // The file is left with no slots instead of being removed, and an empty file reads as whole.
    EXPECT_EQ(fs::file_size(path_), 0u);
}

TEST_F(ScoreFile, MissingFileIsCreatedByAddOnlyWithARecord)
{
    std::string name = "NIM";
    // Nothing to remove counts as success and makes no file. UpdateRecord and LookupRecord differ:
    // on a missing file both answer NotFound but leave an empty one behind.
    EXPECT_EQ(file_.DeleteRecord(name), ScoreStatus::Ok);
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::NotFound);
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(fs::file_size(path_), 0u);
    fs::remove(path_);
    ScoreCounters c;
    EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::NotFound);
    EXPECT_EQ(fs::file_size(path_), 0u);
}

// Writes fail beyond `bytes` for the lifetime of the guard.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error that the code under test can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        // Lowers the soft limit alone. An unprivileged process could not raise the hard one again,
        // and the destructor has to restore the old values.
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    // The limit holds for the whole process, so it must end with the block. It is lifted before
    // the old signal handler returns, leaving no moment when a long write could end the process.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(ScoreFile, FailedRewriteLeavesTheOldFileWhole)
{
    const std::string before = slot(record("AWARI", {1, 1, 0, 0, 1, 1, 0, 0}))
        + slot(record("NIM", {4, 4, 0, 0, 4, 4, 0, 0})) + slot(record("HEX", {0, 0, 0, 0, 0, 0, 0, 0}));
    writeRaw(before);
    {
        FileSizeLimit limit(200); // the file holds 384 bytes; every rewrite is at least 256
        std::string name = "NIM";
        // Deleting NIM leaves 256 bytes to write, so the write fails partway with some bytes
        // already out, a harder case than a file that cannot be opened.
        EXPECT_EQ(file_.DeleteRecord(name), ScoreStatus::CannotWrite);
        EXPECT_EQ(file_.UpdateRecord(name, ScoreOp::Won), ScoreStatus::CannotWrite);
        name = "TIPLO";
        EXPECT_EQ(file_.AddRecord(name), ScoreStatus::CannotWrite);
    }
    EXPECT_EQ(readRaw(), before);
    // The lock file may stay, but a half-written temporary file must not.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string n = entry.path().filename().string();
        EXPECT_TRUE(n == "scores.sco" || n == "scores.sco.lock") << "left behind: " << n;
    }
}

TEST_F(ScoreFile, TwoWritersAtOnceLoseNoUpdate)
{
    std::string name = "NIM";
    // UpdateRecord does not create records, so both games need theirs before the threads start.
    file_.AddRecord(name);
    std::string other = "HEX";
    file_.AddRecord(other);
    constexpr int kEach = 100;
    auto play = [&](std::string game, ScoreOp op) {
        // An object changes its own problem and slot fields without a mutex, so each thread has
        // its own and they meet only at the file lock.
        ScoreRecordFile mine(path_, kKey);
        for (int i = 0; i < kEach; ++i) {
            std::string n = game;
            EXPECT_EQ(mine.UpdateRecord(n, op), ScoreStatus::Ok);
        }
    };
    std::thread t1(play, "NIM", ScoreOp::Won);
    std::thread t2(play, "NIM", ScoreOp::Lost);
    std::thread t3(play, "HEX", ScoreOp::Drawn);
    t1.join();
    t2.join();
    t3.join();
    // 100 wins and 100 losses make 200 played. One update lost between a read and its rewrite
    // would leave some counter short.
    EXPECT_EQ(lookup("NIM"), counters({2 * kEach, kEach, 0, kEach, 2 * kEach, kEach, 0, kEach}));
    EXPECT_EQ(lookup("HEX"), counters({kEach, 0, kEach, 0, kEach, 0, kEach, 0}));
}

TEST_F(ScoreFile, ReadingNeedsNoLockButCreatingTheMissingFileDoes)
{
    // Rewrites replace the file whole, so the panel can read while another
    // program holds the lock (or where no lock file can be made at all).
    writeRaw(slot(record("NIM", {2, 1, 0, 1, 9, 4, 1, 4})));
    {
        platform::FileLock other(path_, 0);
        ASSERT_TRUE(other.locked());
        ScoreCounters c;
        std::string name = "nim";
        EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::Ok);
        EXPECT_EQ(c, counters({2, 1, 0, 1, 9, 4, 1, 4}));
        EXPECT_EQ(name, "NIM");
        name = "hex";
        EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::NotFound);

        // A missing file is created under the lock only, so it never
        // overwrites a file another program is making at that moment.
        fs::remove(path_);
        ScoreRecordFile impatient(path_, kKey);
        // The file is gone and the lock is held by other, so the lookup cannot create it and says
        // Busy instead of NotFound.
        EXPECT_EQ(impatient.LookupRecord(name, c), ScoreStatus::Busy);
        EXPECT_FALSE(fs::exists(path_));
    }
    ScoreCounters c;
    std::string name = "nim";
    // The end of the block released the lock, so the same kind of lookup can now make the empty
    // file.
    EXPECT_EQ(file_.LookupRecord(name, c), ScoreStatus::NotFound);
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(ScoreFile, FolderThatCannotBeWrittenIsNotReportedAsBusy)
{
    // No lock file can be made where the folder is missing: that is a file
    // that cannot be written, not another program holding it.
    ScoreRecordFile nowhere(dir_ / "missing" / "scores.sco", kKey);
    std::string name = "NIM";
    EXPECT_EQ(nowhere.AddRecord(name), ScoreStatus::CannotWrite);
    EXPECT_EQ(nowhere.UpdateRecord(name, ScoreOp::Won), ScoreStatus::CannotWrite);
    EXPECT_EQ(nowhere.DeleteRecord(name), ScoreStatus::Ok); // nothing to delete
    // There is nothing to show, and nothing is made.
    ScoreCounters c;
    // In a folder that exists this lookup would leave an empty file; here it answers the same but
    // creates neither file nor folder.
    EXPECT_EQ(nowhere.LookupRecord(name, c), ScoreStatus::NotFound);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(ScoreFile, RelativeNameIsFoundInTheCurrentFolderWithoutRegardToCase)
{
    // The current folder belongs to the whole process. It is put back at the end, before TearDown
    // removes dir_, so later tests do not run from a deleted folder.
    const fs::path old = fs::current_path();
    fs::current_path(dir_);
    std::ofstream(dir_ / "SCORES.SCO", std::ios::binary) << slot(record("NIM", {1, 1, 0, 0, 1, 1, 0, 0}));
    ScoreRecordFile relative("scores.sco", kKey);
    std::string name = "NIM";
    EXPECT_EQ(relative.UpdateRecord(name, ScoreOp::Won), ScoreStatus::Ok);
    ScoreCounters c;
    EXPECT_EQ(relative.LookupRecord(name, c), ScoreStatus::Ok);
    EXPECT_EQ(c, counters({2, 2, 0, 0, 2, 2, 0, 0}));
    EXPECT_TRUE(fs::exists(dir_ / "SCORES.SCO"));
    // The rewrite must go to the name found on disk; writing to the name as given would leave two
    // files. This check needs a file system that tells upper from lower case.
    EXPECT_FALSE(fs::exists(dir_ / "scores.sco"));
    fs::current_path(old);
}

TEST_F(ScoreFile, EmptyKeyStandsForTheBuiltInOne)
{
    ScoreRecordFile unset(path_, "");
    std::string name = "NIM";
    ASSERT_EQ(unset.AddRecord(name), ScoreStatus::Ok);
    // Compares the written text instead of reading it back, since an object reads its own records
    // whatever key it uses.
    EXPECT_EQ(texts()[0], zeroScoreRecord(key16("NIM"), ScrambleKeys::kDefaultScoreKey));
}

TEST(ScoreCounter, EncodesRightAlignedAndDecodesLeadingNumber)
{
    EXPECT_EQ(EncodeCounter(0, kKey), XorHexEncodeText("  0", kKey));
    // The minus sign counts towards the three places, so -5 gets one space and -99 none; a longer
    // number such as 12345 is kept whole.
    EXPECT_EQ(EncodeCounter(-5, kKey), XorHexEncodeText(" -5", kKey));
    EXPECT_EQ(EncodeCounter(-99, kKey), XorHexEncodeText("-99", kKey));
    EXPECT_EQ(EncodeCounter(12345, kKey), XorHexEncodeText("12345", kKey));
    struct Case {
        std::string plain;
        std::optional<std::int16_t> value;
    };
    // "32768" is one past the range. "9999999999" does not even fit 32 bits, so parsing must
    // notice the overflow and not wrap round to some value within range.
    const Case cases[] = {
        {"  7", 7}, {"-12", -12}, {"abc", 0}, {"", 0}, {" 42x", 42},
        {"32767", 32767}, {"-32768", -32768}, {"32768", std::nullopt}, {"9999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeCounter(XorHexEncodeText(c.plain, kKey), kKey), c.value) << c.plain;
}

} // namespace
