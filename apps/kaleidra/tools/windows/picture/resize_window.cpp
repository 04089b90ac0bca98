/*
 * Lets the user choose a new size for the main picture while watching a stretched preview. User
 * input goes first to model_, which works out the sizes, texts and bar positions, and sync() then
 * copies that state back into the widgets. syncing_ marks the time when sync() itself is changing
 * them, so that their signals aren't taken for user input. Each opening runs activate(), which
 * loads the current main picture. On closing with Applied, the caller finds the size in model()
 * and can collect the stretched image with takePreviewPicture().
 */
#include "apps/kaleidra/tools/windows/picture/resize_window.h"

#include <utility>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "apps/kaleidra/tools/engines/picture/stretch.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

namespace kaleidra {

using platform::qs;

namespace {

// QLineEdit::setText moves the cursor to the end and drops the selection. Since sync() runs after
// each typed character, an unchanged text is left alone so that the user can go on editing in the
// middle of a number.
void setText(QLineEdit* box, const std::string& text)
{
    if (box->text() != qs(text))
        box->setText(qs(text));
}

} // namespace

// The widgets have to exist before the connections are made, and sync() comes last because it
// writes to nearly all of them. No picture is loaded yet, so this first sync() stretches nothing.
Resize::Resize(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Size Graphics"));
    setFixedSize(600, 430);

    buildPreview();
    const SizeButtons buttons = buildSizeFrame();
    connectButtons(buttons);
    connectSizeControls();
    sync();
}

ReleaseButton* Resize::addButton(QWidget* parent, const char* caption, QRect at, const char* tip)
{
    auto* b = new ReleaseButton(QString::fromUtf8(caption), parent);
    b->setGeometry(at);
    b->setToolTip(QString::fromUtf8(tip));
    // The parent widget owns the button; this list holds plain pointers so that button() can look
    // one up by caption.
    buttons_.push_back(b);
    return b;
}

void Resize::buildPreview()
{
    auto* viewport = new QFrame(this);           // 5625 x 5625 twips
    viewport->setFrameShape(QFrame::Box);
    viewport->setGeometry(8, 8, 375, 375);
    previewArea_ = new QWidget(viewport);
    // Much larger than the viewport, which clips it. The canvas inside can thus be moved or grown
    // past the visible 375 pixels without being cut off by its own parent.
    previewArea_->setGeometry(1, 1, 6000, 6000);
    previewCanvas_ = new ImageCanvas(previewArea_);
    auto* hint = new QLabel(QStringLiteral("left-button-drag to move picture,  right-button drag on top-left and "
                                           "bottom-right of picture to resize"),
                            this);
    hint->setWordWrap(true);
    hint->setGeometry(8, 388, 375, 34);
}

Resize::SizeButtons Resize::buildSizeFrame()
{
    SizeButtons b;
    auto* frame2 = new QGroupBox(QStringLiteral("Size"), this);
    frame2->setGeometry(392, 4, 200, 330);
    b.reset = addButton(frame2, "Reset", {10, 20, 86, 24}, "Reset the size to the original image");
    b.s600 = addButton(frame2, "600x480", {104, 20, 86, 24}, "Set to 600x480 pixel size");
    b.s800 = addButton(frame2, "800x600", {10, 48, 86, 24}, "Set to 800x600 pixel size");
    b.s1024 = addButton(frame2, "1024x768", {104, 48, 86, 24}, "Set to 1024x768 pixel size");
    b.twice = addButton(frame2, "x 2", {10, 76, 86, 24}, "Double the size");
    b.half = addButton(frame2, "1/2", {104, 76, 86, 24}, "Reduce the size by half");
    auto* frame4 = new QGroupBox(QStringLiteral("Original Size"), frame2);
    frame4->setGeometry(10, 106, 100, 44);
    originalSizeLabel_ = new QLabel(QStringLiteral("Label6"), frame4);
    originalSizeLabel_->setAlignment(Qt::AlignCenter);
    originalSizeLabel_->setGeometry(4, 18, 92, 18);
    auto* frame3 = new QGroupBox(QStringLiteral("% Size"), frame2);
    frame3->setGeometry(118, 106, 72, 44);
    percentBox_ = new QLineEdit(QStringLiteral("100"), frame3);
    percentBox_->setAlignment(Qt::AlignCenter);
    percentBox_->setGeometry(8, 17, 56, 20);
    widthBox_ = new QLineEdit(frame2);
    widthBox_->setAlignment(Qt::AlignCenter);
    widthBox_->setGeometry(10, 160, 70, 20);
    heightBox_ = new QLineEdit(frame2);
    heightBox_->setAlignment(Qt::AlignCenter);
    heightBox_->setGeometry(120, 160, 70, 20);
    hbar_ = new ToolScrollBar(Qt::Horizontal, frame2);
    hbar_->setGeometry(10, 188, 140, 17);
    hbar_->setRange(0, 1280);
    hbar_->setLargeChange(10);
    vbar_ = new ToolScrollBar(Qt::Vertical, frame2);
    vbar_->setGeometry(166, 188, 17, 110);
    // The ends are given in the opposite order to the width bar's, from 1024 down to 0.
    vbar_->setRange(1024, 0);
    vbar_->setLargeChange(10);
    percentLabels_[0] = new QLabel(QStringLiteral("x%"), frame2);
    percentLabels_[1] = new QLabel(QStringLiteral("y%"), frame2);
    for (int i = 0; i < 2; ++i) {
        percentLabels_[i]->setFrameShape(QFrame::Box);
        percentLabels_[i]->setAlignment(Qt::AlignCenter);
    }
    percentLabels_[0]->setGeometry(10, 212, 60, 20);
    percentLabels_[1]->setGeometry(80, 212, 60, 20);
    aspectCheck_ = new QCheckBox(QStringLiteral("Maintain Aspect"), frame2);
    aspectCheck_->setGeometry(10, 240, 150, 20);
    b.apply = addButton(this, "Apply", {392, 350, 96, 26}, "Apply the new size");
    b.cancel = addButton(this, "Cancel", {496, 350, 96, 26}, "Exit without any resizing");
    return b;
}

void Resize::connectButtons(const SizeButtons& b)
{
    // Wraps a model change so that the widgets are refreshed right after it. The returned lambda
    // holds f by value, because the argument passed to act is gone by the time the button is used.
    // It takes no parameters, so the mouse button sent with released is dropped and any of them
    // works.
    auto act = [this](auto&& f) {
        return [this, f] {
            f();
            sync();
        };
    };
    connect(b.reset, &ReleaseButton::released, this, act([this] {
                result_ = ToolResult::Cancelled;
                model_.reset(host_.Pic1().width(), host_.Pic1().height());
            }));
    connect(b.s600, &ReleaseButton::released, this, act([this] { model_.fixedSize(600, 480); }));
    connect(b.s800, &ReleaseButton::released, this, act([this] { model_.fixedSize(800, 600); }));
    connect(b.s1024, &ReleaseButton::released, this, act([this] { model_.fixedSize(1024, 768); }));
    connect(b.twice, &ReleaseButton::released, this, act([this] { model_.twice(); }));
    connect(b.half, &ReleaseButton::released, this, act([this] { model_.half(); }));
    connect(b.apply, &ReleaseButton::released, this, &Resize::apply);
    connect(b.cancel, &ReleaseButton::released, this, &Resize::reject);
}

void Resize::connectSizeControls()
{
    // sync() sets the bar too, and a Change arriving from that would feed the model's own value
    // back as if the user had moved the bar. The height bar and the aspect box are guarded in the
    // same way.
    connect(hbar_, &ToolScrollBar::Change, this, [this](int v) {
        if (syncing_)
            return;
        model_.userWidthBar(v);
        sync();
    });
    connect(vbar_, &ToolScrollBar::Change, this, [this](int v) {
        if (syncing_)
            return;
        model_.userHeightBar(v);
        sync();
    });
    connect(aspectCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_)
            model_.setAspect(on);
    });
    // textEdited is sent for typing but not for setText, so the three boxes need no syncing_
    // check.
    connect(widthBox_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.typeWidth(t.toStdString());
        sync();
    });
    connect(heightBox_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.typeHeight(t.toStdString());
        sync();
    });
    connect(percentBox_, &QLineEdit::textEdited, this, [this](const QString& t) {
        model_.typePercent(t.toStdString());
        sync();
    });
    connect(previewCanvas_, &ImageCanvas::pressed, this, [this](Qt::MouseButton, QPoint at) { model_.mouseDown(at.x(), at.y()); });
    connect(previewCanvas_, &ImageCanvas::released, this, [this](Qt::MouseButton, QPoint) { model_.mouseUp(); });
    connect(previewCanvas_, &ImageCanvas::moved, this, [this](Qt::MouseButtons buttons, QPoint at) {
        if (buttons == Qt::NoButton)
            return;
        // The flag is true when the left button alone is held. With the right button, or with left
        // and right together, it is false.
        model_.mouseMove(at.x(), at.y(), buttons == Qt::LeftButton);
        sync();
    });
}

