/*
 * Writes the whole picture or the crop to a file and prints a picture. save() settles the target
 * name with the user and hands it to write(), which picks one of three ways by the format the name
 * gives: the JPEG quality window, a direct JPEG write, or a worker thread for the other formats.
 * The last two share the busy pointer, the failure message and the closing report.
 */
#include "apps/kaleidra/main/picture_saving.h"

#include <filesystem>

#include <QImage>
#include <QString>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/main/command_pacing.h"
#include "apps/kaleidra/main/program_messages.h"
#include "controls/common/FNDialog.h"
#include "imaging/picture/jpeg_writer.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/text.h"

namespace kaleidra {

using platform::qs;

// The dialog belongs to `client` through Qt's parent link, so it is not deleted here and must not
// be used after `client` is gone.
PictureSaving::PictureSaving(MainHost& host, WorkFiles& files, CommandPacing& pacing, QWidget* client)
    : host_(host), files_(files), pacing_(pacing), dialog_(new FNDialog(client))
{
    dialog_->hide();
}

void PictureSaving::save(int index, bool hasSelection, const QString& currentFile)
{
    QWidget* window = host_.ProgramWindow();
    if (index == 1 && !hasSelection) {
        tell(window, QStringLiteral("Select area first"));
        return;
    }
    std::string target;
    // Yes takes the current file without a further overwrite question, as this was that question.
    // Any other answer leads to the save dialog, where an empty name means nothing was chosen and
    // an existing file has to be confirmed.
    if (platform::msgBox(QStringLiteral("Update current file: ") + currentFile, platform::MsgButtons::YesNo,
                         kProgramTitle, platform::MsgIcon::None, 1, window) == platform::MsgResult::Yes) {
        target = currentFile.toStdString();
    } else {
        dialog_->SetTitle(QStringLiteral("Save Image"));
        dialog_->SetFileTypes(QStringLiteral("JPEG File (*.jpg)|*.jpg|GIF File (*.gif)|*.gif|PNG File (*.png)|*.png|"
                                             "TIFF File (*.tif)|*.tif|BMP File (*.bmp)|*.bmp|"));
        dialog_->SetDefaultDir(qs(host_.ProgramFolder()));
        target = dialog_->GetFileName(QStringLiteral("SAVE")).toStdString();
        if (target.empty())
            return;
        if (!host_.ConfirmOverwrite(target))
            return;
    }
    write(index, target);
}

void PictureSaving::write(int index, const std::string& target)
{
    QWidget* window = host_.ProgramWindow();
    // Index 0 takes the working picture; any other index takes the crop in Picture4.
    const QImage& source = index == 0 ? host_.Pic1().Image : host_.Picture4().Image;
    const SaveFormat format = saveFormatOf(target);
    std::string error;
    if (format == SaveFormat::Jpeg) {
        // The picture is first stored as the temporary work picture: the length of that file is
        // the size shown to the user, and the quality window's preview is read back from it. If it
        // cannot be stored, nothing is written to the target.
        if (!files_.save(kTemporaryPicture, source, &error)) {
            tell(window, QStringLiteral("Failed to Convert\r\n") + qs(error));
            return;
        }
        std::error_code ec;
        const auto length = static_cast<std::int64_t>(std::filesystem::file_size(files_.path(kTemporaryPicture), ec));
        if (JpegSaveWindow* quality = host_.Tools().jpegSave) {
            JpegSaveSetup setup;
            setup.originalLength = length;
            setup.infoCaption = "Original size=" + platform::numberText(static_cast<double>(length)) + " bytes";
            setup.preview = files_.load(kTemporaryPicture);
            setup.caption = "Save to: " + target;
            setup.target = target;
            quality->Prepare(setup);
            quality->ShowModal();
            // The quality window has been given the target and the rest is its work; the busy
            // pointer, the changed flag and the report below belong to the other two ways.
            return;
        }
        // No quality window installed: written below at a fixed good quality.
    }
    host_.SetBusyPointer(true);
    bool written = false;
    if (format == SaveFormat::Jpeg) {
        written = picture::SaveDIB(source, target, 90, &error);
    } else if (format != SaveFormat::Unknown) {
        // The worker reads its own reference to the picture (shared, never
        // copied); the window does not change the picture while it waits.
        written = pacing_.whilePainting(
            [&error, image = source, &target, format] { return writePictureFile(image, target, format, &error); });
    } else {
        error = "the file name must end in .jpg, .gif, .png, .tif or .bmp";
    }
    host_.SetBusyPointer(false);
    // Every failure ends here, an unknown extension included, with the reason in `error` and the
    // picture still marked as changed.
    if (!written) {
        tell(window, QStringLiteral("Failed to Convert\r\n") + qs(error));
        return;
    }
    host_.SetPictureChanged(false);
    std::error_code ec;
    // The size is read back from the written file; if that fails the report says 0 bytes.
    const auto length = std::filesystem::file_size(target, ec);
    tell(window, QStringLiteral("Entire picture copied to:\r\n") + qs(target) + QStringLiteral("\r\n") +
                     QString::number(ec ? 0 : length) + QStringLiteral(" bytes"));
}

void PictureSaving::print(const QImage& picture)
{
    QWidget* window = host_.ProgramWindow();
    const platform::MsgResult r =
        platform::msgBox(QStringLiteral("Print in Landscape-orientation?"), platform::MsgButtons::YesNoCancel,
                         kProgramTitle, platform::MsgIcon::Question, 1, window);
    if (r == platform::MsgResult::Cancel)
        return;
    // Asked before the target is chosen, so that no target can be told apart below: without a
    // default printer the user gets a message, with one it was a cancel and stays silent.
    const bool hadPrinter = !platform::PrinterObject::defaultPrinterName().isEmpty();
    const std::optional<QString> target =
        platform::choosePrintTarget(window, qs(host_.ProgramFolder()), QStringLiteral("Kaleidra.pdf"));
    if (!target) {
        if (!hadPrinter)
            tell(window, QStringLiteral("No printer is available: nothing was printed."));
        return;
    }
    platform::PrinterObject printer;
    // A name that is not empty is the PDF file to write; an empty one means the printer. Output
    // and orientation are both set before painting starts.
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    printer.setOrientation(r == platform::MsgResult::Yes ? platform::PrinterObject::Orientation::Landscape
                                                         : platform::PrinterObject::Orientation::Portrait);
    printer.paintPicture(picture, 0, 0);
    // Printing errors are looked for once, when the document is closed.
    if (!printer.endDoc())
        tell(window, QStringLiteral("The picture could not be printed: ") + printer.errorText());
    printer.setOrientation(platform::PrinterObject::Orientation::Portrait);
}

} // namespace kaleidra
