/*
 * Runs the modal dialog that blends a chosen picture into the host's main picture. RunMixCommand
 * stores the mix mode in the host's flags and calls ShowModal, where activate copies the main
 * picture to saved_ and reads the mode. choosePicture then fills chosen_, and preview blends it
 * into a main picture first reset to saved_, keeping the outcome in previewed_. apply, cancel and
 * reject each set result_ before the window hides, because hiding ends exec and the opener reads
 * the result straight after. A busy guard held during a blend makes the other actions return at
 * once.
 */
#include "apps/kaleidra/tools/windows/pattern/mix_picture_window.h"

#include <exception>

#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/pattern/mix_picture.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "controls/common/FNDialog.h"
#include "imaging/effects/effect_procedures.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

const QString kNoFile = QStringLiteral("No file selected");
constexpr int kBorder = 5;   // the 3D border around the thumbnail box

} // namespace

FPicture::FPicture(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Mix Picture and Pattern"));
    setModal(true);
    setFixedSize(269, 317);

    pictureFileButton_ = new FNDialog(this);
    pictureFileButton_->SetCaption(QStringLiteral("Select Picture"));
    pictureFileButton_->setToolTip(QStringLiteral("Select a stored image to mix"));
    pictureFileButton_->setGeometry(94, 4, 90, 23);

    pathLabel_ = new QLabel(this);
    pathLabel_->setGeometry(4, 32, 261, 16);

    auto* box = new QFrame(this);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(kBorder);
    // Grown by the border on each side, 2 * 5 = 10 pixels in width and height, so the inside of
    // the frame is exactly the thumbnail box.
    box->setGeometry(kThumbBoxLeft - kBorder, kThumbBoxTop - kBorder, kThumbBoxSide + 2 * kBorder,
                     kThumbBoxSide + 2 * kBorder);
    // A child of the window, not of the box, so it is placed in window coordinates; created after
    // the box, it is drawn above it.
    thumbnail_ = new ImageCanvas(this);

    captions_[0] = new QLabel(this);
    captions_[0]->setGeometry(60, 170, 150, 16);
    captions_[0]->setAlignment(Qt::AlignHCenter);

    for (std::size_t i = 0; i < 2; ++i) {
        frames_[i] = new QGroupBox(i == 0 ? QStringLiteral("Mix with Picture") : QStringLiteral("Mix with pattern"), this);
        // The two frames cover nearly the same area, so no more than one may be visible; activate
        // picks it by mode. The lower one ends at 198 + 91 = 289, just above the buttons at 291.
        frames_[i]->setGeometry(8, i == 0 ? 194 : 198, 253, 91);
        auto* caption = new QLabel(QStringLiteral("Alpha blend"), frames_[i]);
        caption->setGeometry(8, 46, 70, 16);
        levelBars_[i] = new ToolScrollBar(Qt::Horizontal, frames_[i]);
        levelBars_[i]->setRange(1, 10);
        levelBars_[i]->setSmallChange(1);
        levelBars_[i]->setLargeChange(1);
        levelBars_[i]->setGeometry(8, 64, 190, 17);
        levelLabels_[i] = new QLabel(QStringLiteral("000"), frames_[i]);
        levelLabels_[i]->setGeometry(206, 64, 40, 17);
        // Slot 0 holds the picture size label, so the frame captions take slots 1 and 2.
        captions_[i + 1] = caption;
        // The index is captured by value, since the loop variable is gone when the bar moves.
        connect(levelBars_[i], &ToolScrollBar::Change, this,
                [this, i](int value) { levelLabels_[i]->setText(QString::fromStdString(BlendLevelText(value))); });
    }
    // Both options share one parent, which makes them exclude each other; preview therefore needs
    // to read only the first.
    options_[0] = new QRadioButton(QStringLiteral("Mix fit to screen"), frames_[0]);
    options_[0]->setGeometry(8, 18, 140, 20);
    options_[1] = new QRadioButton(QStringLiteral("Mix \"as is\""), frames_[0]);
    options_[1]->setGeometry(150, 18, 96, 20);

    showButton_ = new QPushButton(QStringLiteral("Show"), this);
    showButton_->setToolTip(QStringLiteral("Show the mixed image"));
    applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
    applyButton_->setToolTip(QStringLiteral("Apply the mixed image"));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setToolTip(QStringLiteral("Exit without mixing"));
    showButton_->setGeometry(24, 291, 64, 23);
    applyButton_->setGeometry(96, 291, 64, 23);
    cancelButton_->setGeometry(168, 291, 64, 23);

    connect(pictureFileButton_, &FNDialog::Click, this, [this] { choosePicture(); });
    connect(showButton_, &QPushButton::clicked, this, [this] { preview(); });
    connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });

    load();
}

