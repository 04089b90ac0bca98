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

constexpr const char* kSizes[] = {"8", "10", "12", "14", "15", "16", "18", "20", "25",
                                  "30", "40", "50", "75", "100", "150", "200"};
constexpr const char* kStyles[] = {"Bold", "Underline", "Strikeout", "Italic"};
constexpr int kPadPixels = 1635 / platform::kTwipsPerPixel;   // 109

} // namespace

TextWindow::TextWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Add Text"));
    setModal(true);

    auto* frame1 = new QGroupBox(QStringLiteral("Text and Color"), this);
    text4_ = new QLineEdit(QStringLiteral("Sample Text"), frame1);
    label1_ = new Swatch(frame1);
    label1_->setColour(0);
    label1_->setFixedSize(24, 22);
    auto* f1 = new QHBoxLayout(frame1);
    f1->addWidget(text4_, 1);
    f1->addWidget(label1_);

    auto* frame2 = new QGroupBox(QStringLiteral("Font"), this);
    combo1_ = new QComboBox(frame2);
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    combo1_->addItems(families);
    combo1_->setMinimumWidth(180);
    combo2_ = new QComboBox(frame2);
    combo2_->setEditable(true);
    for (const char* s : kSizes)
        combo2_->addItem(QString::fromLatin1(s));
    combo2_->setMinimumWidth(70);
    for (int i = 0; i < 4; ++i)
        check1_[i] = new QCheckBox(QString::fromLatin1(kStyles[i]), frame2);
    check1_[0]->setChecked(true);
    check2_ = new QCheckBox(QStringLiteral("Specific Weight"), frame2);
    text1_ = new QLineEdit(QStringLiteral("0"), frame2);
    text1_->setEnabled(false);
    text1_->setMaximumWidth(60);
    check3_ = new QCheckBox(QStringLiteral("Anti-Aliasing"), frame2);
    check3_->setChecked(true);
    auto* frame4 = new QGroupBox(QStringLiteral("Text Position"), frame2);
    label3_ = new ImageCanvas(frame4);
    label3_->setFixedSize(kPadPixels, kPadPixels);
    QImage padFace(kPadPixels, kPadPixels, QImage::Format_RGB32);
    padFace.fill(palette().color(QPalette::Window));
    {
        QPainter p(&padFace);
        p.setPen(Qt::black);
        p.drawRect(0, 0, kPadPixels - 1, kPadPixels - 1);
    }
    label3_->setImage(padFace);
    auto* f4 = new QVBoxLayout(frame4);
    f4->addWidget(label3_, 0, Qt::AlignCenter);

    auto* styles = new QVBoxLayout;
    for (QCheckBox* c : check1_)
        styles->addWidget(c);
    auto* width = new QHBoxLayout;
    width->addWidget(check2_);
    width->addWidget(text1_);
    styles->addLayout(width);
    styles->addWidget(check3_);
    styles->addStretch(1);
    auto* f2 = new QGridLayout(frame2);
    f2->addWidget(combo1_, 0, 0);
    f2->addWidget(combo2_, 0, 1);
    f2->addLayout(styles, 1, 0);
    f2->addWidget(frame4, 1, 1);

    auto* frame3 = new QGroupBox(QStringLiteral("Angle"), this);
    txtAngle_ = new QLineEdit(QStringLiteral("0"), frame3);
    txtAngle_->setMaximumWidth(60);
    hScroll1_ = new ToolScrollBar(Qt::Horizontal, frame3);
    hScroll1_->setRange(0, 360);
    hScroll1_->setSmallChange(10);
    hScroll1_->setLargeChange(100);
    auto* f3 = new QHBoxLayout(frame3);
    f3->addWidget(txtAngle_);
    f3->addWidget(hScroll1_, 1);

    command1_ = new ReleaseButton(QStringLiteral("Apply"), this);
    command1_->setToolTip(QStringLiteral("Add text to image"));
    command2_ = new QPushButton(QStringLiteral("Cancel"), this);
    command2_->setToolTip(QStringLiteral("Exit without adding text to image"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(command1_);
    buttons->addWidget(command2_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(frame3);
    layout->addLayout(buttons);

    // What redraws.
    for (QCheckBox* c : check1_)
        connect(c, &QCheckBox::clicked, this, [this] { redraw(); });
    connect(check3_, &QCheckBox::clicked, this, [this] { redraw(); });
    connect(check2_, &QCheckBox::clicked, this, [this] {
        text1_->setEnabled(check2_->isChecked());
        redraw();
    });
    connect(text4_, &QLineEdit::textChanged, this, [this] { redraw(); });
    connect(text1_, &QLineEdit::textChanged, this, [this] { redraw(); });
    connect(combo1_, &QComboBox::activated, this, [this] { redraw(); });
    connect(combo2_, &QComboBox::activated, this, [this] { redraw(); });
    connect(combo2_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            redraw();
    });
    connect(hScroll1_, &ToolScrollBar::Change, this, [this](int v) { txtAngle_->setText(QString::number(v)); });
    connect(hScroll1_, &ToolScrollBar::Scroll, this, [this](int v) { txtAngle_->setText(QString::number(v)); });
    connect(txtAngle_, &QLineEdit::textChanged, this, [this] { angleTyped(); });
    connect(label1_, &Swatch::released, this, [this] { chooseColour(); });
    connect(label3_, &ImageCanvas::pressed, this, [this](Qt::MouseButton, QPoint at) {
        downTwips_ = QPointF(std::round(platform::pixelsToTwips(at.x())), std::round(platform::pixelsToTwips(at.y())));
        crossAtDown_ = QPointF(std::round(host_.CrossX()), std::round(host_.CrossY()));
    });
    connect(label3_, &ImageCanvas::moved, this, [this](Qt::MouseButtons buttons, QPoint at) {
        if (buttons == Qt::NoButton)
            return;
        const QPointF now(platform::pixelsToTwips(at.x()), platform::pixelsToTwips(at.y()));
        const QPointF cross = dragCross(crossAtDown_, downTwips_, now);
        host_.SetCross(cross.x(), cross.y());
        redraw();
    });
    connect(command1_, &ReleaseButton::released, this, [this] { apply(); });
    connect(command2_, &QPushButton::clicked, this, [this] { cancel(); });

    // Loading: the face "Arial" (the family the font table gives it when no
    // font of that name is installed) and size 20.
    int arial = combo1_->findText(QStringLiteral("Arial"), Qt::MatchFixedString);
    if (arial < 0)
        arial = combo1_->findText(installedFamily(QStringLiteral("Arial")), Qt::MatchFixedString);
    combo1_->setCurrentIndex(arial);
    combo2_->setEditText(QStringLiteral("20"));
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

TextSettings TextWindow::settings() const
{
    TextSettings s;
    s.text = text4_->text().toStdString();
    s.colour = label1_->colour();
    s.face = combo1_->currentIndex() >= 0 ? combo1_->itemText(combo1_->currentIndex()).toStdString() : std::string();
    s.size = combo2_->currentText().toStdString();
    s.bold = check1_[0]->isChecked();
    s.underline = check1_[1]->isChecked();
    s.strikeout = check1_[2]->isChecked();
    s.italic = check1_[3]->isChecked();
    s.specificWidth = text1_->isEnabled();
    s.width = text1_->text().toStdString();
    s.antiAlias = check3_->isChecked();
    s.angle = txtAngle_->text().toStdString();
    return s;
}

void TextWindow::redraw()
{
    if (loading_ || base_.isNull())
        return;
    ++redraws_;
    picture::PictureBox& pic1 = host_.Pic1();
    pic1.Image = base_.copy();
    DrawTextOnPicture(pic1.Image, settings(), host_.CrossX(), host_.CrossY());
    host_.RefreshPic1();
    host_.RefreshPreview();
}

void TextWindow::angleTyped()
{
    const std::optional<int> angle = angleFromText(txtAngle_->text().toStdString());
    if (!angle)
        return;
    // A real change of the bar writes its whole number back into the box
    // (so a typed fraction ends as the whole number), which redraws.
    const int before = redraws_;
    hScroll1_->setValue(*angle);
    if (redraws_ == before)
        redraw();
}

void TextWindow::chooseColour()
{
    const std::optional<std::uint32_t> colour = PickColour(host_.Tools(), label1_->colour(), "Color");
    if (!colour)
        return;
    label1_->setColour(*colour);
    redraw();
}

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
    if (loading_) {
        loading_ = false;
        redraw();
    }
}

void TextWindow::apply()
{
    host_.Pic1().commitImage();
    result_ = ToolResult::Applied;
    hide();
}

void TextWindow::cancel()
{
    if (!base_.isNull())
        host_.Pic1().Image = base_;
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    hide();
}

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
    host.BeginAction("mnuTxt", -999);
    host.SetCrosshairVisible(true);
    window.ShowModal();
    if (window.Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
    host.SetCrosshairVisible(false);
}

} // namespace kaleidra
