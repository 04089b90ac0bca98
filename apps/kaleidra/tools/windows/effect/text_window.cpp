/*
 * Draws the text preview straight onto the host's main picture, replacing it from a saved copy on
 * each redraw. Signals from the controls lead to redraw(), which copies base_, gathers settings()
 * and draws at the host's crosshair. The pad moves that crosshair, and the angle box and bar keep
 * each other in step. base_ is taken when the window shows, so nothing is drawn before then. Apply
 * commits the picture as it stands, while Cancel and closing put base_ back. RunAddTextCommand
 * waits on the modal window and reads its result afterwards.
 */
#include "apps/kaleidra/tools/windows/effect/text_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/effect/effect_widgets.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/fixed_window.h"
#include "platform/text.h"
#include "platform/units.h"

namespace kaleidra {

namespace {

// Suggestions only: the size box is editable and settings() passes on its text, so a size missing
// here, such as 22, can still be typed.
constexpr const char* kSizes[] = {"8", "10", "12", "14", "15", "16", "18", "20", "25",
                                  "30", "40", "50", "75", "100", "150", "200"};
// The order is fixed: settings() reads the check boxes by index, 0 as bold, 1 underline, 2
// strikeout, 3 italic.
constexpr const char* kStyles[] = {"Bold", "Underline", "Strikeout", "Italic"};
constexpr int kPadPixels = 1635 / platform::kTwipsPerPixel;   // 109

} // namespace

TextWindow::TextWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Add Text"));
    setModal(true);

    QGroupBox* frame1 = buildTextFrame();
    QGroupBox* frame2 = buildFontFrame();
    QGroupBox* frame3 = buildAngleFrame();
    QHBoxLayout* buttons = buildButtons();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(frame3);
    layout->addLayout(buttons);

