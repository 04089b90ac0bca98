/*
 * Inspects, copies, makes, renames and removes whole folders on disk. Copying goes from
 * CopyFolderOrFile, which makes the destination, into copyContents, which calls itself for each
 * subfolder; a stop asked for through Progress travels back up in `stopped`. Paths are joined by
 * plain concatenation, so folder names get their closing "/" before they are compared or extended.
 */
#include "apps/catalyx/engine/folder_ops.h"

#include "apps/catalyx/engine/table_texts.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <vector>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

bool hiddenName(const fs::path& p)
{
    const std::string n = p.filename().string();
    return !n.empty() && n[0] == '.';
}

std::string slashed(std::string p)
{
    AddTrailingSlash(p);
    return p;
}

bool inside(const std::string& folder, const std::string& maybeInside)
{
    // A plain prefix test, which needs the closing "/" on both: "/a/b/" is no prefix of "/a/bc/",
    // while "/a/b" would be one of "/a/bc".
    return maybeInside.size() >= folder.size() && maybeInside.compare(0, folder.size(), folder) == 0;
}

long copyContents(const std::string& srcFolder, const std::string& destFolder, const std::string& pattern,
                  const std::string& skip, Progress& progress, bool& stopped)
{
    long count = 0;
    std::vector<std::string> subfolders;
    std::error_code ec;
    fs::directory_iterator it(srcFolder, ec);
    if (ec)
        return 0;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        std::error_code tec;
        // Counted before any test, so links, files the pattern leaves out and the skipped
        // destination are in the total too.
        ++count;
        if (it->is_symlink(tec))
            continue;
        if (it->is_directory(tec)) {
            // The destination lies inside the source here; going into it would copy the copy into
            // itself without end.
            if (srcFolder + name + "/" == skip)
                continue;
            fs::create_directory(destFolder + name, tec);
            subfolders.push_back(name);
            continue;
        }
        if (!it->is_regular_file(tec))
            continue;
        // Compares exact characters: ".htm" takes "x.htm" but not "x.HTM" or "x.html". With no
        // copy option given, a file already at the destination stays as it is.
        if (pattern == "*.*" || (name.size() >= 4 && name.substr(name.size() - 4) == pattern))
            fs::copy_file(srcFolder + name, destFolder + name, fs::copy_options::none, tec);
        progress.middle(srcFolder + name);
        if (!progress.keepGoing()) {
            stopped = true;
            return 0;
        }
    }
    // Subfolders wait until this folder's own listing is done, so its files are copied first.
    for (const std::string& name : subfolders) {
        count += copyContents(srcFolder + name + "/", destFolder + name + "/", pattern, skip, progress, stopped);
        if (stopped)
            return 0;
    }
    return count;
}

} // namespace

int FolderContentState(const std::string& path)
{
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec)
        return -1;
    bool files = false;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            return -1;
        // A folder holding only hidden entries therefore gives 1, though copyContents would copy
        // them.
        if (hiddenName(it->path()))
            continue;
        std::error_code tec;
        if (it->is_directory(tec) && !it->is_symlink(tec))
            return -2;
        files = true;
    }
    return files ? -1 : 1;
}

bool RemoveFolderTree(const std::string& path, std::string* why)
{
    auto fail = [&](const std::string& reason) {
        if (why)
            *why = reason;
        return false;
    };
    // A closing "/" would make the lookup below follow a link to its target and miss that it is
    // one. Paths like "//" shrink to "/" and are refused.
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    if (p.empty() || p == "/")
        return fail("the root folder is never removed");
    std::error_code ec;
    const auto st = fs::symlink_status(p, ec);
    if (ec || !fs::exists(st))
        return fail("no such folder");
    if (fs::is_symlink(st) || !fs::is_directory(st))
        return fail("not a folder");
    // remove_all removes links as links and never follows them.
    fs::remove_all(p, ec);
    if (ec)
        return fail(ec.message());
    return true;
}

long CopyFolderOrFile(const std::string& src, const std::string& dest, const std::string& pattern,
                      Progress& progress)
{
    std::error_code ec;
    const auto st = fs::symlink_status(src, ec);
    if (ec)
        return 0;
    if (fs::is_directory(st)) {
        const std::string s = slashed(src), d = slashed(dest);
        long count = fs::create_directory(d, ec) ? 1 : 0;
        bool stopped = false;
        // Copying "/a" with two files into a new "/a/b" gives 4: one for making "b", then the two
        // files and "b" itself met in the listing.
        count += copyContents(s, d, pattern, inside(s, d) ? d : std::string(), progress, stopped);
        if (stopped || !progress.keepGoing())
            return 0;
        return count;
    }
    if (fs::is_regular_file(st)) {
        fs::copy_file(src, dest, fs::copy_options::none, ec);
        return progress.keepGoing() ? 1 : 0;
    }
    return 0;
}

bool MakeFolderPath(std::string& path)
{
    AddTrailingSlash(path);
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false when the folder was already there, so the error code and a
    // look at the path decide instead.
    return !ec && fs::is_directory(path, ec);
}

std::optional<std::string> NewFolderName(const std::string& folder)
{
    const std::string f = slashed(folder);
    for (int n = 1; n <= 99; ++n) {
        const std::string name = "New_Folder" + std::to_string(n);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(f + name, ec)))
            return name;
    }
    return std::nullopt;
}

bool RenameFolder(const std::string& from, const std::string& to)
{
    // RENAME_NOREPLACE makes the system test and rename in one step, leaving no gap for the name
    // to be taken; a plain rename could replace an empty folder.
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

} // namespace catalyx
