/*
 * Runs the modal dialog that builds a tiled pattern from the main picture. RunMakePattern writes
 * the main picture to a work file and opens the window; from then on the viewport, each new
 * pattern and Cancel all read that file, because the main picture may already hold a pattern.
 * makePattern passes scale, orientation and viewport position to MakePattern and puts the outcome
 * straight into the main picture, noting it in shown_. Leaving then either keeps that pattern,
 * through apply or reject, or loads the work file back, through cancel.
 */
#include "apps/kaleidra/tools/windows/pattern/pattern_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/window_place.h"

namespace kaleidra {

namespace {

struct ButtonSpec {
    const char* caption;
    const char* tip;
};
// Listed from top to bottom. The order is tied to the constructor: index 3 must stay Cancel, and
// the others must follow the order of its pointer table.
constexpr ButtonSpec kButtons[5] = {
    {"Show", "Compile the pattern with orientation and scale selected"},
    {"Reset", "Reset the picture"},
    {"Apply", "Apply the pattern"},
    {"Cancel", "Restore picture and exit"},
    {"Help", "Explain how patterns are made"},
};
// orientation() relies on this order: 1 is right, 2 is left, and anything else counts as random.
constexpr const char* kOrientations[3] = {"Random", "Rotate Right", "Rotate Left"};

// Places in pixels, from the layout in twips at 15 to the pixel.
constexpr int kClientWidth = 257, kClientHeight = 318;
constexpr QRect kViewport{4, 120, 249, 165};
// Eight tiles fit the width: the last starts at 4 + 32 * 7 = 228 and ends at 254, within 257.
constexpr int kTileTop = 290, kTileSide = 26, kTilePitch = 32;

} // namespace

PatternMakerWindow::PatternMakerWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Make a Pattern"));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);

    // The members to fill, in the order of the specs with Cancel left out. Cancel is a plain push
    // button and takes no slot, which is why next advances separately from i.
    ReleaseButton** releaseButtons[4] = {&showButton_, &resetButton_, &applyButton_, &helpButton_};
    int next = 0;
    for (int i = 0; i < 5; ++i) {
        QPushButton* button = nullptr;
        if (i == 3) {
            cancelButton_ = new QPushButton(QString::fromLatin1(kButtons[i].caption), this);
            button = cancelButton_;
        } else {
            auto* release = new ReleaseButton(QString::fromLatin1(kButtons[i].caption), this);
            *releaseButtons[next++] = release;
            button = release;
        }
        button->setToolTip(QString::fromLatin1(kButtons[i].tip));
        // The fifth button starts at 2 + 23 * 4 = 94 and ends at 117, level with the bottom of
        // both option frames.
        button->setGeometry(4, 2 + 23 * i, 64, 23);
    }

    auto* frame2 = new QGroupBox(QStringLiteral("Orientation"), this);
    frame2->setGeometry(70, 2, 109, 115);
    auto* orientationLayout = new QVBoxLayout(frame2);
    // The frames keep their places; slim margins let their options show whole.
    orientationLayout->setContentsMargins(6, 2, 4, 2);
    for (int i = 0; i < 3; ++i) {
        orientationOptions_[static_cast<std::size_t>(i)] = new QRadioButton(QString::fromLatin1(kOrientations[i]), frame2);
        orientationLayout->addWidget(orientationOptions_[static_cast<std::size_t>(i)]);
    }
    orientationLayout->addStretch();

