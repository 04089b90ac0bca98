/*
 * Runs a modal dialog that gathers bevel settings and tries them on the main picture. Control
 * signals write into settings_, and run() and frame() read from there, draw into display_ and let
 * showResult() copy the outcome to the host. RunBevelCommand has to hand over the starting picture
 * before ShowModal(), because showEvent() loads it into display_. The window does not put the
 * picture back after a cancel; it reports a result, and RunBevelCommand restores from a work file.
 */
#include "apps/kaleidra/tools/windows/effect/bevel_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/kaleidra/engine/picture_files.h"
#include "apps/kaleidra/engine/work_files.h"
#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/effect/effect_widgets.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/random.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

QPushButton* button(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    return b;
}

// The ring of light directions, clockwise from the top left, as grid cells
// around the value label in the middle.
constexpr int kRing[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}};

} // namespace

// The frames come first because connectControls() uses the widget pointers they fill in, and
// loadStartingSettings() follows the wiring because it relies on the intensity bar's handler. The
// fixed size is taken last, once the layout is complete.
BevelWindow::BevelWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Bevel Effects"));
    setModal(true);

    QGroupBox* frame1 = buildBevelFrame();
    QGroupBox* frame3 = buildLightFrame();
    QGroupBox* frame4 = buildTilesFrame();
    QGroupBox* frame5 = buildTitleFrame();
    QHBoxLayout* buttons = buildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame3);
    layout->addWidget(frame4);
    layout->addWidget(frame5);
    layout->addLayout(buttons);

    connectControls();
    loadStartingSettings();
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

QGroupBox* BevelWindow::buildBevelFrame()
{
    auto* frame1 = new QGroupBox(QStringLiteral("Bevel Configuration"), this);
    auto* f1 = new QGridLayout(frame1);
    // Placeholder captions: loadStartingSettings() calls readSetting() for these four rows, which
    // replaces the texts before the window can be shown.
    static const char* kDesign[4] = {" 1 Wide", " 1 High", " 64 Transparency", " 3 Bevel Width"};
    for (int i = 0; i < 4; ++i) {
        settingBars_[i] = new ToolScrollBar(Qt::Horizontal, frame1);
        settingBars_[i]->setRange(kBevelBars[i].min, kBevelBars[i].max);
        settingBars_[i]->setValue(kBevelBars[i].def);
        settingBars_[i]->setMinimumWidth(160);
        settingLabels_[i] = new QLabel(QString::fromLatin1(kDesign[i]), frame1);
        settingLabels_[i]->setMinimumWidth(120);
        f1->addWidget(settingBars_[i], i, 0);
        f1->addWidget(settingLabels_[i], i, 1);
        // Connected at the end of the pass, since readSetting() writes to settingLabels_[i], which
        // has no widget before this. The index is captured by value, so each bar keeps its own row
        // number.
        connect(settingBars_[i], &ToolScrollBar::Change, this, [this, i] { readSetting(i); });
    }
    squaresBox_ = new QCheckBox(QStringLiteral("Squares "), frame1);
    squaresBox_->setToolTip(QStringLiteral("Ignores High value. Bottom row may be incomplete"));
    hardEdgesBox_ = new QCheckBox(QStringLiteral("Hard Edges "), frame1);
    hardEdgesBox_->setToolTip(QStringLiteral("Use  high Bevel Levels with Soft && Low with Hard Edges"));
    f1->addWidget(squaresBox_, 4, 0);
    f1->addWidget(hardEdgesBox_, 4, 1);
    return frame1;
}

QGroupBox* BevelWindow::buildLightFrame()
{
    auto* frame3 = new QGroupBox(QStringLiteral("Light Configuration"), this);
    intensityBar_ = new ToolScrollBar(Qt::Horizontal, frame3);
    intensityBar_->setRange(0, 100);
    intensityBar_->setMinimumWidth(160);
    intensityText_ = new QLabel(QStringLiteral("Intensity"), frame3);
    intensityText_->setToolTip(QStringLiteral("Values below .5 generally look better"));
    intensityText_->setMinimumWidth(110);
    ambientSwatch_ = new Swatch(frame3);
    ambientSwatch_->setFixedSize(28, 22);
    ambientSwatch_->setColour(0xFFFFFF);
    settingLabels_[4] = new QLabel(QStringLiteral(" Ambiant Light"), frame3);
    auto* ring = new QGridLayout;
    lightAngleLabel_ = new QLabel(QStringLiteral("0"), frame3);
    lightAngleLabel_->setAlignment(Qt::AlignCenter);
    // The index is both the box's place in kRing and the light angle it stands for: box 3 goes to
    // row 1, column 2, and sets angle 3.
    for (int i = 0; i < 8; ++i) {
        lightAngleChecks_[i] = new QCheckBox(i == 7 ? QStringLiteral("Light Angle >") : QString(), frame3);
        // The left box's caption stands left of it, pointing into the ring.
        if (i == 7)
            lightAngleChecks_[i]->setLayoutDirection(Qt::RightToLeft);
        const Qt::Alignment align[3] = {Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft};
        ring->addWidget(lightAngleChecks_[i], kRing[i][0], kRing[i][1], align[kRing[i][1]] | Qt::AlignVCenter);
        // clicked is sent for user clicks and not for setChecked(), so lightClicked() can untick
        // another box without being called again for it.
        connect(lightAngleChecks_[i], &QCheckBox::clicked, this, [this, i] { lightClicked(i); });
    }
    ring->addWidget(lightAngleLabel_, 1, 1);
    auto* f3 = new QGridLayout(frame3);
    f3->addWidget(intensityBar_, 0, 0, 1, 2);
    f3->addWidget(intensityText_, 0, 2);
    f3->addWidget(ambientSwatch_, 1, 0, Qt::AlignLeft);
    f3->addWidget(settingLabels_[4], 1, 1, 1, 2);
    f3->addLayout(ring, 2, 0, 1, 3, Qt::AlignLeft);
    return frame3;
}

