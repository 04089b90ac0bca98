#include "apps/catalyx/tools/zip_rows.h"

#include "apps/catalyx/engine/folder_ops.h"
#include "apps/catalyx/engine/table_texts.h"
#include "files/archive/zip_writer.h"
#include "platform/text.h"

#include <cstdlib>
#include <filesystem>

namespace catalyx {

namespace fs = std::filesystem;

namespace {

const std::string lb = kLineBreak;

using platform::numberText;

std::int64_t lengthOf(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return 0;
    const auto n = fs::file_size(path, ec);
    return ec ? 0 : static_cast<std::int64_t>(n);
}

// A folder of our own beside the archive, removed with everything in it.
struct PrivateFolder {
    std::string path;
    explicit PrivateFolder(const std::string& near)
    {
        std::string tmpl = near + ".catalyx-zip-XXXXXX";
        if (::mkdtemp(tmpl.data()))
            path = tmpl;
    }
    ~PrivateFolder()
    {
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
};

} // namespace

ZipTarget ZipArchiveTarget(const std::string& destination, const std::string& defaultFolder)
{
    std::string t = destination;
    const std::size_t slash = t.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = t.rfind('.');
    if (dot != std::string::npos && dot >= nameAt)
        t.erase(dot);
    std::string z = t + ".zip";
    ZipTarget out;
    if (slash == std::string::npos) {
        out.folder = defaultFolder;
        AddTrailingSlash(out.folder);
        z = out.folder + z;
    } else {
        out.folder = z.substr(0, slash + 1);
    }
    out.archive = z;
    return out;
}

std::string ZipRatioText(double archiveBytes, double sourceBytes)
{
    if (sourceBytes <= 0)
        return {};
    return platform::formatNumber(static_cast<float>(archiveBytes * 100.0 / sourceBytes), "##.#");
}

ZipResult ZipTableRows(const std::string& destination, const std::vector<RowFile>& files, bool storePaths,
                       int overwriteMode, const std::string& defaultFolder, Talk& talk, Progress& progress)
{
    ZipResult out;
    const ZipTarget target = ZipArchiveTarget(destination, defaultFolder);
    std::string z = target.archive;
    std::string folder = target.folder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (talk.ask(folder + lb + "zip destination file directory does not exist, create one?", false, "Catalyx") != kYes)
            return out;
        if (!MakeFolderPath(folder)) {
            talk.notice("unable to create zip destination file directory" + lb + folder);
            out.outcome = ZipOutcome::FolderNotCreated;
            return out;
        }
    }
    if (fs::is_directory(z, ec)) {
        talk.notice("zip destination file cannot be a directory:" + lb + z);
        out.outcome = ZipOutcome::IsFolder;
        return out;
    }
    if (lengthOf(z) >= 1 && ConfirmCopyOverwrite(z, overwriteMode, talk) != kYes)
        return out;
    out.archive = z;

    progress.begin("zipping files");
    progress.status(static_cast<long>(files.size()), "read");
    std::vector<std::string> paths;
    for (const RowFile& f : files) {
        if (!progress.keepGoing()) {
            out.outcome = ZipOutcome::Stopped;
            return out;
        }
        // An absolute, normal path: its entry name is then relative with no "..".
        const std::string p = fs::absolute(fs::path(f.path()), ec).lexically_normal().string();
        progress.middle(p);
        paths.push_back(p);
        out.sourceBytes += lengthOf(p);
        ++out.count;
        progress.step(out.count);
    }
    if (out.sourceBytes == 0) {
        progress.end();
        talk.notice("Nothing to zip");
        out.outcome = ZipOutcome::NothingToZip;
        return out;
    }
    progress.status(0, "zipping");
    progress.keepGoing();

    // The new archive is built apart and replaces the old one only when whole.
    bool written = false;
    {
        PrivateFolder work(folder);
        if (!work.path.empty()) {
            const std::string built = work.path + "/" + fs::path(z).filename().string();
            files::ZipOptions options;
            options.baseFolder = "/";
            options.storeFolderNames = storePaths;
            if (files::zipFiles(built, paths, options)) {
                fs::rename(built, z, ec);
                written = !ec;
            }
        }
    }
    out.archiveBytes = lengthOf(z);
    progress.end();
    if (!written || out.archiveBytes == 0) {
        talk.notice(z + " was not created." + lb + lb + "There may be duplicate file names in the Table." + lb +
                    "Use 'Store paths' option.");
        out.outcome = ZipOutcome::NotCreated;
        return out;
    }
    talk.notice(numberText(out.count) + " files zipped to:" + lb + z + lb + lb + "source =\t" +
                FormatSizeText(static_cast<double>(out.sourceBytes)) + lb + "zipped =\t" +
                FormatSizeText(static_cast<double>(out.archiveBytes)) + " (" +
                ZipRatioText(static_cast<double>(out.archiveBytes), static_cast<double>(out.sourceBytes)) +
                "% of source)");
    out.outcome = ZipOutcome::Zipped;
    return out;
}

CopyResult CopyTable2Folder(const std::string& destination, const std::vector<RowFile>& files,
                            const std::string& defaultFolder, int overwriteMode, const FreeBytesOf& freeBytes,
                            Talk& talk, Progress& progress)
{
    CopyResult out;
    std::string d = destination.find('/') == std::string::npos ? defaultFolder : destination;
    AddTrailingSlash(d);
    out.folder = d;
    if (d == "/" && talk.ask("Do you really want to copy to a root directory?" + lb + d, false, "Catalyx") != kYes)
        return out;
    std::error_code ec;
    if (!fs::is_directory(d, ec)) {
        if (talk.ask(d + lb + "destination directory does not exist, create one?", false, "Catalyx") != kYes)
            return out;
        std::string made = d;
        if (!MakeFolderPath(made)) {
            talk.notice("unable to create destination directory" + lb + d);
            out.outcome = CopyOutcome::FolderNotCreated;
            return out;
        }
    }
    // Room on any destination, counted in 64 bits.
    std::int64_t required = 0;
    for (const RowFile& f : files)
        required += lengthOf(f.path());
    const std::int64_t free = freeBytes ? freeBytes(d) : -1;
    if (free >= 0 && required > free) {
        talk.notice("Not enough room on destination drive." + lb + "Free space\t" + numberText(static_cast<double>(free)) +
                    lb + "Reqd space\t" + numberText(static_cast<double>(required)));
        out.outcome = CopyOutcome::NoRoom;
        return out;
    }
    progress.begin("copying files");
    progress.status(static_cast<long>(files.size()), "copied");
    CopyBatch batch;
    for (const RowFile& f : files) {
        progress.middle(f.path());
        CopyFileVersioned(f.folder, f.name, d, overwriteMode, batch, talk);
        if (!batch.running || !progress.keepGoing())
            break;
        progress.step(batch.copied);
    }
    out.copied = batch.copied;
    progress.end();
    if (out.copied > 0) {
        talk.notice(numberText(out.copied) + " files copied to:" + lb + d);
        out.outcome = CopyOutcome::Copied;
    } else {
        talk.notice("No files copied");
        out.outcome = CopyOutcome::NoneCopied;
    }
    return out;
}

} // namespace catalyx
