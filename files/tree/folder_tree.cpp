/*
 * Builds the folder tree from mounted volumes, the desktop and special folders, and adds further
 * levels on demand. systemFolderTreeSources gathers the folders, and BuildFolderTree turns them
 * into nodes whose keys are paths. A drive at first gets one subfolder as a placeholder, so that
 * it can be opened; AddSubfolderNodes later adds the rest and gives each its own placeholder. Keys
 * must be unique, and the code relies on a repeated key being refused with a result of 0.
 */
#include "files/tree/folder_tree.h"

#include "files/paths.h"
#include "files/talk.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

namespace {

std::string joinKey(const std::string& folder, const std::string& name)
{
    // "/" and "home" give "/home", not "//home", which would be a different key for the same
    // folder.
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string withoutTrailingSlash(std::string p)
{
    // "/" alone is kept, since an empty path would no longer name the root.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// Subfolder names of a folder in the order the file system lists them;
// unreadable folders and entries give nothing.
template <typename F>
void forEachSubfolder(const std::string& path, F&& visit)
{
    std::error_code ec;
    // `visit` returns false to stop early. A folder closed to the user counts as empty and is no
    // error, and an empty path reads "/".
    fs::directory_iterator it(path.empty() ? std::string("/") : path, fs::directory_options::skip_permission_denied, ec);
    if (ec)
        return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return;
        std::error_code e2;
        // Links to folders count as folders, as the test follows them. An entry that cannot be
        // examined is passed over.
        if (!it->is_directory(e2) || e2)
            continue;
        const std::string name = it->path().filename().string();
        if (name == "." || name == "..")
            continue;
        if (!visit(name))
            return;
    }
}

// `readFirst` says whether the volume is shown with its label and searched for a first subfolder
// while the tree is built.
struct DriveLook {
    const char* image;
    bool readFirst;
};

DriveLook driveLookOf(int kind)
{
    switch (kind) {
    case 2: return {"floppy", false};
    case 1:
    case 3: return {"hard", true};
    case 4: return {"net", true};
    case 5: return {"cdrom", true};
    // An empty image tells BuildFolderTree to keep the one used for the drive before.
    default: return {"", false};
    }
}

int kindOf(const QStorageInfo& s)
{
    // The file system's type is looked at before the mount point, so an iso9660 disc below
    // "/media/" is kind 5 and not 2.
    const QByteArray type = s.fileSystemType().toLower();
    if (type.startsWith("nfs") || type == "cifs" || type == "smb3" || type == "smbfs" || type.startsWith("fuse.sshfs"))
        return 4;
    if (type == "iso9660" || type == "udf")
        return 5;
    const QString root = s.rootPath();
    if (root.startsWith("/media/") || root.startsWith("/run/media/"))
        return 2;
    return 3;
}

} // namespace

std::string CutAtNull(const std::string& text)
{
    const auto p = text.find('\0');
    return p == std::string::npos ? text : text.substr(0, p);
}

std::string ProperCase(const std::string& text)
{
    std::string out = text;
    bool start = true;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (platform::isAsciiLetter(c)) {
            c = start ? platform::asciiUpper(c) : platform::asciiLower(c);
            start = false;
        } else {
            // Only white space or a null starts a new word: "MY disk-two" becomes "My Disk-two".
            // Bytes of non-ASCII characters stay as they are and count as part of the word.
            start = (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0');
            if (u >= 128)
                start = false;
        }
    }
    return out;
}

std::string FirstSubfolderEntry(const std::string& path)
{
    std::string first;
    forEachSubfolder(path, [&](const std::string& name) {
        first = name;
        // Stops at the first name, so a large folder is not read through. It is the first in the
        // file system's order, not by letter.
        return false;
    });
    return first;
}

std::string MyComputerName() { return "My Computer"; }

bool DrawExplorerIcon() { return false; }

std::string DriveVolumeLabel(const std::string& root)
{
    QStorageInfo s(platform::qs(root));
    if (!s.isValid())
        return {};
    return ProperCase(CutAtNull(platform::ss(s.name())));
}

std::string FindSystemFolder(int csidl)
{
    struct Counterpart {
        int csidl;
        QStandardPaths::StandardLocation location;
    };
    constexpr Counterpart kCounterparts[] = {
        {0, QStandardPaths::DesktopLocation},      {5, QStandardPaths::DocumentsLocation},
        {20, QStandardPaths::FontsLocation},       {26, QStandardPaths::GenericDataLocation},
        {32, QStandardPaths::GenericCacheLocation},
    };
    // Gives "" for a number not in the table, and also when the system names no folder for it or
    // that folder does not exist, so callers need only test for empty.
    for (const auto& c : kCounterparts) {
        if (c.csidl != csidl)
            continue;
        const std::string p = platform::ss(QStandardPaths::writableLocation(c.location));
        std::error_code ec;
        return (!p.empty() && fs::is_directory(p, ec)) ? withoutTrailingSlash(p) : std::string();
    }
    return {};
}

FolderTreeSources systemFolderTreeSources()
{
    FolderTreeSources src;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const int kind = kindOf(s);
        const std::string root = platform::ss(s.rootPath());
        // Kernel and memory file systems are no volumes a user browses.
        if (root != "/" && kind != 4 && !s.device().startsWith("/dev/"))
            continue;
        // These mounts are real devices and would pass the test above, so they are left out by
        // their path.
        if (s.rootPath().startsWith("/snap/") || s.rootPath().startsWith("/boot"))
            continue;
        // "/" is always given kind 3, whatever its file system, so it counts as a hard drive in
        // BuildFolderTree.
        src.volumes.push_back({root, platform::ss(s.name()), root == "/" ? 3 : kind});
    }
    // The tree needs "/" as a drive even if the system does not report it; it is then put first,
    // with no label.
    if (std::none_of(src.volumes.begin(), src.volumes.end(), [](const Volume& v) { return v.root == "/"; }))
        src.volumes.insert(src.volumes.begin(), Volume{"/", "", 3});
    src.desktopFolder = FindSystemFolder(0);
    // The branch's table; negative entries stay out of the tree.
    constexpr int kSpecialFolders[18] = {0, 2, 5, 6, -7, 8, 9, -11, -16, 19, 20, 21, 25, 26, 27, 32, 33, 34};
    // Of these, 0, 5, 20, 26 and 32 are in FindSystemFolder's table, so at most five folders are
    // added.
    for (int csidl : kSpecialFolders) {
        if (csidl < 0)
            continue;
        const std::string p = FindSystemFolder(csidl);
        if (!p.empty()) // no counterpart here: left out
            src.specialFolders.push_back(p);
    }
    return src;
}

