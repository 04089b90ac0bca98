/*
 * Works out what the viewer's trees, folder history, copies and basket files should hold, drawing
 * nothing itself. Node keys tie the tree functions together: BuildNameTree and AddArchiveEntries
 * make them through uniqueKey, and FileStatusTexts, ToggleFileMark and UnlistedArchiveNodes read
 * them back later. Node 1 is the root and node numbers start at 1, so 0 can mean no node. The
 * basket edits share one path: basketLines reads and checks the file, the list is changed in
 * memory, and rewriteBasket writes it whole.
 */
#include "apps/viewer/main/tree_rules.h"

#include "apps/viewer/view/engine/basket_file.h"
#include "files/basket/copy.h"
#include "files/paths.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>

namespace viewer {

namespace {

// A key not yet in the tree: `key`, else `key` with " (2)", " (3)" ...
std::string uniqueKey(const platform::NodeTree& tree, const std::string& key)
{
    if (!tree.has(key))
        return key;
    // Counts up until a key is free: with "a/x.jpg" and "a/x.jpg (2)" taken, the result is
    // "a/x.jpg (3)". FileStatusTexts looks for this " (" ending, so the two must change together.
    for (int n = 2;; ++n) {
        std::string k = key + " (" + std::to_string(n) + ")";
        if (!tree.has(k))
            return k;
    }
}

std::string fileImage(const files::ViewerState& state, const std::string& name)
{
    // A node's picture is stored as text, so the index goes in as decimal digits; nodeIcon reads
    // such a number as a position counted from 1.
    return std::to_string(files::IconIndexOfExtension(state, files::GetExtension(name)));
}

// The basket file's lines as text, its marker first; nothing when it cannot
// be read or is no basket file.
std::optional<std::vector<std::string>> basketLines(const std::string& basketPath, const std::string& key)
{
    const auto bytes = platform::readBytes(basketPath);
    if (!bytes)
        return std::nullopt;
    std::vector<std::string> lines = basketFileLines(*bytes);
    // The empty test must come first, as front() needs a line. Callers may rely on a returned list
    // having its marker at index 0.
    if (lines.empty() || !isBasketMarker(lines.front(), key))
        return std::nullopt;
    return lines;
}

// The whole list written again, so every line follows the one rule of the
// file it is now in (a line added in the code page to a UTF-8 file, or the
// reverse, would read back as other text).
bool rewriteBasket(const std::string& basketPath, const std::vector<std::string>& lines, std::string* why)
{
    const platform::WriteResult written = platform::writeAtomic(basketPath, platform::joinTextLines(lines));
    // `why` is written on failure only, so a caller's text stays as it was after a good write.
    if (!written && why)
        *why = written.reason();
    return bool(written);
}

} // namespace

int IsBasketEntryKey(std::string_view key)
{
    // The "]" may stand anywhere after the "[": "[1]x" gives 1, while "[x" and an empty key give
    // 0.
    return !key.empty() && key.front() == '[' && key.find(']') != std::string_view::npos ? 1 : 0;
}

void RecordFolderInHistory(std::vector<HistoryEntry>& history, const std::string& folder)
{
    history.insert(history.begin(), HistoryEntry{folder, 0, 3});
    // Starts at 1 to pass over the entry just inserted, and stops at the first drive entry, whose
    // data is not 0. Recording B in A, B, drive gives B, A, drive. One erase is enough as long as
    // folders enter through this function, since each call leaves at most one entry of that text.
    for (std::size_t i = 1; i < history.size() && history[i].data == 0; ++i) {
        if (history[i].text == folder) {
            history.erase(history.begin() + static_cast<long>(i));
            break;
        }
    }
}

std::vector<HistoryEntry> DriveEntries(const std::vector<files::Volume>& volumes)
{
    std::vector<HistoryEntry> out;
    // Declared outside the loop so that a volume of another kind takes over the picture of the one
    // before it.
    int picture = 0;
    for (const auto& v : volumes) {
        switch (v.kind) {
        case 2: picture = 4; break;
        case 3: picture = 5; break;
        case 4: picture = 7; break;
        case 5: picture = 6; break;
        case 6: picture = 7; break;
        default: break;
        }
        std::string root = v.root;
        if (root.empty() || root.back() != '/')
            root += '/';
        // Numbers run from 1 because data 0 means a folder; RecordFolderInHistory ends its search
        // at these entries.
        out.push_back({root, static_cast<int>(out.size()) + 1, picture});
    }
    return out;
}

std::string RootText(const std::string& folder)
{
    if (folder.size() > 1 && folder.back() == '/')
        return folder.substr(0, folder.size() - 1);
    return folder;
}

std::string FileNodeKey(const std::string& rootText, const std::string& name)
{
    // A root that already ends in "/" gets no second one: "/" and "x.jpg" give "/x.jpg", "/a" and
    // "x.jpg" give "/a/x.jpg". An empty root gives the bare name.
    return rootText.empty() || rootText.back() == '/' ? rootText + name : rootText + "/" + name;
}

int BuildNameTree(const files::ViewerState& state, platform::NodeTree& tree, const files::FileListBackup& backup)
{
    tree.clear();
    tree.setStyle(7);
    const std::vector<std::string>& lines = backup.lines;
    if (lines.empty())
        return 0;
    // The first line is the listed folder and the base of each file key. For a basket it is passed
    // over, and the further lines serve as keys just as they stand.
    const std::string& root = lines.front();
    if (backup.basket)
        files::AddBasketRoot(tree, "27");
    else
        tree.add({}, "R", root, "1");
    int added = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& name = lines[i];
        const std::string key = backup.basket ? name : FileNodeKey(root, name);
        if (tree.add("R", uniqueKey(tree, key), name, fileImage(state, name)))
            ++added;
    }
    tree.node(1).expanded = true; // the files show at once
    tree.ensureVisible(1);
    return added;
}

