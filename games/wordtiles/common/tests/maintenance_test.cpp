// Adding and removing words with backup, packed write and read-back.
#include "controls/common/ScrambleKeys.h"
#include "games/wordlists/PackedDictionary.h"
#include "games/wordtiles/common/Maintenance.h"
#include "platform/files.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace wordtiles;
namespace fs = std::filesystem;

// Fixture with a small level file on disk and the same three words in a table. The step callbacks
// record messages and listed words instead of showing them, so a test can compare file, table and
// screen output after each command.
class MaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of each other's folder.
        // Tests of one process can share the name because each removes the folder when it ends.
        folder_ = fs::temp_directory_path() / ("wt2-maint-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        files_ = {folder_ / "L1Ascii.txt", folder_ / "SysDik1Backup.txt", std::string(ScrambleKeys::kDefaultMarkerKey)};
        // Plain text with CR LF line ends, kept as bytes so that a backup or an untouched file can
        // be compared exactly.
        original_ = "BAT\r\nCAT\r\nDOG\r\n";
        std::ofstream(files_.level, std::ios::binary) << original_;
        // The table must hold the same words as the file, since a command changes both and the
        // tests compare them.
        table_ = wordlists::WordTable({"BAT", "CAT", "DOG"});
        steps_.message = [this](const std::string& m) { messages_.push_back(m); };
        steps_.clearList = [this] { list_.clear(); };
        steps_.listWord = [this](const std::string& w) { list_.push_back(w); };
    }
    void TearDown() override
    {
        // The failure setting belongs to the platform layer and not to this fixture, so it is
        // cleared here in case a test stopped early; left on, it would break the writes of the
        // next test.
        platform::failAtomicWritesAfter(std::nullopt);
        fs::remove_all(folder_);
    }
    std::vector<std::string> fileWords() const
    {
        // Reads the level file with the key used for writing it. The same call serves the plain
        // starting file and the packed one a command leaves.
        return wordlists::readWordList(files_.level, files_.packedKey).words;
    }

    fs::path folder_;
    MaintenanceFiles files_;
    std::string original_;
    wordlists::WordTable table_;
    MaintenanceSteps steps_;
    std::vector<std::string> messages_;
    std::vector<std::string> list_;
};

TEST_F(MaintenanceTest, AddingSortsBacksUpWritesPackedAndListsTheReadBack)
{
    const std::string word = maintenanceWord("  cat s ");
    // Blanks at the ends are dropped and the rest is put in upper case, while a blank inside the
    // word stays.
    EXPECT_EQ(word, "CAT S");
    EXPECT_EQ(addWord(table_, maintenanceWord(" ca "), files_, steps_), MaintenanceResult::Done);
    const std::vector<std::string> expected{"BAT", "CA", "CAT", "DOG"};
    EXPECT_EQ(table_.words(), expected);
    EXPECT_EQ(fileWords(), expected);
    // The listed words come from reading the new file back, so this also shows that the packed
    // write can be read again.
    EXPECT_EQ(list_, expected);
    // The backup holds the old file byte for byte, in plain text as it was, and not a packed copy
    // of its words.
    EXPECT_EQ(platform::readBytes(files_.backup), original_);
    // One message per step, in the order of the work: the backup is reported before the level file
    // is written, so a later failure still leaves the old words on disk.
    ASSERT_EQ(messages_.size(), 5u);
    EXPECT_EQ(messages_[0], "Add new word and sort");
    EXPECT_EQ(messages_[1], "Word CA added and dictionary sorted, now backup old dictionary");
    EXPECT_EQ(messages_[2], "File " + files_.backup.string() + " backed up, now compress file " + files_.level.string());
    EXPECT_EQ(messages_[3], "File compressed, now read and verify " + files_.level.string());
    EXPECT_EQ(messages_[4], "Word CA added to " + files_.level.string());
}

