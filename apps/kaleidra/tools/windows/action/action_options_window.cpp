/*
 * Builds one modal window holding a stacked page of sliders, swatches and check boxes per frame,
 * and previews, keeps or discards an effect on the host's Pic1. Prepare stores the request and
 * ShowModal runs Activate, which turns the tag into an effect number, picks the page and keeps the
 * starting picture, before entering the modal loop. Show goes through preview to runShow, where
 * the number selects a host request or a preview row that reads the controls back through
 * SliderValue, CheckValue and SwatchColour. A shared busy guard turns away the buttons and
 * postpones a close while an effect runs. The outcome is left in result_, and closing by reject
 * also marks the controls for remaking at the next Prepare.
 */
#include "apps/kaleidra/tools/windows/action/action_options_window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

// The signed 16-bit range. It bounds the effect number read from the tag, and its upper end caps
// the size pair: a picture 12000 wide would want a maximum of 36000 and gets 32767.
constexpr int kSliderMin = -32768;
constexpr int kSliderMax = 32767;
constexpr int kStripWidth = 120, kStripHeight = 14;
// At 15 twips to the pixel, 1635 / 15 = 109. The size is odd, so the integer half, 54, is the
// exact middle pixel for the cross lines.
constexpr int kCrossPadSize = 109; // 1635 twips
constexpr int kSwatchSize = 20;

// Red sits in the lowest byte, the reverse of Qt's own QRgb order: 0xFF8000 gives red 0, green
// 128, blue 255. Bits above the 24th are ignored.
QColor qColour(std::int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The "colour" property is the stored value that SwatchColour reads back; the style sheet merely
// displays it. Changing one without the other would make an effect use a colour the user does not
// see.
void paintSwatch(QLabel* box, std::int32_t colour)
{
    box->setProperty("colour", colour);
    box->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(qColour(colour).name()));
}

// Index cast for the arrays. A negative number would become a huge index, so range checks have to
// come before the call.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Maps a check box to its place in checks_: Check3 with index 1 gives 2 + 1 = 3, and an unknown
// pair gives -1. buildFrame files the boxes by their position in kChecks, so that table must keep
// the same order.
int checkSlot(ActionControl kind, int index)
{
    switch (kind) {
    case ActionControl::Check1: return index == 0 ? 0 : -1;
    case ActionControl::Check2: return index == 0 ? 1 : -1;
    case ActionControl::Check3: return index == 0 || index == 1 ? 2 + index : -1;
    default: return -1;
    }
}

} // namespace

ActionOptionsDialog::ActionOptionsDialog(MainHost& host, QWidget* parent, std::unique_ptr<ActionProcedures> procedures)
    : QDialog(parent), host_(host), procs_(procedures ? std::move(procedures) : makeLibraryProcedures(host))
{
    setWindowTitle(QStringLiteral("Action Options"));
    setModal(true);

    showButton_ = new QPushButton(QStringLiteral("Show"), this);
    showButton_->setToolTip(QStringLiteral("Show the result of action selected"));
    applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
    applyButton_->setToolTip(QStringLiteral("Apply action"));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setToolTip(QStringLiteral("Exit without any action"));
    // There is nothing to keep until a preview has run; runShow enables the button.
    applyButton_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);

    // The cells must exist before buildFrame runs, since it assigns them by index instead of
    // appending.
    for (int b = 0; b < kBarArrays; ++b)
        sliders_[at(b)].resize(at(kBarSizes[at(b)]));

    // Pages are added in frame order, so a page's stack index equals its frame number, which
    // Activate relies on. The whole set is built before the label loop further down, because
    // sliderChanged on one size bar also moves the other.
    stack_ = new QStackedWidget(this);
    for (int f = 0; f < kFrameCount; ++f)
        buildFrame(f);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(stack_);

    connect(showButton_, &QPushButton::clicked, this, [this] { preview(); });
    connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    // Holding the guard disables the pages only. The three buttons stay enabled, and their
    // handlers test the guard themselves.
    guard_.setOnChange([this](bool busy) { stack_->setEnabled(!busy); });

    // Every value label shows its slider from the start.
    for (int b = 0; b < kBarArrays; ++b)
        for (int i = 0; i < kBarSizes[at(b)]; ++i)
            if (sliders_[at(b)][at(i)].bar)
                sliderChanged(static_cast<Bar>(static_cast<int>(Bar::HScroll1) + b), i);
    // The strips take their end colours from the swatches, so they can be drawn only after the
    // frames are built.
    for (int i = 0; i < kGradients; ++i)
        DrawGradientStrip(i);
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

ActionOptionsDialog::~ActionOptionsDialog() = default;