    auto* frame1 = new QGroupBox(QStringLiteral("Scale"), this);
    frame1->setGeometry(182, 2, 71, 115);
    auto* scaleLayout = new QVBoxLayout(frame1);
    scaleLayout->setSpacing(0);
    scaleLayout->setContentsMargins(6, 0, 4, 0);
    // Option i stands for kPatternScales[i]; readScale depends on the two arrays matching.
    for (std::size_t i = 0; i < kPatternScales.size(); ++i) {
        scaleOptions_[i] = new QRadioButton(QString::number(kPatternScales[i]), frame1);
        // Five in the frame's height: 18 pixels hold the mark and the digit whole.
        scaleOptions_[i]->setFixedHeight(18);
        scaleLayout->addWidget(scaleOptions_[i]);
    }

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    frame->setGeometry(kViewport);
    // The parent of the preview canvas, so a picture larger than the viewport or dragged past its
    // edge is clipped here instead of covering other controls.
    viewport_ = new QWidget(frame);
    viewport_->setGeometry(frame->contentsRect());
    preview_ = new ImageCanvas(viewport_);
    preview_->hide();

    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i] = new ImageCanvas(this);
        tiles_[i]->setGeometry(4 + kTilePitch * static_cast<int>(i), kTileTop, kTileSide, kTileSide);
    }

    connect(showButton_, &ReleaseButton::released, this, [this] { makePattern(); });
    connect(resetButton_, &ReleaseButton::released, this, [this] { reset(); });
    connect(applyButton_, &ReleaseButton::released, this, [this] { apply(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(helpButton_, &ReleaseButton::released, this, [this] { showHelp(); });

    // Remembers the grabbed point within the canvas. If it is (10, 10) and the pointer moves to
    // (15, 12), the canvas shifts by (5, 2) and the pointer is over (10, 10) again.
    connect(preview_, &ImageCanvas::pressed, this, [this](Qt::MouseButton, QPoint at) {
        dragging_ = true;
        dragStart_ = at;
    });
    connect(preview_, &ImageCanvas::moved, this, [this](Qt::MouseButtons, QPoint at) {
        // The grabbed point stays under the pointer; no bounds.
        if (dragging_)
            preview_->move(preview_->pos() + at - dragStart_);
    });
    // Releasing any button ends the drag; the right one also puts the picture back in the corner.
    // Tile box 0 is not redrawn by either, only by activate or a new pattern.
    connect(preview_, &ImageCanvas::released, this, [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::RightButton)
            preview_->move(0, 0);
        dragging_ = false;
        dragStart_ = {};
    });

    startAfresh();
}

// Defined here, where HelpForm is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
PatternMakerWindow::~PatternMakerWindow() = default;

// Used by the constructor and by reject. After apply or cancel it does not run, so options and
// picture position carry over to the next opening.
void PatternMakerWindow::startAfresh()
{
    orientationOptions_[0]->setChecked(true);
    scaleOptions_[0]->setChecked(true);
    scale_ = 1;
    preview_->move(0, 0);
    preview_->hide();
    for (ImageCanvas* tile : tiles_)
        tile->setImage(QImage());
    dragging_ = false;
    dragStart_ = {};
}

PatternOrientation PatternMakerWindow::orientation() const
{
    if (orientationOptions_[1]->isChecked())
        return PatternOrientation::RotateRight;
    if (orientationOptions_[2]->isChecked())
        return PatternOrientation::RotateLeft;
    return PatternOrientation::Random;
}

QPoint PatternMakerWindow::sourceOffset() const
{
    // Negative once the picture is dragged left or up: a drag of 40 pixels to the left from the
    // corner gives x = -40.
    return preview_->pos();
}

// scale_ follows the options only when this runs, not on each click; activate and makePattern call
// it before they use the scale. With no option checked the old value stays.
void PatternMakerWindow::readScale()
{
    for (std::size_t i = 0; i < scaleOptions_.size(); ++i) {
        if (scaleOptions_[i]->isChecked()) {
            scale_ = kPatternScales[i];
            return;
        }
    }
}

void PatternMakerWindow::report(const QString& text)
{
    platform::MessageRequest request;
    request.text = text;
    request.title = windowTitle();
    platform::dialogs().message(request, this);
}

// The viewport and tile box 0 show the kept picture at the current position
// and scale.
void PatternMakerWindow::activate()
{
    // Must come before the tile below is cut, since the tile size depends on the scale.
    readScale();
    // Read from the work file, as the main picture may already show a pattern.
    const QImage picture = loadPictureFile(host_.WorkFile(kTempPicture));
    if (picture.isNull()) {
        preview_->hide();
        return;
    }
    preview_->setImage(picture);
    // One canvas pixel for each picture pixel, so the canvas position can serve directly as the
    // source offset.
    preview_->resize(picture.size());
    preview_->show();
    tiles_[0]->setImage(SourceSquare(picture, patternTileSize(scale_), sourceOffset()));
}

void PatternMakerWindow::ShowModal()
{
    result_ = ToolResult::None;
    // Cleared together with the last run, so that keepPattern cannot act on a pattern from an
    // earlier opening.
    shown_ = false;
    run_ = PatternResult();
    activate();
    exec();
}

void PatternMakerWindow::makePattern()
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    host_.SetBusyPointer(true);
    readScale();
    const QImage picture = loadPictureFile(host_.WorkFile(kTempPicture));
    // Kept in a local until it is known to be good; a failure leaves the last run and the main
    // picture as they were.
    PatternResult run;
    if (!picture.isNull()) {
        // Seeded for each run, so that pressing Show again can give a new random arrangement.
        platform::rng().seedFromClock();
        run = MakePattern(picture, scale_, orientation(), sourceOffset(), platform::rng());
    }
    // One test for two cases: an unreadable work file leaves the run empty, and MakePattern may
    // also return no pattern.
    if (run.pattern.isNull()) {
        host_.SetBusyPointer(false);
        report(QStringLiteral("The picture kept for the pattern could not be read."));
        return;
    }
    run_ = std::move(run);
    host_.Pic1().setPicture(run_.pattern);
    // From here on, leaving by Apply or the title bar has something to keep.
    shown_ = true;
    host_.SetPictureChanged(true);
    host_.RefreshPic1();
    host_.RefreshPreview();
    showTiles();
    host_.SetBusyPointer(false);
}

