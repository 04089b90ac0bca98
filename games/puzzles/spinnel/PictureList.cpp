/*
 * Keeps the list of pictures in memory, reads and saves it, and remembers in a settings file which
 * list was last used. fileName_ steers all of it: path() turns it into a real file, and read() and
 * write() work on that file, so methods set the name first and then act. readSettings() supplies
 * the name that readAtStart() needs, so it has to run earlier. A list that read() refuses is
 * marked and its reason stored, which makes write() set the old file aside before replacing it.
 */
#include "games/puzzles/spinnel/PictureList.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QWidget>
#include <algorithm>
#include <cerrno>

namespace spinnel {

namespace fs = std::filesystem;

using platform::qs;

namespace {
// Names and paths quoted in messages and the caption.
std::string shown(const std::string& name) { return platform::printableText(name, 200); }
} // namespace

fs::path picturePath(const std::string& listed)
{
    std::string p = listed;
    // Has to come before the fs::path is built: where "/" is the separator, a backslash is an
    // ordinary character, and "pics\a.bmp" would be one file name instead of a.bmp in pics.
    std::replace(p.begin(), p.end(), '\\', '/');
    fs::path path(p);
    if (path.is_relative())
        path = platform::currentFolder() / path;
    return platform::findFile(path.parent_path(), path.filename().string());
}

QImage loadPicture(const std::string& listed)
{
    const std::string lower = platform::toLower(listed);
    if (lower.ends_with(".wmf") || lower.ends_with(".enf") || listed.empty())
        return {};
    QImage img = platform::readPictureFile(qs(picturePath(listed).string()), platform::PictureKind::Content);
    // Gives callers one pixel format whatever the file held; a null image is passed on as the sign
    // that nothing could be read.
    return img.isNull() ? QImage() : img.convertToFormat(QImage::Format_RGB32);
}

// The pause is kept as a function and asked at each writeSettings(), so the value written is the
// one in force then. The owner is not owned here; read() sets its window title without a test, so
// it must not be null and must outlive this object.
PictureList::PictureList(QWidget* owner, std::function<int()> pause) : owner_(owner), pause_(std::move(pause)) {}

void PictureList::message(const std::string& text) const
{
    platform::msgBox(qs(text), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, owner_);
}

// Worked out afresh from fileName_ on each call, so assigning fileName_ redirects the next read or
// write. A relative name is looked up in the program folder, not in the current folder as pictures
// are.
fs::path PictureList::path() const
{
    // A path chosen in a dialog is taken as it is; a bare name, as the
    // settings file keeps it, lives in the program folder.
    std::string name = fileName_;
    std::replace(name.begin(), name.end(), '\\', '/');
    const fs::path p(name);
    if (p.is_absolute() && p.has_filename())
        return platform::findFile(p.parent_path(), p.filename().string());
    return platform::findFile(platform::programFolder(), platform::nameOf(name));
}

void PictureList::readAtStart()
{
    const fs::path defaultPath = platform::findFile(platform::programFolder(), kListFileName);
    const std::string defaultList = (platform::programFolder() / kListFileName).string();
    entries_.clear();
    ListResult result = read();
    if (result.state != ListState::Read) {
        tellProblem(result);
        // A list that was refused is never the one saved over: the default
        // list goes to the default file, which is read when it is there.
        const bool wasDefault = path() == defaultPath;
        // path() follows fileName_, so the comparison with the default had to be made before this
        // assignment, and so did the message that quotes the old name. If the default itself
        // failed, it is not read a second time.
        fileName_ = defaultList;
        if (!wasDefault) {
            result = read();
            // A missing default needs no second message: the first one already said that a default
            // file will be created.
            if (result.state != ListState::Read && result.state != ListState::Missing)
                tellProblem(result);
        }
    }
    if (entries_.empty()) {
        entries_ = {{(platform::programFolder() / kDefaultPicture).string(), 0, 0}};
        current_ = 1;
        changed_ = true;
    }
}

// Quotes fileName_ as it is now, so it must be called before the name is switched to another list.
void PictureList::tellProblem(const ListResult& result)
{
    const std::string name = shown(fileName_);
    switch (result.state) {
    case ListState::Read:
        return;
    case ListState::Missing:
        message("configuration file:\r\n" + name + "\r\nnot found, default file will be created");
        return;
    case ListState::NoPictures:
        message("no valid pictures in configuration file:\r\n" + name + "\r\ndefault file will be created");
        return;
    case ListState::Refused:
        message("configuration file:\r\n" + name + "\r\ncannot be used: " + result.reason +
                ", default file will be created");
        return;
    }
}

// Three outcomes: good settings give their pause; a missing or empty file is written anew; a
// damaged one is first set aside, and if that fails writing stays blocked. The last two return no
// value, so the caller goes on with its own pause.
std::optional<int> PictureList::readSettings(int pause)
{
    fileName_ = (platform::programFolder() / kListFileName).string();
    const platform::OwnFile file(platform::programFolder(), kSettingsFileName);
    const platform::OwnFileRead read = file.read();
    std::string problem = read.reason;
    if (read.whole() && !read.bytes.empty()) {
        if (const auto st = parseSettings(read.bytes, Settings{pause, fileName_}, problem)) {
            const std::string before = fileName_;
            // Set on trial, because path() works from this member; it is put back below if the
            // name leads to a program.
            fileName_ = st->listName;
            // Settings that name a program as their list (a file cut short
            // after the program's name) are damaged, not a choice to keep.
            const fs::path list = path();
            std::error_code ec;
            // A list that does not exist is accepted here, since readAtStart() deals with a
            // missing one. Only an existing file that is not a data file makes the settings count
            // as damaged.
            if (!fs::is_regular_file(list, ec)
                || platform::dataFileNamed(list.parent_path(), list.filename().string()))
                return st->pause;
            fileName_ = before;
            problem = "it names " + shown(st->listName) + ", a program, not a picture list";
        }
        file.damaged();
    }
    if (!read.missing() && !(read.whole() && read.bytes.empty())
        && !platform::setDamagedFileAside(file.path(), qs(problem), {}, owner_)) {
        settingsBlocked_ = true; // told: nothing is written in its place
        return std::nullopt;
    }
    // Missing, empty or set aside: made anew with the defaults.
    fileName_ = kListFileName;
    writeSettingsLines({"50", kListFileName});
    return std::nullopt;
}

void PictureList::writeSettings() { writeSettingsLines(settingsLines(pause_(), fileName_)); }

void PictureList::writeSettingsLines(const std::vector<std::string>& lines)
{
    // Set when a damaged file could not be moved and not cleared afterwards, so the file stays
    // untouched for the life of this object.
    if (settingsBlocked_)
        return;
    const platform::OwnFile file(platform::programFolder(), kSettingsFileName);
    const platform::WriteResult written = file.write(platform::joinTextLines(lines));
    // Rewritten after every list read and at exit: a file that cannot be
    // written is told about once.
    if (!written && !settingsToldNotWritten_) {
        // A later successful write does not clear this, so a second failure is silent too.
        settingsToldNotWritten_ = true;
        platform::tellNotWritten(file.path(), written, {}, owner_);
    }
}

// Clears entries_ whatever the outcome, so after anything but Read the list is empty and the
// caller must find another. Read in turn guarantees at least one entry.
PictureList::ListResult PictureList::read()
{
    const fs::path listPath = path();
    std::error_code ec;
    // A name that leads to a program is never read as a list, let alone saved over.
    if (fs::is_regular_file(listPath, ec) && !platform::isMarkedDamaged(listPath)
        && !platform::dataFileNamed(listPath.parent_path(), listPath.filename().string())) {
        // Returns without marking the file or storing a reason: a program is not to be set aside
        // as a damaged list would be. write() makes its own check and refuses such a file.
        entries_.clear();
        return {ListState::Refused, "it is a program, not a picture list"};
    }
    const platform::OwnFile file(listPath);
    const platform::OwnFileRead read = file.read();
    ListResult result;
    entries_.clear();
    if (read.missing()) {
        result = {ListState::Missing, {}};
    } else if (read.inTheWay()) {
        result = {ListState::Refused, read.reason};
    } else if (read.bytes.empty()) {
        result = {ListState::Refused, "it is empty"};
    } else {
        // The test passed in accepts a picture whose file has at least one byte. A list whose
        // pictures have all gone therefore ends as NoPictures, although its lines may be well
        // formed.
        const ListRead list = spinnel::readPictureList(platform::splitTextLines(read.bytes), [](const std::string& p) {
            return fileSizeOrZero(picturePath(p)) >= 1;
        });
        if (!list.problem.empty()) {
            result = {ListState::Refused, list.problem};
        } else if (list.entries.empty()) {
            result = {ListState::NoPictures, "it holds no valid pictures"};
        } else {
            entries_ = list.entries;
            // When full is set the entries are still taken, but the caption and the settings file
            // stay as they were.
            if (!list.full) {
                owner_->setWindowTitle(qs("Spinnel - " + shown(fileName_)));
                writeSettings();
            }
            return result;
        }
    }
    if (result.state != ListState::Missing) {
        // Kept until it is set aside: never written over unseen.
        file.damaged();
        // write() looks the reason up by path() to tell the user why the file is set aside.
        // NoPictures is stored as well, so such a list is also kept before a save replaces it.
        refusedLists_[file.path()] = result.reason;
    }
    return result;
}

bool PictureList::openFile(const std::string& newPath)
{
    const std::string old = fileName_;
    fileName_ = newPath;
    if (read().state == ListState::Read)
        return true;
    message("no valid pictures found in:\r\n" + shown(newPath));
    fileName_ = old;
    // Reads the old list from disk again, because the failed read has already cleared entries_ and
    // nothing is left in memory to go back to.
    read();
    return false;
}

bool PictureList::saveAs(const std::string& newPath)
{
    fileName_ = newPath;
    if (!write())
        return false;
    // Cleared after a successful write only, so a failed save still counts as unsaved. write()
    // called directly leaves the flag alone.
    changed_ = false;
    return true;
}

// The order of checks matters. A read-only file is turned down before anything is moved; a refused
// list is then set aside, and failure there ends the save; last comes the test for a program. Each
// way out with false leaves entries_ as it was.
bool PictureList::write()
{
    const fs::path listPath = path();
    std::error_code ec;
    if (fs::is_regular_file(listPath, ec) && !platform::userMayWrite(listPath)) {
        // Read-only: left as it is, refused or not.
        platform::tellNotWritten(listPath, {platform::WriteError::ReadOnlyFile, EACCES}, {}, owner_);
        return false;
    }
    if (platform::isMarkedDamaged(listPath)) {
        const auto why = refusedLists_.find(listPath);
        const std::string reason = why != refusedLists_.end() ? why->second : "its content was refused";
        if (!platform::setDamagedFileAside(listPath, qs(reason), {}, owner_))
            return false;
        // The refused file is no longer under this name, so its reason must not be quoted for a
        // later file there.
        refusedLists_.erase(listPath);
    }
    const bool dataFile = platform::dataFileNamed(listPath.parent_path(), listPath.filename().string()).has_value();
    // A folder is let through so that the result of the write attempt is reported, not the program
    // error. Anything else that is not a data file gets that error without being touched.
    const platform::WriteResult written =
        dataFile || fs::is_directory(listPath, ec)
            ? platform::writeFileAtomic(listPath, pictureListBytes(entries_))
            : platform::WriteResult{platform::WriteError::ProgramFile, 0};
    if (!written) {
        platform::tellNotWritten(listPath, written, {}, owner_);
        return false;
    }
    message("file updated: " + shown(fileName_) + "\r\n" + platform::numberText(static_cast<double>(entries_.size())) +
            " pictures");
    return true;
}

void PictureList::remove(int n)
{
    changed_ = true;
    if (n >= 1 && n <= count())
        entries_.erase(entries_.begin() + (n - 1));
    // Keeps the number, not the picture. With five pictures and current 3, removing 1 leaves 3,
    // now the former fourth; with current 5 it drops to 4. Removing the last remaining picture
    // gives 0, meaning none.
    current_ = std::min(current_, count());
}

// At kMaxPictures the count stays the same and the previous last entry is lost. current_ is not
// moved to the new picture.
void PictureList::add(const PictureEntry& entry)
{
    if (count() < kMaxPictures)
        entries_.push_back(entry);
    else
        entries_.back() = entry;
    changed_ = true;
}

} // namespace spinnel
