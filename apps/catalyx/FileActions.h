// What the row commands do with a row's file: show it in the quick viewer,
// open it in the text editor, run it or open it with the desktop (a program
// runs only after a question), show its properties or set its read-only
// attribute, and list an archive's entries.
#pragma once

#include "apps/catalyx/engine/archive_list.h"

#include <functional>
#include <string>

namespace catalyx {

class MainForm;
struct ListerState;

class FileActions {
public:
    FileActions(MainForm& window, ListerState& state) : w_(window), s_(state) {}

    // Each works on the table view's current row; nothing without one.
    void viewFile();
    void openWithEditor();
    void runFile();
    void showProperties();
    void showAttributes();
    // Opens a file with the desktop; a program runs only after a question.
    void shellOpenFile(const std::string& path);
    // The archive's entries for the listing window; false (after the
    // message) when there is nothing to show.
    bool viewZipContents(const std::string& path);
    const ArchiveListing& archiveListing() const { return archive_; }
    // The text editor the options start from: the desktop's opener of files.
    std::string defaultEditor() const;
    // Where an archive's listing shows (the size window; tests replace it).
    void setShowArchiveListing(std::function<void(const std::string&, const ArchiveListing&)> f) { showArchiveListing_ = std::move(f); }

private:
    std::function<void(const std::string&, const ArchiveListing&)> showArchiveListing_;
    MainForm& w_;
    ListerState& s_;
    ArchiveListing archive_;
};

} // namespace catalyx