void PatternMakerWindow::showTiles()
{
    for (std::size_t i = 0; i < tiles_.size(); ++i)
        tiles_[i]->setImage(run_.tiles[i]);
}

void PatternMakerWindow::reset()
{
    if (guard_.busy())
        return;
    // Only the viewport, the scale and tile box 0 are reloaded; a pattern already in the main
    // picture stays there.
    activate();
    host_.RefreshPreview();
}

// The shown pattern becomes the undo and the original picture: the picture
// as it was before the window opened is then only in the work file, so Undo
// returns to the pattern, as after a new picture was loaded.
void PatternMakerWindow::keepPattern()
{
    // With no pattern shown, the original and undo files are left alone.
    if (!shown_)
        return;
    const QImage kept = host_.Pic1().Image;
    std::string error;
    // The first failed write ends the loop, so the user gets a single message and a failure on the
    // original leaves the undo picture untouched.
    for (std::string_view name : {kOriginalPicture, kUndoPicture}) {
        if (!writePictureFile(kept, host_.WorkFile(name), SaveFormat::Bmp, &error)) {
            report(QStringLiteral("The pattern could not be kept as the undo picture: %1")
                       .arg(QString::fromStdString(error)));
            break;
        }
    }
}

void PatternMakerWindow::apply()
{
    if (guard_.busy())
        return;
    keepPattern();
    // Also the result when Show was never pressed; the main picture is then simply unchanged.
    result_ = ToolResult::Applied;
    hide();
}

void PatternMakerWindow::cancel()
{
    if (guard_.busy())
        return;
    // RunMakePattern wrote this file before the window opened. If it cannot be read, the user is
    // told, the main picture stays as it is, and the window still closes.
    const QImage kept = loadPictureFile(host_.WorkFile(kTempPicture));
    if (kept.isNull())
        report(QStringLiteral("The picture kept when the window opened could not be read."));
    else
        host_.Pic1().setPicture(kept);
    host_.RefreshPic1();
    host_.RefreshPreview();
    result_ = ToolResult::Cancelled;
    // Must hide and not call reject, which in this class keeps the pattern.
    hide();
}

void PatternMakerWindow::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);   // closes through reject()
}

// Escape is the Cancel button's key: nothing is kept.
void PatternMakerWindow::keyPressEvent(QKeyEvent* event)
{
    // Caught before QDialog sees it, since the base class would answer Escape with reject and so
    // keep the pattern.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The title-bar close: the shown pattern stays, as Apply keeps it, and the
// next opening starts afresh.
void PatternMakerWindow::reject()
{
    if (guard_.busy())
        return;
    // The files are written and the result set before the base call ends exec, so the opener finds
    // both in place.
    keepPattern();
    result_ = ToolResult::Applied;
    QDialog::reject();
    startAfresh();
}

void PatternMakerWindow::showHelp()
{
    if (guard_.busy())
        return;
    // Created on first use and then reused, so the event filter is installed only once.
    if (!help_) {
        help_ = std::make_unique<HelpForm>(QStringLiteral("Kaleidra Help"), HelpForm::Variant::Standard, this);
        help_->setWindowModality(Qt::ApplicationModal);
        help_->installEventFilter(this);
    }
    help_->SetTag(QDir(QString::fromStdString(host_.ProgramFolder())).filePath(QStringLiteral("Kaleidra.htm")));
    platform::bringForward(*help_);
}

// Watches the help form for being hidden. Nothing is reloaded when this window is itself hidden,
// and the event is passed on in every case.
bool PatternMakerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Coming back from the help page loads the viewport again.
    if (help_ && watched == help_.get() && event->type() == QEvent::Hide && isVisible())
        activate();
    return QDialog::eventFilter(watched, event);
}

void RunMakePattern(MainHost& host, PatternWindow& window)
{
    host.BeginUnrecordedAction();
    std::string error;
    // The file has to exist before the window opens, as activate reads it at once and Cancel
    // depends on it.
    if (!writePictureFile(host.Pic1().Image, host.WorkFile(kTempPicture), SaveFormat::Bmp, &error)) {
        platform::MessageRequest request;
        request.text = QStringLiteral("The picture could not be kept for the pattern: %1")
                           .arg(QString::fromStdString(error));
        // The main window is the parent, because the pattern window is not open at this point.
        platform::dialogs().message(request, host.ProgramWindow());
        return;
    }
    window.ShowModal();
}

} // namespace kaleidra
