/*
 * Runs the dialog that tints the main picture with one colour. A moved bar or a clicked tile sets
 * sample_, and redraw merges that colour over base_, the picture taken when the window is shown,
 * and hands the outcome to the host. Since the tint always starts from base_, one colour replaces
 * another instead of adding to it. While a tile click sets the three bars, quiet_ holds back their
 * redraws. RunColourEffectsCommand fills Dummy first, so that reject can put the picture back.
 */
#include "apps/kaleidra/tools/windows/bw/colour_effects_window.h"

#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

#include "apps/kaleidra/tools/engines/picture/colour_tiles.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/colour.h"
#include "platform/fixed_window.h"

namespace kaleidra {

// The windows' colours are plain 0x00BBGGRR values.
using platform::toQColor;

namespace {

// Changes the palette only; the colour shows because colourBox turned on autoFillBackground.
void fillBox(QWidget* box, const QColor& colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
}

QWidget* colourBox(QWidget* parent, const QColor& colour, QSize size)
{
    auto* box = new QWidget(parent);
    box->setAutoFillBackground(true);
    box->setFixedSize(size);
    fillBox(box, colour);
    return box;
}

} // namespace

ColourEffectsWindow::ColourEffectsWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Color Effects"));
    setModal(true);

    auto* frame9 = new QGroupBox(QStringLiteral("RGB"), this);
    auto* grid = new QGridLayout(frame9);
    const char* letters[3] = {"R", "G", "B"};
    const QColor pure[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto* letter = new QLabel(QString::fromLatin1(letters[i]), frame9);
        QFont bold = letter->font();
        bold.setBold(true);
        letter->setFont(bold);
        bars_[k] = new ToolScrollBar(Qt::Horizontal, frame9);
        bars_[k]->setRange(kColourBarMin, kColourBarMax);
        bars_[k]->setValue(kColourBarMin);
        bars_[k]->setSmallChange(1);
        bars_[k]->setLargeChange(16);
        bars_[k]->setMinimumWidth(150);
        channelBoxes_[k] = colourBox(frame9, pure[i], QSize(17, 17));
        degrees_[k] = new QLabel(QStringLiteral("255"), frame9);
        degrees_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(letter, i, 0);
        grid->addWidget(bars_[k], i, 1);
        grid->addWidget(channelBoxes_[k], i, 2);
        grid->addWidget(degrees_[k], i, 3);
        // Connected after the start value is set: barChanged ends up using sampleBox_, which is
        // created only after this loop.
        connect(bars_[k], &ToolScrollBar::Change, this, [this, i] { barChanged(i); });
    }
    // Until a bar or tile is used, the sample is the dialog's own background colour, and the
    // picture is not tinted with it.
    sample_ = rgbColour(palette().color(QPalette::Window).red(), palette().color(QPalette::Window).green(),
                        palette().color(QPalette::Window).blue());
    sampleBox_ = colourBox(frame9, toQColor(sample_), QSize(40, 40));
    grid->addWidget(sampleBox_, 0, 4, 3, 1, Qt::AlignCenter);

    auto* frame2 = new QGroupBox(QStringLiteral("Color Grid"), this);
    auto* gridLayout = new QVBoxLayout(frame2);
    tiles_ = new ImageCanvas(frame2);
    tiles_->setImage(colourTilePicture());
    tiles_->setFixedSize(kTilePictureWidth, kTilePictureHeight);
    tiles_->setCursor(Qt::CrossCursor);
    gridLayout->addWidget(tiles_, 0, Qt::AlignCenter);
    connect(tiles_, &ImageCanvas::released, this, [this](Qt::MouseButton, QPoint at) { tileReleased(at); });

