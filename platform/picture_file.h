// Reading a picture file by the kind its name says. Qt's picture reader, left
// to find a file's kind itself, first loads every picture plugin on the
// system (a dozen libraries and their own, tens of milliseconds at a start)
// to ask each whether it reads that kind. Here a file named *.png or *.bmp is
// read by that kind's reader alone; only a file whose content is not of the
// kind its name says is read the usual way, by its content.
#pragma once

#include <QImage>
#include <QImageReader>
#include <QString>

#include <memory>

namespace platform {

// A reader at the file, its kind chosen as above; canRead() is false for a
// file that is missing or no picture.
std::unique_ptr<QImageReader> pictureReader(const QString& path);
// The whole picture; null when the file is missing or no picture.
QImage readPictureFile(const QString& path);

} // namespace platform
