/*
 * Paints the table and its pictures and carries a drag from press to drop. A CardPicture passes
 * its mouse events to the CardTableView: a press first ends any drag still open, then may emit
 * pressed(), and moves count for a drag only once beginDrag() has made that picture the dragged
 * one. The view holds the drag state, moves the whole group and emits dropped() or
 * dragAbandoned(). Strip pictures remember just a strip and a cell, and fetch their pixels when
 * painted. SpeedFrame stands apart and reverses its scroll bar's mouse steps where the slow end is
 * the larger value.
 */
#include "games/patience/table/CardTableView.h"

#include "games/patience/table/CardArt.h"
#include "games/patience/table/CardGeometry.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/units.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace patience {

int toPixels(double twips)
{
    return platform::px(twips);
}

int toTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QImage backgroundPicture(const QString& folder, int background)
{
    const std::string name = backgroundFile(background);
    // The name is empty for 0 and for numbers out of range, so drawBackground() is reached only
    // with 1..17.
    if (name.empty())
        return {};
    const QImage picture =
        platform::readPictureFile(QString::fromStdString(platform::findFile(folder.toStdString(), name).string()));
    return picture.isNull() ? drawBackground(background) : picture;
}

QString helpPagePath(const QString& page)
{
    return QString::fromStdString((platform::programFolder() / page.toStdString()).string());
}

QImage fitPicture(const QImage& picture, QSize box)
{
    if (picture.isNull() || box.isEmpty())
        return {};
    const QImage scaled = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage out(box, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the margins must be cleared. A 100 x 50 picture in a
    // 60 x 60 box becomes 60 x 30 and is drawn at (0, 15).
    out.fill(Qt::transparent);
    QPainter g(&out);
    g.drawImage((box.width() - scaled.width()) / 2, (box.height() - scaled.height()) / 2, scaled);
    return out;
}

CardPicture::CardPicture(int index, CardTableView* table) : QWidget(table), index_(index), table_(table)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    hide();
}

void CardPicture::showCell(const CardStrips& strips, int strip, int cell)
{
    const QSize size = strips.cellPixels(cell);
    // The size is compared too: after the strips change their card size, the same cell must be
    // resized and painted again.
    if (strips_ == &strips && strip_ == strip && cell_ == cell && this->size() == size)
        return; // the same picture: nothing to paint again
    // Only the pointer is kept and picture() follows it later, so the strips must outlive their
    // use here.
    strips_ = &strips;
    strip_ = strip;
    cell_ = cell;
    pixmap_ = QPixmap();
    resize(size);
    update();
}

void CardPicture::showTagged(const CardStrips& strips, const std::string& tag)
{
    const TagCell c = readCardTag(tag);
    if (c.valid())
        showCell(strips, c.strip, c.cell);
}

void CardPicture::setPicture(const QPixmap& pixmap)
{
    if (!strips_ && pixmap.cacheKey() == pixmap_.cacheKey())
        return;
    // With strips_ null, picture() returns pixmap_ and the next showCell() cannot take its early
    // return.
    strips_ = nullptr;
    strip_ = cell_ = -1;
    pixmap_ = pixmap;
    resize(pixmap.size());
    update();
}

QPixmap CardPicture::picture() const
{
    return strips_ ? strips_->cell(strip_, cell_) : pixmap_;
}

void CardPicture::moveTwips(double left, double top)
{
    move(toPixels(left), toPixels(top));
}

int CardPicture::leftTwips() const
{
    return toTwips(x());
}

int CardPicture::topTwips() const
{
    return toTwips(y());
}

void CardPicture::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawPixmap(0, 0, picture());
}

void CardPicture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Comes before pressed(), whose receiver may begin a new drag; afterwards it would undo that
    // one.
    table_->abandonUnfinishedDrag();
    if (pressable_)
        emit pressed(index_, event->button(), event->position().toPoint());
}

void CardPicture::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer is mapped to table coordinates because this widget moves along with the drag, so
    // its own coordinates shift under the pointer.
    if (table_->dragging() == this)
        table_->dragMovedTo(this, mapTo(table_, event->position().toPoint()));
}

void CardPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Runs for a release on any picture, dragged or not, so a copy put up by showUntilRelease() is
    // hidden even without a drag.
    table_->buttonReleased();
    if (table_->dragging() == this) {
        // Moves the group to the release point first, since dragReleased() reads the drop position
        // from the widget.
        table_->dragMovedTo(this, mapTo(table_, event->position().toPoint()));
        table_->dragReleased(this);
    }
}

// Qt sends the second press of a double-click here instead of to mousePressEvent(), so that press
// does not emit pressed() again.
void CardPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (pressable_)
        emit doubleClicked(index_);
}

