#include "apps/catalyx/ProfileCommands.h"

#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/MainLayout.h"
#include "apps/catalyx/ModalShow.h"
#include "apps/catalyx/OptionsForm.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/table_texts.h"
#include "controls/common/FreezeWindow.h"
#include "files/paths.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <filesystem>

namespace catalyx {

namespace {

namespace fs = std::filesystem;
using platform::kTwipsPerPixel;
using platform::qs;

const QString kProFilter = QStringLiteral("PRO Files (*.pro)|*.pro|All Files (*.*)|*.*");

// A path read from the pointer file, safe to quote.
std::string shown(const std::string& path) { return platform::printableText(path, 200); }

} // namespace

bool ProfileCommands::writeDefaultProfileAt(const std::string& path)
{
    const platform::WriteResult written =
        platform::writeFileAtomic(path, platform::joinTextLines(DefaultProfileLines(s_.programFolder)));
    if (!written)
        w_.message(qs("Unable to write the profile file:" + lb + shown(path) + lb + written.reason()));
    return static_cast<bool>(written);
}

void ProfileCommands::writePointer()
{
    if (pointerLeftAlone_)
        return; // a damaged pointer file that could not be moved: the user was told
    const std::string pointer = platform::OwnFile(s_.programFolder, "Catalyx.cfg").path().string();
    const platform::WriteResult written = WritePointerFile(pointer, profilePath_);
    if (!written)
        w_.message(qs("Unable to write the pointer file:" + lb + shown(pointer) + lb + written.reason()));
}

ProfileCommands::NamedProfile ProfileCommands::readProfileAt(const std::string& path)
{
    NamedProfile out;
    const platform::OwnFile file{fs::path(path)};
    const platform::OwnFileRead read = file.read();
    if (read.missing()) {
        out.missing = true;
        return out;
    }
    if (!read.whole()) {
        out.reason = read.reason;
        return out;
    }
    const std::string folder = platform::folderOf(path);
    if (!platform::dataFileNamed(folder.empty() ? fs::path(".") : fs::path(folder), platform::nameOf(path))) {
        out.reason = "it is a program, not a profile";
        return out;
    }
    std::string why;
    out.profile = ReadProfile(platform::splitTextLines(read.bytes), &why);
    if (!out.profile) {
        file.damaged();
        out.reason = read.bytes.empty() ? std::string("it is empty")
                     : why.empty()      ? std::string("it is not a profile")
                                        : "it is not a profile (" + why + ")";
    }
    return out;
}

bool ProfileCommands::startUp()
{
    const platform::OwnFile pointer(s_.programFolder, "Catalyx.cfg");
    const std::string fallback = platform::OwnFile(s_.programFolder, "Catalyx.pro").path().string();
    const platform::OwnFileRead read = pointer.read();
    std::string why = read.reason;
    std::optional<std::string> named;
    if (read.whole() && !(named = PointerFromBytes(read.bytes, &why)))
        pointer.damaged();
    if (!named) {
        // A damaged pointer file is kept aside before a new one takes its place.
        if (!read.missing())
            pointerLeftAlone_ = !platform::setDamagedFileAside(pointer.path(), qs(why), kTitle, &w_);
        profilePath_ = fallback;
        writePointer();
    } else {
        profilePath_ = *named;
    }
    while (true) {
        const NamedProfile got = readProfileAt(profilePath_);
        if (got.profile) {
            applyProfile(*got.profile);
            break;
        }
        const std::string question =
            got.missing ? "File: " + shown(profilePath_) + " does not exist." + kLineBreak + "create a new file?"
                        : "Error reading profile file: " + shown(profilePath_) + kLineBreak
                              + platform::printableText(got.reason, 200) + kLineBreak + "create a new file?";
        if (!w_.ask(qs(question)))
            return false;
        const bool atFallback = fs::path(profilePath_) == fs::path(fallback);
        const bool damagedFallback = !got.missing && atFallback;
        const bool pointerChanges = !atFallback;
        profilePath_ = fallback;
        std::error_code ec;
        if (!atFallback && fs::exists(fs::symlink_status(fallback, ec))) {
            // Something is there already: it is read (and kept aside when
            // damaged) before anything is written over it.
            writePointer();
            continue;
        }
        // The damaged default profile is kept aside before the new one is written.
        if (damagedFallback && !platform::setDamagedFileAside(fallback, qs(got.reason), kTitle, &w_)) {
            profileLeftAlone_ = true;
            applyProfile(*ReadProfile(DefaultProfileLines(s_.programFolder)));
            break;
        }
        const bool written = writeDefaultProfileAt(profilePath_);
        if (pointerChanges)
            writePointer();
        if (!written) {
            // The program folder cannot be written: run on the default values.
            applyProfile(*ReadProfile(DefaultProfileLines(s_.programFolder)));
            break;
        }
    }
    if (platform::trim(s_.profile.options.DefaultPath).empty())
        s_.profile.options.DefaultPath = s_.programFolder;
    return !profilePath_.empty();
}

void ProfileCommands::applyProfile(const Profile& p)
{
    FreezeWindow(&w_, 1);
    s_.profile = p;
    ListerOptions& o = s_.profile.options;
    AddTrailingSlash(o.DefaultPath);
    std::error_code ec;
    if (!fs::is_directory(o.DefaultPath, ec)) {
        std::string temp = fs::temp_directory_path(ec).string();
        AddTrailingSlash(temp);
        w_.message(qs(o.DefaultPath + kLineBreak + "Default file directory does not exist, " + temp + " will be assumed"));
        o.DefaultPath = temp;
    }
    // Not kept in the profile: the system's opener every time.
    o.NotepadPath = w_.fileActions().defaultEditor();
    const QFont tableFont = platform::screenFont(qs(o.FontName), o.TableFontSize);
    w_.rows().setCellEditorFont(platform::screenFont(qs(o.FontName), 7.5));
    const QFont treeFont = platform::screenFont(qs(o.FontName), o.TreeFontSize);
    s_.tableView->setFont(tableFont);
    QTableWidget* treeGrid = w_.treeViews().view();
    treeGrid->setFont(tableFont);
    w_.folderTree()->setFont(treeFont);
    w_.folderTree()->setIndentation(std::max(8, o.TreeIndentation / kTwipsPerPixel));
    const int rowHeight = QFontMetrics(tableFont).height() + 4;
    s_.tableView->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGrid->verticalHeader()->setMinimumSectionSize(1);
    treeGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGrid->setIconSize(QSize(16, rowHeight - 2));
    s_.tableView->setShowGrid(o.GridLines != 0);
    treeGrid->setShowGrid(o.GridLines != 0);

    s_.model->begin();
    s_.table.setColumns(p.columns);
    s_.model->end();
    s_.tableView->setColumnWidth(0, 0);
    s_.tableView->setColumnHidden(0, true);
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        s_.tableView->setColumnWidth(i, s_.table.column(i).width / kTwipsPerPixel);

    w_.layout().apply(p);
    w_.refreshTree();
    FreezeWindow(&w_, 0);
}

Profile ProfileCommands::currentProfile() const
{
    Profile p = s_.profile;
    p.columns = s_.table.columns();
    for (int i = 1; i <= s_.table.columnCount(); ++i)
        p.columns[static_cast<std::size_t>(i - 1)].width = std::min(32767, s_.tableView->columnWidth(i) * kTwipsPerPixel);
    w_.layout().measure(p);
    return p;
}

void ProfileCommands::openOptions()
{
    if (s_.guard.busy())
        return;
    w_.optionsForm()->fill();
    showModal(w_.optionsForm());
}

void ProfileCommands::applyLook()
{
    const ListerOptions& o = s_.profile.options;
    const QFont tableFont = platform::screenFont(qs(o.FontName), o.TableFontSize);
    s_.tableView->setFont(tableFont);
    w_.treeGrid()->setFont(tableFont);
    w_.rows().setCellEditorFont(tableFont);
    s_.tableView->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + 4);
    w_.folderTree()->setFont(platform::screenFont(qs(o.FontName), o.TreeFontSize));
    w_.folderTree()->setIndentation(std::max(8, o.TreeIndentation / kTwipsPerPixel));
    w_.folderTree()->setIconSize(o.TreeNodeStyle == 6 ? QSize(0, 0) : QSize(16, 16));
    const auto height = NodeHeightOf(o.TreeNodeHeight, QFontMetrics(w_.folderTree()->font()).height() + 2);
    w_.folderTree()->setStyleSheet(height ? QStringLiteral("QTreeView::item { height: %1px; }").arg(*height) : QString());
    s_.tableView->setShowGrid(o.GridLines != 0);
    w_.treeGrid()->setShowGrid(o.GridLines != 0);
    s_.model->repaint();
}