// Lays out one page as a grid of caption, control and value columns. `row` is the next free grid
// row and is carried through sliders, swatches and check boxes in turn.
void ActionOptionsDialog::buildFrame(int f)
{
    auto* box = new QGroupBox(QString::fromLatin1(kFrameCaptions[f]), stack_);
    frames_[at(f)] = box;
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const SliderSpec& s : frameSliders(f)) {
        SliderCell cell;
        cell.caption = new QLabel(QString::fromLatin1(s.caption), box);
        cell.bar = new ToolScrollBar(Qt::Horizontal, box);
        cell.bar->setRange(s.min, s.max);
        cell.bar->setSmallChange(s.small);
        cell.bar->setLargeChange(s.large);
        cell.bar->setValue(s.opening);
        cell.bar->setMinimumWidth(120);
        cell.bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        cell.value = new QLabel(box);
        // Reserves room for a long value, so the columns do not shift as the number changes.
        cell.value->setMinimumWidth(cell.value->fontMetrics().horizontalAdvance(QStringLiteral("-0000%")));
        // The slider index selects the text colour here, so the indexes in frame 0 must stay
        // within 0 to 2.
        if (f == 0) {
            static const char* const kChannel[] = {"red", "green", "blue"};
            const QString style = QStringLiteral("color: %1;").arg(QLatin1String(kChannel[s.index]));
            cell.caption->setStyleSheet(style);
            cell.value->setStyleSheet(style);
        }
        grid->addWidget(cell.caption, row, 0);
        grid->addWidget(cell.bar, row, 1);
        grid->addWidget(cell.value, row, 2);
        ++row;
        // Copied out of the loop's reference so that the handlers below own their values after the
        // loop has moved on.
        const Bar bar = s.bar;
        const int index = s.index;
        // Connected after setValue above, so the opening value does not reach sliderChanged while
        // other bars are still missing. Both signals lead to the same handler, which only re-reads
        // the bar and can run twice for one value.
        connect(cell.bar, &ToolScrollBar::Change, this, [this, bar, index] { sliderChanged(bar, index); });
        connect(cell.bar, &ToolScrollBar::Scroll, this, [this, bar, index] { sliderChanged(bar, index); });
        sliders_[at(barNumber(bar))][at(index)] = cell;
    }
    for (const SwatchSpec& s : kSwatches)
        if (s.frame == f)
            addSwatchRow(box, grid, row, s);
    for (std::size_t c = 0; c < kChecks.size(); ++c) {
        if (kChecks[c].frame != f)
            continue;
        // Stored by table position, the same slot number that checkSlot computes.
        checks_[c] = new QCheckBox(QString::fromLatin1(kChecks[c].caption), box);
        grid->addWidget(checks_[c], row++, 0, 1, 3);
    }
    if (f == 48) {
        crossPad_ = new ImageCanvas(box);
        crossPad_->setFixedSize(kCrossPadSize, kCrossPadSize);
        QImage pad(kCrossPadSize, kCrossPadSize, QImage::Format_RGB32);
        pad.fill(Qt::lightGray);
        {
            // The inner block ends the painter before the image is handed to the canvas.
            QPainter p(&pad);
            p.setPen(Qt::black);
            // drawRect's outline reaches one pixel beyond the given width and height, so 108
            // covers pixels 0 to 108 and the right and bottom edges stay inside the image.
            p.drawRect(0, 0, kCrossPadSize - 1, kCrossPadSize - 1);
            p.drawLine(kCrossPadSize / 2, 4, kCrossPadSize / 2, kCrossPadSize - 5);
            p.drawLine(4, kCrossPadSize / 2, kCrossPadSize - 5, kCrossPadSize / 2);
        }
        crossPad_->setImage(pad);
        crossPad_->setToolTip(QStringLiteral("Drag to move the centre"));
        // Sits in a fourth column beside the rows built so far. A grid span must be at least 1,
        // hence the fallback for a page without rows.
        grid->addWidget(crossPad_, 0, 3, row > 0 ? row : 1, 1);
        connect(crossPad_, &ImageCanvas::pressed, this, [this](Qt::MouseButton, QPoint p) { crossPressed(p); });
        connect(crossPad_, &ImageCanvas::moved, this, [this](Qt::MouseButtons b, QPoint p) { crossMoved(b, p); });
    }
    // The empty row after the last one takes the spare height, which keeps the controls together
    // at the top.
    grid->setRowStretch(row, 1);
    stack_->addWidget(box);
}

