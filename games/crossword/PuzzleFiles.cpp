/*
 * Runs the crossword window's file commands, from the path dialog to the message about the
 * outcome. A load parses the whole file before it changes the engine and then the controls; a save
 * builds its bytes from the title box and the engine's rows. The commands share one file dialog
 * and one remembered file name, which a load or a save under a new name sets and an update writes
 * to. A command given while the window is busy is dropped, not queued.
 */
#include "games/crossword/PuzzleFiles.h"

#include "controls/common/FNDialog.h"
#include "controls/common/OverwriteQuestion.h"
#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleFile.h"
#include "games/crossword/PuzzleView.h"
#include "games/crossword/SolutionFrame.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/pace.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/text.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>

namespace crossword {

namespace {

using platform::qs;
using platform::ss;

// The closing words hold because both callers write atomically, or have not started to write at
// all.
std::string notChanged(const QString& path, const std::string& reason)
{
    return "error saving: " + ss(path) + "\r\n" + reason + "; the file was not changed.";
}

} // namespace

// Keeps references and plain pointers and deletes none of them, so the objects passed in must
// outlive their use here.
PuzzleFiles::PuzzleFiles(platform::WindowParts& parts, QWidget* window, Engine& engine, View& view,
                         const platform::BusyGuard& busy, FNDialog& files, PuzzleView& puzzle,
                         SolutionFrame& solution, QLineEdit* sizeBox)
    : WindowPart(parts, window), window_(window), engine_(engine), view_(view), busy_(busy), files_(files),
      puzzle_(puzzle), solution_(solution), sizeBox_(sizeBox)
{
}

QString PuzzleFiles::askPath(const QString& title, const QString& types, const QString& typesName,
                             const QString& mode)
{
    // The dialog is shared, so each property is set again for every command; otherwise the *.bmp
    // filter of a bitmap copy would still stand at the next load.
    files_.SetTitle(title);
    files_.SetFileTypes(types);
    files_.SetFileTypesName(typesName);
    files_.SetDefaultDir(qs(platform::programFolder().string()));
    return files_.GetFileName(mode);
}

QString PuzzleFiles::askPuzzlePath(const QString& title, const QString& mode)
{
    return askPath(title, QStringLiteral("*.gdp"), QStringLiteral("Crossword Files"), mode);
}

bool PuzzleFiles::write(const QString& path)
{
    // The title comes from the box, so text typed since the load is saved too.
    const auto written = platform::writeFileAtomic(ss(path), puzzleBytes(ss(puzzle_.titleBox()->text()), gridRows(engine_)));
    if (!written)
        view_.message(notChanged(path, written.reason()));
    return static_cast<bool>(written);
}

void PuzzleFiles::nameFile(const QString& path)
{
    window_->setWindowTitle(QStringLiteral("Puzzle File: ") + path);
    // update() writes to this name without asking for a path, so it is set only once a load or a
    // save has succeeded. A bitmap copy leaves it alone.
    fileName_ = path;
}

void PuzzleFiles::load()
{
    if (busy_.busy())
        return;
    const QString path = askPuzzlePath(QStringLiteral("Select a saved solution file"), QStringLiteral("OPEN"));
    if (path.isEmpty())
        return;
    const auto bytes = platform::readBytes(ss(path));
    // An unreadable file counts as damaged, so both cases end in the same message.
    const PuzzleRead read = bytes ? parsePuzzle(*bytes) : PuzzleRead{PuzzleRead::Fault::Damaged, {}, {}};
    // The size is the length of the file's second line: one of 14 characters, or an empty one,
    // ends up here.
    if (read.fault == PuzzleRead::Fault::EvenSize)
        return view_.message("Grid size must be an odd number");
    if (!read.ok())
        return view_.message("error loading: " + ss(path));
    // The first change of the load; a failure above leaves the current puzzle as it was. The
    // engine comes first because the size text is read back from it.
    engine_.setPuzzle(read.title, read.rows);
    sizeBox_->setText(qs(engine_.boxes().sizeText()));
    puzzle_.titleBox()->setText(qs(read.title));
    view_.progress(View::Bar::Slot, 0, 100, "");
    view_.progress(View::Bar::Solution, 0, 100, "");
    // The new puzzle may have another size, so the layout is renewed before the drawing.
    puzzle_.layoutGrid();
    puzzle_.redrawNow();
    nameFile(path);
    solution_.showDifficulty();
    view_.message(ss(path) + " loaded");
    // Sent last, when the engine, the picture and the file name all belong to the new puzzle.
    emit loaded();
}

void PuzzleFiles::saveAs()
{
    if (busy_.busy())
        return;
    const QString path = askPuzzlePath(QStringLiteral("Select a file to save solution"), QStringLiteral("SAVE"));
    if (path.isEmpty() || !OverwriteQuestion(path, window_))
        return;
    // write() has already shown the reason. The old name is kept, so a later update still goes to
    // the earlier file.
    if (!write(path))
        return;
    nameFile(path);
    view_.message("Saved to: " + ss(path));
}

void PuzzleFiles::update()
{
    if (busy_.busy())
        return;
    if (fileName_.isEmpty())
        return view_.message("No file name to save");
    if (platform::msgBox(QStringLiteral("Update ") + fileName_ + QStringLiteral(" ?"), platform::MsgButtons::YesNo,
                         {}, platform::MsgIcon::None, 1, window_) != platform::MsgResult::Yes)
        return;
    // The result can be dropped, as write() reports a failure itself.
    write(fileName_);
}

void PuzzleFiles::copyToBitmap()
{
    if (busy_.busy())
        return;
    const QString path = askPath(QStringLiteral("Select destination file for a bitmap copy of this puzzle"),
                                 QStringLiteral("*.bmp"), QStringLiteral("Puzzle Bitmap Files"), QStringLiteral("SAVE"));
    if (path.isEmpty() || !OverwriteQuestion(path, window_))
        return;
    // The image is saved as last drawn, so it is brought up to date first.
    puzzle_.redrawNow();
    // The picture is written straight to the file; the clipboard is left alone.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory, so a failed encoding never reaches the disk.
    const bool encoded = puzzle_.gridPicture()->image().save(&buffer, "BMP");
    const platform::WriteResult written =
        encoded ? platform::writeAtomic(ss(path), std::string_view(data.constData(), static_cast<std::size_t>(data.size())))
                : platform::WriteResult{platform::WriteError::Failed};
    // Without an encoded picture no write was tried, so the reason is given here.
    if (!written)
        return view_.message(notChanged(path, encoded ? written.reason() : "the picture could not be made"));
    view_.message("Puzzle copied to:\r\n" + ss(path) + "\r\n" + platform::numberText(static_cast<double>(data.size())) +
                  " bytes");
}

} // namespace crossword