QGroupBox* BevelWindow::buildTilesFrame()
{
    auto* frame4 = new QGroupBox(QStringLiteral("Do Tiles"), this);
    bevelButtons_[0] = button(QStringLiteral("Cumulative"), QStringLiteral("Apply settings again"), frame4);
    bevelButtons_[1] = button(QStringLiteral("With Refresh"), QStringLiteral("Apply bevel effect to the original image"), frame4);
    randomButton_ = button(QStringLiteral("Randomly"), QStringLiteral("Create bevel with a random selection of options"), frame4);
    auto* f4 = new QHBoxLayout(frame4);
    f4->addWidget(bevelButtons_[0]);
    f4->addWidget(bevelButtons_[1]);
    f4->addWidget(randomButton_);
    return frame4;
}

QGroupBox* BevelWindow::buildTitleFrame()
{
    auto* frame5 = new QGroupBox(QStringLiteral("Transparent Frame"), this);
    titleBox_ = new QLineEdit(QStringLiteral("Frame Title"), frame5);
    frameButton_ = button(QStringLiteral("Show"), QStringLiteral("Show the bevel effect"), frame5);
    auto* f5 = new QHBoxLayout(frame5);
    f5->addWidget(titleBox_, 1);
    f5->addWidget(frameButton_);
    return frame5;
}

QHBoxLayout* BevelWindow::buildButtons()
{
    applyButton_ = button(QStringLiteral("Apply"), QStringLiteral("Apply bevel effects"), this);
    cancelButton_ = button(QStringLiteral("Cancel"), QStringLiteral("Exit witout applying effects"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);
    return buttons;
}

void BevelWindow::connectControls()
{
    connect(squaresBox_, &QCheckBox::toggled, this, [this](bool on) { settings_.squares = on; });
    connect(hardEdgesBox_, &QCheckBox::toggled, this, [this](bool on) { settings_.hardEdges = on; });
    connect(intensityBar_, &ToolScrollBar::Change, this, [this](int v) {
        settings_.intensityBar = v;
        intensityText_->setText(QString::fromStdString(intensityLabel(v)));
    });
    connect(titleBox_, &QLineEdit::textChanged, this, [this](const QString& t) { settings_.frameTitle = t.toStdString(); });
    connect(ambientSwatch_, &Swatch::released, this, [this] { chooseAmbient(); });
    // Button 0 runs mode 1 and button 1 runs mode 2; randomly() also uses mode 2.
    connect(bevelButtons_[0], &QPushButton::clicked, this, [this] { run(1); });
    connect(bevelButtons_[1], &QPushButton::clicked, this, [this] { run(2); });
    connect(randomButton_, &QPushButton::clicked, this, [this] { randomly(); });
    connect(frameButton_, &QPushButton::clicked, this, [this] { frame(); });
    // Nothing is copied here, as showResult() has already put the last run in the main picture.
    // hide() ends exec() without going through closeEvent(), so Applied is still there when the
    // opener asks.
    connect(applyButton_, &QPushButton::clicked, this, [this] {
        if (guard_.busy())
            return;
        result_ = ToolResult::Applied;
        host_.RefreshPreview();
        hide();
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        if (guard_.busy())
            return;
        result_ = ToolResult::Cancelled;
        hide();
    });
}

void BevelWindow::loadStartingSettings()
{
    platform::rng().seedFromClock();
    settings_.lightAngle = 1;
    // The bars got their values before their handlers were connected, so the settings and labels
    // have to be filled by hand.
    for (int i = 0; i < 4; ++i)
        readSetting(i);
    // This bar is already wired: its Change handler stores 10 and writes the intensity text.
    intensityBar_->setValue(10);
}

// The index must be 0 to 3: settingLabels_ has a fifth entry, the ambient caption, but there is no
// bar for it.
void BevelWindow::readSetting(int index)
{
    settings_.bars[index] = settingBars_[index]->Value();
    settingLabels_[index]->setText(QString::fromStdString(bevelBarLabel(index, settings_.bars[index])));
}

// Makes the eight boxes act as one choice. Qt has already switched the clicked box when this runs,
// so isChecked() is its new state. With angle 1 set and box 5 ticked, box 1 is unticked, the angle
// becomes 5 and the label reads 5.
void BevelWindow::lightClicked(int index)
{
    if (!lightAngleChecks_[index]->isChecked())
        return;   // the ticked box clicked again: unticked, the angle stays
    // Skipping the same index keeps the box just ticked from being unticked, and the range test
    // keeps a stored angle outside 0 to 7 from indexing past the array.
    if (settings_.lightAngle != index && settings_.lightAngle >= 0 && settings_.lightAngle < 8)
        lightAngleChecks_[settings_.lightAngle]->setChecked(false);
    settings_.lightAngle = index;
    lightAngleLabel_->setText(QString::number(index));
}

void BevelWindow::ShowModal()
{
    // Set before exec() because a window can be shown again, and because leaving with Escape runs
    // neither button's handler.
    result_ = ToolResult::Cancelled; // until Apply
    exec();
}

void BevelWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Starts from the opener's picture, not from a result left by an earlier showing. The settings
    // are kept.
    display_.setPicture(default_);
}