// Adds the controls for one swatch entry and moves `row` past the grid rows used: three for a
// gradient, one for the other kinds. Each clickable label is also listed in clickable_, where
// eventFilter looks up what it stands for.
void ActionOptionsDialog::addSwatchRow(QGroupBox* box, QGridLayout* grid, int& row, const SwatchSpec& s)
{
    // A QLabel has no click signal, so the dialog watches its mouse events through an event
    // filter.
    auto makeSwatch = [&](std::int32_t colour) {
        auto* l = new QLabel(box);
        l->setFixedSize(kSwatchSize * 2, kSwatchSize);
        paintSwatch(l, colour);
        l->installEventFilter(this);
        return l;
    };
    auto makeCaption = [&](const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), box);
        l->installEventFilter(this);
        return l;
    };
    switch (s.kind) {
    case SwatchKind::Label9: {
        effectColourCaptions_[at(s.index)] = makeCaption(s.caption);
        effectColours_[at(s.index)] = makeSwatch(kLabel9Colour);
        grid->addWidget(effectColourCaptions_[at(s.index)], row, 0);
        grid->addWidget(effectColours_[at(s.index)], row, 1, Qt::AlignLeft);
        clickable_.push_back({ActionControl::Label9, s.index, effectColours_[at(s.index)]});
        clickable_.push_back({ActionControl::Label9, s.index, effectColourCaptions_[at(s.index)]});
        ++row;
        break;
    }
    case SwatchKind::Gradient: {
        // A local copy, since the swap button's handler captures it by value and outlives this
        // call.
        const int i = s.index;
        firstColourCaptions_[at(i)] = makeCaption("First Color");
        firstColours_[at(i)] = makeSwatch(kFirstColour);
        secondColourCaptions_[at(i)] = makeCaption("Second Color");
        secondColours_[at(i)] = makeSwatch(kSecondColour);
        grid->addWidget(firstColourCaptions_[at(i)], row, 0);
        grid->addWidget(firstColours_[at(i)], row, 1, Qt::AlignLeft);
        ++row;
        grid->addWidget(secondColourCaptions_[at(i)], row, 0);
        grid->addWidget(secondColours_[at(i)], row, 1, Qt::AlignLeft);
        ++row;
        grid->addWidget(new QLabel(QStringLiteral("Gradient"), box), row, 0);
        gradientStrips_[at(i)] = new ImageCanvas(box);
        gradientStrips_[at(i)]->setFixedSize(kStripWidth, kStripHeight);
        grid->addWidget(gradientStrips_[at(i)], row, 1, Qt::AlignLeft);
        swapButtons_[at(i)] = new QPushButton(QStringLiteral("Swap colors"), box);
        grid->addWidget(swapButtons_[at(i)], row, 2);
        ++row;
        clickable_.push_back({ActionControl::Ficolor, i, firstColours_[at(i)]});
        clickable_.push_back({ActionControl::Ficolor, i, firstColourCaptions_[at(i)]});
        clickable_.push_back({ActionControl::SColor, i, secondColours_[at(i)]});
        clickable_.push_back({ActionControl::SColor, i, secondColourCaptions_[at(i)]});
        connect(swapButtons_[at(i)], &QPushButton::clicked, this, [this, i] { swap(i); });
        break;
    }
    // The caption is a plain label with no filter and no clickable_ entry, so only the swatch
    // itself responds. It is filed under index 3, the one index swatch() accepts for Lab.
    case SwatchKind::Lab3: {
        grid->addWidget(new QLabel(QString::fromLatin1(s.caption), box), row, 0);
        fadeColour_ = makeSwatch(kFadeColour);
        grid->addWidget(fadeColour_, row, 1, Qt::AlignLeft);
        clickable_.push_back({ActionControl::Lab, 3, fadeColour_});
        ++row;
        break;
    }
    }
}

// --- Controls ---

ToolScrollBar* ActionOptionsDialog::slider(Bar bar, int index) const
{
    // Null comes back for an index outside the array and also for a place inside it that no slider
    // entry filled. The label getters below use this as their range check.
    const int b = barNumber(bar);
    if (b < 0 || b >= kBarArrays || index < 0 || index >= kBarSizes[at(b)])
        return nullptr;
    return sliders_[at(b)][at(index)].bar;
}

QLabel* ActionOptionsDialog::valueLabel(Bar bar, int index) const
{
    return slider(bar, index) ? sliders_[at(barNumber(bar))][at(index)].value : nullptr;
}

QLabel* ActionOptionsDialog::sliderCaption(Bar bar, int index) const
{
    return slider(bar, index) ? sliders_[at(barNumber(bar))][at(index)].caption : nullptr;
}

