/*
 * Builds the framed line at the foot of the window and sets its text and its warning sign, which
 * are two separate labels. A new text does not take the sign down, so the caller ends a warning
 * itself with hideWarning() or clear().
 */
#include "games/wordtiles/common/window/StatusLine.h"

#include "games/wordtiles/common/window/SideWindows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace wordtiles {

namespace {

// Drawn in code, so the sign needs no picture file. The 20 by 18 image has the size of the label
// that holds it, so it is shown whole and unscaled.
QImage drawWarnPicture()
{
    QImage image(20, 18, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(250, 200, 0));
    p.setPen(QPen(QColor(60, 40, 0), 1.2));
    p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(19, 17), QPointF(1, 17)}));
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(10, 6), QPointF(10, 12));
    p.drawPoint(QPointF(10, 15));
    return image;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
{
    frame_ = new QGroupBox(parent);
    frame_->setGeometry(4, 440, 512, 48);
    warn_ = new QLabel(frame_);
    warn_->setPixmap(QPixmap::fromImage(drawWarnPicture()));
    warn_->setGeometry(6, 14, 20, 18);
    warn_->hide();
    text_ = placedLabel(frame_, QStringLiteral("Select your options and press Start Game"), QRect(30, 6, 476, 38),
                        Qt::AlignLeft | Qt::AlignVCenter);
    text_->setWordWrap(true);
}

void StatusLine::show(const QString& text) { text_->setText(text); }

void StatusLine::warn(const QString& text)
{
    text_->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    warn_->show();
}

void StatusLine::hideWarning() { warn_->hide(); }

void StatusLine::clear()
{
    text_->clear();
    warn_->hide();
}

} // namespace wordtiles