    apply_ = new ReleaseButton(QStringLiteral("Apply"), this);
    apply_->setToolTip(QStringLiteral("Apply the color effect"));
    cancel_ = new ReleaseButton(QStringLiteral("Cancel"), this);
    cancel_->setToolTip(QStringLiteral("Exit without applying the color effect"));
    connect(apply_, &ReleaseButton::released, this, [this] { apply(); });
    connect(cancel_, &ReleaseButton::released, this, [this] { reject(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame9);
    layout->addWidget(frame2);
    layout->addLayout(buttons);
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

ColourBars ColourEffectsWindow::bars() const
{
    return {bars_[0]->Value(), bars_[1]->Value(), bars_[2]->Value()};
}

void ColourEffectsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A new use starts from the picture as it is now, untinted.
    base_ = host_.Pic1().Image;
    result_ = ToolResult::Cancelled;
}

// Changes the colour and its box but not the picture; callers follow it with redraw.
void ColourEffectsWindow::setSample(std::uint32_t colour)
{
    sample_ = colour & 0xFFFFFF;
    fillBox(sampleBox_, toQColor(sample_));
}

void ColourEffectsWindow::barChanged(int channel)
{
    const auto k = static_cast<std::size_t>(channel);
    const int v = bars_[k]->Value();
    // The small box shows its own channel alone: green at 128 gives 0x008000, whatever the other
    // bars say.
    const int rgb[3] = {channel == 0 ? v : 0, channel == 1 ? v : 0, channel == 2 ? v : 0};
    fillBox(channelBoxes_[k], toQColor(rgbColour(rgb[0], rgb[1], rgb[2])));
    degrees_[k]->setText(QString::fromStdString(degreeText(v)));
    // During a tile click the box and the number above still follow each bar, but the sample and
    // the picture wait for the end of the pick.
    if (quiet_)
        return;
    setSample(bars().colour());
    redraw();
}

void ColourEffectsWindow::tileReleased(QPoint at)
{
    // Tested before the bars are touched; otherwise they would move while redraw refused to draw.
    if (busy_.busy())
        return;
    const long c = pictureColourAt(tiles_->image(), at.x(), at.y());
    // A negative value means there is no colour at that point, so the click is ignored.
    if (c < 0)
        return;
    const TilePick pick = pickTile(bars(), static_cast<std::uint32_t>(c));
    quiet_ = true;   // one redraw for the whole pick
    bars_[0]->setValue(pick.bars.red);
    bars_[1]->setValue(pick.bars.green);
    bars_[2]->setValue(pick.bars.blue);
    quiet_ = false;
    // Set from the pick and not from the bars, which cannot go below 1. With all bars at 1, a
    // black tile changes none of them and gives the sample 0, which leaves the picture untinted.
    setSample(pick.sample);
    redraw();
}

void ColourEffectsWindow::redraw()
{
    if (busy_.busy())
        return;
    auto hold = busy_.hold();
    if (base_.isNull())
        base_ = host_.Pic1().Image;
    // Merging into Pic1's current picture would pile tints up, since OR can only set bits: red
    // followed by blue would give magenta.
    host_.Pic1().setPicture(mergeTint(base_, sample_));
    host_.RefreshPic1();
    host_.RefreshPreview();
}

// The tinted picture is already in Pic1, so only the result is recorded.
void ColourEffectsWindow::apply()
{
    if (busy_.busy())
        return;
    result_ = ToolResult::Applied;
    accept();
}

// Also reached by Escape and the close box. If Dummy is empty, base_ serves as the untinted
// picture.
void ColourEffectsWindow::reject()
{
    if (busy_.busy())
        return;
    const QImage& kept = host_.Dummy().Picture;
    host_.Pic1().setPicture(kept.isNull() ? base_ : kept);
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    QDialog::reject();
}

void RunColourEffectsCommand(MainHost& host, ToolWindow& window)
{
    host.BeginAction("mnuColEffects", kNoItemIndex);
    // Kept before the window opens, because the first bar move already overwrites Pic1. The
    // preview takes this same copy after a cancel, as redraw may have refreshed it with a tint.
    host.Dummy().setPicture(host.Pic1().Image);
    window.ShowModal();
    if (window.Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Dummy().Picture);
}

} // namespace kaleidra
