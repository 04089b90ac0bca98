/*
 * Builds the colour picking dialog and offers PickColour, which runs a picker modally and turns
 * its answer into an optional colour. Swatches and the tile picture feed pick, which stores the
 * chosen colour in sample_ and moves the three channel bars to match. Moving a bar goes the other
 * way: barChanged rebuilds sample_ from the bars. The lighter and darker buttons act only through
 * the bars. Select writes the sample to the tag as a plain decimal colour, and PickColour parses
 * that same form back.
 */
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include "apps/kaleidra/tools/engines/picture/colour_tiles.h"
#include "apps/kaleidra/tools/engines/picture/picker_rules.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

constexpr int kSquare = 20;   // 300 twips

void paint(QWidget* box, std::uint32_t colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Window, platform::toQColor(colour));
    box->setPalette(p);
    // Without this a child widget ignores its Window colour and shows the parent's background.
    box->setAutoFillBackground(true);
}

QFrame* square(QWidget* parent, QRect at)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    f->setGeometry(at);
    return f;
}

} // namespace

ColourPickerDialog::ColourPickerDialog(QWidget* parent) : QDialog(parent), sample_(kWindowFace)
{
    setWindowTitle(QStringLiteral("Color Picker"));
    setFixedSize(596, 258);

    auto* basic = new QGroupBox(QStringLiteral("Basic Colors"), this);
    basic->setGeometry(6, 4, 8 * kSquare + 16, 6 * kSquare + 26);
    auto* system = new QGroupBox(QStringLiteral("System Colors"), this);
    system->setGeometry(6, 4 + 6 * kSquare + 30, 8 * kSquare + 16, 6 * kSquare + 26);
    // Replaces the height given above: the system group starts at 154 and is 146 high, so its
    // bottom is 299 and the dialog becomes 305 high.
    setFixedHeight(system->geometry().bottom() + 6);
    // Indexes 0 to 47 are the basic colours and 48 to 95 the system group, each laid out as six
    // rows of eight. Index 59 gives k = 11, so column 3 of row 1, at (68, 38) in its group.
    for (int i = 0; i < 96; ++i) {
        QWidget* holder = i < 48 ? basic : system;
        const int k = i % 48;
        swatches_[static_cast<std::size_t>(i)] =
            square(holder, QRect(8 + (k % 8) * kSquare, 18 + (k / 8) * kSquare, kSquare, kSquare));
        // Stays in force for cells 73 to 95, which have no colour of their own; they get no
        // tooltip but still answer a click.
        std::uint32_t c = kWindowFace;
        if (i < 48)
            c = kBasicColours[static_cast<std::size_t>(i)];
        else if (i < 73)
            c = 0x80000000u + static_cast<std::uint32_t>(i - 48);
        // Kept under the same index as the swatch, which is how eventFilter finds the colour of a
        // clicked frame.
        colours_[static_cast<std::size_t>(i)] = c;
        paint(swatches_[static_cast<std::size_t>(i)], c);
        if (i >= 48 && i < 73)
            swatches_[static_cast<std::size_t>(i)]->setToolTip(QString::fromUtf8(kSystemColourTips[static_cast<std::size_t>(i - 48)]));
        swatches_[static_cast<std::size_t>(i)]->installEventFilter(this);
    }

    auto* grid = new QGroupBox(QStringLiteral("Color Grid"), this);
    grid->setGeometry(190, 4, 215, 123);
    tiles_ = new ImageCanvas(grid);
    tiles_->setGeometry(8, 18, kTilePictureWidth, kTilePictureHeight);
    tiles_->setImage(colourTilePicture());
    connect(tiles_, &ImageCanvas::released, this,
            [this](Qt::MouseButton, QPoint at) { pick(pictureColourAt(tiles_->image(), at.x(), at.y())); });

    auto* rgb = new QGroupBox(QStringLiteral("RGB"), this);
    rgb->setGeometry(412, 4, 178, 218);
    constexpr const char* kLetters[] = {"R", "G", "B"};
    // Red sits in the lowest byte and blue in the highest of the three, so pure red is 0x0000FF.
    constexpr std::uint32_t kOwn[] = {0x0000FF, 0x00FF00, 0xFF0000};
    for (int c = 0; c < 3; ++c) {
        const int x = 12 + c * 40;
        auto* letter = new QLabel(QString::fromUtf8(kLetters[c]), rgb);
        letter->setFont(platform::screenFont("MS Sans Serif", 8.25, true, false));
        letter->setGeometry(x + 2, 16, 20, 14);
        checks_[static_cast<std::size_t>(c)] = new QCheckBox(rgb);
        checks_[static_cast<std::size_t>(c)]->setGeometry(x, 32, 20, 16);
        checks_[static_cast<std::size_t>(c)]->setChecked(true);
        auto* bar = new ToolScrollBar(Qt::Vertical, rgb);
        bar->setGeometry(x, 50, 17, 110);
        bar->setRange(255, 0);   // 255 at the top
        // Set before Change is connected: barChanged reads all three bars and repaints the sample
        // box, and these do not all exist yet.
        bar->setValue(255);
        bars_[static_cast<std::size_t>(c)] = bar;
        degrees_[static_cast<std::size_t>(c)] = new QLabel(QStringLiteral("255"), rgb);
        degrees_[static_cast<std::size_t>(c)]->setGeometry(x - 4, 162, 30, 14);
        channelBoxes_[static_cast<std::size_t>(c)] = square(rgb, QRect(x, 178, 17, 17));
        paint(channelBoxes_[static_cast<std::size_t>(c)], kOwn[c]);
        connect(bar, &ToolScrollBar::Change, this, [this, c](int) { barChanged(c); });
    }
    lighter_ = new ReleaseButton(QString(), rgb);
    lighter_->setIcon(buttonIcon(ButtonPicture::Up));
    lighter_->setGeometry(134, 50, 32, 32);
    darker_ = new ReleaseButton(QString(), rgb);
    darker_->setIcon(buttonIcon(ButtonPicture::Down));
    darker_->setGeometry(134, 128, 32, 32);
    connect(lighter_, &ReleaseButton::released, this, [this](Qt::MouseButton b) { step(true, b); });
    connect(darker_, &ReleaseButton::released, this, [this](Qt::MouseButton b) { step(false, b); });
    sampleBox_ = square(this, QRect(190, 134, 60, 60));
    showSample();

    select_ = new QPushButton(QStringLiteral("Select"), this);
    select_->setGeometry(412, 228, 84, 24);
    select_->setToolTip(QStringLiteral("Apply the selected color"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(506, 228, 84, 24);
    cancel_->setToolTip(QStringLiteral("Exit without applying color selection"));
    connect(select_, &QPushButton::clicked, this, [this] {
        // The tag carries the plain colour, not a system colour number; pure blue, 0xFF0000, is
        // written as "16711680".
        tag_ = QString::number(plainColour(sample_)).toStdString();
        result_ = ToolResult::Applied;
        accept();
    });
    connect(cancel_, &QPushButton::clicked, this, &ColourPickerDialog::reject);
}

bool ColourPickerDialog::eventFilter(QObject* watched, QEvent* event)
{
    // No button is singled out, so releasing any mouse button on a swatch picks its colour, and
    // the event stops here.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < swatches_.size(); ++i)
            if (watched == swatches_[i]) {
                pick(static_cast<long>(colours_[i]));
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void ColourPickerDialog::showSample()
{
    paint(sampleBox_, sample_);
}

void ColourPickerDialog::pick(long value)
{
    // -1 means no colour: sample, bars and checks all stay as they are.
    if (value == -1)
        return;
    sample_ = static_cast<std::uint32_t>(value);
    showSample();
    // Worked out before any bar moves, because barChanged overwrites sample_ with whatever the
    // bars hold at that moment.
    const std::uint32_t plain = plainColour(sample_);
    bars_[0]->setValue(platform::redOf(plain));
    bars_[1]->setValue(platform::greenOf(plain));
    bars_[2]->setValue(platform::blueOf(plain));
    for (auto* check : checks_)
        check->setChecked(true);
}

// Mixes the sample anew from all three bars, so a system colour number held in sample_ gives way
// to a plain colour. All three figures are refreshed, but only the moved channel's box is
// repainted, in that channel alone: green at 128 shows rgb(0, 128, 0).
void ColourPickerDialog::barChanged(int channel)
{
    const int r = bars_[0]->Value(), g = bars_[1]->Value(), b = bars_[2]->Value();
    sample_ = platform::rgb(r, g, b);
    showSample();
    for (int c = 0; c < 3; ++c)
        degrees_[static_cast<std::size_t>(c)]->setText(QString::number(bars_[static_cast<std::size_t>(c)]->Value()));
    const int v = bars_[static_cast<std::size_t>(channel)]->Value();
    paint(channelBoxes_[static_cast<std::size_t>(channel)],
          channel == 0 ? platform::rgb(v, 0, 0) : channel == 1 ? platform::rgb(0, v, 0) : platform::rgb(0, 0, v));
}

void ColourPickerDialog::step(bool lighter, Qt::MouseButton button)
{
    // The right button steps by 1 and any other by 10. The new values are all computed before the
    // first bar moves.
    const ChannelStep s = stepChannels({bars_[0]->Value(), bars_[1]->Value(), bars_[2]->Value()},
                                       {checks_[0]->isChecked(), checks_[1]->isChecked(), checks_[2]->isChecked()},
                                       lighter, button == Qt::RightButton ? 1 : 10);
    if (!s.acts)
        return;
    for (std::size_t c = 0; c < 3; ++c)
        bars_[c]->setValue(s.values[c]);
}

// Qt also routes Escape and the title-bar close here, so these count as Cancelled just like the
// Cancel button. The result is set before the base call ends the modal run.
void ColourPickerDialog::reject()
{
    result_ = ToolResult::Cancelled;
    QDialog::reject();
}

// Returns nothing both when there is no picker and when the user cancels, so a caller cannot tell
// the two apart and should keep its current colour in either case.
std::optional<std::uint32_t> PickColour(ToolWindows& tools, std::uint32_t current, const std::string& caption)
{
    ColourPickerWindow* picker = tools.colourPicker;
    if (!picker)
        return std::nullopt;
    picker->SetTag(QString::number(current).toStdString());
    picker->SetCaption(caption);
    picker->ShowModal();
    if (picker->Result() == ToolResult::Cancelled)
        return std::nullopt;
    const std::string tag = picker->Tag();
    const double value = platform::leadingNumber(tag);
    // Written as a negated range test so that a NaN is refused too. A system colour number such as
    // 0x8000000F, 2147483663 in decimal, lies above the limit of 16777215 and is also refused.
    if (!(value >= 0 && value <= 0xFFFFFF))
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace kaleidra