std::pair<std::string, std::string> FileStatusTexts(const platform::NodeTree& tree, int node, bool grouped,
                                                    const std::string& currentFolder,
                                                    const std::function<long long(const std::string&)>& size)
{
    // The cases run from special to plain and the order matters: a basket entry or a group must be
    // caught before its key is taken for a file path.
    if (node <= 0 || node > tree.count())
        return {currentFolder, {}};
    if (node == 1)
        return {{}, {}};
    const auto& n = tree.node(node);
    if (!n.text.empty() && n.text.front() == '|')
        return {n.key, {}};
    auto sizeText = [&](const std::string& path) {
        const long long len = size(path);
        // A basket entry of length 0 or less shows no size at all, whereas the plain file case at
        // the end formats such a length as 0.
        return len > 0 ? files::FormatSize(static_cast<double>(len)) : std::string();
    };
    if (IsBasketEntryKey(n.key))
        return {n.text, sizeText(n.text)};
    const bool groupKey = n.key.size() >= 4 && n.key.compare(n.key.size() - 4, 4, ".ZZZ") == 0;
    if (grouped && (groupKey || (!n.text.empty() && n.text.front() == '.'))) {
        std::string k = n.key;
        // Removes each ".ZZZ", not just the last, so the mark does not reach the panel: key
        // "/a/.jpg.ZZZ" with 3 children shows "/a/.jpg (3 files)".
        for (auto p = k.find(".ZZZ"); p != std::string::npos; p = k.find(".ZZZ"))
            k.erase(p, 4);
        return {k + " (" + std::to_string(n.children.size()) + " files)", {}};
    }
    std::string path = files::ListsBasket(tree) ? n.text : n.key;
    // A second entry of one name in an archive has a key made unique with a
    // number; the path shown is the entry's own.
    if (const int parent = tree.parentIndex(node); parent > 1) {
        const std::string own = tree.node(parent).key + "/" + n.text;
        if (path.size() > own.size() && path.compare(0, own.size() + 2, own + " (") == 0)
            path = own;
    }
    const long long len = size(path);
    return {path, files::FormatSize(static_cast<double>(std::max(0LL, len)))};
}

bool IsMarked(const platform::NodeTree& tree, int node)
{
    return node >= 1 && node <= tree.count() && tree.node(node).marked;
}

