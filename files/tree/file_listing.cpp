/*
 * Collects the files of a folder that fit a pattern or the Other filter, and keeps the tree, the
 * count caption and the filter texts in step with the result. ListFolderFiles picks the route: the
 * pattern route fills File1x, the Other route asks PassesOtherFilter about each file and fills
 * File1Backup. Either route that finds nothing empties File1Backup and draws the "no files" tree,
 * which also refreshes the caption and the filter button. SetOtherFilter must have stored the
 * criteria before PassesOtherFilter can use them, since patterns are upper-cased there and "[*]"
 * switches the whole filter off.
 */
#include "files/tree/file_listing.h"

#include "files/ViewerState.h"
#include "files/session.h"
#include "files/paths.h"
#include "files/talk.h"
#include "files/tree/file_info.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

namespace {

bool compares(Compare how, std::int64_t value, std::int64_t against)
{
    switch (how) {
    case Compare::Less: return value < against;
    case Compare::Equal: return value == against;
    case Compare::Greater: return value > against;
    }
    return false;
}

const char* compareText(Compare how)
{
    switch (how) {
    case Compare::Less: return "<=";
    case Compare::Equal: return "=";
    case Compare::Greater: return ">=";
    }
    return "*";
}

// Every regular file of a folder (links to files count), in the order the
// file system gives them; a folder that cannot be read gives none, and the
// system's words for why in `why`.
std::vector<std::string> filesOf(const std::string& folder, std::string* why)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        if (why)
            *why = platform::printableText(ec.message(), 120);
        return names;
    }
    // An error while stepping ends the listing but keeps the names already read. The separate e2
    // belongs to one entry, so a file whose type cannot be read is skipped and the rest still
    // follow.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        std::error_code e2;
        if (it->is_regular_file(e2) && !e2)
            names.push_back(it->path().filename().string());
    }
    return names;
}

// Characters of a UTF-8 name, as a user counts them.
std::int64_t characters(const std::string& name)
{
    std::int64_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted: "é.txt" takes 6 bytes
    // but counts as 5.
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// An unreadable folder lists as empty; this says it is not.
void tellUnreadableFolder(const std::string& folder, const std::string& why)
{
    tell(UnreadableFolderMessage(folder, why));
}

// Both an empty text and "*" mean that no filter is set, so both show as `none`.
std::string shown(const std::string& t, const char* none)
{
    return (t.empty() || t == "*") ? std::string(none) : t;
}

} // namespace

std::string UnreadableFolderMessage(const std::string& folder, const std::string& why)
{
    return "this folder cannot be read:\r\n" + folder + "\r\n" + why;
}

