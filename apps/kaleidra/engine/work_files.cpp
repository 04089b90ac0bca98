#include "apps/kaleidra/engine/work_files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <QTemporaryDir>

#include "apps/kaleidra/engine/picture_files.h"

namespace kaleidra {

WorkFiles::WorkFiles(const std::filesystem::path& base)
    : dir_(base.empty() ? std::make_unique<QTemporaryDir>()
                        : std::make_unique<QTemporaryDir>(QString::fromStdString((base / "kaleidra-XXXXXX").string())))
{
}

WorkFiles::~WorkFiles() = default;

bool WorkFiles::valid() const { return dir_->isValid(); }

std::filesystem::path WorkFiles::folder() const { return dir_->path().toStdString(); }

std::filesystem::path WorkFiles::path(std::string_view name) const
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folder() / lower;
}

bool WorkFiles::save(std::string_view name, const QImage& image, std::string* error) const
{
    if (!valid()) {
        if (error)
            *error = "no work folder";
        return false;
    }
    return writePictureFile(image, path(name).string(), SaveFormat::Bmp, error);
}

QImage WorkFiles::load(std::string_view name) const
{
    QImage image(QString::fromStdString(path(name).string()), "BMP");
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

bool WorkFiles::exists(std::string_view name) const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path(name), ec);
}

void WorkFiles::removeAll() const
{
    for (auto name : {kTempPicture, kOriginalPicture, kUndoPicture, kCroppedPicture, kTemporaryPicture, kTempJpeg}) {
        std::error_code ec;
        std::filesystem::remove(path(name), ec);
    }
}

} // namespace kaleidra
