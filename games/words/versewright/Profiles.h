// Poem profiles and their file. A profile is a text of lines (heading, number,
// "TITLE", title, "KEYWORDS", keyword lines, "VERSES", verse lines, "RHYMES",
// rhyme lines); the profiles file holds one profile a line, its text lines 1
// to the last joined by ";" (empty lines left out, except the number, and the
// title heading and the title when lines follow them, which are always
// written so that a read never shifts the lines); a profile line read and
// written again comes back as it was.
// ProfileSet is the window's list of profiles with the one on view.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace versewright {

// Lines of a profile text: split at LF, a CR before it dropped.
std::vector<std::string> textLines(std::string_view text);
// The same lines as views of `text`.
std::vector<std::string_view> textLineViews(std::string_view text);
// Lines joined with CR LF.
std::string joinText(const std::vector<std::string>& lines);

// The file line for a profile text.
std::string ProfileLine(std::string_view profileText);
// The profile text of a file line: the heading, then every field but the last
// (the text after the final ";").
std::string profileTextOfLine(std::string_view line);
// The ten-line text of a new profile.
std::string newProfileText();

struct ProfilesFile {
    std::vector<std::string> texts; // at least one (an empty text for a file without profiles)
    std::string firstNumber;        // field 0 of the first profile line
    // What is wrong when the file cannot be read whole (a line that is not a
    // whole profile line: cut off before its last ";", or holding characters
    // that are not text); `texts` then holds the good profiles only.
    std::string damage;
    std::size_t goodProfiles = 0;   // profile lines taken
};
// nullopt when the file cannot be read.
std::optional<ProfilesFile> readProfilesFile(const std::filesystem::path& path);
// What readProfilesFile makes of the file's bytes.
ProfilesFile readProfilesBytes(std::string_view bytes);
// The 1-based number of the first profile whose lines hold ";" (which the file
// cannot keep), or 0.
int profileWithSemicolon(const std::vector<std::string>& texts);
// File bytes: one line per profile, an empty line after each when `spaced`.
std::string profilesBytes(const std::vector<std::string>& texts, bool spaced);

class ProfileSet {
public:
    ProfileSet() : texts_{std::string()} {}
    explicit ProfileSet(std::vector<std::string> texts);

    int count() const { return static_cast<int>(texts_.size()); }
    int current() const { return current_; }
    const std::string& text(int number) const { return texts_.at(static_cast<std::size_t>(number - 1)); }
    const std::string& currentText() const { return text(current_); }
    void setText(int number, std::string text);
    const std::vector<std::string>& texts() const { return texts_; }

    // A new profile from the template at the end; it becomes current.
    void add();
    // Removes the current profile; later ones move down. The last-numbered
    // one removed shows the new last; the only one is emptied instead.
    void removeCurrent();
    // False (nothing changes) for a number outside 1..count.
    bool find(int number);
    void next();
    void previous();

private:
    std::vector<std::string> texts_;
    int current_ = 1;
};

} // namespace versewright
