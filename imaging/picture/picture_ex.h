// The image program's picture object: bound to one picture box, it keeps the
// box's picture as a PixelBuffer, runs the filter, histogram, colour and
// geometry workers on it, draws the result back and records an undo history
// of pictures with the names of the operations that produced them.
// BoundPictureBox must be called before anything else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>

#include "imaging/picture/filter.h"
#include "imaging/picture/histogram.h"
#include "imaging/picture/img_process.h"
#include "imaging/picture/pixel_buffer.h"

namespace picture {

class EffectHost;
struct PictureBox;

// Run-time error numbers that LoadFromFile and SaveToFile answer.
enum PictureError : std::int32_t {
    kErrFileNotFound = 53,
    kErrFileAccess = 75,
    kErrInvalidPicture = 481,
};

class cPictureEx {
public:
    // The host gives the clipboard, the parameter text and the progress bar;
    // `settings` (not owned) the saved edge detection kind and size, the
    // defaults without them.
    explicit cPictureEx(EffectHost* host = nullptr, const FilterSettings* settings = nullptr);

    bool MSF_ImportSupported() const { return false; }
    bool MSF_ExportSupported() const { return false; }
    void BoundPictureBox(PictureBox& pb) { box_ = &pb; }
    // Sets the box's picture and rereads the buffer; records "Picture change"
    // unless undo is held off. A null picture leaves the buffer empty.
    void setPicture(const QImage& picture);
    QImage Picture() const;
    bool EnableUndo() const { return UndoPictures.size() > 1; }
    const std::vector<std::string>& Operations() const { return operations_; }
    void setUseResampling(bool v) { UseResampling_ = v; }
    bool UseResampling() const { return UseResampling_; }

    // A non-empty path loads that file; an empty one takes the clipboard's
    // picture. 0 on success, else an error number with nothing changed (a
    // failed file load never falls back to the clipboard).
    std::int32_t LoadFromFile(const std::string& spath);
    // Writes the box's picture as a bitmap file (whatever the extension);
    // an empty path uses FileName; -1 when there is no name either.
    std::int32_t SaveToFile(std::string spath, bool bPromptUser = false, std::int32_t fTemplate = 0);
    void SetSelectedArea(std::int32_t lft, std::int32_t tp, std::int32_t wdt, std::int32_t Hgt);
    // A preview of brightness (0), contrast (1) or gamma (2) drawn on the
    // box's surface; buffer, picture and history stay as they were.
    void Balance(std::int32_t BalanceType, std::int32_t lAmount, std::int16_t clrIdx);
    void UpdateChanges(bool bUpdate);
    void ApplyFilter(std::int32_t fltType, std::int32_t KernelSize, std::int32_t fPower, std::int32_t GaussSD);
    void Crop(std::int32_t X, std::int32_t Y, std::int32_t dx, std::int32_t dy);
    // Sizes below 1 pixel or beyond 2^26 pixels change nothing.
    void ResizeImage(std::int32_t wdt, std::int32_t Hgt);
    void ProcessImage(std::int32_t ProcessType, std::int32_t& lAmount, std::int32_t FlipDirection,
                      std::int32_t RotateDirection);
    // Brings back the last recorded picture; nothing when there is none.
    void Undo();

    const PixelBuffer& buffer() const
    {
        readPending();
        return buffer_;
    }
    const BitmapInfoHeader& header() const
    {
        readPending();
        return header_;
    }
    const std::string& FileName() const { return fileName_; }
    std::int32_t FileType() const { return fileType_; }
    const std::string& OperationName() const { return operationName_; }
    const std::vector<QImage>& undoPictures() const { return UndoPictures; }

    // The workers it runs; the filter's kernel settings follow the last ApplyFilter.
    const cHistogram& histogram() const { return histogram_; }
    const cFilter& filter() const { return filter_; }
    const cImgProcess& imageProcess() const { return imageProcess_; }

private:
    void AddUndoStep();
    // Makes the buffer from the picture handed over last, if not done yet.
    void readPending() const;
    void redraw();
    void drawBuffer();
    std::int32_t FileTypeOf(const std::string& path) const;
    void runOperation(std::int32_t type, std::int32_t& lAmount, std::int32_t flip, std::int32_t rotate, PixelBuffer& buffer);

    cHistogram histogram_;
    cFilter filter_;
    cImgProcess imageProcess_;
    EffectHost* host_;
    const FilterSettings* settings_;
    // The box's picture as pixels; made from pending_ on first use.
    mutable PixelBuffer buffer_;
    mutable BitmapInfoHeader header_;
    mutable QImage pending_;
    std::vector<QImage> UndoPictures;
    std::vector<std::string> operations_;
    std::string operationName_;
    bool UseResampling_ = false;
    PictureBox* box_ = nullptr;
    bool NoUndo = false;
    std::string fileName_;
    std::int32_t fileType_ = 1;
    bool HasSelection = false;
    std::int32_t selLeft_ = 0, selTop_ = 0, selRight_ = 0, selBottom_ = 0;
};

} // namespace picture