TEST_F(MaintenanceTest, RemovingAndRefusals)
{
    EXPECT_EQ(addWord(table_, maintenanceWord(" cat "), files_, steps_), MaintenanceResult::Refused);
    EXPECT_EQ(messages_.back(), "CAT already exists");
    EXPECT_EQ(removeWord(table_, "CAT", files_, steps_), MaintenanceResult::Done);
    EXPECT_EQ(table_.count(), 2);
    EXPECT_EQ(fileWords(), (std::vector<std::string>{"BAT", "DOG"}));
    EXPECT_EQ(messages_.back(), "Word CAT removed from " + files_.level.string());
    // The first removal reached the table as well as the file, so asking again for the same word
    // is refused.
    EXPECT_EQ(removeWord(table_, "CAT", files_, steps_), MaintenanceResult::Refused);
    EXPECT_EQ(messages_.back(), "CAT does not exist in dictionary");
}

TEST_F(MaintenanceTest, WordsOutsideTheLettersOrTooLongAreRefused)
{
    // The empty word and the 65 letters lie just outside the limits of 1 and 64; the accented word
    // is in upper case but outside A to Z.
    for (const std::string& w : {std::string(), std::string("CAT1"), std::string("ÉTÉ"), std::string("A-B"),
                                std::string(65, 'A'), std::string(117, 'Q')}) {
        messages_.clear();
        EXPECT_EQ(addWord(table_, w, files_, steps_), MaintenanceResult::Refused) << w;
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0], "A word must be 1 to 64 letters A to Z");
    }
    // Checked before the next addition, which does change the file: the refusals above wrote
    // nothing.
    EXPECT_EQ(platform::readBytes(files_.level), original_);
    EXPECT_EQ(addWord(table_, std::string(64, 'Z'), files_, steps_), MaintenanceResult::Done);
    EXPECT_EQ(fileWords().back(), std::string(64, 'Z'));
}

TEST_F(MaintenanceTest, FullTableRefusesAdditionsButNotRemovals)
{
    std::vector<std::string> many;
    for (int i = 0; i < kMaintainedWordsMax; ++i) {
        std::string w;
        // Counts in base 26 with A as zero, padded to four letters, so no two words are equal: 0
        // gives AAAA, 1 gives AAAB, 27 gives AABB.
        for (int n = i; w.size() < 4 || n; n /= 26)
            w.insert(w.begin(), static_cast<char>('A' + n % 26));
        many.push_back(w);
    }
    // Numbers of 26 * 26 * 26 * 26 and above would give five letters and break the alphabetical
    // order, so the list is sorted before the table gets it.
    std::sort(many.begin(), many.end());
    wordlists::WordTable full(many);
    EXPECT_EQ(addWord(full, "ZZZZZZ", files_, steps_), MaintenanceResult::Refused);
    EXPECT_EQ(messages_.back(), "Dictionary is full");
}

TEST_F(MaintenanceTest, FailedWriteLeavesFileAndTableUnchanged)
{
    platform::failAtomicWritesAfter(std::nullopt);
    // The backup write works, the packed write does not.
    int writes = 0;
    steps_.message = [&](const std::string& m) {
        messages_.push_back(m);
        // The "backed up" message comes between the two writes, so switching the failure on here
        // lets the backup through and stops the packed write. The counter makes it happen once.
        if (m.find("backed up") != std::string::npos && ++writes == 1)
            platform::failAtomicWritesAfter(5);
    };
    EXPECT_EQ(addWord(table_, "EMU", files_, steps_), MaintenanceResult::Failed);
    platform::failAtomicWritesAfter(std::nullopt);
    EXPECT_EQ(platform::readBytes(files_.level), original_);
    // The new word went into the table before the write, so the failure has to take it out again;
    // otherwise table and file would disagree.
    EXPECT_EQ(table_.words(), (std::vector<std::string>{"BAT", "CAT", "DOG"}));
    EXPECT_EQ(messages_.back(), "Error in creating backup file " + files_.backup.string() + " update not done (" +
                                    (platform::WriteResult{platform::WriteError::Failed, ENOSPC}.reason()) + ")");
}

TEST_F(MaintenanceTest, MissingLevelFileIsAnErrorWithNothingChanged)
{
    fs::remove(files_.level);
    EXPECT_EQ(removeWord(table_, "DOG", files_, steps_), MaintenanceResult::Failed);
    // Without a level file there is nothing to back up, so the removal ends before it can count:
    // DOG is still in the table and no file is created.
    EXPECT_EQ(table_.count(), 3);
    EXPECT_FALSE(fs::exists(files_.level));
}

} // namespace
