// The archive lister: lists a ZIP, CAB, RAR or ACE archive's entries under
// its node in the file tree, fills the information window for an archive
// or for one of its entries, and lists every archive in the tree (Show all
// zipped files), each at most once per command. An archive inside another
// is listed from the file it was extracted to, remembered by node key. An
// archive that does not list whole (damaged, cut short, not of its kind)
// says why: at once when its node is opened, in one message after the walk.
#pragma once

#include "files/archive/archive_query.h"

#include <map>
#include <string>
#include <vector>

namespace viewer {

class MainWindow;
struct PaneState;

// What the information window adds before "files" for a count pass: the
// count after a blank, led by "...." when it came with the entries (every
// kind but ZIP); "" when nothing was counted.
std::string archiveCountNote(const files::ArchiveQuery& query);

class ArchiveLister {
public:
    ArchiveLister(MainWindow& window, PaneState& state) : w_(window), state_(state) {}

    // A name the session's filter tabs give the archive view kind.
    bool isArchiveName(const std::string& name) const;
    // Lists the archive by the viewer state's ArchiveQuery: every entry path
    // into List1, the count, or one entry's facts into the information window.
    // Returns why the listing is not whole ("" when it is).
    std::string ListArchive(const std::string& path);
    void expandArchiveNode(int node, const std::string& path);
    void archiveProperties(const std::string& path);
    void entryProperties(const std::string& folder, const std::string& name, const std::string& extra);
    void showAllZipped();

    // The file an archive node's entries come from: where it was
    // extracted to, else the node's key when that is a file, else "".
    std::string archiveFileOf(const std::string& nodeKey) const;
    void rememberExtracted(const std::string& nodeKey, const std::string& file) { extracted_[nodeKey] = file; }

private:
    MainWindow& w_;
    PaneState& state_;
    std::map<std::string, std::string> extracted_;  // entry node key -> its extracted archive
    // While Show all zipped files walks the tree, the archives that did not
    // list whole, with why: said once at the end, not in a box per archive.
    std::vector<std::string>* unlisted_ = nullptr;
};

} // namespace viewer
