#include "apps/catalyx/viewers/FullPicForm.h"

#include "apps/catalyx/viewers/engine/view_rules.h"
#include "platform/picture_file.h"
#include "platform/units.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>


namespace catalyx {

namespace {

using platform::px;

} // namespace

FullPicForm::FullPicForm(QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FullPicForm"));
    setWindowTitle(QStringLiteral("Picture View"));
    setCursor(Qt::CrossCursor);
    viewport_ = new QWidget(this);
    viewport_->setObjectName(QStringLiteral("picOuter"));
    viewport_->setGeometry(0, 0, px(6000), px(6000));
    picture_ = new QLabel(viewport_);
    picture_->setObjectName(QStringLiteral("picInner"));
    picture_->setFocusPolicy(Qt::StrongFocus);
    hBar_ = new QScrollBar(Qt::Horizontal, this);
    hBar_->setObjectName(QStringLiteral("HScroll1x"));
    vBar_ = new QScrollBar(Qt::Vertical, this);
    vBar_->setObjectName(QStringLiteral("VScroll1x"));
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->setSingleStep(10);
        bar->setPageStep(50);
        bar->setTracking(true); // dragging the thumb moves the picture at once
    }
    connect(hBar_, &QScrollBar::valueChanged, this, [this](int v) {
        picture_->move(-v * hSign_, picture_->y());
        picture_->setFocus();
    });
    connect(vBar_, &QScrollBar::valueChanged, this, [this](int v) {
        picture_->move(picture_->x(), -v * vSign_);
        picture_->setFocus();
    });
    // 6300 x 6285 twips outside; the frame's 120 twips and the title bar off.
    resize(px(6300 - 120), px(6285 - 120 - 300));
    layoutBars();
}

void FullPicForm::setBarRange(QScrollBar* bar, int maximum, int& sign)
{
    const QSignalBlocker hold(bar);
    // Below 0 the bar still runs from its start: the shown value counts the
    // other way, so moving on goes down to the maximum.
    sign = maximum < 0 ? -1 : 1;
    bar->setRange(0, maximum * sign);
    bar->setValue(0);
}

int FullPicForm::hValue() const { return hBar_->value() * hSign_; }
int FullPicForm::vValue() const { return vBar_->value() * vSign_; }
int FullPicForm::hMaximum() const { return hBar_->maximum() * hSign_; }
int FullPicForm::vMaximum() const { return vBar_->maximum() * vSign_; }

bool FullPicForm::loadPicture()
{
    setWindowTitle(tag_);
    const auto reader = platform::pictureReader(tag_);
    const QImage picture = reader->read();
    failure_.clear();
    if (picture.isNull()) {
        failure_ = reader->errorString();
        return false;
    }
    picture_->setPixmap(QPixmap::fromImage(picture));
    picture_->resize(picture.size());
    picture_->move(0, 0);
    viewport_->lower(); // the bars stay on top
    setBarRange(hBar_, ScrollMaximum(picture.width(), viewport_->width()), hSign_);
    setBarRange(vBar_, ScrollMaximum(picture.height(), viewport_->height()), vSign_);
    return true;
}

bool FullPicForm::view(const QString& path)
{
    tag_ = path;
    if (!loadPicture())
        return false;
    comeback_.reset();
    exec();
    return true;
}

void FullPicForm::layoutBars()
{
    const FullPicLayout l = LayoutFullPic(width(), height(), vBar_->sizeHint().width(), hBar_->sizeHint().height());
    viewport_->resize(l.viewW, l.viewH);
    if (windowState() & Qt::WindowMaximized) {
        hBar_->hide(); // the picture keeps its offset
        vBar_->hide();
        return;
    }
    vBar_->setGeometry(l.vBarX, 0, vBar_->sizeHint().width(), l.vBarH);
    hBar_->setGeometry(0, l.hBarY, l.hBarW, hBar_->sizeHint().height());
    hBar_->show();
    vBar_->show();
    picture_->move(0, 0); // the bars keep their values
}

void FullPicForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    layoutBars();
}

void FullPicForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) {
        layoutBars();
        return;
    }
    // Coming back reloads the picture at the top left with new ranges.
    if (comeback_.cameBack(*this, e) && !loadPicture())
        hide();
}

} // namespace catalyx
