/*
 * Slants a picture by a horizontal and a vertical angle, with a live preview and a chosen colour
 * for the open corners. SetPicture has to come before ShowModal: it keeps the full picture for the
 * final result and a reduced copy for the preview, which keeps redrawing cheap while a bar moves.
 * Both go through skewPicture with the same angles and fill. Apply stores the full-size result and
 * closes, while a cancel empties it.
 */
#include "apps/kaleidra/tools/windows/picture/skew_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "apps/kaleidra/tools/engines/picture/skew.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/image_canvas.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "platform/colour.h"
#include "platform/dialogs.h"

namespace kaleidra {

namespace {

constexpr QSize kPreviewBox{300, 240};

// Shrinks an image to fit the box and keeps its proportions, but doesn't enlarge a smaller one.
// For the 300 by 240 box, 600 by 240 becomes 300 by 120, while 200 by 100 comes back unchanged, as
// does a null image.
QImage fitted(const QImage& image, QSize box)
{
    if (image.isNull() || (image.width() <= box.width() && image.height() <= box.height()))
        return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString degrees(int value) { return QString::number(value) + QChar(0x00B0); }

} // namespace

SkewDialog::SkewDialog(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Skew"));
    setFixedSize(520, 268);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    // Four pixels larger than the preview each way, which leaves a margin of two on every side for
    // the frame's line.
    frame->setGeometry(8, 8, kPreviewBox.width() + 4, kPreviewBox.height() + 4);
    previewBox_ = new QWidget(frame);
    previewBox_->setGeometry(2, 2, kPreviewBox.width(), kPreviewBox.height());
    preview_ = new ImageCanvas(previewBox_);

    auto bar = [this](const QString& caption, int top, ToolScrollBar*& bar, QLabel*& value) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(324, top, 130, 16);
        value = new QLabel(degrees(0), this);
        value->setGeometry(460, top, 52, 16);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bar = new ToolScrollBar(Qt::Horizontal, this);
        bar->setGeometry(324, top + 18, 188, 16);
        bar->setRange(-kMaxSkewAngle, kMaxSkewAngle);
        bar->setLargeChange(5);
        bar->setValue(0);
        // Connected after setValue(0), so building the bars doesn't set off a preview. The lambda
        // copies the label pointer itself; the reference parameter it came from ends with this
        // call.
        connect(bar, &ToolScrollBar::Change, this, [this, value](int v) {
            value->setText(degrees(v));
            showPreview();
        });
    };
    bar(QStringLiteral("Horizontal angle"), 12, horizontal_, horizontalText_);
    bar(QStringLiteral("Vertical angle"), 62, vertical_, verticalText_);
    horizontal_->setToolTip(QStringLiteral("Slant the columns: the bottom moves right for a positive angle"));
    vertical_->setToolTip(QStringLiteral("Slant the rows: the right side moves down for a positive angle"));

    fillButton_ = new QPushButton(QStringLiteral("Fill Color..."), this);
    fillButton_->setGeometry(324, 116, 120, 24);
    fillButton_->setToolTip(QStringLiteral("The colour of the corners the slanted picture leaves open"));
    fillSwatch_ = new QLabel(this);
    fillSwatch_->setGeometry(452, 116, 60, 24);
    fillSwatch_->setFrameShape(QFrame::Box);
    fillSwatch_->setAutoFillBackground(true);

    apply_ = new QPushButton(QStringLiteral("Apply"), this);
    apply_->setGeometry(324, 224, 90, 26);
    apply_->setToolTip(QStringLiteral("Skew the picture"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setGeometry(422, 224, 90, 26);
    cancel_->setToolTip(QStringLiteral("Exit without any change"));

    connect(fillButton_, &QPushButton::clicked, this, &SkewDialog::pickFill);
    connect(apply_, &QPushButton::clicked, this, &SkewDialog::apply);
    connect(cancel_, &QPushButton::clicked, this, &SkewDialog::reject);
}

void SkewDialog::SetPicture(const QImage& picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    small_ = fitted(picture_, kPreviewBox);
    // Drops the result of an earlier picture, so it can't be mistaken for one made from this
    // picture.
    result_ = QImage();
}

void SkewDialog::ShowModal()
{
    // Each opening starts without a slant, but the fill colour is kept from the last time. The
    // labels are written directly, so they read zero even if a bar already stood there and reports
    // no change.
    horizontal_->setValue(0);
    vertical_->setValue(0);
    horizontalText_->setText(degrees(0));
    verticalText_->setText(degrees(0));
    QPalette swatch = fillSwatch_->palette();
    swatch.setColor(QPalette::Window, QColor(fill_));
    fillSwatch_->setPalette(swatch);
    showPreview();
    exec();
}

void SkewDialog::showPreview()
{
    // The small copy skewed, then fitted again: the slant makes it larger.
    const QImage shown = fitted(skewPicture(small_, horizontal_->Value(), vertical_->Value(), fill_), kPreviewBox);
    preview_->setImage(shown);
    preview_->resize(shown.size());
    // Centres the image in the box: one of 300 by 200 goes to (0, 20).
    preview_->move((kPreviewBox.width() - shown.width()) / 2, (kPreviewBox.height() - shown.height()) / 2);
}

void SkewDialog::pickFill()
{
    // The picker works with platform colours and fill_ is a QRgb, so the channels are converted
    // one by one on the way in and again on the way out. If nothing is chosen, the fill and the
    // preview stay as they are.
    const auto chosen =
        PickColour(host_.Tools(), platform::rgb(qRed(fill_), qGreen(fill_), qBlue(fill_)), "Fill Color");
    if (!chosen)
        return;
    fill_ = qRgb(platform::redOf(*chosen), platform::greenOf(*chosen), platform::blueOf(*chosen));
    QPalette swatch = fillSwatch_->palette();
    swatch.setColor(QPalette::Window, QColor(fill_));
    fillSwatch_->setPalette(swatch);
    showPreview();
}

void SkewDialog::apply()
{
    // Works on the full picture, not on the reduced copy. A null result brings up the message and
    // leaves the window open, so the user can choose smaller angles and try again.
    result_ = skewPicture(picture_, horizontal_->Value(), vertical_->Value(), fill_);
    if (result_.isNull()) {
        platform::msgBox(QStringLiteral("The skewed picture would be too large."), platform::MsgButtons::Ok, {},
                         platform::MsgIcon::None, 1, this);
        return;
    }
    outcome_ = ToolResult::Applied;
    accept();
}

// Escape and the title bar's close button come here as well. Clearing the image means that no
// skewed picture is left behind after a cancel.
void SkewDialog::reject()
{
    outcome_ = ToolResult::Cancelled;
    result_ = QImage();
    QDialog::reject();
}

} // namespace kaleidra