QLabel* ActionOptionsDialog::swatch(ActionControl kind, int index) const
{
    switch (kind) {
    case ActionControl::Ficolor: return index >= 0 && index < kGradients ? firstColours_[at(index)] : nullptr;
    case ActionControl::SColor: return index >= 0 && index < kGradients ? secondColours_[at(index)] : nullptr;
    case ActionControl::Label9: return index >= 0 && index < kLabel9Count ? effectColours_[at(index)] : nullptr;
    case ActionControl::Lab: return index == 3 ? fadeColour_ : nullptr;
    default: return nullptr;
    }
}

QLabel* ActionOptionsDialog::swatchCaption(ActionControl kind, int index) const
{
    switch (kind) {
    case ActionControl::Ficolor: return index >= 0 && index < kGradients ? firstColourCaptions_[at(index)] : nullptr;
    case ActionControl::SColor: return index >= 0 && index < kGradients ? secondColourCaptions_[at(index)] : nullptr;
    case ActionControl::Label9: return index >= 0 && index < kLabel9Count ? effectColourCaptions_[at(index)] : nullptr;
    // Lab has no clickable caption, so the swatch stands in for it.
    case ActionControl::Lab: return index == 3 ? fadeColour_ : nullptr;
    default: return nullptr;
    }
}

QCheckBox* ActionOptionsDialog::check(ActionControl kind, int index) const
{
    const int slot = checkSlot(kind, index);
    return slot < 0 ? nullptr : checks_[at(slot)];
}

int ActionOptionsDialog::frontFrame() const
{
    return stack_->currentIndex();
}

// An absent slider reads as 0, so a preview row asking for a wrong index gets a zero and no error.
// CheckValue and SwatchColour follow the same rule; for a colour, 0 is black.
int ActionOptionsDialog::SliderValue(ActionControl array, int index) const
{
    const ToolScrollBar* bar = slider(array, index);
    return bar ? bar->Value() : 0;
}

int ActionOptionsDialog::CheckValue(ActionControl array, int index) const
{
    const QCheckBox* box = check(array, index);
    return box && box->isChecked() ? 1 : 0;
}

std::int32_t ActionOptionsDialog::SwatchColour(ActionControl array, int index) const
{
    const QLabel* box = swatch(array, index);
    return box ? box->property("colour").toInt() : 0;
}

int ActionOptionsDialog::StrengthValue() const
{
    return SliderValue(Bar::HScroll8, 10);
}

// Runs on each slider signal and once per slider from the constructor. It does not test for a
// missing cell, so callers must pass a bar that exists.
void ActionOptionsDialog::sliderChanged(Bar bar, int index)
{
    const SliderCell& cell = sliders_[at(barNumber(bar))][at(index)];
    cell.value->setText(QString::fromStdString(valueLabelText(bar, cell.bar->Value())));
    const effects::EffectFrame& f = host_.Frame();
    if (bar == Bar::HScroll2)
        sizeChanged(Bar::HScroll2, f.pictureWidth(), Bar::HScroll3, f.pictureHeight());
    else if (bar == Bar::HScroll3)
        sizeChanged(Bar::HScroll3, f.pictureHeight(), Bar::HScroll2, f.pictureWidth());
    else if (bar == Bar::HScroll13)
        syncFadeSettings();
}

// The size pair keeps the picture's aspect: each sets the other, which sets
// it back only when the rounding moves it (a few rounds at most). `side` and
// `otherSide` are the picture's extents along the moved bar and the other.
void ActionOptionsDialog::sizeChanged(Bar moved, int side, Bar other, int otherSide)
{
    // A zero extent would divide by zero. The depth limit lets at most five calls nest, should the
    // two bars keep correcting each other.
    if (side == 0 || sizeDepth_ > 4)
        return;
    ++sizeDepth_;
    // Example with a 400 by 100 picture: width 101 gives 0.2525 and height 25.25, rounded to 25;
    // the height then gives 0.25 and sets the width to 100, which asks for 25 again and settles.
    // sizeRatio_ keeps the ratio of the innermost call, 0.25 here.
    sizeRatio_ = static_cast<float>(SliderValue(moved, 0)) / static_cast<float>(side);
    const double matched = otherSide * static_cast<double>(sizeRatio_);
    slider(other, 0)->setValue(static_cast<int>(platform::roundHalfEven(matched)));
    --sizeDepth_;
}

void ActionOptionsDialog::syncFadeSettings()
{
    // Works on a copy and writes it back whole, so fields not touched here keep their values. A
    // missing control likewise leaves its field alone.
    effects::NamedFilterSettings s = host_.NamedFilters().settings();
    if (const ToolScrollBar* scope = slider(Bar::HScroll13, 0)) {
        s.scopeValue = scope->Value();
        s.scopeMax = scope->Max();
    }
    if (const ToolScrollBar* intensity = slider(Bar::HScroll13, 1))
        s.intensity = intensity->Value();
    if (fadeColour_)
        s.fadeColour = SwatchColour(ActionControl::Lab, 3);
    host_.NamedFilters().setSettings(s);
}

