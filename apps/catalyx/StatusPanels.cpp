/*
 * Builds the strip of panels in a status bar and paints the progress bar in one of them. The
 * progress setters only store values, so a new count, caption or fraction shows at the next paint.
 * A mouse release on a label travels through its released signal to stopClicked, for the owner to
 * act on.
 */
#include "apps/catalyx/StatusPanels.h"

#include "apps/catalyx/CatalyxPictures.h"
#include "platform/fonts.h"
#include "platform/units.h"

#include <QPainter>
#include <QStatusBar>

#include <algorithm>

namespace catalyx {

using platform::kTwipsPerPixel;

void PanelLabel::mouseReleaseEvent(QMouseEvent* e)
{
    emit released();
    QLabel::mouseReleaseEvent(e);
}

ProgressPanel::ProgressPanel(QWidget* parent) : QWidget(parent)
{
    setEnabled(false); // takes no mouse input
    setFont(platform::screenFont(QStringLiteral("Arial"), 9.75, true));
}

QSize ProgressPanel::sizeHint() const { return {2475 / kTwipsPerPixel, 285 / kTwipsPerPixel}; }

void ProgressPanel::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The fill reaches 97% of the width at fraction 1 and larger fractions are held there; 0.5
    // covers 48.5%.
    if (fraction_ > 0)
        g.fillRect(QRectF(0, 0, width() * 0.97 * std::min(1.0, fraction_), height()), QColor(0, 0, 128));
    // The panel takes no input (it is disabled), but its texts read as active ones.
    const QColor text = palette().color(QPalette::Active, QPalette::WindowText);
    // Each text turns white once the dark fill has come far enough behind it: at 0.3 the count is
    // white while the caption keeps the palette colour.
    g.setPen(fraction_ > 0.25 ? QColor(Qt::white) : text);
    const int split = 720 / kTwipsPerPixel;
    g.drawText(QRect(0, 0, 732 / kTwipsPerPixel, height()), Qt::AlignRight | Qt::AlignVCenter, count_);
    g.setPen(fraction_ > 0.5 ? QColor(Qt::white) : text);
    g.drawText(QRect(split, 0, width() - split, height()), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

StatusPanels::StatusPanels(QStatusBar* bar, QWidget* owner) : QObject(owner)
{
    bar->setSizeGripEnabled(true);
    for (int i = 0; i < 4; ++i) {
        // Slot 1 of panels_ stays null, as the progress panel is not a PanelLabel; reach it
        // through progress(), not panel(1).
        if (i == 1) {
            progress_ = new ProgressPanel(owner);
            progress_->setFixedWidth(2475 / kTwipsPerPixel);
            bar->addWidget(progress_);
            continue;
        }
        auto* p = new PanelLabel(owner);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setMinimumHeight(285 / kTwipsPerPixel);
        connect(p, &PanelLabel::released, this, &StatusPanels::stopClicked);
        panels_[static_cast<std::size_t>(i)] = p;
        if (i == 0) {
            p->setFixedWidth(312 / kTwipsPerPixel + 4);
            p->setPixmap(iconImage(1));
            p->setToolTip(QStringLiteral("no filter"));
            bar->addWidget(p);
        } else if (i == 2) {
            p->setMinimumWidth(2808 / kTwipsPerPixel);
            // Plain text shows a path that looks like markup just as it is.
            p->setTextFormat(Qt::PlainText);
            bar->addWidget(p, 1);
        } else {
            p->setMinimumWidth(1032 / kTwipsPerPixel);
            bar->addPermanentWidget(p);
        }
    }
}

// The bar's fraction is left alone here; only the two texts change.
void StatusPanels::showRowCount(int rows)
{
    progress_->setCount(rows == 0 ? QString() : " " + QString::number(rows));
    progress_->setCaption(rows == 0 ? QString() : QStringLiteral(" files"));
    progress_->update();
}

} // namespace catalyx