OtherSetResult SetOtherFilter(OtherFilterCriteria& criteria, ViewerState& state, const OtherFilterBoxes& boxes)
{
    // Built on a copy: a refused Set leaves the filter in force whole, so its
    // description never names criteria that are not applied.
    OtherSetResult result;
    OtherFilterCriteria c = criteria;
    std::string text = boxes.names;
    // -1 switches the name test off. When the names are "*" the old patterns stay in the copy, but
    // PassesOtherFilter looks at this index first and does not read them.
    c.OtherPatternLast = -1;
    c.NameCompare = boxes.nameCompare;
    c.SizeCompare = boxes.sizeCompare;
    c.AttributeBoxes = boxes.attributes;
    if (platform::trim(text).empty())
        text = "*";

    if (text != "*") {
        std::vector<std::string> entries = platform::split(text, ";");
        c.OtherNameCaseSensitive = 0;
        // The "^" entry is a mark and no pattern: clearing it makes the loop below skip it.
        // "^;Ab*" stores the one pattern "Ab*" with letter case kept, while "ab*;cd" stores "AB*"
        // and "CD".
        if (!entries.empty() && entries.front() == "^") {
            c.OtherNameCaseSensitive = 1;
            entries.front().clear();
        }
        c.OtherNamePatterns.clear();
        for (const std::string& entry : entries) {
            const std::string e = c.OtherNameCaseSensitive ? entry : platform::toUpper(entry);
            if (e.empty())
                continue;
            c.OtherNamePatterns.push_back(e);
            // Tested after the push, so 16 patterns pass and the 17th returns before `criteria` or
            // `state` is written.
            if (static_cast<int>(c.OtherNamePatterns.size()) > kMaxNamePatterns) {
                result.ok = false;
                result.message = "too many search criteria\r\n" + text;
                return result;
            }
        }
        // Index of the last pattern: two patterns give 1. If only empty entries or "^" were typed
        // it is -1 again, and names are not tested.
        c.OtherPatternLast = static_cast<int>(c.OtherNamePatterns.size()) - 1;
    }

    // Clamped while still a double, so the cast to int stays in range. 0 means no length test,
    // which is also where a negative entry ends up.
    const double length = platform::roundHalfEven(platform::leadingNumber(boxes.length));
    c.OtherNameLength = static_cast<int>(std::clamp(length, 0.0, 32767.0));
    const std::string lengthSign = c.OtherNameLength > 0 ? compareText(boxes.nameCompare) : "*";

    const std::string sizeText = platform::trim(boxes.size);
    // An empty box gives -1, no size test; a typed 0 is a real criterion, as PassesOtherFilter
    // tests sizes from 0 up.
    if (sizeText.empty())
        c.OtherFileLength = -1;
    else
        c.OtherFileLength = std::clamp<std::int64_t>(platform::roundHalfEven(platform::leadingNumber(sizeText)),
                                                     -2147483648LL, 2147483647LL);
    const std::string sizeSign = sizeText.empty() ? "*" : compareText(boxes.sizeCompare);

    // The order must match AttributeBoxes, because index i picks both the box and its name here.
    static const char* const kBoxes[4] = {"Hidden", "Normal", "ReadOnly", "System"};
    c.OtherAttributes.clear();
    for (std::size_t i = 0; i < 4; ++i)
        if (boxes.attributes[i])
            c.OtherAttributes += std::string("[") + kBoxes[i] + "]";

    // "[*]" is more than a display text: PassesOtherFilter lets every file through on seeing it,
    // so it may stand only when no criterion is set. Otherwise the names "*.txt" with an empty
    // length and a size equal to 100 read "Name[*.txt],NameLength[*],FileLength[=100],Attr".
    if (c.OtherAttributes.empty() && c.OtherPatternLast == -1 && c.OtherNameLength == 0 && c.OtherFileLength == -1)
        c.OtherFilterText = "[*]";
    else
        c.OtherFilterText = "Name[" + text + "],NameLength[" + lengthSign + boxes.length + "],FileLength[" + sizeSign +
                            boxes.size + "],Attr" + c.OtherAttributes;
    // Nothing can refuse the Set from here on, so the criteria and the slot's extension text
    // change together.
    criteria = c;
    state.FilterTab[6].Extensions = text;
    return result;
}

// Slot 6's extension text in ViewerState is not touched here; only the criteria go back to letting
// every file pass.
void ResetOtherFilter(OtherFilterCriteria& c)
{
    c = OtherFilterCriteria{};
    c.OtherPatternLast = -1;
    c.OtherNameLength = 0;
    c.OtherFileLength = -1;
    c.OtherFilterText = "[*]";
}


bool SetOtherFilter(OtherFilterCriteria& c, ViewerState& state, const std::string& nameBox, Compare nameCompare,
                    const std::string& lengthBox, Compare sizeCompare, const std::string& sizeBox,
                    const std::array<bool, 4>& boxes)
{
    // Packs the arguments into OtherFilterBoxes, so both forms follow the same rules; only this
    // one shows the refusal itself.
    const OtherSetResult r =
        SetOtherFilter(c, state, OtherFilterBoxes{nameBox, lengthBox, sizeBox, nameCompare, sizeCompare, boxes});
    if (!r.ok)
        tell(r.message);
    return r.ok;
}

std::vector<std::string> ListByPattern(const std::string& folder, const std::string& pattern, bool hidden,
                                       std::string* why)
{
    std::vector<std::string> pats;
    // Patterns are trimmed here, unlike the names of the Other filter. If none is left after that,
    // no file is listed.
    for (auto& p : platform::split(pattern, ";")) {
        const std::string t = platform::trim(p);
        if (!t.empty())
            pats.push_back(t);
    }
    std::vector<std::string> out;
    for (const std::string& name : filesOf(folder, why)) {
        // Hidden means a name that begins with a dot.
        if (!hidden && name[0] == '.')
            continue;
        for (const std::string& p : pats) {
            // "*.*" is taken by itself so that names without a dot, such as "README", pass too.
            // The break lists a file once even if several patterns fit: "a.txt" under "*.txt;a*"
            // appears one time.
            if (p == "*.*" || p == "*" || platform::like(name, p, true)) {
                out.push_back(name);
                break;
            }
        }
    }
    // The directory gives its names in no set order, so they are sorted before they are shown.
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return platform::compareNoCase(a, b) < 0; });
    return out;
}