// --- Opening ---

void ActionOptionsDialog::Prepare(const ActionOptionsSetup& setup)
{
    // Must come first: remaking resets the captions, fade_ and the slider ranges, and would wipe
    // out what the rest of this method sets.
    if (remake_)
        remakeControls();
    tag_ = setup.tag;
    result_ = ToolResult::None;
    if (setup.frame >= 0 && setup.frame < kFrameCount)
        frames_[at(setup.frame)]->setTitle(QString::fromStdString(setup.frameCaption));
    // The fade frame keeps its effect, as it keeps its caption, until it is
    // prepared again.
    if (setup.frame == 48)
        fade_ = setup.fade;
    pictureOperation_ = setup.pictureOperation;
    // Maximum first, then minimum, then the value, as the opener sets them.
    auto set = [](ToolScrollBar* bar, const SliderSetting& s) {
        bar->setMax(s.max);
        bar->setMin(s.min);
        bar->setValue(s.value);
    };
    // An unset optional leaves its bar as it stands. Activate runs later and returns bars marked
    // Reset::Opening to their opening value, so a prepared value lasts only on a bar without that
    // mark.
    if (setup.strength)
        set(slider(Bar::HScroll8, 10), *setup.strength);
    if (setup.scope)
        set(slider(Bar::HScroll13, 0), *setup.scope);
    if (setup.intensity)
        slider(Bar::HScroll13, 1)->setValue(*setup.intensity);
    syncFadeSettings();
}

void ActionOptionsDialog::ShowModal()
{
    // Comes before exec(), so the window appears with its page, values and kept picture already in
    // place.
    Activate();
    exec();
}

void ActionOptionsDialog::Activate()
{
    // 1. The number, from the tag; one that does not fit keeps the last.
    const double v = platform::leadingNumber(tag_);
    // The range is tested before rounding, so infinities and huge numbers never reach the integer
    // conversion. The half on either side admits values that may round back into range: -32768.5
    // rounds to the even -32768 and is accepted, while 32767.5 rounds to 32768 and is refused by
    // the second test.
    if (std::isfinite(v) && v >= kSliderMin - 0.5 && v <= kSliderMax + 0.5) {
        const std::int64_t n = platform::roundHalfEven(v);
        if (n >= kSliderMin && n <= kSliderMax)
            effectNumber_ = static_cast<int>(n);
    }
    // 2. The frame.
    const int front = frameForNumber(effectNumber_);
    // A negative result means the number has no page, and the page shown before stays in front.
    if (front >= 0)
        stack_->setCurrentIndex(front);
    // 3. The picture as it stands now is what every Show starts from.
    const int w = host_.Pic1().width(), h = host_.Pic1().height();
    // QImage shares its pixels until one side writes, so keeping this costs little however large
    // the picture is.
    saved_ = host_.Pic1().Image;
    applyButton_->setEnabled(false);
    // Drops a close request left from an earlier showing, which would otherwise shut the window
    // after the first preview.
    closePending_ = false;
    // 4. The background colour row of the shared slider frame.
    ToolScrollBar* strength = slider(Bar::HScroll8, 10);
    const bool background = backgroundRowShown(effectNumber_);
    effectColourCaptions_[19]->setVisible(background);
    effectColours_[19]->setVisible(background);
    effectColourCaptions_[19]->setEnabled(true);
    effectColours_[19]->setEnabled(true);
    strength->setEnabled(!strengthLocked(effectNumber_));
    // Effect 91 brings its own strength and background colour. Step 6 would overwrite the strength
    // if HScroll8(10) were marked Reset::Opening in kSliders.
    if (effectNumber_ == 91) {
        strength->setValue(kSketchStrength);
        setSwatch(ActionControl::Label9, 19, kSketchBackground);
    }
    // 5. The crosshair shows for the spotlights only.
    host_.SetCrosshairVisible(false);
    if (effectNumber_ == 48 && showsCrosshair(fade_))
        host_.SetCrosshairVisible(true);
    // 6. Opening values; the size pair from the picture, within the bar's range.
    for (const SliderSpec& s : kSliders)
        if (s.reset == Reset::Opening)
            slider(s.bar, s.index)->setValue(s.opening);
    ToolScrollBar* width = slider(Bar::HScroll2, 0);
    ToolScrollBar* height = slider(Bar::HScroll3, 0);
    // Order matters. Both values go to 0 first, so they fit whatever range follows, and both
    // maxima are set before either value, because setting the width makes sizeChanged set the
    // height too. A 640 by 480 picture gets maxima of 1920 and 1440.
    width->setMin(0);
    height->setMin(0);
    width->setValue(0);
    height->setValue(0);
    width->setMax(std::min(3 * w, kSliderMax));
    height->setMax(std::min(3 * h, kSliderMax));
    width->setValue(std::min(w, kSliderMax));
    height->setValue(std::min(h, kSliderMax));
    // Each slot is used without a null test, so kChecks must fill all four.
    for (QCheckBox* c : checks_)
        c->setChecked(false);
    // 7. The strips.
    for (int i = 0; i < kGradients; ++i)
        DrawGradientStrip(i);
    syncFadeSettings();
}

