/*
 * Shows a modal dialog that previews an echo of the main picture and then keeps it or takes it
 * back. showEvent() saves the picture, preview() runs the effect from that copy with the bars'
 * current values and stores the outcome, and apply() or cancel() decides which of the two images
 * stays in Pic1. Apply stays disabled until a preview has been made in the present showing.
 */
#include "apps/kaleidra/tools/windows/effect/echo_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "imaging/effects/effect_procedures.h"
#include "platform/fixed_window.h"

namespace kaleidra {

namespace {

struct BarSpec {
    const char* caption;
    int top, bottom;   // the top end holds the largest value
};
// The order is fixed: settings(), setDefaults() and showValue() address the bars by these indexes.
// Top is above bottom, as in 50 down to 1, so the range runs backwards.
constexpr BarSpec kBars[4] = {
    {"Number", 50, 1}, {"Reduced", 49, 1}, {"Horizontal center", 100, -100}, {"Vertical center", 100, -100}};

} // namespace

EchoWindow::EchoWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Echo Options"));
    setModal(true);
    auto* frame1 = new QGroupBox(QStringLiteral("Settings"), this);
    auto* grid = new QGridLayout(frame1);
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kBars[i].caption), frame1);
        caption->setAlignment(Qt::AlignHCenter);
        bars_[i] = new ToolScrollBar(Qt::Vertical, frame1);
        bars_[i]->setRange(kBars[i].top, kBars[i].bottom);
        bars_[i]->setSmallChange(1);
        bars_[i]->setLargeChange(1);
        bars_[i]->setMinimumHeight(140);
        values_[i] = new QLabel(frame1);
        values_[i]->setAlignment(Qt::AlignHCenter);
        grid->addWidget(caption, 0, i);
        grid->addWidget(bars_[i], 1, i, Qt::AlignHCenter);
        grid->addWidget(values_[i], 2, i);
        connect(bars_[i], &ToolScrollBar::Change, this, [this, i] { showValue(i); });
        connect(bars_[i], &ToolScrollBar::Scroll, this, [this, i] { showValue(i); });
    }
    phasing_ = new QCheckBox(QStringLiteral("Phasing off"), frame1);
    defaultButton_ = new ReleaseButton(QStringLiteral("Default"), frame1);
    grid->addWidget(phasing_, 3, 0, 1, 2);
    grid->addWidget(defaultButton_, 3, 2, 1, 2, Qt::AlignRight);

    showButton_ = new QPushButton(QStringLiteral("Show"), this);
    showButton_->setToolTip(QStringLiteral("Show the result of action selected"));
    applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
    applyButton_->setToolTip(QStringLiteral("Apply action"));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setToolTip(QStringLiteral("Exit without applying action"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showButton_);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(buttons);

    connect(showButton_, &QPushButton::clicked, this, [this] { preview(); });
    connect(applyButton_, &QPushButton::clicked, this, [this] { apply(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(defaultButton_, &ReleaseButton::released, this, [this] { setDefaults(); });
    // The value labels were created empty, so showValue() fills them explicitly and they do not
    // depend on setDefaults() having sent a Change.
    setDefaults();
    for (int i = 0; i < 4; ++i)
        showValue(i);
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

EchoSettings EchoWindow::settings() const
{
    EchoSettings s;
    s.count = bars_[0]->Value();
    s.reduction = bars_[1]->Value();
    s.horizontal = bars_[2]->Value();
    s.vertical = bars_[3]->Value();
    s.phasingOff = phasing_->isChecked();
    return s;
}

// A default-constructed EchoSettings supplies the values. The phasing box is left as it is.
void EchoWindow::setDefaults()
{
    const EchoSettings d;
    bars_[0]->setValue(d.count);
    bars_[1]->setValue(d.reduction);
    bars_[2]->setValue(d.horizontal);
    bars_[3]->setValue(d.vertical);
}

// Bars 2 and 3 are the two centres and share one text form.
void EchoWindow::showValue(int index)
{
    const int v = bars_[index]->Value();
    const std::string text = index == 0 ? echoCountText(v) : index == 1 ? echoReductionText(v) : echoCentreText(v);
    values_[index]->setText(QString::fromStdString(text));
}

void EchoWindow::ShowModal()
{
    exec();
}

void EchoWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Copied before a preview can alter the main picture; clearing previewed_ keeps apply() from
    // using a result from an earlier showing.
    saved_ = host_.Pic1().Image;
    previewed_ = QImage();
    applyButton_->setEnabled(false);
}

void EchoWindow::preview()
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    // Each preview starts from the saved picture; otherwise a second Show would echo the first
    // one's result.
    host_.Pic1().setPicture(saved_);
    const EchoSettings s = settings();
    effects::EchoPicture(host_.Frame(), s.count, s.reduction, s.horizontal, s.vertical, s.phasingOff);
    applyButton_->setEnabled(true);
    // Kept apart from the bars, so Apply uses the picture last shown even if a bar has moved
    // since.
    previewed_ = host_.Pic1().Image;
}

void EchoWindow::apply()
{
    if (guard_.busy() || previewed_.isNull())
        return;
    // The saved picture goes back first so that the undo step is taken from it; without this, undo
    // would hold the echoed picture. The preview follows once the step is recorded.
    host_.Pic1().setPicture(saved_);
    host_.BeginUnrecordedAction();
    host_.Pic1().setPicture(previewed_);
    result_ = ToolResult::Applied;
    hide();
}

void EchoWindow::cancel()
{
    if (guard_.busy())
        return;
    host_.Pic1().setPicture(saved_);
    result_ = ToolResult::Cancelled;
    hide();
}

void EchoWindow::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        event->ignore();
        return;
    }
    // Same outcome as cancel(), but the base class does the hiding.
    host_.Pic1().setPicture(saved_);
    result_ = ToolResult::Cancelled;
    QDialog::closeEvent(event);
}

void RunEchoCommand(MainHost& host, EchoWindow& window)
{
    window.ShowModal();
    // cancel() and closeEvent() have already put the picture back in Pic1, so the preview just has
    // to copy it.
    if (window.Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
}

} // namespace kaleidra
