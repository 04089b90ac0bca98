// What the lister does to files: the existence test, versioned names, the
// overwrite question, copies that ask, removal, attributes and times. Every
// copy is written to a temporary file beside its target and renamed over it,
// so a failed copy leaves the old file whole; nothing here deletes a file
// before its replacement is complete. Questions go through a Talk the window
// implements (tests script it). Paths use "/".
#pragma once

#include "apps/catalyx/engine/table_texts.h"

#include <functional>
#include <optional>
#include <string>

namespace catalyx {

// Answers as the message boxes number them.
inline constexpr int kYes = 6, kNo = 7, kCancel = 2, kOk = 1;

// The window's side of a question: a Yes/No (or Yes/No/Cancel) box, a
// notice with OK, and whether Shift is held after the answer.
class Talk {
public:
    virtual ~Talk() = default;
    virtual int ask(const std::string& text, bool withCancel, const std::string& title) = 0;
    virtual void notice(const std::string& text) = 0;
    virtual bool shiftHeld() { return false; }
};

// A regular file that a plain listing shows: false for "" or a path ending
// in "/", and for hidden names (a leading dot).
bool NormalFileExists(const std::string& path);
// The first free "name;NN.ext" (01..99, counting on from a version the name
// already carries and wrapping after 99) that no entry of the folder takes,
// hidden ones included; nothing when all 99 are taken.
std::optional<std::string> NextVersionPath(const std::string& path);
// Whether the two paths reach the same file (through links too).
bool SameFile(const std::string& a, const std::string& b);

// Copies through a temporary file renamed into place; false (the target as
// it was) on any failure.
// `why`, when given, says why a copy failed.
bool CopyFileAtomic(const std::string& source, const std::string& destination, std::string* why = nullptr);

// The question before a writer replaces an existing file. Overwrite mode
// (0) asks and deletes nothing: the writer then replaces the file by its own
// rename. Version mode (1) offers the next version and sets `path` to it on
// Yes. kNo ends the caller's command, and so does a name with every version
// taken (reported, answered kNo).
int ConfirmCopyOverwrite(std::string& path, int overwriteMode, Talk& talk);

// One copy of a batch, as the copy window calls it per row.
struct CopyBatch {
    bool skipQuestions = false;  // set by Shift+Yes, cleared by No
    bool running = true;         // false after Cancel or a failed copy
    int copied = 0;
};
// Copies sourceFolder + name into destinationFolder (both ending in "/"),
// asking when the target exists and is not empty; a copy onto the file
// itself writes its next version.
void CopyFileVersioned(const std::string& sourceFolder, const std::string& name, const std::string& destinationFolder,
                       int overwriteMode, CopyBatch& batch, Talk& talk);

// Removes a file: mode 1 to the desktop's trash (through `toTrash`), else
// plainly. The write permission is given first, so a read-only file goes
// too. True when the file is gone.
bool RemoveFile(const std::string& path, int mode, const std::function<bool(const std::string&)>& toTrash = {});

// Read-only as the lister's attribute: the owner's write permission.
bool IsReadOnly(const std::string& path);
bool SetReadOnly(const std::string& path, bool readOnly);

// Sets the last write (kind 2) or last access (kind 3) time of a file to the
// local midnight starting `day`; false for the creation time (kind 1, which
// cannot be set here) and on any failure.
bool ChangeFileTime(const std::string& path, int kind, const Day& day);

} // namespace catalyx