// --- Colours ---

void ActionOptionsDialog::setSwatch(ActionControl kind, int index, std::int32_t colour)
{
    // Does not redraw a gradient strip; callers that change an end colour do that themselves. An
    // unknown kind or index paints nothing.
    if (QLabel* box = swatch(kind, index))
        paintSwatch(box, colour);
    if (kind == ActionControl::Lab)
        syncFadeSettings();
}

void ActionOptionsDialog::pickFor(ActionControl kind, int index)
{
    if (guard_.busy())
        return;
    // The result is optional: a cancelled pick leaves the swatch as it was.
    const auto chosen = PickColour(host_.Tools(), static_cast<std::uint32_t>(SwatchColour(kind, index)), "Color");
    if (chosen)
        setSwatch(kind, index, static_cast<std::int32_t>(*chosen));
    // The strip follows its pair, also after a cancelled pick.
    if (kind == ActionControl::Ficolor || kind == ActionControl::SColor)
        DrawGradientStrip(index);
}

void ActionOptionsDialog::swap(int i)
{
    if (guard_.busy())
        return;
    // Read before the next line overwrites it.
    const std::int32_t first = SwatchColour(ActionControl::Ficolor, i);
    setSwatch(ActionControl::Ficolor, i, SwatchColour(ActionControl::SColor, i));
    setSwatch(ActionControl::SColor, i, first);
    DrawGradientStrip(i);
}

// Paints one column per pixel, stepping each channel from the first colour towards the second.
// strip() does not check its index, so i must lie in 0 to kGradients - 1.
void ActionOptionsDialog::DrawGradientStrip(int i)
{
    ImageCanvas* canvas = strip(i);
    if (!canvas)
        return;
    const int n = canvas->width();
    const int h = canvas->height();
    if (n <= 0 || h <= 0)
        return;
    std::int32_t r1, g1, b1, r2, g2, b2;
    effects::SplitColor(SwatchColour(ActionControl::Ficolor, i), r1, g1, b1);
    effects::SplitColor(SwatchColour(ActionControl::SColor, i), r2, g2, b2);
    // Dividing by n, not n - 1, leaves the last column one step short of the second colour: from 0
    // to 240 over 120 columns the step is 2 and column 119 shows 238.
    const double dr = (r2 - r1) / static_cast<double>(n);
    const double dg = (g2 - g1) / static_cast<double>(n);
    const double db = (b2 - b1) / static_cast<double>(n);
    float r = static_cast<float>(r1), g = static_cast<float>(g1), b = static_cast<float>(b1);
    QImage image(n, h, QImage::Format_RGB32);
    for (int x = 0; x < n; ++x) {
        // The running sums collect rounding error and can drift slightly past either end, so the
        // rounded value is clamped before it is packed.
        auto channel = [](float v) {
            return static_cast<int>(std::clamp<std::int64_t>(platform::roundHalfEven(v), 0, 255));
        };
        const QRgb c = qRgb(channel(r), channel(g), channel(b));
        for (int y = 0; y < h; ++y)
            image.setPixel(x, y, c);
        // The sum is formed in double and cut back to float at every column. Another type or a
        // direct formula could shift some columns by one level.
        r = static_cast<float>(r + dr);
        g = static_cast<float>(g + dg);
        b = static_cast<float>(b + db);
    }
    canvas->setImage(image);
}

bool ActionOptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Acts on release. Qt sends it to the label that took the press even when the pointer has
    // since left, so the rectangle test below lets the user drag off to abandon the pick.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* widget = static_cast<QWidget*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (const SwatchCell& cell : clickable_) {
            if (cell.box != watched)
                continue;
            // Lab(3) acts on the release of any button over it; the others on a click.
            const bool over = widget->rect().contains(mouse->position().toPoint());
            const bool anyButton = cell.kind == ActionControl::Lab;
            if (over && (anyButton || mouse->button() == Qt::LeftButton))
                pickFor(cell.kind, cell.index);
            // The release of a listed label is consumed even when no pick follows, so the base
            // class does not see it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- The crosshair pad ---