int PassesOtherFilter(const OtherFilterCriteria& c, const std::string& path)
{
    // The criteria below are joined by "and": the first one that fails returns 0. The name length
    // comes first, as it needs nothing from the disk.
    if (c.OtherFilterText == "[*]")
        return 1;
    std::string name = FileNameOf(path);
    if (c.OtherNameLength > 0 &&
        !compares(c.NameCompare, characters(name), c.OtherNameLength))
        return 0;
    if (c.OtherFileLength >= 0 && !compares(c.SizeCompare, SafeFileLen(path), c.OtherFileLength))
        return 0;
    if (!c.OtherAttributes.empty()) {
        const FileAttributes a = ReadFileAttributes(path);
        const std::array<bool, 4> held{a.hidden, false, a.readOnly, false}; // as AttributeBoxes
        // Each ticked box must be held: Hidden and ReadOnly together pass only a file that is
        // both.
        for (std::size_t i = 0; i < 4; ++i)
            if (c.AttributeBoxes[i] && !held[i])
                return 0;
    }
    if (c.OtherPatternLast >= 0) {
        if (c.OtherPatternLast == 0 && (c.OtherNamePatterns[0] == "*" || c.OtherNamePatterns[0].empty()))
            return 1;
        // The stored patterns are already in upper case unless "^" was given, so the name has to
        // be raised the same way before matching.
        if (!c.OtherNameCaseSensitive)
            name = platform::toUpper(name);
        bool any = false;
        // One fitting pattern is enough. The second bound keeps the index inside the vector should
        // OtherPatternLast and the patterns ever differ.
        for (int i = 0; i <= c.OtherPatternLast && i < static_cast<int>(c.OtherNamePatterns.size()); ++i)
            if (platform::like(name, c.OtherNamePatterns[static_cast<std::size_t>(i)])) {
                any = true;
                break;
            }
        if (!any)
            return 0;
    }
    return 1;
}

int ListOtherFilteredFiles(FileListing& s, MainWindowPort& w, const std::string& folder)
{
    std::error_code ec;
    const bool readable = fs::is_directory(folder, ec);
    std::string why;
    w.freezeFileTree(true);
    // Item 0 is the root's text and the passing names follow, so `count` is the number of lines
    // less one.
    s.File1Backup = {{folder}};
    platform::NodeTree& tree = w.fileTree();
    tree.clear();
    s.ShowsNoFiles = false;
    tree.add({}, "R", folder, "1");
    int count = 0;
    if (readable) {
        // PassesOtherFilter needs a full path to read size and attributes; "/a" and "/a/" both
        // give "/a/" here.
        const std::string base = (!folder.empty() && folder.back() == '/') ? folder : folder + "/";
        for (const std::string& name : filesOf(folder, &why)) {
            if (PassesOtherFilter(s.Other, base + name)) {
                s.File1Backup.lines.push_back(name);
                ++count;
            }
        }
    }
    // The lone root line is dropped, so the backup does not look like a listing, and the tree is
    // drawn anew with its "no files" node.
    if (count == 0) {
        s.File1Backup = {};
        ShowNoFilesTree(s, w);
    }
    // The tree is released and the busy pointer cleared before any message, so the user reads it
    // over a finished window.
    w.freezeFileTree(false);
    talk().busyPointer(false);
    if (!readable)
        why = ec ? platform::printableText(ec.message(), 120) : "it is not a folder";
    if (!why.empty())
        tellUnreadableFolder(folder, why);
    return count;
}

int ListFolderFiles(Session& session, MainWindowPort& w, const std::string& folder, const std::string& pattern)
{
    FileListing& s = session.listing;
    talk().busyPointer(true);
    // "*.*" goes by pattern even while the Other tab is selected.
    if (pattern != "*.*" && s.OtherFilterMode == 1) {
        const int n = ListOtherFilteredFiles(s, w, folder);
        if (n > 0)
            return n;
        s.File1Backup = {};
        ShowNoFilesTree(s, w);
        talk().busyPointer(false);
        return 0;
    }
    std::string why;
    // Found names stay in File1x: with a count above 0 neither the tree nor File1Backup is changed
    // on this route.
    s.File1x = ListByPattern(folder, pattern, session.state.Options.ShowSystemHidden == 1, &why);
    const int count = static_cast<int>(s.File1x.size());
    if (count == 0) {
        s.File1Backup = {};
        ShowNoFilesTree(s, w);
    }
    talk().busyPointer(false);
    // A reason is set only when the folder could not be opened; no names were found then, so the
    // "no files" tree is already in place.
    if (!why.empty()) {
        // Drawn first, so the message does not stand over the last folder's files.
        w.freezeFileTree(true);
        w.freezeFileTree(false);
        tellUnreadableFolder(folder, why);
    }
    return count;
}

