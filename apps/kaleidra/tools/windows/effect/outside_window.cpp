/*
 * Runs a numbered effect over the main picture, either straight away or from a modal dialog with a
 * parameter bar, a colour and a blend picture. RunOutsideEffect() saves the picture and its size,
 * then passes the number to the window as a text tag, which activate() turns back into a number.
 * show_() computes into surfaces_ and copyResultToMain() draws the result into Pic1. Results go
 * straight into the main picture, so when the dialog ends without Applied, RunOutsideEffect()
 * brings the saved copy back.
 */
#include "apps/kaleidra/tools/windows/effect/outside_window.h"

#include <cmath>
#include <limits>

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/outside/outside_effects.h"
#include "apps/kaleidra/tools/engines/picture/picture_loader.h"
#include "apps/kaleidra/tools/windows/effect/effect_widgets.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/text.h"

namespace kaleidra {

OutsideEffectsWindow::OutsideEffectsWindow(MainHost& host, OutsideEffects& library, QWidget* parent)
    : QDialog(parent), host_(host), library_(library), pacer_(this)
{
    setWindowTitle(QStringLiteral("Action Options"));
    setModal(true);

    effectFrame_ = new QGroupBox(this);
    parameterBar_ = new ToolScrollBar(Qt::Horizontal, effectFrame_);
    parameterBar_->setLargeChange(10);
    parameterBar_->setSmallChange(1);
    parameterBar_->setMinimumWidth(260);
    valueLabel_ = new QLabel(effectFrame_);
    valueLabel_->setMinimumWidth(48);
    colourCaption_ = new QLabel(QStringLiteral("Apply Color"), effectFrame_);
    swatch_ = new Swatch(effectFrame_);
    swatch_->setFixedSize(32, 22);
    swatch_->setToolTip(QStringLiteral("Clickk to select a color"));

    blendFrame_ = new QGroupBox(QStringLiteral("Blending Option"), effectFrame_);
    blendOptions_[0] = new QRadioButton(QStringLiteral("Mix fit to screen"), blendFrame_);
    blendOptions_[1] = new QRadioButton(QStringLiteral("Mix \"as is\""), blendFrame_);
    blendOptions_[0]->setChecked(true);
    getFile_ = new ReleaseButton(QStringLiteral("..."), blendFrame_);
    getFile_->setToolTip(QStringLiteral("Click to select a file"));
    getFile_->setFixedWidth(32);
    pathBox_ = new QLineEdit(blendFrame_);
    pathBox_->setReadOnly(true);
    pathBox_->setMinimumWidth(220);

    auto* blend = new QGridLayout(blendFrame_);
    blend->addWidget(blendOptions_[0], 0, 0);
    blend->addWidget(blendOptions_[1], 0, 1);
    blend->addWidget(getFile_, 1, 0, Qt::AlignLeft);
    // Shares row 1 with the file button: the button sits at the left of the first column and the
    // box at the right of both.
    blend->addWidget(pathBox_, 1, 0, 1, 2, Qt::AlignRight);
    blend->setColumnStretch(1, 1);

    auto* inner = new QGridLayout(effectFrame_);
    inner->addWidget(parameterBar_, 0, 0, 1, 2);
    inner->addWidget(valueLabel_, 0, 2);
    inner->addWidget(colourCaption_, 1, 0);
    inner->addWidget(swatch_, 1, 1, Qt::AlignLeft);
    inner->addWidget(blendFrame_, 2, 0, 1, 3);

    showButton_ = new QPushButton(QStringLiteral("Show"), this);
    showButton_->setToolTip(QStringLiteral("Show the result of action selected"));
    applyButton_ = new ReleaseButton(QStringLiteral("Apply"), this);
    applyButton_->setToolTip(QStringLiteral("Apply action"));
    cancelButton_ = new ReleaseButton(QStringLiteral("Cancel"), this);
    cancelButton_->setToolTip(QStringLiteral("Exit without any action"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(showButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(effectFrame_);
    layout->addLayout(buttons);

    // Both signals write the label, so it is right whichever of them the bar sends.
    connect(parameterBar_, &ToolScrollBar::Change, this,
            [this](int v) { valueLabel_->setText(QString::fromStdString(platform::numberText(v))); });
    connect(parameterBar_, &ToolScrollBar::Scroll, this,
            [this](int v) { valueLabel_->setText(QString::fromStdString(platform::numberText(v))); });
    connect(showButton_, &QPushButton::clicked, this, [this] { show_(); });
    connect(applyButton_, &ReleaseButton::released, this, [this] { finish(ToolResult::Applied); });
    connect(cancelButton_, &ReleaseButton::released, this, [this] { finish(ToolResult::Cancelled); });
    connect(getFile_, &ReleaseButton::released, this, [this] { chooseBlendFile(); });
    connect(swatch_, &Swatch::released, this, [this] { chooseColour(); });
    // The two radio buttons exclude each other, so picking the second one switches the first off
    // and this handler passes false.
    connect(blendOptions_[0], &QRadioButton::toggled, this, [this](bool on) { surfaces_.setFitBlend(on); });
    valueLabel_->setText(QString::fromStdString(platform::numberText(parameterBar_->Value())));
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

OutsideEffectsWindow::~OutsideEffectsWindow() = default;

void OutsideEffectsWindow::SetCaption(const QString& caption) { effectFrame_->setTitle(caption); }
void OutsideEffectsWindow::SetBlendEnabled(bool enabled) { blendFrame_->setEnabled(enabled); }
void OutsideEffectsWindow::SetColourEnabled(bool enabled) { swatch_->setEnabled(enabled); }

void OutsideEffectsWindow::ShowModal()
{
    exec();
}

void OutsideEffectsWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    activate();
}

// Runs when the window shows and again after the colour and file choosers, so it has to be
// repeatable: tag_ must stay set until leave(). A tag of 68 gives effect 68; a cleared tag gives
// 0.
void OutsideEffectsWindow::activate()
{
    swatch_->setColour(0xFFFFFF);
    // A tag past any effect number names none, as a tag without a number does.
    effectNumber_ = platform::leadingNumberInRange<int>(tag_, std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max(), platform::Rounding::HalfEven)
                        .value.value_or(0);
}

void OutsideEffectsWindow::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        event->ignore();
        return;
    }
    // leave() and not finish(), as the base class hides the window itself.
    leave(ToolResult::Cancelled);
    QDialog::closeEvent(event);
}

void OutsideEffectsWindow::finish(ToolResult result)
{
    if (guard_.busy())
        return;
    leave(result);
    hide();
}

void OutsideEffectsWindow::leave(ToolResult result)
{
    result_ = result;
    tag_.clear(); // the opener's number was for this showing only
}

// The window is not shown here, so showEvent() does not run and activate() is called directly to
// read the tag.
void OutsideEffectsWindow::RunAtOnce()
{
    activate();
    show_();
}

void OutsideEffectsWindow::show_()
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    host_.SetBusyPointer(true);
    // A disabled bar means the effect has no parameter, and its leftover value is not passed on.
    const int v = parameterBar_->isEnabled() ? parameterBar_->Value() : 0;
    // The bar follows the rows computed, through the main window's pacing.
    host_.SetProgressCaption(effectFrame_->title().toStdString());
    host_.SetProgressMax(100);
    // The share is a fraction of the whole, so 0.457 becomes 45; rounding down keeps 100 for a
    // finished run.
    library_.SetProgress([this](double share) { host_.SetProgressValue(std::floor(share * 100)); });
    const bool done = surfaces_.run(library_, effectNumber_, v, swatch_->colour());
    // The callback captures this window, so it is taken out of the library as soon as the run
    // ends.
    library_.SetProgress({});
    if (done) {
        copyResultToMain();
    } else {
        // A number without a known effect is named by its digits.
        const OutsideEffect* effect = findOutsideEffect(effectNumber_);
        const QString name = effect ? QString::fromUtf8(effect->caption.data(), static_cast<qsizetype>(effect->caption.size()))
                                    : QString::number(effectNumber_);
        // The normal pointer returns before the message waits for an answer.
        host_.SetBusyPointer(false);
        platform::MessageRequest request;
        request.text = QStringLiteral("The effect \"%1\" could not be run; the picture is unchanged.").arg(name);
        request.icon = platform::MsgIcon::Exclamation;
        platform::dialogs().message(request, this);
    }
    host_.SetBusyPointer(false);
}

void OutsideEffectsWindow::copyResultToMain()
{
    int shown = 0;
    // Sends whole steps from 1 to 100: a t of 0 is raised to 1, 0.255 gives 26, and a step equal
    // to the last one is skipped. shown is a local captured by reference, so the callback must not
    // be used after this method returns.
    pacer_.animate(copyMs_, [this, &shown](double t) {
        const int step = std::clamp(static_cast<int>(std::ceil(t * 100)), 1, 100);
        if (step != shown) {
            shown = step;
            host_.SetProgressValue(step);
        }
    });
    const QImage& result = surfaces_.result();
    host_.Dummy().setPicture(result);
    picture::PictureBox& pic1 = host_.Pic1();
    const HostFlags& flags = host_.Flags();
    // A painter cannot work on a null image. The block also closes the painter before the picture
    // is refreshed.
    if (!pic1.Image.isNull()) {
        QPainter p(&pic1.Image);
        // Source and target are the same rectangle, so the result is drawn without scaling; the
        // size is the one RunOutsideEffect() stored from Pic1.
        const QRect area(0, 0, flags.OutsideWidth, flags.OutsideHeight);
        p.drawImage(area, result, area);
    }
    host_.RefreshPic1();
    host_.EndProgress();
}

void OutsideEffectsWindow::chooseColour()
{
    // The current colour is read for the picker before activate() resets it. Without a choice the
    // swatch stays white.
    const std::optional<std::uint32_t> colour = PickColour(host_.Tools(), swatch_->colour(), "Color");
    // The window becomes active again first, which whitens the swatch.
    activate();
    if (colour)
        swatch_->setColour(*colour);
}

void OutsideEffectsWindow::chooseBlendFile()
{
    if (guard_.busy())
        return;
    surfaces_.setBlendPicture(QImage());
    PictureBrowser* browser = host_.Tools().browser;
    if (!browser)
        return;
    browser->ShowModal();
    std::string path = browser->Tag();
    // The window decodes the file it names once and keeps that picture,
    // whatever later loads, saves or hand-offs do.
    QImage picture;
    if (!path.empty()) {
        const LoadedPicture loaded = LoadAnyPicture(path);
        picture = loaded.picture;
        if (!loaded.ok()) {
            platform::MessageRequest request;
            request.text = QStringLiteral("Cannot read: %1").arg(QString::fromStdString(path));
            if (!loaded.reason.empty())
                request.text += QStringLiteral("\n") + QString::fromStdString(loaded.reason);
            platform::dialogs().message(request, this);
            // Cleared so the path box does not name a file that could not be read.
            path.clear();
        }
    }
    surfaces_.setBlendPicture(picture);
    pathBox_->setText(QString::fromStdString(path));
    pathBox_->setToolTip(QString::fromStdString(path));
    activate();
}

void RunOutsideEffect(MainHost& host, OutsideEffectsWindow& window, const std::string& caption, int number,
                      int minimum, int maximum, int def)
{
    HostFlags& flags = host.Flags();
    host.SetBusyPointer(true);
    picture::PictureBox& pic1 = host.Pic1();
    // This copy is what a cancel restores; the size stored below is used by copyResultToMain().
    host.Tempmem2().setPicture(pic1.Image);
    flags.OutsideWidth = pic1.width();
    flags.OutsideHeight = pic1.height();
    // The effect works on the whole picture at its own size, with or without
    // the picture-size option: a fixed surface would crop larger pictures.
    window.SetSource(pic1.Image);
    window.SetTag(platform::numberText(number));
    // Effects 68 and 70 are the two that get the blend frame.
    window.SetBlendEnabled(number == 68 || number == 70);
    window.SetCaption(QString::fromStdString(caption));
    ToolScrollBar& bar = window.bar();

    // A minimum of -1 marks an effect without a parameter. If no colour is wanted either, there is
    // nothing to ask, so it runs without the window. With a colour, the window opens with the bar
    // disabled.
    if (minimum == -1 && !flags.ColourOption) {
        bar.setEnabled(false);
        window.RunAtOnce();
        // Both ways out clear these options, so they do not carry over to the next effect.
        flags.ColourOption = false;
        flags.PictureSizeOption = false;
        host.SetBusyPointer(false);
        return;
    }
    bar.setEnabled(minimum != -1);
    window.SetColourEnabled(flags.ColourOption);
    bar.setRange(minimum, maximum);
    bar.setValue(def);
    bar.setValue(outsideStartValue(minimum, maximum, def));
    // Switched off before the dialog, so the user works with the normal pointer.
    host.SetBusyPointer(false);
    window.ShowModal();
    if (window.Result() != ToolResult::Applied) {
        // A Show may already have drawn into Pic1, so the saved copy replaces it here.
        pic1.setPicture(host.Tempmem2().Picture);
        host.RefreshPic1();
        if (host.PreviewVisible())
            host.SetPreviewPicture(pic1.Image);
    }
    flags.ColourOption = false;
    flags.PictureSizeOption = false;
    host.SetBusyPointer(false);
}

void RunOutsideEffect(MainHost& host, OutsideEffectsWindow& window, const OutsideEffect& effect)
{
    HostFlags& flags = host.Flags();
    // An option already set in the flags is kept: either source is enough to turn it on. The call
    // below clears both again.
    flags.ColourOption = flags.ColourOption || effect.colour;
    flags.PictureSizeOption = flags.PictureSizeOption || effect.pictureSize;
    RunOutsideEffect(host, window, std::string(effect.caption), effect.number, effect.min, effect.max, effect.def);
}

} // namespace kaleidra
