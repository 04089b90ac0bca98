// The work pictures of one run (the undo and original pictures, the pattern
// and conversion bitmaps, the JPEG preview) in a private temporary folder
// made for this run and removed with it, so two running programs never share
// or delete each other's files; a killed run's folder goes at the next start.
// A name stands for one file whatever its letter case ("UndoPicture.bmp" and
// "Undopicture.bmp" are the same).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QImage>

class QTemporaryDir;

namespace kaleidra {

inline constexpr std::string_view kUndoPicture = "UndoPicture.bmp";
inline constexpr std::string_view kOriginalPicture = "OriginalPicture.bmp";
inline constexpr std::string_view kTempPicture = "TempPicture.bmp";
inline constexpr std::string_view kTemporaryPicture = "TemporaryPicture.bmp";
inline constexpr std::string_view kTempJpeg = "~~Temp.jpg";
inline constexpr std::string_view kCroppedPicture = "CroppedPicture.bmp";

// Removes the work folders under `parent` that a run of this program left
// when it was killed: named "kaleidra-work-<pid>-..." for a process that no
// longer exists, and owned by this user. Every other folder stays.
void removeStaleWorkFolders(const std::filesystem::path& parent);

class WorkFiles {
public:
    // A new private folder "kaleidra-work-<pid>-XXXXXX" under the system's
    // temporary folder, after the stale ones there are removed; `base`
    // (tests) does both there instead.
    explicit WorkFiles(const std::filesystem::path& base = {});
    ~WorkFiles();
    WorkFiles(const WorkFiles&) = delete;
    WorkFiles& operator=(const WorkFiles&) = delete;

    // False when no folder could be made; every save then fails.
    bool valid() const;
    std::filesystem::path folder() const;
    // The one file for `name`, in any spelling.
    std::filesystem::path path(std::string_view name) const;

    // Writes the picture as a bitmap (temporary file, then rename). False
    // with the reason in *error when it could not.
    bool save(std::string_view name, const QImage& image, std::string* error = nullptr) const;
    // The picture, or null when the file is missing or unreadable.
    QImage load(std::string_view name) const;
    bool exists(std::string_view name) const;
    // Deletes the work files of the shutdown list, ignoring every failure.
    void removeAll() const;

    // A picture kept in memory under a name (the undo and original
    // pictures): keeping costs nothing, as the picture is shared until one
    // side changes, and its file is written only when someone asks for it
    // by path (writeKept). load() gives the kept picture; save() of the name
    // forgets it.
    void keep(std::string_view name, const QImage& image);
    // Writes the kept picture (if any) to its file, from then on the file
    // holds it. False with the reason when the write fails; the picture
    // then stays kept.
    bool writeKept(std::string_view name, std::string* error = nullptr) const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    // Kept pictures by their file's path; a file write moves one out.
    mutable std::map<std::filesystem::path, QImage> kept_;
};

} // namespace kaleidra