void ActionOptionsDialog::crossPressed(QPoint at)
{
    // The parameter hides the file's at() helper here and in crossMoved, so neither method can use
    // it for indexing.
    if (guard_.busy())
        return;
    dragStartX_ = at.x();
    dragStartY_ = at.y();
    dragCrossX_ = static_cast<int>(platform::roundHalfEven(host_.CrossX()));
    dragCrossY_ = static_cast<int>(platform::roundHalfEven(host_.CrossY()));
}

void ActionOptionsDialog::crossMoved(Qt::MouseButtons buttons, QPoint at)
{
    // Moves without a button held are mere hovering and must not shift the cross.
    if (buttons == Qt::NoButton || guard_.busy())
        return;
    // Measured from the press, not from the last move, so rounding does not build up during a
    // drag. Press at (50, 50) with the cross at (200, 100), move to (60, 45), and the cross goes
    // to (210, 95).
    const double dx = at.x() - dragStartX_;
    const double dy = at.y() - dragStartY_;
    host_.SetCross(static_cast<float>(dx + dragCrossX_), static_cast<float>(dy + dragCrossY_));
}

// --- Show, Apply, Cancel, close ---

void ActionOptionsDialog::TriggerPictureOperation()
{
    // Enabled before the operation runs; if that throws inside a preview, runShow's handler
    // disables the button again.
    applyButton_->setEnabled(true);
    host_.SetBusyPointer(false);
    host_.Run(PictureOperationRequest{pictureOperation_, platform::numberText(StrengthValue())});
    host_.RefreshPic1();
}

void ActionOptionsDialog::preview()
{
    if (guard_.busy())
        return;
    {
        // The hold must end with this block. Were it still active in finishPendingClose, reject()
        // would find the window busy and merely postpone the close again.
        auto hold = guard_.hold();
        runShow();
    }
    finishPendingClose();
}