    // The control pointers have no value until the build methods run, so wiring comes after them
    // all. Loading the font then fires editTextChanged, but redraw() returns at once because
    // loading_ is still true.
    connectControls();
    loadStartingFont();
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

QGroupBox* TextWindow::buildTextFrame()
{
    auto* frame1 = new QGroupBox(QStringLiteral("Text and Color"), this);
    textBox_ = new QLineEdit(QStringLiteral("Sample Text"), frame1);
    colourBox_ = new Swatch(frame1);
    colourBox_->setColour(0);
    colourBox_->setFixedSize(24, 22);
    auto* f1 = new QHBoxLayout(frame1);
    f1->addWidget(textBox_, 1);
    f1->addWidget(colourBox_);
    return frame1;
}

QGroupBox* TextWindow::buildFontFrame()
{
    auto* frame2 = new QGroupBox(QStringLiteral("Font"), this);
    faceBox_ = new QComboBox(frame2);
    faceBox_->setEditable(true);
    // Pressing Enter on a typed name adds no entry, so the list holds just the installed families.
    faceBox_->setInsertPolicy(QComboBox::NoInsert);
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    faceBox_->addItems(families);
    faceBox_->setMinimumWidth(180);
    sizeBox_ = new QComboBox(frame2);
    sizeBox_->setEditable(true);
    for (const char* s : kSizes)
        sizeBox_->addItem(QString::fromLatin1(s));
    sizeBox_->setMinimumWidth(70);
    for (int i = 0; i < 4; ++i)
        styleChecks_[i] = new QCheckBox(QString::fromLatin1(kStyles[i]), frame2);
    styleChecks_[0]->setChecked(true);
    widthCheck_ = new QCheckBox(QStringLiteral("Specific Weight"), frame2);
    widthBox_ = new QLineEdit(QStringLiteral("0"), frame2);
    // Starts disabled to match the unchecked box. The enabled state matters beyond looks:
    // settings() reads it as specificWidth.
    widthBox_->setEnabled(false);
    widthBox_->setMaximumWidth(60);
    smoothCheck_ = new QCheckBox(QStringLiteral("Anti-Aliasing"), frame2);
    smoothCheck_->setChecked(true);
    QGroupBox* frame4 = buildPositionFrame(frame2);

    auto* styles = new QVBoxLayout;
    for (QCheckBox* c : styleChecks_)
        styles->addWidget(c);
    auto* width = new QHBoxLayout;
    width->addWidget(widthCheck_);
    width->addWidget(widthBox_);
    styles->addLayout(width);
    styles->addWidget(smoothCheck_);
    styles->addStretch(1);
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(faceBox_, 0, 0);
    f2->addWidget(sizeBox_, 0, 1);
    f2->addLayout(styles, 1, 0);
    f2->addWidget(frame4, 1, 1);
    return frame2;
}

QGroupBox* TextWindow::buildPositionFrame(QWidget* parent)
{
    auto* frame4 = new QGroupBox(QStringLiteral("Text Position"), parent);
    pad_ = new ImageCanvas(frame4);
    pad_->setFixedSize(kPadPixels, kPadPixels);
    QImage padFace(kPadPixels, kPadPixels, QImage::Format_RGB32);
    padFace.fill(palette().color(QPalette::Window));
    {
        // The inner scope ends the painter before the image is handed to the canvas.
        QPainter p(&padFace);
        p.setPen(Qt::black);
        // A one-pixel pen covers one pixel more than the given size, so 108 makes the border run
        // from pixel 0 to 108, the pad's last.
        p.drawRect(0, 0, kPadPixels - 1, kPadPixels - 1);
    }
    pad_->setImage(padFace);
    auto* f4 = new QVBoxLayout(frame4);
    f4->addWidget(pad_, 0, Qt::AlignCenter);
    return frame4;
}

QGroupBox* TextWindow::buildAngleFrame()
{
    auto* frame3 = new QGroupBox(QStringLiteral("Angle"), this);
    angleBox_ = new QLineEdit(QStringLiteral("0"), frame3);
    angleBox_->setMaximumWidth(60);
    angleBar_ = new ToolScrollBar(Qt::Horizontal, frame3);
    angleBar_->setRange(0, 360);
    angleBar_->setSmallChange(10);
    angleBar_->setLargeChange(100);
    auto* f3 = new QHBoxLayout(frame3);
    f3->addWidget(angleBox_);
    f3->addWidget(angleBar_, 1);
    return frame3;
}

QHBoxLayout* TextWindow::buildButtons()
{
    applyButton_ = new ReleaseButton(QStringLiteral("Apply"), this);
    applyButton_->setToolTip(QStringLiteral("Add text to image"));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setToolTip(QStringLiteral("Exit without adding text to image"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton_);
    buttons->addWidget(cancelButton_);
    return buttons;
}

// The check boxes use clicked, and the lists activated, which fire for the user's actions and not
// when code sets a value. Text signals fire for both, and the angle controls rely on that.
void TextWindow::connectControls()
{
    // What redraws.
    for (QCheckBox* c : styleChecks_)
        connect(c, &QCheckBox::clicked, this, [this] { redraw(); });
    connect(smoothCheck_, &QCheckBox::clicked, this, [this] { redraw(); });
    connect(widthCheck_, &QCheckBox::clicked, this, [this] {
        widthBox_->setEnabled(widthCheck_->isChecked());
        redraw();
    });
    connect(textBox_, &QLineEdit::textChanged, this, [this] { redraw(); });
    connect(widthBox_, &QLineEdit::textChanged, this, [this] { redraw(); });
    connect(faceBox_, &QComboBox::activated, this, [this] { redraw(); });
    connect(sizeBox_, &QComboBox::activated, this, [this] { redraw(); });
    // Clearing the box to type a new size leaves the last preview up instead of drawing with an
    // empty size.
    connect(sizeBox_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            redraw();
    });
    // The bar only writes the box; the box's textChanged then runs angleTyped(), which finds the
    // bar already at that value and redraws.
    connect(angleBar_, &ToolScrollBar::Change, this, [this](int v) { angleBox_->setText(QString::number(v)); });
    connect(angleBar_, &ToolScrollBar::Scroll, this, [this](int v) { angleBox_->setText(QString::number(v)); });
    connect(angleBox_, &QLineEdit::textChanged, this, [this] { angleTyped(); });
    connect(colourBox_, &Swatch::released, this, [this] { chooseColour(); });
    // A press records where the drag starts, on the pad and on the picture, and moves nothing yet.
    // Later moves are measured from this pair rather than from the previous move, so rounding
    // doesn't build up.
    connect(pad_, &ImageCanvas::pressed, this, [this](Qt::MouseButton, QPoint at) {
        downTwips_ = QPointF(std::round(platform::pixelsToTwips(at.x())), std::round(platform::pixelsToTwips(at.y())));
        crossAtDown_ = QPointF(std::round(host_.CrossX()), std::round(host_.CrossY()));
    });
    connect(pad_, &ImageCanvas::moved, this, [this](Qt::MouseButtons buttons, QPoint at) {
        // Moves without a button held are ignored, as they have no drag start of their own.
        if (buttons == Qt::NoButton)
            return;
        const QPointF now(platform::pixelsToTwips(at.x()), platform::pixelsToTwips(at.y()));
        const QPointF cross = dragCross(crossAtDown_, downTwips_, now);
        // The crosshair must be set before redrawing, since redraw() reads the text's place from
        // the host.
        host_.SetCross(cross.x(), cross.y());
        redraw();
    });
    connect(applyButton_, &ReleaseButton::released, this, [this] { apply(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
}

void TextWindow::loadStartingFont()
{
    // Loading: the face "Arial" (the family the font table gives it when no
    // font of that name is installed) and size 20.
    int arial = faceBox_->findText(QStringLiteral("Arial"), Qt::MatchFixedString);
    if (arial < 0)
        arial = faceBox_->findText(installedFamily(QStringLiteral("Arial")), Qt::MatchFixedString);
    // When neither lookup finds a family the index is -1, and settings() then gives an empty face.
    faceBox_->setCurrentIndex(arial);
    sizeBox_->setEditText(QStringLiteral("20"));
}

TextSettings TextWindow::settings() const
{
    TextSettings s;
    s.text = textBox_->text().toStdString();
    s.colour = colourBox_->colour();
    // Takes the selected entry, not the typed text: a name typed without selecting an entry does
    // not change the face.
    s.face = faceBox_->currentIndex() >= 0 ? faceBox_->itemText(faceBox_->currentIndex()).toStdString() : std::string();
    s.size = sizeBox_->currentText().toStdString();
    s.bold = styleChecks_[0]->isChecked();
    s.underline = styleChecks_[1]->isChecked();
    s.strikeout = styleChecks_[2]->isChecked();
    s.italic = styleChecks_[3]->isChecked();
    s.specificWidth = widthBox_->isEnabled();
    s.width = widthBox_->text().toStdString();
    s.antiAlias = smoothCheck_->isChecked();
    s.angle = angleBox_->text().toStdString();
    return s;
}

void TextWindow::redraw()
{
    // Calls that stop here leave redraws_ unchanged, so the counter tells angleTyped() whether a
    // drawing really took place.
    if (loading_ || base_.isNull())
        return;
    ++redraws_;
    picture::PictureBox& pic1 = host_.Pic1();
    // Starting from a fresh copy of base_ keeps earlier previews from piling up and leaves base_
    // intact for Cancel.
    pic1.Image = base_.copy();
    DrawTextOnPicture(pic1.Image, settings(), host_.CrossX(), host_.CrossY());
    host_.RefreshPic1();
    host_.RefreshPreview();
}

// Text that gives no angle leaves the bar and the preview as they were.
void TextWindow::angleTyped()
{
    const std::optional<int> angle = angleFromText(angleBox_->text().toStdString());
    if (!angle)
        return;
    // A real change of the bar writes its whole number back into the box
    // (so a typed fraction ends as the whole number), which redraws.
    const int before = redraws_;
    angleBar_->setValue(*angle);
    // Covers the cases where no text change came back. Typing "90" with the bar at 0 moves the
    // bar, which writes "90" again; the same text fires no textChanged, so the redraw happens
    // here. A typed fraction that moves the bar is replaced by a different text, whose nested call
    // has already redrawn, and a second drawing is skipped.
    if (redraws_ == before)
        redraw();
}

void TextWindow::chooseColour()
{
    const std::optional<std::uint32_t> colour = PickColour(host_.Tools(), colourBox_->colour(), "Color");
    // No colour picked: the swatch and preview stay as they are.
    if (!colour)
        return;
    colourBox_->setColour(*colour);
    redraw();
}

// Blocks until the window is hidden. The outcome is read from Result(), not from exec()'s return
// value.
void TextWindow::ShowModal()
{
    exec();
}

void TextWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The picture as it stands; the preview is drawn over a copy of it, so
    // whatever was drawn on it before the window opened stays.
    base_ = host_.Pic1().Image.copy();
    // Only the first show draws by itself, and it needs base_ set beforehand, because redraw()
    // returns on a null one. A later show takes a new base_ and waits for a control to change.
    if (loading_) {
        loading_ = false;
        redraw();
    }
}

// Needs no last drawing: the picture already holds the text from the latest redraw().
void TextWindow::apply()
{
    host_.Pic1().commitImage();
    result_ = ToolResult::Applied;
    hide();
}

void TextWindow::cancel()
{
    // base_ is null if the window never showed or the picture was empty; the picture is then left
    // alone.
    if (!base_.isNull())
        host_.Pic1().Image = base_;
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    hide();
}

// hide() sends no close event, so closing by the window frame needs its own restore. Picture and
// result are settled before QDialog::closeEvent hides the dialog.
void TextWindow::closeEvent(QCloseEvent* event)
{
    if (!base_.isNull())
        host_.Pic1().Image = base_;
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    QDialog::closeEvent(event);
}

void RunAddTextCommand(MainHost& host, TextWindow& window)
{
    host.BeginAction("mnuTxt", kNoItemIndex);
    host.SetCrosshairVisible(true);
    window.ShowModal();
    // cancel() and closeEvent() refresh the main picture but not the preview, so it is given the
    // restored picture here. After Apply it needs nothing, as redraw() has already refreshed it.
    if (window.Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
    host.SetCrosshairVisible(false);
}

} // namespace kaleidra