void Resize::ShowModal()
{
    activate();
    exec();
}

// Starts each opening from the current main picture with the result at Cancelled, so an Applied
// from an earlier opening doesn't linger.
void Resize::activate()
{
    result_ = ToolResult::Cancelled;
    preview_.setPicture(host_.Pic1().Image);
    model_.activate(host_.Pic1().width(), host_.Pic1().height());
    sync();
}

// The widgets follow the model; the preview is stretched again whenever its
// size changed.
void Resize::sync()
{
    syncing_ = true;
    setText(widthBox_, model_.widthText());
    setText(heightBox_, model_.heightText());
    setText(percentBox_, model_.percentText());
    hbar_->setValue(model_.widthBar().Value());
    vbar_->setValue(model_.heightBar().Value());
    aspectCheck_->setChecked(model_.aspect());
    percentLabels_[0]->setText(qs(model_.widthPercentLabel()));
    percentLabels_[1]->setText(qs(model_.heightPercentLabel()));
    originalSizeLabel_->setText(qs(model_.originalSizeLabel()));
    const QSize size(model_.previewWidth(), model_.previewHeight());
    // Stretches when the model asks for another size and a picture is loaded. With an Image of 400
    // by 300 and a wanted size of 800 by 600, a fresh 800 by 600 image is made for SizePictureBox
    // to fill. After takePreviewPicture() Picture is null, so this step is skipped.
    if (preview_.Image.size() != size && !preview_.Picture.isNull()) {
        preview_.Image = QImage(size, QImage::Format_RGB32);
        if (!SizePictureBox(preview_, true))
            preview_.Image = QImage();
        previewCanvas_->setImage(preview_.Image);
    } else if (previewCanvas_->image().cacheKey() != preview_.Image.cacheKey()) {
        previewCanvas_->setImage(preview_.Image);
    }
    previewCanvas_->setGeometry(model_.previewLeft(), model_.previewTop(), size.width(), size.height());
    syncing_ = false;
}

// QImage shares its pixels between copies, so the canvas has to give up its copy as well before
// the memory can be freed. The stretched image then lives as long as the caller keeps it.
QImage Resize::takePreviewPicture()
{
    QImage shown = std::move(preview_.Image);
    preview_.Image = QImage();
    preview_.Picture = QImage();
    previewCanvas_->setImage(QImage());
    return shown;
}

void Resize::apply()
{
    int w = 0, h = 0;
    std::string message;
    // On refusal the model supplies the message and the window stays open with the entries intact.
    // w and h aren't needed after the check, since the caller reads the size from model().
    if (!model_.applySize(w, h, message)) {
        platform::msgBox(qs(message), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
        return;
    }
    result_ = ToolResult::Applied;
    accept();
}

// Also reached through Escape and the title bar's close button, so those count as a cancel too.
void Resize::reject()
{
    result_ = ToolResult::Cancelled;
    QDialog::reject();
}

// The caption must match exactly, as in "x 2"; otherwise the result is null.
ReleaseButton* Resize::button(const char* caption) const
{
    for (auto* b : buttons_)
        if (b->text() == QString::fromUtf8(caption))
            return b;
    return nullptr;
}

} // namespace kaleidra