// Resets the working pictures, then dispatches on the effect number. Numbers 48, 72, 88 and 92 go
// to the host as requests and return early; the rest go through RunPreviewRow. Exceptions from any
// of these paths end in the handler below.
void ActionOptionsDialog::runShow()
{
    const int number = effectNumber_;
    try {
        host_.SetBusyPointer(true);
        // Starting from the kept picture stops repeated previews from piling up. The Dummy
        // picture, for effects that start from it, has to be set after this line or it would be
        // overwritten.
        host_.Pic1().setPicture(saved_);
        host_.TempMem().setPicture(host_.Tempmem2().Image);
        if (startsFromDummy(number))
            host_.Pic1().setPicture(host_.Dummy().Image);
        switch (number) {
        case 48: {
            syncFadeSettings();
            // With no fade effect chosen nothing runs: Pic1 shows the kept picture and Apply is
            // still enabled.
            if (fade_ != FilterAction::None) {
                host_.Run(FilterActionRequest{fade_, platform::numberText(kaleidra::number(fade_))});
                host_.RefreshPic1();
            }
            applyButton_->setEnabled(true);
            host_.SetBusyPointer(false);
            return;
        }
        case 72:
        case 88:
            TriggerPictureOperation();
            applyButton_->setEnabled(true);
            return;
        case 92:
            host_.Run(FilterActionRequest{FilterAction::EdgeEnhance,
                                          std::to_string(kaleidra::number(FilterAction::EdgeEnhance))});
            host_.RefreshPic1();
            applyButton_->setEnabled(true);
            return;
        default:
            break;
        }

        // The colour arrays again from the picture this preview starts from,
        // so the blending rows never mix over an earlier preview. The trigger
        // rows above work on Pic1 alone and need none of this.
        host_.Frame().BeginEffect();
        // The dialog passes itself as the source of control values, so the row reads the sliders,
        // checks and swatches as they stand now.
        const PreviewRowResult result = RunPreviewRow(host_, number, *this, *procs_);
        // Turned into an exception so that a reported failure and a thrown one share the same
        // recovery.
        if (!result.ok)
            throw std::runtime_error("the effect reported a failure");
        // For rows whose result lies in TempMem rather than in Pic1.
        if (result.copyBack)
            host_.Pic1().setPicture(host_.TempMem().Image);
        host_.RefreshPic1();
        host_.EndProgress();
        host_.SetBusyPointer(false);
        applyButton_->setEnabled(true);
    } catch (const std::exception& e) {
        // Undoes a half-finished effect before the message appears. Apply is disabled because
        // there is no result to keep. preview() still holds the guard while the box is open.
        host_.Pic1().setPicture(saved_);
        host_.RefreshPic1();
        host_.EndProgress();
        host_.SetBusyPointer(false);
        applyButton_->setEnabled(false);
        platform::msgBox(QStringLiteral("The effect could not be shown: %1").arg(QString::fromUtf8(e.what())), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
    }
}

void ActionOptionsDialog::apply()
{
    if (guard_.busy())
        return;
    // The preview becomes the picture itself.
    host_.SetClipboardPicture(host_.Pic1().Image);
    host_.Pic1().setPicture(host_.ClipboardPicture());
    host_.SetTriggerTag(Trigger::Picx, std::string());
    // hide() below ends the loop started by exec() without accept() or reject(), so the opener
    // must read the outcome from Result().
    leave(ToolResult::Applied);
    host_.SetCrosshairVisible(false);
    hide();
}

void ActionOptionsDialog::leave(ToolResult result)
{
    result_ = result;
    tag_.clear(); // the opener's number was for this showing only
}

void ActionOptionsDialog::cancel()
{
    if (guard_.busy())
        return;
    host_.SetCrosshairVisible(false);
    restoreAndHide();
}

void ActionOptionsDialog::restoreAndHide()
{
    // Restores from Tempmem2, not from saved_, which is the picture runShow starts its previews
    // from.
    host_.Pic1().setPicture(host_.Tempmem2().Image);
    host_.RefreshPic1();
    host_.SetTriggerTag(Trigger::Picx, std::string());
    leave(ToolResult::Cancelled);
    hide();
}

void ActionOptionsDialog::closeEvent(QCloseEvent* event)
{
    // A close while the effect runs happens when it has ended.
    if (guard_.busy()) {
        // Remembered here and carried out by finishPendingClose once the preview has ended.
        closePending_ = true;
        event->ignore();
        return;
    }
    // For a visible dialog Qt's handler calls reject(), so the restoring happens there and not in
    // this method.
    QDialog::closeEvent(event);
}

void ActionOptionsDialog::reject()
{
    // Escape arrives here without a close event, so the busy test is needed here as well as in
    // closeEvent.
    if (guard_.busy()) {
        closePending_ = true;
        return;
    }
    // The close box or Escape: as Cancel, but a shown crosshair stays; the
    // next opening finds the window as it was made.
    host_.Pic1().setPicture(host_.Tempmem2().Image);
    host_.RefreshPic1();
    host_.SetTriggerTag(Trigger::Picx, std::string());
    leave(ToolResult::Cancelled);
    // Acted on by the next Prepare, so the controls keep their values until then.
    remake_ = true;
    QDialog::reject();
}

void ActionOptionsDialog::finishPendingClose()
{
    if (!closePending_)
        return;
    // Cleared before reject() so that one request closes the window once. The visibility test
    // covers a window already hidden by other means.
    closePending_ = false;
    if (isVisible())
        reject();
}

// Returns captions, slider ranges, values and swatches to the design values. Check boxes and
// strips are left out because Activate resets and redraws them at each opening.
void ActionOptionsDialog::remakeControls()
{
    for (int f = 0; f < kFrameCount; ++f)
        frames_[at(f)]->setTitle(QString::fromLatin1(kFrameCaptions[f]));
    fade_ = FilterAction::None;
    for (const SliderSpec& s : kSliders) {
        ToolScrollBar* bar = slider(s.bar, s.index);
        // Activate sets the size pair from the current picture, so design values would be
        // pointless here.
        if (s.reset == Reset::PictureSize)
            continue;
        bar->setMax(s.max);
        bar->setMin(s.min);
        bar->setValue(s.opening);
    }
    for (int i = 0; i < kGradients; ++i) {
        setSwatch(ActionControl::Ficolor, i, kFirstColour);
        setSwatch(ActionControl::SColor, i, kSecondColour);
    }
    for (int i = 0; i < kLabel9Count; ++i)
        setSwatch(ActionControl::Label9, i, kLabel9Colour);
    setSwatch(ActionControl::Lab, 3, kFadeColour);
    remake_ = false;
}

void RunActionCommand(MainHost& host, const ActionEffect& effect)
{
    host.BeginAction(effect.menu, effect.menuIndex >= 0 ? effect.menuIndex : kNoItemIndex);
    // Done before the window opens, since runShow may start a preview from Dummy.
    if (effect.copiesToDummy)
        host.Dummy().setPicture(host.Pic1().Image);
    // Zero means the effect has no picture operation, and the trigger's caption stays as it was.
    if (effect.pictureOperation != 0)
        host.SetTriggerCaption(Trigger::Picx, std::to_string(effect.pictureOperation));
    ShowActionOptions(host, optionsRequest(effect));
}

} // namespace kaleidra