SpeedFrame::SpeedFrame(QWidget* parent, const SpeedBarShape& shape) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    bar_ = new QScrollBar(shape.vertical ? Qt::Vertical : Qt::Horizontal, this);
    // The slow end is the larger value; it lies at the top (or left).
    bar_->setRange(std::min(shape.fast, shape.slow), std::max(shape.fast, shape.slow));
    // A bar shows its minimum at the top (or left) unless inverted. A scroll
    // bar's keys and wheel already step a vertical bar's value down toward
    // its top; inverted, they must step it up toward the slow end there.
    const bool slowIsLarge = shape.slow > shape.fast;
    bar_->setInvertedAppearance(slowIsLarge);
    bar_->setInvertedControls(shape.vertical ? !slowIsLarge : slowIsLarge);
    if (slowIsLarge) {
        // The arrows and the track step by value, not by where they lie: on
        // an inverted bar a click would move the thumb away from the arrow or
        // the spot clicked, so mouse steps are turned round.
        connect(bar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
            int step = 0;
            switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: step = -bar_->singleStep(); break;
            case QAbstractSlider::SliderSingleStepSub: step = bar_->singleStep(); break;
            case QAbstractSlider::SliderPageStepAdd: step = -bar_->pageStep(); break;
            case QAbstractSlider::SliderPageStepSub: step = bar_->pageStep(); break;
            default: return;
            }
            // Keys and wheel already go the right way through the inverted controls; only steps
            // made with a mouse button held are reversed.
            if (QApplication::mouseButtons() == Qt::NoButton)
                return; // a key or the wheel
            // Qt emits actionTriggered after moving the slider position but before taking it over
            // as the value, so value() is still the old one and the position set here wins. From
            // 5, an add step of 5 gives 0, which is clamped to 1.
            bar_->setSliderPosition(std::clamp(bar_->value() + step, bar_->minimum(), bar_->maximum()));
        });
    }
    bar_->setSingleStep(shape.smallStep);
    bar_->setPageStep(shape.largeStep);
    bar_->setValue(shape.design);
    slow_ = new QLabel(QStringLiteral("S"), this);
    fast_ = new QLabel(QStringLiteral("F"), this);
    slow_->setAlignment(Qt::AlignCenter);
    fast_->setAlignment(Qt::AlignCenter);
    setLength(200);
}

void SpeedFrame::setLength(int pixels)
{
    // The labels and gaps take 40 pixels, so the minimum of 80 leaves the bar at least 40; a
    // length of 200 gives it 160.
    const int n = std::max(pixels, 80);
    if (bar_->orientation() == Qt::Vertical) {
        resize(25, n);
        slow_->setGeometry(0, 2, 25, 16);
        bar_->setGeometry(4, 20, 17, n - 40);
        fast_->setGeometry(0, n - 18, 25, 16);
    } else {
        resize(n, 25);
        slow_->setGeometry(2, 4, 16, 17);
        bar_->setGeometry(20, 4, n - 40, 17);
        fast_->setGeometry(n - 18, 4, 16, 17);
    }
}

CardTableView::CardTableView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setMouseTracking(false);
}

void CardTableView::setBackgroundPicture(const QImage& picture)
{
    if (picture.isNull()) {
        tile_ = QImage();
    } else {
        tile_ = QImage(kBackgroundTile, kBackgroundTile, QImage::Format_RGB32);
        tile_.fill(QColor(192, 192, 192));
        QPainter g(&tile_);
        g.drawImage(0, 0, picture, 0, 0, kBackgroundTile, kBackgroundTile);
    }
    update();
}

void CardTableView::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The grey is the whole background when there is no tile, as the widget does not fill itself.
    g.fillRect(rect(), QColor(192, 192, 192));
    if (!tile_.isNull())
        g.drawTiledPixmap(rect(), QPixmap::fromImage(tile_));
}

void CardTableView::mousePressEvent(QMouseEvent* event)
{
    abandonUnfinishedDrag();
    if (event->button() == Qt::RightButton)
        emit tableRightClicked();
}

void CardTableView::beginDrag(const std::vector<CardPicture*>& group, QPoint grab, int stepY)
{
    if (group.empty())
        return;
    // The front picture is the one whose mouse events drive the drag, and `grab` is measured
    // inside it. The pictures are held by plain pointer and must live until the drag ends.
    dragging_ = group.front();
    group_ = group;
    stepY_ = stepY;
    grab_ = grab;
    starts_.clear();
    for (CardPicture* p : group_) {
        starts_.push_back(p->pos());
        p->raise(); // the top card frontmost
    }
}

void CardTableView::abandonUnfinishedDrag()
{
    if (!dragging_)
        return;
    // Read now because cancelDrag() clears dragging_. The drag is closed before the signal, so a
    // receiver finds no drag under way and can start another.
    const int index = dragging_->index();
    for (std::size_t i = 0; i < group_.size() && i < starts_.size(); ++i)
        group_[i]->move(starts_[i]);
    cancelDrag();
    emit dragAbandoned(index);
}

void CardTableView::dragMovedTo(CardPicture*, QPoint pointer)
{
    // Only the first card is placed from the pointer. With the pointer at (300, 200), a grab of
    // (20, 10) and a step of 18, it goes to (280, 190) and the next card to (280, 208).
    QPoint at = pointer - grab_;
    for (CardPicture* p : group_) {
        p->move(at);
        at.ry() += stepY_;
    }
}

void CardTableView::dragReleased(CardPicture* picture)
{
    // The state is cleared before dropped() so its receiver sees the drag as over. Only the
    // pressed card's place is reported, in whole pixels turned to twips: x = 280 is sent as 4200.
    dragging_ = nullptr;
    group_.clear();
    emit dropped(picture->index(), picture->leftTwips(), picture->topTwips());
}

void CardTableView::showUntilRelease(CardPicture* copy)
{
    // One copy is shown at a time: a different one replaces and hides the last, while the same one
    // again just stays in front.
    if (shown_ && shown_ != copy)
        shown_->hide();
    shown_ = copy;
    copy->show();
    copy->raise();
}

void CardTableView::buttonReleased()
{
    if (shown_) {
        shown_->hide();
        shown_ = nullptr;
    }
}

} // namespace patience
