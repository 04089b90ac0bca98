// Writes ZIP archives: the options of one run, the list of file
// patterns (a path, or a folder path and name pattern with "*" "?"),
// and events for each entry (Cancel), a password (PasswordRequest) and
// messages (Progress). The archive is always built in a temporary file
// beside ZipFile and renamed into place, so a failed or cancelled run leaves
// the old archive as it was; Zip on an existing archive keeps its other
// entries and replaces same-named ones. Zip and Delete return the writer's
// result (also kept in Result and ErrorText).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace files {

class cZip {
public:
    cZip();

    std::string ZipFile;
    std::string BasePath;

    bool Encrypt() const { return encrypt_ != 0; } // Encrpyt
    void Encrypt(bool on) { encrypt_ = on ? 1 : 0; }
    bool IncludeSystemAndHiddenFiles() const { return systemHidden_ != 0; }
    void IncludeSystemAndHiddenFiles(bool on) { systemHidden_ = on ? 1 : 0; }
    // No volume labels exist here; kept so callers may set it.
    bool StoreVolumeLabel() const { return volumeLabel_ != 0; }
    void StoreVolumeLabel(bool on) { volumeLabel_ = on ? 1 : 0; }
    bool StoreDirectories() const { return noFolderEntries_ == 0; }
    void StoreDirectories(bool on) { noFolderEntries_ = on ? 0 : 1; }
    bool StoreFolderNames() const { return dropFolderNames_ == 0; }
    void StoreFolderNames(bool on) { dropFolderNames_ = on ? 0 : 1; }
    bool RecurseSubDirs() const { return recursion_ != 0; }
    void RecurseSubDirs(bool on) { recursion_ = on ? 2 : 0; }
    bool UpdateOnlyIfNewer() const { return update_ != 0; }
    void UpdateOnlyIfNewer(bool on) { update_ = on ? 1 : 0; }
    bool FreshenFiles() const { return freshen_ != 0; }
    void FreshenFiles(bool on) { freshen_ = on ? 1 : 0; }
    // 0 verbose, 1 quiet, 2 normal; other values change nothing.
    int MessageLevel() const;
    void MessageLevel(int level);
    bool ConvertCRLFToLF() const { return crlfToLf_ != 0; }
    void ConvertCRLFToLF(bool on) { crlfToLf_ = on ? 1 : 0; }
    bool ConvertLFToCRLF() const { return lfToCrlf_ != 0; }
    void ConvertLFToCRLF(bool on) { lfToCrlf_ = on ? 1 : 0; }
    // The archive is always rebuilt beside itself and renamed; kept so callers may set it.
    bool AllowAppend() const { return grow_ == 1; }
    void AllowAppend(bool on) { grow_ = on ? 1 : 0; }

    void ClearFilePatterns() { filePatterns_.clear(); }
    void AddFilePattern(const std::string& pattern) { filePatterns_.push_back(pattern); }
    long FilePatternCount() const { return static_cast<long>(filePatterns_.size()); }
    // 1-based; an index outside 1..FilePatternCount throws std::out_of_range.
    const std::string& FilePattern(long index) const;

    bool Zip();
    // Removes the entries the file patterns name from ZipFile.
    bool Delete();
    bool deleteFlag() const { return delete_ != 0; }

    // Events. Cancel: set the flag to stop the run. PasswordRequest: give the
    // password or set the flag; an empty one stops the run.
    std::function<void(const std::string& entryName, bool& cancel)> OnCancel;
    std::function<void(std::string& password, bool& cancel)> OnPasswordRequest;
    std::function<void(long count, const std::string& message)> OnProgress;

    int Result = 0;          // 0 written; otherwise the run failed and nothing changed
    std::string ErrorText;

private:
    bool run(); // the steps are in cZip.cpp's ZipRun
    int encrypt_ = 0, systemHidden_ = 0, volumeLabel_ = 0, noFolderEntries_ = 0, verbose_ = 0, quiet_ = 0,
        crlfToLf_ = 0, lfToCrlf_ = 0, dropFolderNames_ = 0, grow_ = 0, delete_ = 0, update_ = 0, freshen_ = 0,
        recursion_ = 0;
    std::vector<std::string> filePatterns_;
};

class ViewWindowPort;

// Zips `paths` (the basket rows from first to last, column 0) into one archive
// under their file names and reports the totals or why nothing was written.
// Zipped into an archive that was already there, the zipped total is what
// this run's entries take in it, not the whole archive. The status text
// "Zipping files..." and the busy pointer end before the message shows.
// `view` may be null (no status text). Returns true when the archive was written.
bool ZipFileSet(const std::string& archivePath, const std::vector<std::string>& paths, ViewWindowPort* view);
// Zips one file under its name; no message. True when written.
bool ZipSingleFile(const std::string& filePath, const std::string& archivePath);

} // namespace files