void BevelWindow::showResult()
{
    host_.Pic1().setPicture(display_.Image);
    host_.RefreshPic1();
    host_.RefreshPreview();
}

void BevelWindow::run(int mode)
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    RunBevel(host_, display_, default_, settings_, mode);
    showResult();
}

void BevelWindow::randomly()
{
    // Tested here as well as in run(), because a refused draw must not move the controls either.
    if (guard_.busy())
        return;
    const BevelSettings drawn = randomBevel(settings_, platform::rng());
    // Through the controls, so every label follows.
    for (int i = 0; i < 4; ++i)
        settingBars_[i]->setValue(drawn.bars[i]);
    squaresBox_->setChecked(drawn.squares);
    hardEdgesBox_->setChecked(drawn.hardEdges);
    // The swatch sends no signal when its colour is set, so the setting and the swatch are written
    // separately.
    settings_.ambient = drawn.ambient;
    ambientSwatch_->setColour(drawn.ambient);
    intensityBar_->setValue(drawn.intensityBar);
    // The box must be ticked first, since lightClicked() returns early for an unticked one, and it
    // is called directly because setChecked() does not send clicked.
    lightAngleChecks_[drawn.lightAngle]->setChecked(true);
    lightClicked(drawn.lightAngle);
    // randomly() takes no hold of its own: run() tests the guard and would refuse.
    run(2);
}

void BevelWindow::frame()
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    RunBevelFrame(display_, default_, settings_);
    showResult();
}

void BevelWindow::chooseAmbient()
{
    const std::optional<std::uint32_t> colour = PickColour(host_.Tools(), ambientSwatch_->colour(), "Bevel");
    if (!colour)
        return;
    settings_.ambient = *colour;
    ambientSwatch_->setColour(*colour);
}

void BevelWindow::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        event->ignore();
        return;
    }
    result_ = ToolResult::Cancelled;
    QDialog::closeEvent(event);
}

void RunBevelCommand(MainHost& host, BevelWindow& window)
{
    host.BeginAction("mnuBevel", kNoItemIndex);
    // QImage shares its pixels until one side is written to, so this stays the starting picture
    // while runs replace the one in Pic1.
    const QImage start = host.Pic1().Image;
    window.SetDefaultPicture(start);
    std::string error;
    // The window does not open unless the work file is written, since a cancel reads the picture
    // back from it.
    if (!writePictureFile(start, host.WorkFile(kTempPicture), SaveFormat::Bmp, &error)) {
        platform::MessageRequest request;
        request.text = QStringLiteral("The picture could not be kept for Cancel: %1").arg(QString::fromStdString(error));
        platform::dialogs().message(request, host.ProgramWindow());
        return;
    }
    window.ShowModal();
    if (window.Result() != ToolResult::Cancelled) {
        host.RefreshPic1();
        SyncPictureObject(host);
        return;
    }
    // If the work file gives a null image, the copy still in memory is used in its place.
    QImage kept = loadPictureFile(host.WorkFile(kTempPicture));
    if (kept.isNull())
        kept = start;
    host.Pic1().setPicture(kept);
    SyncPictureObject(host);
    host.RefreshPic1();
    if (host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
}

} // namespace kaleidra
