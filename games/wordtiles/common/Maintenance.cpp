/*
 * Changes a word table in memory first and then makes the level file match it, undoing the change
 * if that does not work out. addWord and removeWord check the word, keep a copy of the old words,
 * rebuild the table through maintainedWords and hand both to save. save holds the file's old bytes
 * in memory for the whole run: they supply the backup and also any restoration. A Refused result
 * comes before anything is altered, while the other results come from save.
 */
#include "games/wordtiles/common/Maintenance.h"

#include "controls/lists/ListBoy.h"
#include "games/wordlists/PackedDictionary.h"
#include "platform/files.h"
#include "platform/text.h"

namespace wordtiles {

namespace {

// Backup, packed write, read-back. The table already holds the change.
MaintenanceResult save(wordlists::WordTable& table, std::vector<std::string> before, const std::string& doneText,
                       bool removing, const MaintenanceFiles& files, const MaintenanceSteps& steps)
{
    // Takes `before` by value because a failure moves it back into the table; each path that does
    // so returns at once, so it is moved only once.
    const std::string levelText = files.level.string();
    const std::string backupText = files.backup.string();
    // Read before any write, so that a level file that can't be read ends the run with only the
    // table to put back.
    const auto original = platform::readBytes(files.level);
    bool replaced = false;
    // `why`: the failed write's reason, when a write failed.
    auto fail = [&](const platform::WriteResult& why = {}) {
        // The file needs putting back only after the packed write has succeeded; before that it
        // still holds the old dictionary.
        if (replaced && original)
            platform::OwnFile(files.level).write(*original);
        table.words() = std::move(before);
        steps.message("Error in creating backup file " + backupText + " update not done" +
                      (why ? std::string() : " (" + why.reason() + ")"));
        return MaintenanceResult::Failed;
    };
    if (!original)
        return fail();
    if (const platform::WriteResult backedUp = platform::OwnFile(files.backup).write(*original); !backedUp)
        return fail(backedUp);
    steps.message("File " + backupText + " backed up, now compress file " + levelText);
    if (const platform::WriteResult packed = wordlists::WritePackedDictionary(files.level, table.words(), files.packedKey);
        !packed)
        return fail(packed);
    replaced = true;
    steps.message("File compressed, now read and verify " + levelText);
    // The list is emptied first because the verification is handed listWord to show the words it
    // reads back.
    steps.clearList();
    const auto check = wordlists::VerifyPackedDictionary(files.level, table.words(), files.packedKey, steps.listWord);
    if (check.kind == wordlists::VerifyResult::Kind::Error)
        return fail();
    if (check.kind == wordlists::VerifyResult::Kind::Mismatch) {
        steps.message("Error " + std::to_string(check.line) + check.expected + check.acceptedBefore);
        // A mismatch means the file was read but differs from the table, so the old bytes go back
        // over it. The outcome is Restored if that write succeeds and Failed otherwise; the table
        // gets its old words in both cases.
        const platform::WriteResult restored = platform::OwnFile(files.level).write(*original);
        table.words() = std::move(before);
        if (!restored) {
            steps.message("Error in creating backup file " + backupText + " update not done (" + restored.reason() + ")");
            return MaintenanceResult::Failed;
        }
        steps.message((removing ? "file restored " : "File restored ") + levelText);
        return MaintenanceResult::Restored;
    }
    steps.message(doneText + levelText);
    return MaintenanceResult::Done;
}

} // namespace

std::string maintenanceWord(std::string_view text) { return platform::toUpper(platform::trim(text)); }

// Re-sorts through the string list: text, TAB, data sorts a word before
// every longer word that begins with it.
std::vector<std::string> maintainedWords(const std::vector<std::string>& words, const std::string* added,
                                         const std::string* removed)
{
    // Works on a separate list and returns a new vector, so the caller's words stay intact for a
    // later undo. A null pointer means nothing to add or nothing to remove; an added word is not
    // checked for duplicates here.
    controls::ListBoy list;
    for (const auto& w : words)
        if (!removed || w != *removed)
            list.Additem(w);
    if (added)
        list.Additem(*added);
    list.SortAscending();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i)
        out.push_back(list.list(i));
    list.Clear();
    return out;
}

std::string wordRefusal(const std::string& word)
{
    // An empty or overlong word starts out false, and the && in the loop can never turn it true
    // again. Lower case is refused too, so text has to pass through maintenanceWord first.
    bool letters = !word.empty() && static_cast<int>(word.size()) <= kMaintainedWordLengthMax;
    for (char c : word)
        letters = letters && c >= 'A' && c <= 'Z';
    if (letters)
        return {};
    return "A word must be 1 to " + std::to_string(kMaintainedWordLengthMax) + " letters A to Z";
}

MaintenanceResult addWord(wordlists::WordTable& table, const std::string& word, const MaintenanceFiles& files,
                          const MaintenanceSteps& steps)
{
    // The checks run from the word itself to the table. At 199999 words one more is accepted, at
    // 200000 none.
    if (const std::string refusal = wordRefusal(word); !refusal.empty()) {
        steps.message(refusal);
        return MaintenanceResult::Refused;
    }
    if (table.LookUpWord(word) != -1) {
        steps.message(word + " already exists");
        return MaintenanceResult::Refused;
    }
    if (table.count() >= kMaintainedWordsMax) {
        steps.message("Dictionary is full");
        return MaintenanceResult::Refused;
    }
    steps.message("Add new word and sort");
    std::vector<std::string> before = table.words();
    // `word` is used again after this assignment, so it must not refer to an element of the table.
    table.words() = maintainedWords(before, &word, nullptr);
    steps.message("Word " + word + " added and dictionary sorted, now backup old dictionary");
    return save(table, std::move(before), "Word " + word + " added to ", false, files, steps);
}

MaintenanceResult removeWord(wordlists::WordTable& table, const std::string& word, const MaintenanceFiles& files,
                             const MaintenanceSteps& steps)
{
    // The lookup is the only test besides emptiness, so a stored word that wordRefusal would
    // reject can still be removed.
    if (word.empty() || table.LookUpWord(word) == -1) {
        steps.message(word + " does not exist in dictionary");
        return MaintenanceResult::Refused;
    }
    steps.message("Remove word and sort");
    std::vector<std::string> before = table.words();
    table.words() = maintainedWords(before, nullptr, &word);
    steps.message("Word " + word + " removed and dictionary sorted, now backup old dictionary");
    return save(table, std::move(before), "Word " + word + " removed from ", true, files, steps);
}

} // namespace wordtiles