void ProfileCommands::profileShow()
{
    std::string text;
    for (const auto& line : ProfileShowLines(s_.profile.options, w_.currentTreePath(), s_.table.rowCount(),
                                             platform::ss(w_.panel(0)->toolTip())))
        text += line + "\r\n";
    platform::msgBox(qs(text), platform::MsgButtons::Ok, QStringLiteral("Catalyx Options Profile"),
                     platform::MsgIcon::None, 1, &w_);
}

void ProfileCommands::profileLoad()
{
    if (s_.guard.busy())
        return;
    const std::string path = w_.showOpenSaveDialog(false, QStringLiteral("Load an existing Profile"), kProFilter);
    if (path.empty())
        return;
    // Read whole before anything is applied: a damaged file changes nothing.
    const auto p = LoadProfile(path);
    if (!p) {
        w_.message(qs("Error reading profile file:" + lb + path));
        return;
    }
    w_.rows().closeCellEditor(false);
    applyProfile(*p);
    profilePath_ = path;
    profileLeftAlone_ = false;
    writePointer();
    s_.lastFilePath = path;
    w_.message(qs("Profile loaded from:" + lb + path));
}

void ProfileCommands::profileSaveAs()
{
    if (s_.guard.busy())
        return;
    const std::string path = w_.showOpenSaveDialog(true, QStringLiteral("Save current Profile"), kProFilter);
    if (path.empty())
        return;
    if (files::SafeFileLen(path) >= 1 && !w_.ask(qs(path + lb + " file already exists, overwrite?")))
        return;
    // The old file is replaced only by a whole new one.
    if (const platform::WriteResult written = WriteProfile(path, currentProfile()); !written) {
        w_.message(qs("Unable to write the profile file:" + lb + path + lb + written.reason()));
        return;
    }
    profilePath_ = path;
    profileLeftAlone_ = false;
    s_.lastFilePath = path;
    writePointer();
    w_.message(qs("Profile saved as:" + lb + profilePath_));
}

