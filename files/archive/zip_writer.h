// Writes ZIP archives: the files a list of patterns names (a path, or a
// folder path and a name pattern with "*" "?"), under the options of one
// run, or removes the entries a list of patterns names. The archive is
// always built in a temporary file beside it and renamed into place, so a
// failed or cancelled run leaves the old archive as it was; zipping onto an
// existing archive keeps its other entries and replaces same-named ones.
// The run asks the caller, through ZipQuestions, whether to go on before
// each entry and for the password, and tells it each step's message.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace files {

// How much the run tells: Normal says each entry and each pattern that
// matched nothing, Verbose adds the total at the end, Quiet says nothing.
enum class ZipMessages { Verbose, Quiet, Normal };

struct ZipOptions {
    // Relative patterns and stored folder names start here; empty: the current folder.
    std::string baseFolder;
    bool encrypt = false;             // with a password asked for through ZipQuestions
    bool includeHidden = false;       // names starting with "." are left out otherwise
    bool storeFolderEntries = false;  // an entry ("name/") for each folder taken in
    bool storeFolderNames = false;    // entry names relative to baseFolder, not the bare file name
    bool recurse = false;             // folders and patterns take in their subfolders
    bool onlyNewer = false;           // a file replaces its entry only when newer
    bool freshenOnly = false;         // only entries already there, and only by newer files
    ZipMessages messages = ZipMessages::Normal;
    bool crlfToLf = false;            // text files only (no NUL in their first 4 KiB)
    bool lfToCrlf = false;
};

struct ZipQuestions {
    // Before each entry is written, with its name: true stops the run.
    std::function<bool(const std::string& entryName)> stopBefore;
    // The password (blanks around it dropped); nothing or a blank one stops the run.
    std::function<std::optional<std::string>()> password;
    // Each step's message ("  adding: name", "updating: name", ...).
    std::function<void(const std::string& message)> progress;
};

// Why a run wrote nothing.
enum class ZipError {
    None,
    NoArchive,       // no archive name, or its folder or the base folder cannot be found
    NoLibrary,       // the archive module is missing
    DuplicateNames,  // two files would be stored under one name
    OldArchive,      // the archive there is missing (deleting), unreadable or damaged
    NothingToDo,     // no file or entry left to change
    NoPassword,      // encryption was asked for and no password given
    Stopped,         // stopBefore said stop
    WriteFailed,     // a file could not be read, or the archive not written or replaced
};

struct ZipResult {
    ZipError error = ZipError::None;
    std::string reason; // in a few plain words; empty when written
    explicit operator bool() const { return error == ZipError::None; }
};

// Zips what `patterns` name into `archivePath`.
ZipResult zipFiles(const std::string& archivePath, const std::vector<std::string>& patterns,
                   const ZipOptions& options = {}, const ZipQuestions& questions = {});
// Removes the entries `patterns` name (an entry's name, or a pattern over
// it) from `archivePath`.
ZipResult deleteEntries(const std::string& archivePath, const std::vector<std::string>& patterns,
                        const ZipOptions& options = {}, const ZipQuestions& questions = {});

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
