/*
 * Exports a picture in two steps: preview() encodes it to a work file, and save() copies those
 * same bytes to the target without encoding again. Prepare() comes before the window is shown, as
 * it supplies the source image, the target path and the original length, and switches Save off. A
 * preview that was written, read back and measured switches Save on again. Moving the quality bar
 * sets the number for the next preview and leaves the work file as it is.
 */
#include "apps/kaleidra/tools/windows/picture/jpeg_save_window.h"

#include <filesystem>

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>

#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_message.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "imaging/picture/jpeg_writer.h"
#include "platform/dialogs.h"
#include "platform/picture_file.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/text.h"

namespace kaleidra {

using platform::qs;

// Pads the number to two characters before the sign is added: 8 gets one leading space, while 42
// and 104 get none.
std::string JpegSaveDialog::percentText(long long percent)
{
    std::string text = std::to_string(percent);
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), ' ');
    return text + "%";
}

JpegSaveDialog::JpegSaveDialog(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Save as JPEG"));
    setFixedSize(kWidth, kHeight);
    // Holds the controls at fixed positions, so fitTitle() can centre the whole layout in a wider
    // window by moving this one widget.
    body_ = new QWidget(this);
    body_->setFixedSize(kWidth, kHeight);
    show_ = new ReleaseButton(QStringLiteral("Show"), body_);
    show_->setGeometry(10, 4, 79, 23);
    show_->setToolTip(QStringLiteral("Show the image with the quality selected"));
    save_ = new ReleaseButton(QStringLiteral("Save"), body_);
    save_->setGeometry(89, 4, 79, 23);
    save_->setToolTip(QStringLiteral("Save the image with the quality selected"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), body_);
    cancel_->setGeometry(168, 4, 79, 23);
    cancel_->setToolTip(QStringLiteral("Exit without saving"));
    qualityLabel_ = new QLabel(QStringLiteral("Quality = 100%"), body_);
    qualityLabel_->setGeometry(90, 30, 100, 16);
    quality_ = new ToolScrollBar(Qt::Horizontal, body_);
    quality_->setGeometry(34, 48, 188, 14);
    quality_->setRange(1, 100);
    quality_->setLargeChange(10);
    // Set before the Change handler is connected further down, so the handler does not run here;
    // jpegQuality_ and the label start at 100 on their own.
    quality_->setValue(100);
    previewArea_ = new QWidget(body_);
    previewArea_->setGeometry(kView.x(), kView.y(), kView.width(), kView.height());
    previewCanvas_ = new ImageCanvas(previewArea_);
    previewCanvas_->hide();
    hs_ = new ToolScrollBar(Qt::Horizontal, body_);
    vs_ = new ToolScrollBar(Qt::Vertical, body_);
    hs_->hide();
    vs_->hide();
    // The two size lines are centred where the layout's boxes (39 to 221)
    // are, in boxes wide enough for their texts at this font.
    infoLabels_[0] = new QLabel(QStringLiteral("File length = 666666 WxH = 244 x 555"), body_);
    infoLabels_[0]->setGeometry(25, 271, 210, 13);
    infoLabels_[1] = new QLabel(body_);
    infoLabels_[1]->setGeometry(25, 286, 210, 13);
    for (QLabel* label : infoLabels_)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    connect(quality_, &ToolScrollBar::Change, this, [this](int value) {
        jpegQuality_ = value;
        qualityLabel_->setText(QStringLiteral("Quality =") + qs(platform::numberText(value)) + QStringLiteral("%"));
    });
    connect(show_, &ReleaseButton::released, this, &JpegSaveDialog::preview);
    connect(save_, &ReleaseButton::released, this, &JpegSaveDialog::save);
    connect(cancel_, &QPushButton::clicked, this, &JpegSaveDialog::reject);
    // The bars count up from 0 while the canvas moves the other way: a value of 30 puts its left
    // edge at -30.
    auto scroll = [this] { previewCanvas_->move(-hs_->Value(), -vs_->Value()); };
    connect(hs_, &ToolScrollBar::Change, this, scroll);
    connect(vs_, &ToolScrollBar::Change, this, scroll);
}

// Clears what an earlier use left on show. The quality bar and jpegQuality_ are not touched, so
// the last quality carries over when the dialog is used again.
void JpegSaveDialog::Prepare(const JpegSaveSetup& setup)
{
    previewCanvas_->setImage(QImage());
    previewCanvas_->hide();
    hs_->hide();
    vs_->hide();
    originalLength_ = setup.originalLength;
    infoLabels_[0]->setText(qs(setup.infoCaption));
    infoLabels_[1]->clear();
    source_ = setup.preview;
    save_->setEnabled(false);
    setWindowTitle(qs(setup.caption));
    // Measures windowTitle(), so the new title has to be set first.
    fitTitle();
    target_ = setup.target;
}