void ShowNoFilesTree(FileListing& s, MainWindowPort& w)
{
    // The folder comes from the window and not from the caller, so the window's current folder has
    // to be right before this runs.
    std::string folder = w.currentFolder();
    w.setPathLabels(folder);
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back(); // "/" alone keeps its slash, as a drive root does
    platform::NodeTree& tree = w.fileTree();
    tree.clear();
    tree.setStyle(7);
    tree.add({}, "R", folder, "2");
    // The tag "TXT" gives "no [TXT] files"; an empty tag or "ALL" gives plain "no files".
    const std::string tab = w.fileTypeTag();
    const std::string text = (tab.empty() || tab == "ALL") ? std::string("no files") : "no [" + tab + "] files";
    tree.ensureVisible(tree.add("R", "no files", text, "28"));
    s.ShowsNoFiles = true;
    ShowFileCount(s, w, 0);
}

void ShowFileCount(FileListing& s, MainWindowPort& w, int count)
{
    // Refreshes the filter button as well, so each change of the count brings its state up to
    // date. With the tag "TXT", a count of 0 reads " no [TXT] files".
    ShowFilterState(s, w);
    const std::string tab = w.fileTypeTag();
    const std::string middle = tab.empty() ? std::string(" ") : " [" + tab + "] ";
    if (count <= 0)
        w.setFileTypeCaption(" no" + middle + "files");
    else
        w.setFileTypeCaption(platform::numberText(count) + middle + "files");
}

void BackupFileList(FileListing& s)
{
    // A list of the root alone, or an empty one, does not replace the kept copy, so the last
    // listing with files can still be restored.
    if (s.File1Backup.lines.size() <= 1)
        return;
    s.SavedFileList = s.File1Backup;
}

void RestoreFileList(FileListing& s)
{
    // Before any copy there is nothing to restore: the list stays as it is.
    if (s.SavedFileList.lines.empty())
        return;
    // Copied, not moved: the saved list remains and can be restored again.
    s.File1Backup = s.SavedFileList;
}

void ShowFilterState(FileListing& s, MainWindowPort& w)
{
    const std::string name = shown(s.NameFilterText, "none");
    const std::string content = shown(s.ContentFilterText, "none");
    const std::string property = shown(s.PropertyFilterText, "none");
    // The attribute text carries its own brackets, so the tip adds none: a name filter "*.txt"
    // alone reads "Name[*.txt], Content[none], Property[none], Attribute[none]".
    const std::string attribute = shown(s.AttributeFilterText, "[none]");
    const bool none = name == "none" && content == "none" && property == "none" && attribute == "[none]";
    s.FiltersSet = !none;
    s.FilterStateText = none ? std::string("No filters set")
                             : "Name[" + name + "], Content[" + content + "], Property[" + property +
                                   "], Attribute" + attribute;
    w.showFilterButton(s.FilterStateText, !none);
}

void ClearFilters(FileListing& s, MainWindowPort& w)
{
    // The button is switched off while FilterStateText still holds its old text, and events are
    // pumped before the texts go. FilterStateText then stays empty until ShowFilterState runs
    // again. The Other filter's criteria are not cleared.
    w.showFilterButton(s.FilterStateText, false);
    talk().pumpEvents();
    s.NameFilterText.clear();
    s.ContentFilterText.clear();
    s.PropertyFilterText.clear();
    s.AttributeFilterText.clear();
    s.List1Tag.clear();
    s.FilterStateText.clear();
    s.FiltersSet = false;
}

// Removes childless nodes whose parent shows the root's text. It belongs to grouped trees: in a
// flat one the files are such nodes themselves and would go. Indexes start at 1, and the loop
// starts at 2, so the root stays.
void RemoveEmptyGroups(platform::NodeTree& tree)
{
    if (tree.count() < 1)
        return;
    const std::string rootText = tree.node(1).text;
    int i = 2;
    while (i <= tree.count()) {
        const int parent = tree.parentIndex(i);
        if (tree.childCount(i) == 0 && parent != 0 && tree.node(parent).text == rootText)
            tree.remove(i); // the next node moves up into place i
        else
            ++i;
    }
}

} // namespace files