// What a freshly loaded window shows: no picture chosen, "Mix fit to screen".
void FPicture::load()
{
    // A null picture here is what keeps Show disabled at the next activate.
    chosen_ = QImage();
    pathLabel_->setText(kNoFile);
    pathLabel_->setToolTip(QString());
    captions_[0]->setText(QStringLiteral("Picture: 000 X 000"));
    thumbnail_->setImage(QImage());
    // choosePicture shrinks the canvas to the fitted size, so it has to be given the whole box
    // again.
    thumbnail_->setGeometry(kThumbBoxLeft, kThumbBoxTop, kThumbBoxSide, kThumbBoxSide);
    options_[0]->setChecked(true);
}

// Runs when the main window opens the window, never when focus comes back
// from the browser: a preview shown before a new choice stays out of the
// kept picture, and the bars keep the user's levels.
void FPicture::activate()
{
    showButton_->setEnabled(false);
    applyButton_->setEnabled(false);
    for (QGroupBox* frame : frames_)
        frame->hide();
    // A choice outlives Apply and Cancel, because only the constructor and reject call load; Show
    // is then usable at once on reopening.
    if (!chosen_.isNull())
        showButton_->setEnabled(true);
    for (ToolScrollBar* bar : levelBars_)
        bar->setValue(5);
    // Written directly as well, so the labels are right even if a bar already stood at 5 and
    // reports no change.
    for (std::size_t i = 0; i < 2; ++i)
        levelLabels_[i]->setText(QString::fromStdString(BlendLevelText(levelBars_[i]->Value())));
    // Must be taken before any blend: preview, apply, cancel and reject all go back to this image.
    saved_ = host_.Pic1().Image;
    // While this is null, apply refuses to do anything.
    previewed_ = QImage();
    mode_ = host_.Flags().MixMode;
    // With any other mode both frames stay hidden.
    if (mode_ == 0 || mode_ == 1)
        frames_[static_cast<std::size_t>(mode_)]->show();
}

void FPicture::ShowModal()
{
    // Cleared first, so that a result from an earlier opening cannot be read as this one's.
    result_ = ToolResult::None;
    activate();
    exec();
}

void FPicture::report(const QString& text)
{
    platform::MessageRequest request;
    request.text = text;
    request.title = windowTitle();
    platform::dialogs().message(request, this);
}

