#include "apps/catalyx/ProfileCommands.h"

#include "apps/catalyx/FileActions.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/MainLayout.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/SmallForms.h"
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
#include <cmath>
#include <filesystem>

namespace catalyx {

namespace {

namespace fs = std::filesystem;
using platform::kTwipsPerPixel;
using platform::qs;

const QString kProFilter = QStringLiteral("PRO Files (*.pro)|*.pro|All Files (*.*)|*.*");

} // namespace

void ProfileCommands::writeDefaultProfileAt(const std::string& path)
{
    if (!platform::writeLines(path, DefaultProfileLines(w_.programFolder_)))
        w_.message(qs("Unable to write the profile file:" + std::string(kLineBreak) + path));
}

bool ProfileCommands::startUp()
{
    const std::string pointer = w_.programFolder_ + "Catalyx.cfg";
    const std::string fallback = w_.programFolder_ + "Catalyx.pro";
    const auto named = ReadPointerFile(pointer);
    if (!named) {
        profilePath_ = fallback;
        if (!WritePointerFile(pointer, profilePath_))
            w_.message(qs("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
    } else {
        profilePath_ = *named;
    }
    if (files::SafeFileLen(profilePath_) == 0) {
        if (!w_.ask(qs("File: " + profilePath_ + " does not exist." + kLineBreak + "create a new file?")))
            return false;
        profilePath_ = fallback;
        writeDefaultProfileAt(profilePath_);
        if (!WritePointerFile(pointer, profilePath_))
            w_.message(qs("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
    }
    while (true) {
        auto p = LoadProfile(profilePath_);
        if (p) {
            applyProfile(*p);
            break;
        }
        if (!w_.ask(qs("Error reading profile file: " + profilePath_ + kLineBreak + "create a new file?")))
            return false;
        profilePath_ = fallback;
        writeDefaultProfileAt(profilePath_);
        if (!WritePointerFile(pointer, profilePath_))
            w_.message(qs("Unable to write the pointer file:" + std::string(kLineBreak) + pointer));
        if (!LoadProfile(profilePath_)) {
            // The program folder cannot be written: run on the default values.
            applyProfile(*ReadProfile(DefaultProfileLines(w_.programFolder_)));
            break;
        }
    }
    if (platform::trim(w_.profile_.options.DefaultPath).empty())
        w_.profile_.options.DefaultPath = w_.programFolder_;
    return !profilePath_.empty();
}

void ProfileCommands::applyProfile(const Profile& p)
{
    FreezeWindow(&w_, 1);
    w_.profile_ = p;
    ListerOptions& o = w_.profile_.options;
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
    if (w_.rows().cellEditor())
        w_.rows().cellEditor()->setFont(platform::screenFont(qs(o.FontName), 7.5));
    const QFont treeFont = platform::screenFont(qs(o.FontName), o.TreeFontSize);
    w_.tableView_->setFont(tableFont);
    QTableWidget* treeGrid = w_.treeViews_->view();
    treeGrid->setFont(tableFont);
    w_.folderTree()->setFont(treeFont);
    w_.folderTree()->setIndentation(std::max(8, o.TreeIndentation / kTwipsPerPixel));
    const int rowHeight = QFontMetrics(tableFont).height() + 4;
    w_.tableView_->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGrid->verticalHeader()->setMinimumSectionSize(1);
    treeGrid->verticalHeader()->setDefaultSectionSize(rowHeight);
    treeGrid->setIconSize(QSize(16, rowHeight - 2));
    w_.tableView_->setShowGrid(o.GridLines != 0);
    treeGrid->setShowGrid(o.GridLines != 0);

    w_.model_->begin();
    w_.table_.setColumns(p.columns);
    w_.model_->end();
    w_.tableView_->setColumnWidth(0, 0);
    w_.tableView_->setColumnHidden(0, true);
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        w_.tableView_->setColumnWidth(i, w_.table_.column(i).width / kTwipsPerPixel);

    w_.layout_->apply(p);
    w_.refreshTree();
    FreezeWindow(&w_, 0);
}

Profile ProfileCommands::currentProfile() const
{
    Profile p = w_.profile_;
    p.columns = w_.table_.columns();
    for (int i = 1; i <= w_.table_.columnCount(); ++i)
        p.columns[static_cast<std::size_t>(i - 1)].width = std::min(32767, w_.tableView_->columnWidth(i) * kTwipsPerPixel);
    w_.layout_->measure(p);
    return p;
}

void ProfileCommands::openOptions()
{
    if (w_.guard_.busy())
        return;
    w_.options_->fill();
    showModal(w_.options_);
}

void ProfileCommands::applyLook()
{
    const ListerOptions& o = w_.profile_.options;
    const QFont tableFont = platform::screenFont(qs(o.FontName), o.TableFontSize);
    w_.tableView_->setFont(tableFont);
    w_.treeGrid()->setFont(tableFont);
    w_.rows().cellEditor()->setFont(tableFont);
    w_.tableView_->verticalHeader()->setDefaultSectionSize(QFontMetrics(tableFont).height() + 4);
    w_.folderTree()->setFont(platform::screenFont(qs(o.FontName), o.TreeFontSize));
    w_.folderTree()->setIndentation(std::max(8, o.TreeIndentation / kTwipsPerPixel));
    w_.folderTree()->setIconSize(o.TreeNodeStyle == 6 ? QSize(0, 0) : QSize(16, 16));
    const double factor = NodeHeightFactor(o.TreeNodeHeight);
    const int base = QFontMetrics(w_.folderTree()->font()).height() + 2;
    w_.folderTree()->setStyleSheet(factor > 0 ? QStringLiteral("QTreeView::item { height: %1px; }").arg(std::lround(base * factor))
                                              : QString());
    w_.tableView_->setShowGrid(o.GridLines != 0);
    w_.treeGrid()->setShowGrid(o.GridLines != 0);
    w_.model_->repaint();
}

void ProfileCommands::profileShow()
{
    std::string text;
    for (const auto& line : ProfileShowLines(w_.profile_.options, w_.currentTreePath(), w_.table_.rowCount(),
                                             w_.panel(0)->toolTip().toStdString()))
        text += line + "\r\n";
    platform::msgBox(qs(text), platform::MsgButtons::Ok, QStringLiteral("Catalyx Options Profile"),
                     platform::MsgIcon::None, 1, &w_);
}

void ProfileCommands::profileLoad()
{
    if (w_.guard_.busy())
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
    WritePointerFile(w_.programFolder_ + "Catalyx.cfg", profilePath_);
    w_.lastFilePath_ = path;
    w_.message(qs("Profile loaded from:" + lb + path));
}

void ProfileCommands::profileSaveAs()
{
    if (w_.guard_.busy())
        return;
    const std::string path = w_.showOpenSaveDialog(true, QStringLiteral("Save current Profile"), kProFilter);
    if (path.empty())
        return;
    if (files::SafeFileLen(path) >= 1 && !w_.ask(qs(path + lb + " file already exists, overwrite?")))
        return;
    // The old file is replaced only by a whole new one.
    if (!WriteProfile(path, currentProfile())) {
        w_.message(qs("Unable to write the profile file:" + lb + path));
        return;
    }
    profilePath_ = path;
    w_.lastFilePath_ = path;
    if (!WritePointerFile(w_.programFolder_ + "Catalyx.cfg", profilePath_))
        w_.message(qs("Unable to write the pointer file:" + lb + w_.programFolder_ + "Catalyx.cfg"));
    w_.message(qs("Profile saved as:" + lb + profilePath_));
}

void ProfileCommands::profileReset()
{
    if (w_.guard_.busy() || !w_.ask(QStringLiteral("Reset colors and other defaults?")))
        return;
    std::error_code ec;
    std::string temp = fs::temp_directory_path(ec).string();
    AddTrailingSlash(temp);
    ResetDefaults(w_.profile_.options, temp);
    w_.filter_ = QueryFilter{};
    if (w_.clearQueryFilter)
        w_.clearQueryFilter();
    const QFont arial = platform::screenFont(QStringLiteral("Arial"), 8);
    w_.tableView_->setFont(arial);
    w_.treeGrid()->setFont(arial);
    w_.tableView_->setShowGrid(true);
    w_.treeGrid()->setShowGrid(true);
    w_.folderTree()->setIndentation(300 / kTwipsPerPixel);
    w_.folderTree()->setIconSize(QSize(16, 16));
    w_.refreshTree();
    w_.endTableProgress();
}

bool ProfileCommands::saveCurrent()
{
    if (WriteProfile(profilePath_, currentProfile()))
        return true;
    w_.message(qs("Unable to write the profile file:" + std::string(kLineBreak) + profilePath_));
    return false;
}

} // namespace catalyx
