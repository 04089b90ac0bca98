/*
 * Draws the picture list as pages of twenty thumbnails, each page painted into one image that goes
 * to the host. show() opens at page 0, and from then on a change of the bar's value redraws
 * through drawPage(). hover() turns a pointer position into a list number in pointed_, which the
 * Select and Delete actions use later. drawPage() does nothing unless open_ is set, so show() sets
 * it before it draws.
 */
#include "games/puzzles/spinnel/ThumbnailPage.h"

#include "controls/cellpane/Cellpane.h"
#include "games/puzzles/spinnel/PictureList.h"
#include "games/puzzles/spinnel/SpinnelPictures.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>

namespace spinnel {

ThumbnailPage::ThumbnailPage(QWidget* window, PictureList& list, Host host)
    : QObject(window), window_(window), list_(list), host_(std::move(host))
{
    // The controls are children of the window, not of this object, so the window deletes them.
    endButton_ = new Cellpane(window);
    endButton_->setGeometry(380, 260, 200, 26);
    endButton_->SetCaption(QStringLiteral("End thumbnail view"));
    endButton_->SetToolTipText(QStringLiteral("end thumbnail view"));
    endButton_->hide();
    connect(endButton_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) {
        if (open_)
            end();
    });
    pageBar_ = new QScrollBar(Qt::Vertical, window);
    pageBar_->setGeometry(600, 0, 17, 195);
    pageBar_->hide();
    connect(pageBar_, &QScrollBar::valueChanged, this, [this] { drawPage(); });

    menu_ = new QMenu(QStringLiteral("thumbMenu"), window);
    actions_[0] = menu_->addAction(QStringLiteral("Select"), this, [this] { selectPointed(); });
    actions_[1] = menu_->addAction(QStringLiteral("Delete from list"), this, [this] { deletePointed(); });
    actions_[2] = menu_->addAction(QStringLiteral("End thumbnail view"), this, [this] { end(); });
    menu_->addSeparator();
    // Cancel has no handler: choosing it just closes the menu.
    actions_[3] = menu_->addAction(QStringLiteral("Cancel"));
}

// An index outside 0 to 3 throws std::out_of_range; a negative one becomes a huge size_t and
// throws as well.
QAction* ThumbnailPage::action(int index) const { return actions_.at(static_cast<size_t>(index)); }

void ThumbnailPage::show()
{
    const int count = list_.count();
    if (count == 0 || host_.busy())
        return;
    if (count == 1) {
        host_.tell("only one picture in list");
        return;
    }
    host_.leaveFullView();
    open_ = true;
    {
        // open_ is already set, so without the blocker a changed value would draw a page here,
        // ahead of the one drawn below.
        const QSignalBlocker block(pageBar_);
        if (count < 21) {
            pageBar_->setEnabled(false);
            pageBar_->setRange(0, 0);
        } else {
            pageBar_->setEnabled(true);
            pageBar_->setRange(0, count / 20);
            pageBar_->setSingleStep(1);
            pageBar_->setPageStep(1);
        }
        pageBar_->setValue(0);
    }
    pageBar_->show();
    pageBar_->raise();
    drawPage();
    endButton_->show();
    endButton_->raise();
    host_.pageLayout(true);
}

void ThumbnailPage::drawPage()
{
    if (!open_)
        return;
    // Override cursors stack, so this needs the matching restore at the end; a return added in
    // between would leave the busy cursor on.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QImage page(5 * kCell, 4 * kCell, QImage::Format_RGB32);
    page.fill(window_->palette().window().color());
    QPainter p(&page);
    // Raised before each use, n is a list number from 1: page 1 starts with picture 21, at index
    // 20.
    int n = pageBar_->value() * 20;
    const int count = list_.count();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            ++n;
            if (n > count)
                break;
            const QImage img = loadPicture(list_.entries()[static_cast<size_t>(n - 1)].path);
            const QRect cell(c * kCell, r * kCell, kCell, kCell);
            if (img.isNull()) {
                p.fillRect(cell, QColor::fromRgb(kBlankTileColour));
            } else {
                // The letter rows of a board-sized picture: all but one cell's height.
                const int h = img.height() > kCell ? img.height() - kCell : img.height();
                p.drawImage(cell, img, QRect(0, 0, img.width(), h));
            }
            drawBevel(p, cell.x(), cell.y());
        }
    }
    p.end();
    host_.showPage(page);
    QApplication::restoreOverrideCursor();
}

void ThumbnailPage::hover(QPoint at)
{
    // On page 1, row 1, column 2 this is 5 + 2 + 20 + 1 = 28.
    const int n = 5 * (at.y() / kCell) + at.x() / kCell + 20 * pageBar_->value() + 1;
    // Division truncates toward zero, so x = -1 would count as column 0; hence the test of the
    // signs.
    if (n > list_.count() || at.x() < 0 || at.y() < 0) {
        host_.showPointed(0);
        pointed_ = 0;
        return;
    }
    host_.showPointed(n);
    pointed_ = n;
}

void ThumbnailPage::release(QPoint at)
{
    hover(at);
    // popup() returns at once; the chosen action runs later and works on the number hover() has
    // just stored.
    menu_->popup(host_.targetArea()->mapToGlobal(at));
}

void ThumbnailPage::closePage()
{
    open_ = false;
    host_.pageLayout(false);
    pageBar_->hide();
    endButton_->hide();
}

void ThumbnailPage::selectPointed()
{
    const int n = pointed_;
    if (n == 0 || n > list_.count())
        return;
    // Cleared before the load, so a redraw during it returns at once.
    open_ = false;
    host_.loadPicture(n);
    list_.markChanged();
    closePage();
}

void ThumbnailPage::deletePointed()
{
    const int n = pointed_;
    if (n == 0 || n > list_.count())
        return;
    list_.remove(n);
    // With the number dropped, Select and Delete do nothing until hover() sets a new one.
    pointed_ = 0;
    if (list_.count() == 0) {
        end(); // nothing left to page through
        return;
    }
    show();
}

void ThumbnailPage::end()
{
    open_ = false;
    host_.loadPicture(list_.current());
    closePage();
}

} // namespace spinnel