void ToggleFileMark(const files::ViewerState& state, platform::NodeTree& tree, int node, bool leftButton,
                    bool multiSelect, MarkState& s)
{
    if (!leftButton || node < 1 || node > tree.count())
        return;
    // A node with children, such as a group or a listed archive, takes no mark.
    if (tree.childCount(node) > 0)
        return;
    auto toggle = [&](int i) {
        auto& n = tree.node(i);
        if (n.image == "Ticked") {
            files::SetFileNodeIcon(state, tree, i);
        } else {
            n.image = "Ticked";
            n.marked = true;
        }
    };
    const int last = s.lastKey.empty() ? 0 : tree.find(s.lastKey);
    // A click on the file marked last only flips its tick. lastKey stays, so a third click ticks
    // it again.
    if (last && tree.node(last).text == tree.node(node).text) {
        toggle(node);
        return;
    }
    // Without multi-select the former file gets its own picture back before the new one is ticked;
    // with it, earlier ticks stay.
    if (last && !multiSelect)
        files::SetFileNodeIcon(state, tree, last);
    s.lastKey = tree.node(node).key;
    toggle(node);
}

int AddArchiveEntries(const files::ViewerState& state, platform::NodeTree& tree, int node,
                      const std::vector<std::string>& entries)
{
    // Held as a copy, so the key stays the same while nodes are added in the loop.
    const std::string parentKey = tree.node(node).key;
    int added = 0;
    for (const auto& e : entries) {
        if (e.empty() || e.back() == '/')
            continue;
        // The node's text is the whole entry path, folders included, and its key is the parent
        // key, "/" and that text. FileStatusTexts rebuilds the path from these two parts.
        if (tree.add(parentKey, uniqueKey(tree, parentKey + "/" + e), e, fileImage(state, e)))
            ++added;
    }
    return added;
}

OneCopy CopyOneFile(const std::string& source, const std::string& destFolder, const std::string& destName,
                    bool nextVersion, const std::function<bool(const std::string& dest)>& confirmOverwrite)
{
    OneCopy out;
    std::string folder = destFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    out.dest = folder + destName;
    // Tested before any version name is sought, so copying a file onto itself ends as Itself even
    // with `nextVersion`.
    if (files::SameFile(source, out.dest)) {
        out.outcome = OneCopy::Outcome::Itself;
        return out;
    }
    // A missing or empty destination skips this block: it is written without a question and under
    // the plain name.
    if (files::SafeFileLen(out.dest) > 0) {
        if (nextVersion) {
            const std::string next = files::NextVersionName(folder, destName);
            if (next.empty()) {
                out.outcome = OneCopy::Outcome::NoVersion;
                return out;
            }
            out.dest = folder + next;
        } else if (!confirmOverwrite || !confirmOverwrite(out.dest)) {
            out.outcome = OneCopy::Outcome::Declined;
            return out;
        }
    }
    out.outcome = files::CopyFileSafely(source, out.dest, &out.why) ? OneCopy::Outcome::Copied : OneCopy::Outcome::Failed;
    return out;
}

bool AppendBasketPath(const std::string& basketPath, const std::string& path, const std::string& key,
                      std::string* why)
{
    auto lines = basketLines(basketPath, key);
    if (!lines) {
        if (why)
            *why = "it cannot be read as a basket file";
        return false;
    }
    // No search for an equal line is made, so adding a path twice lists it twice.
    lines->push_back(path);
    return rewriteBasket(basketPath, *lines, why);
}

bool RemoveBasketEntry(const std::string& basketPath, const std::string& entry, const std::string& key,
                       std::string* why)
{
    auto lines = basketLines(basketPath, key);
    if (!lines) {
        if (why)
            *why = "it cannot be read as a basket file";
        return false;
    }
    // Starting at begin() + 1 keeps the marker, and is valid because basketLines gives at least
    // one line. An entry that is not listed still leads to a rewrite, and the result is that of
    // the write.
    lines->erase(std::remove(lines->begin() + 1, lines->end(), entry), lines->end());
    return rewriteBasket(basketPath, *lines, why);
}

std::vector<int> UnlistedArchiveNodes(const platform::NodeTree& tree, const std::vector<std::string>& done,
                                      const std::function<bool(const std::string& text)>& isArchive)
{
    std::vector<int> out;
    // Node 1, the root, is left out, so the numbers returned begin at 2 and rise.
    for (int i = 2; i <= tree.count(); ++i) {
        const auto& n = tree.node(i);
        if (n.expanded || !n.children.empty() || !isArchive(n.text))
            continue;
        // An archive that yielded no nodes still looks unlisted, being childless and closed; only
        // its key in `done` keeps it from coming up again and again.
        if (std::find(done.begin(), done.end(), n.key) != done.end())
            continue;
        out.push_back(i);
    }
    return out;
}

std::string upper(std::string s) { return platform::asciiUpper(s); }

} // namespace viewer
