/*
 * Runs the file commands for the table's current row, where a row number below 1 means there is
 * none. Paths stay byte strings and become Qt text when a program is started or something is
 * displayed. Archive entries go into archive_, which viewZipContents refills and archiveListing
 * exposes until the next listing.
 */
#include "apps/catalyx/FileActions.h"

#include "apps/catalyx/FileAttributesWindow.h"
#include "apps/catalyx/InfoForm.h"
#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/ModalShow.h"
#include "apps/catalyx/RowCommands.h"
#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/viewers/Viewers.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/shell.h"
#include "platform/text.h"

#include <QStandardPaths>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace catalyx {

using platform::qs;

namespace {

// Why the desktop opened nothing; it says no more than that itself.
std::string desktopOpenFailure()
{
    // Two cases are told apart: no launcher on the search path, or else no application for the
    // file.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return "no desktop launcher (xdg-open) was found on this system";
    return "the desktop has no application for this kind of file";
}

} // namespace

void FileActions::shellOpenFile(const std::string& path)
{
    // Asked of the name's bytes: Qt's file facts cannot spell a name that is
    // not UTF-8.
    struct stat st {};
    // stat follows links, so a link to a program counts as a program. The regular-file test is
    // needed because folders carry execute permission too.
    const bool isFile = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // A .desktop file can start a program without being executable itself, so it gets the question
    // as well.
    if (isFile && (::access(path.c_str(), X_OK) == 0 || platform::endsWithAsciiNoCase(path, ".desktop"))) {
        // The program starts in its own folder: /opt/tool/run starts in /opt/tool. The path is
        // made absolute first because a bare file name has no parent folder.
        const std::string folder = std::filesystem::absolute(std::filesystem::path(path)).parent_path().string();
        // A "no" ends the test before anything starts, so the message appears only when an agreed
        // start fails.
        if (w_.ask(qs(path + lb + "is a program. Do you want to run it?")) &&
            !platform::startProgram(qs(path), {}, qs(folder)))
            w_.message(qs("Unable to start the program:" + lb + path));
        return;
    }
    if (!platform::openWithDesktop(qs(path)))
        w_.message(qs("Unable to open the file:" + lb + path + lb + desktopOpenFailure()));
}

void FileActions::viewFile()
{
    const int row = w_.rows().currentRow();
    if (row < 1)
        return;
    // The viewer gets viewZipContents as a callback, so archives end up in the same listing as
    // elsewhere.
    viewRowFile(&w_, s_.table.pathOf(row), s_.table.cell(row, 0), s_.profile.options,
                [this](const std::string& p) { viewZipContents(p); });
}

bool FileActions::viewZipContents(const std::string& path)
{
    if (!NormalFileExists(path)) {
        platform::msgBox(QStringLiteral("File does not exist!"), platform::MsgButtons::Ok,
                         QStringLiteral("Error reading file"), platform::MsgIcon::Critical, 1, &w_);
        return false;
    }
    // Drops the previous listing and takes up the current size unit before the new one is read.
    archive_.reset(s_.profile.options.SizeUnit);
    ListArchive(path, archive_);
    // No rows counts as failure, and the message depends on whether a problem was recorded. Rows
    // together with a problem count as success: the user is warned and the partial listing is
    // still shown.
    if (archive_.rows.empty()) {
        w_.message(qs(archive_.problem.empty() ? "No compressed files in" + lb + path
                                               : "Cannot list the compressed files in" + lb + path + lb + archive_.problem));
        return false;
    }
    if (!archive_.problem.empty())
        w_.message(qs("Only part of the compressed files could be listed in" + lb + path + lb + archive_.problem));
    if (showArchiveListing_)
        showArchiveListing_(path, archive_);
    return true;
}

std::string FileActions::defaultEditor() const
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // The fixed path is used when the search finds nothing, so the result is never empty.
    return opener.isEmpty() ? std::string("/usr/bin/xdg-open") : platform::ss(opener);
}

void FileActions::openWithEditor()
{
    const int row = w_.rows().currentRow();
    if (row < 1)
        return;
    // The path goes as one separate argument, so spaces in it need no quoting.
    if (!platform::startProgram(qs(s_.profile.options.NotepadPath), {qs(s_.table.pathOf(row))}))
        w_.message(qs("Unable to start the text editor:" + lb + s_.profile.options.NotepadPath));
}

void FileActions::runFile()
{
    const int row = w_.rows().currentRow();
    if (row >= 1)
        shellOpenFile(s_.table.pathOf(row));
}

void FileActions::showProperties()
{
    const int row = w_.rows().currentRow();
    // Having no current row also gives an empty path, so one test covers both cases.
    const std::string path = row >= 1 ? s_.table.pathOf(row) : std::string();
    if (path.empty())
        return;
    showModalOn(w_.infoForm(), path);
}

void FileActions::showAttributes()
{
    const int row = w_.rows().currentRow();
    const std::string path = row >= 1 ? s_.table.pathOf(row) : std::string();
    if (path.empty())
        return;
    // Set anew for each showing because it holds this row's path by value. The selected rows are
    // read when the user applies, not when the window opens.
    w_.fileAttributesWindow()->setApplyAttributes([this, path](bool readOnly) {
        w_.message(qs(ApplyReadOnly(s_.table, s_.table.selectedRows(), path, readOnly)));
    });
    showModalOn(w_.fileAttributesWindow(), path);
}

} // namespace catalyx
