// Spinnel's picture list (SpinnelConfig.rot, or a list file the user chose)
// and the settings file that names it and keeps the solve pause. Messages
// about these files open over `owner`; `pause` gives the pause to write.
// A list that was refused is never saved over unseen: it is set aside first.
#pragma once

#include "games/puzzles/spinnel/SpinnelFiles.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

class QWidget;

namespace spinnel {

// A picture file as the list names it: "\" read as a folder separator, a
// relative path taken from the current folder.
std::filesystem::path picturePath(const std::string& listed);
// The picture a list entry names, decoded by content under Qt's allocation
// limit; none for a metafile, an empty name or a file that cannot be read.
QImage loadPicture(const std::string& listed);

class PictureList {
public:
    PictureList(QWidget* owner, std::function<int()> pause);

    const std::vector<PictureEntry>& entries() const { return entries_; }
    int count() const { return static_cast<int>(entries_.size()); }
    // The picture on the board, 1..count; 0 when none is.
    int current() const { return current_; }
    void setCurrent(int n) { current_ = n; }
    // Changed since it was read or saved: leaving asks whether to save it.
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }
    const std::string& fileName() const { return fileName_; }

    // The settings file: the pause it holds, none when it is missing or
    // damaged (then made anew with the defaults, unless it could not be set
    // aside). `pause` is the pause to keep where the file has none.
    std::optional<int> readSettings(int pause);
    void writeSettings();
    // The list the settings name, else the default list; with neither, the
    // default picture alone.
    void readAtStart();
    // Opens the list file at `path`; one without pictures is told of and the
    // list read before is read again. True when the new list was read.
    bool openFile(const std::string& path);
    // Saves the list as `path`, which it is called from then on.
    bool saveAs(const std::string& path);
    bool write();
    // Removes picture n (1..count); the current picture stays in the list.
    void remove(int n);
    // Adds a picture at the end; a full list has its last one replaced.
    void add(const PictureEntry& entry);
    std::filesystem::path path() const;

private:
    // What reading the list file found; Read when it gave the list.
    enum class ListState { Read, Missing, Refused, NoPictures };
    struct ListResult {
        ListState state = ListState::Read;
        std::string reason;
    };
    ListResult read();
    void tellProblem(const ListResult& result);
    void writeSettingsLines(const std::vector<std::string>& lines);
    void message(const std::string& text) const;

    QWidget* owner_;
    std::function<int()> pause_;
    std::vector<PictureEntry> entries_;
    int current_ = 0;
    bool changed_ = false;
    std::string fileName_;
    bool settingsBlocked_ = false; // a damaged settings file that could not be set aside
    bool settingsToldNotWritten_ = false;
    std::map<std::filesystem::path, std::string> refusedLists_; // why each refused list file was refused
};

} // namespace spinnel