void JpegSaveDialog::fitTitle()
{
    // The title bar's font is the window manager's, often larger than the
    // window's own: a bold face of this one with four tenths more, and room
    // for the icon and the buttons (as seen under a common window manager).
    QFont bold = font();
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(windowTitle());
    // A title 200 pixels wide gives 200 + 80 + 120 = 400, and the body then moves right by (400 -
    // 254) / 2 = 73. A title of 90 gives 246, so the width stays at kWidth.
    int width = std::max(kWidth, text + text * 2 / 5 + kTitleBarRoom);
    // The inner max keeps the window at least kWidth wide even on a narrower screen, so the
    // controls are not cut.
    if (const QScreen* s = screen())
        width = std::min(width, std::max(kWidth, s->availableGeometry().width()));
    setFixedSize(width, kHeight);
    body_->move((width - kWidth) / 2, 0);
}

void JpegSaveDialog::preview()
{
    if (busy_.busy())
        return;
    // Held until the method returns, by whichever path; meanwhile preview(), save() and reject()
    // return at once.
    auto hold = busy_.hold();
    const std::string path = host_.WorkFile("~~Temp.jpg");
    // A failed write must not leave the last preview for Save to copy.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    save_->setEnabled(false);
    previewCanvas_->hide();
    std::string error;
    host_.SetBusyPointer(true);
    const bool written = picture::SaveDIB(source_, path, jpegQuality_, &error);
    host_.SetBusyPointer(false);
    const QImage shown = written ? platform::readPictureFile(qs(path)) : QImage();
    // file_size clears ec when it succeeds, so an error left by the removal above does not count
    // as a failed preview.
    const auto n = std::filesystem::file_size(path, ec);
    if (!written || shown.isNull() || ec) {
        infoLabels_[1]->clear();
        tell(QStringLiteral("The preview could not be made: ") + qs(error.empty() ? path : error), this);
        return;
    }
    previewCanvas_->setImage(shown);
    // The canvas takes the picture's full size and previewArea_, its parent, clips it; scrolling
    // just moves the canvas.
    previewCanvas_->resize(shown.size());
    previewCanvas_->move(0, 0);
    const picture::ScrollBarsFit fit =
        picture::FitScrollBars({static_cast<double>(kView.x()), static_cast<double>(kView.y()),
                                static_cast<double>(kView.width()), static_cast<double>(kView.height())},
                               shown.width(), shown.height());
    hs_->setRange(0, fit.horizontal.Max);
    hs_->setValue(0);
    hs_->setLargeChange(std::max(1, fit.horizontal.LargeChange));
    hs_->setGeometry(static_cast<int>(fit.horizontal.Left), static_cast<int>(fit.horizontal.Top),
                     static_cast<int>(fit.horizontal.Length), 14);
    hs_->setVisible(fit.horizontal.Visible);
    vs_->setRange(0, fit.vertical.Max);
    vs_->setValue(0);
    vs_->setLargeChange(std::max(1, fit.vertical.LargeChange));
    vs_->setGeometry(static_cast<int>(fit.vertical.Left), static_cast<int>(fit.vertical.Top), 16,
                     static_cast<int>(fit.vertical.Length));
    vs_->setVisible(fit.vertical.Visible);
    // The check avoids dividing by zero and shows 0% for an unknown length. 12000 bytes against
    // 48000 give 25%.
    const long long percent =
        originalLength_ > 0 ? platform::roundHalfEven(static_cast<double>(n) * 100 / static_cast<double>(originalLength_)) : 0;
    infoLabels_[1]->setText(QStringLiteral("Converted size=") + qs(platform::numberText(static_cast<double>(n))) +
                         QStringLiteral(" bytes, ") + qs(percentText(percent)));
    previewCanvas_->show();
    save_->setEnabled(true);
}

void JpegSaveDialog::save()
{
    if (busy_.busy() || !save_->isEnabled())
        return;
    const auto bytes = platform::readBytes(host_.WorkFile("~~Temp.jpg"));
    // An unreadable work file is turned into a failed write, so both cases share one error path;
    // bytes still tells them apart for the message.
    const platform::WriteResult written =
        bytes ? platform::writeAtomic(target_, *bytes) : platform::WriteResult{platform::WriteError::Failed};
    if (!written) {
        tell(QStringLiteral("The picture could not be saved to:\r\n") + qs(target_) + QStringLiteral("\r\n") +
                 (bytes ? qs(written.reason()) : QStringLiteral("the converted picture could not be read")),
             this);
        return;
    }
    // Reached only after the target was written, so a failed copy leaves the picture marked as
    // changed. The window stays open, and another quality can be tried.
    host_.SetPictureChanged(false);
    host_.SetBusyPointer(false);
    std::error_code ec;
    const auto length = std::filesystem::file_size(target_, ec);
    tell(QStringLiteral("Entire picture copied to:\r\n") + qs(target_) + QStringLiteral("\r\n") +
             qs(platform::numberText(static_cast<double>(length))) + QStringLiteral(" bytes"),
         this);
}

// Cancel, Escape and the close box all end here, so the work file is removed on each of these ways
// out. When the busy check refuses, the dialog stays visible and Qt drops the close request too. A
// work file that was never made is no error for remove().
void JpegSaveDialog::reject()
{
    if (busy_.busy())
        return;
    std::error_code ec;
    std::filesystem::remove(host_.WorkFile("~~Temp.jpg"), ec);
    QDialog::reject();
}

} // namespace kaleidra