void ProfileCommands::profileReset()
{
    if (s_.guard.busy() || !w_.ask(QStringLiteral("Reset colors and other defaults?")))
        return;
    std::error_code ec;
    std::string temp = fs::temp_directory_path(ec).string();
    AddTrailingSlash(temp);
    ResetDefaults(s_.profile.options, temp);
    s_.filter = QueryFilter{};
    if (w_.hooks().clearQueryFilter)
        w_.hooks().clearQueryFilter();
    const QFont arial = platform::screenFont(QStringLiteral("Arial"), 8);
    s_.tableView->setFont(arial);
    w_.treeGrid()->setFont(arial);
    s_.tableView->setShowGrid(true);
    w_.treeGrid()->setShowGrid(true);
    w_.folderTree()->setIndentation(300 / kTwipsPerPixel);
    w_.folderTree()->setIconSize(QSize(16, 16));
    w_.refreshTree();
    w_.endTableProgress();
}

bool ProfileCommands::saveCurrent()
{
    if (profileLeftAlone_)
        return false; // the user was told it stays as it is
    const platform::WriteResult written = WriteProfile(profilePath_, currentProfile());
    if (written)
        return true;
    w_.message(qs("Unable to write the profile file:" + lb + shown(profilePath_) + lb + written.reason()));
    return false;
}

} // namespace catalyx