std::string BuildFolderTree(platform::NodeTree& tree, const FolderTreeSources& sources,
                            std::set<std::string>* specialFolders)
{
    // Takes the result of an addition directly: 0 means the key was refused, and nothing is noted.
    auto noteSpecial = [&](int node) {
        if (node && specialFolders)
            specialFolders->insert(tree.node(node).key);
    };
    talk().busyPointer(true);
    const std::string computerImage = DrawExplorerIcon() ? "desktop" : "open";
    tree.add({}, "desk", "Desktop", "desk");
    tree.add("desk", "root", MyComputerName(), computerImage);

    std::string firstHard;
    std::string image = computerImage; // a drive of another type keeps the last image chosen
    for (const Volume& v : sources.volumes) {
        if (v.root.empty())
            continue;
        const DriveLook look = driveLookOf(v.kind);
        if (*look.image)
            image = look.image;
        std::string text;
        // A kind 3 volume labelled "DATA" at "/mnt/d" shows as "Data (/mnt/d)". Kind 2 shows its
        // path only, and its label is not used.
        if (v.kind == 2)
            text = "Floppy (" + v.root + ")";
        else if (look.readFirst)
            text = ProperCase(CutAtNull(v.label)) + " (" + v.root + ")";
        else
            text = "(" + v.root + ")";
        // The path is the key, so a second volume mounted at the same place is skipped before it
        // can become the first hard drive.
        if (!tree.add("root", v.root, text, image))
            continue;
        // The shown text is kept, not the path, and it is what the function returns; it stays
        // empty when there is no volume of kind 1 or 3.
        if ((v.kind == 1 || v.kind == 3) && firstHard.empty())
            firstHard = text;
        if (look.readFirst) {
            // One child is enough to let the drive be opened, without reading all its subfolders
            // now.
            const std::string first = FirstSubfolderEntry(v.root);
            if (!first.empty())
                tree.add(v.root, joinKey(v.root, first), first, "closed", "open");
        }
    }

    if (!sources.desktopFolder.empty()) {
        const std::string desk = withoutTrailingSlash(sources.desktopFolder);
        forEachSubfolder(desk, [&](const std::string& name) {
            tree.add("desk", joinKey(desk, name), name, "closed");
            return true;
        });
    }

    tree.ensureVisible(4);
    tree.add("desk", "SpecialFolders", "SpecialFolders", "10");
    for (const std::string& special : sources.specialFolders) {
        const std::string path = withoutTrailingSlash(special);
        // The slash at the end sets this key apart from the same folder's key below a drive or the
        // desktop, where it has none; without it the addition would be refused.
        const std::string key = path + "/";
        const int n = tree.add("SpecialFolders", key, FileNameOf(path), "2");
        if (!n)
            continue;
        noteSpecial(n);
        tree.node(n).expanded = false;
        // Two levels are filled in at once. For "/home/u/Documents" the keys are
        // "/home/u/Documents/", then "/home/u/Documents/work/", then "/home/u/Documents/work/old"
        // with no slash, which is the form AddSubfolderNodes looks for.
        forEachSubfolder(path, [&](const std::string& name) {
            const std::string sub = joinKey(path, name);
            const int m = tree.add(key, sub + "/", name, "closed");
            if (m) {
                noteSpecial(m);
                forEachSubfolder(sub, [&](const std::string& name2) {
                    noteSpecial(tree.add(sub + "/", joinKey(sub, name2), name2, "closed"));
                    return true;
                });
            }
            return true;
        });
    }
    talk().busyPointer(false);
    return firstHard;
}

void AddSubfolderNodes(platform::NodeTree& tree, const std::string& path)
{
    // An empty path would be read as "/" by forEachSubfolder, so it is turned away here.
    if (path.empty())
        return;
    // A key ending in "/" (the special folders and their first level) names
    // no node here, as the parent key is the path without it.
    const std::string parent = (path.size() > 1 && path.back() == '/') ? path.substr(0, path.size() - 1) : path;
    // Reads one level further than it shows: for "/a" holding "b", which holds "c", it adds "/a/b"
    // and then "/a/b/c", so that "b" can be opened in turn.
    forEachSubfolder(parent, [&](const std::string& name) {
        const std::string key = joinKey(parent, name);
        // The placeholder's key is met again: that addition fails and the
        // placeholder stays, and gains its own first subfolder like the rest.
        tree.add(parent, key, name, "closed", "open");
        const std::string first = FirstSubfolderEntry(key);
        if (!first.empty())
            tree.add(key, joinKey(key, first), first, "closed", "open");
        return true;
    });
}

} // namespace files
