#include "apps/kaleidra/main/default_tools.h"

#include <filesystem>

#include "apps/kaleidra/engine/picture_files.h"
#include "platform/dialogs.h"

namespace kaleidra {

void DialogBrowser::ShowModal()
{
    platform::FileRequest request;
    request.title = QStringLiteral("Select a File");
    request.filter = QStringLiteral("Pictures|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.tif;*.tiff;*.pcx;*.tga;*.lbm|"
                                    "All files|*.*");
    request.initialFolder = QString::fromStdString(host_.PictureFolder());
    request.fileMustExist = true;
    const platform::FileAnswer answer = platform::dialogs().openFile(request);
    if (answer.cancelled()) {
        tag_.clear();
        return;
    }
    host_.SetPictureFolder(std::filesystem::path(answer.path.toStdString()).parent_path().string());
    LoadChosenPicture(answer.path.toStdString());
}

void DialogBrowser::LoadChosenPicture(const std::string& path)
{
    host_.SetClipboardPicture(loadPictureFile(path));
    tag_ = path;
}

} // namespace kaleidra