void FPicture::choosePicture()
{
    PictureBrowser* browser = host_.Tools().browser;
    if (guard_.busy() || !browser)
        return;
    // Browsing may change the current folder; it is put back before any of the early returns
    // below.
    const QString folder = QDir::currentPath();
    browser->ShowModal();
    // The browser passes the path in its tag, while the picture itself is fetched from the host
    // further down.
    const std::string path = browser->Tag();
    QDir::setCurrent(folder);
    if (path.empty())
        return;   // cancelled: the chosen picture stays
    const QImage picture = host_.ClipboardPicture();
    if (picture.isNull()) {
        report(QStringLiteral("The picture could not be read:\n%1").arg(QString::fromStdString(path)));
        return;
    }
    // One pixel format for the blends, whatever the file held.
    chosen_ = picture.convertToFormat(QImage::Format_RGB32);
    const int w = chosen_.width(), h = chosen_.height();
    captions_[0]->setText(QString::fromStdString(PictureSizeText(w, h)));
    const ThumbnailFit fit = FitThumbnail(w, h);
    // The aspect ratio can be ignored because the fit has already worked out both sides.
    thumbnail_->setImage(chosen_.scaled(fit.width, fit.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // A centred position can fall on half a pixel, and halves go to the even neighbour: 86.5
    // becomes 86, 89.5 becomes 90.
    thumbnail_->setGeometry(static_cast<int>(platform::roundHalfEven(fit.left)),
                         static_cast<int>(platform::roundHalfEven(fit.top)), fit.width, fit.height);
    pathLabel_->setText(QString::fromStdString(path));
    pathLabel_->setToolTip(QString::fromStdString(path));
    // Only Show is enabled here. The main picture and previewed_ are untouched, so a blend shown
    // earlier remains until Show is pressed again.
    showButton_->setEnabled(true);
}

void FPicture::preview()
{
    if (guard_.busy())
        return;
    // Held until return. Events handled during the blend can reach the buttons, and each handler
    // checks this guard.
    auto hold = guard_.hold();
    // Every blend starts from the kept picture; without this a second Show would blend over the
    // first.
    host_.Pic1().setPicture(saved_);
    host_.SetBusyPointer(true);
    try {
        if (mode_ == 0)
            effects::BlendWithPicture(host_.Frame(), static_cast<float>(levelBars_[0]->Value()), chosen_,
                                      options_[0]->isChecked());
        else if (mode_ == 1)
            effects::BlendWithPattern(host_.Frame(), static_cast<float>(levelBars_[1]->Value()), chosen_);
    } catch (const std::exception& e) {
        // A blend that throws may have changed part of the picture, so the kept one is put back
        // before the user is told.
        host_.Pic1().setPicture(saved_);
        host_.RefreshPic1();
        host_.SetBusyPointer(false);
        report(QStringLiteral("The pictures could not be mixed: %1").arg(QString::fromUtf8(e.what())));
        return;
    }
    applyButton_->setEnabled(true);
    previewed_ = host_.Pic1().Image;
    host_.RefreshPreview();
    host_.SetBusyPointer(false);
}

void FPicture::apply()
{
    if (guard_.busy() || previewed_.isNull())
        return;
    // The undo point is taken from the main picture as it stands, so the kept picture must be
    // there at that moment. Otherwise Undo would lead back to the blend.
    host_.Pic1().setPicture(saved_);
    host_.BeginUnrecordedAction();
    host_.Pic1().setPicture(previewed_);
    host_.RefreshPic1();
    host_.RefreshPreview();
    result_ = ToolResult::Applied;
    // Hiding ends exec without passing through reject, so load does not run and the chosen picture
    // stays for the next opening.
    hide();
}

void FPicture::cancel()
{
    if (guard_.busy())
        return;
    host_.Pic1().setPicture(saved_);
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    hide();
}

void FPicture::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        // Without this the window would close under the running blend.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);   // closes through reject()
}

// The title-bar close and Escape: as Cancel, and the next opening starts
// with no picture chosen.
void FPicture::reject()
{
    if (guard_.busy())
        return;
    host_.Pic1().setPicture(saved_);
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    QDialog::reject();
    // Comes after the base call, so the controls are cleared once the window is already hidden.
    load();
}

void RunMixCommand(MainHost& host, FPicture& window, int index)
{
    host.BeginAction("mnuMix", index);
    if (index == 8)
        host.Flags().MixMode = 0;
    else if (index == 9)
        host.Flags().MixMode = 1;
    // Returns only after the window has hidden, so the result below is final.
    window.ShowModal();
    // Apply refreshes the preview itself, but cancel and reject refresh only the main picture; the
    // preview is therefore put right here.
    if (window.Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
}

} // namespace kaleidra
