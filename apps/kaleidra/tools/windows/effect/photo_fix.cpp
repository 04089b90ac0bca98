/*
 * Builds the quick-fix dialog and joins its buttons to the main window. The four list buttons
 * change chosen_ first and then rebuild the right-hand list from it, so the model decides what the
 * list shows. Show and the two save buttons go through press, which holds the busy guard while the
 * host runs the request; the other handlers just test that guard and return. Reset and Cancel copy
 * Dummy into Pic1, so Dummy must be filled before the window opens, as RunQuickFixCommand does.
 */
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "platform/fixed_window.h"

namespace kaleidra {

namespace {

// The four list buttons' pictures: one or two arrows toward the chosen list
// (add, add all) or back from it (remove, remove all).
QIcon arrowIcon(bool towardChosen, bool both)
{
    QPixmap pixmap(20, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const int count = both ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        // An arrow is 8 wide on a canvas of 20. Two start at x = 2 and x = 10 and end at 18; a
        // single one runs from 6 to 14. Both cases leave equal margins.
        const int x = both ? 2 + i * 8 : 6;
        QPolygon arrow = towardChosen ? QPolygon({QPoint(x, 2), QPoint(x + 8, 8), QPoint(x, 14)})
                                      : QPolygon({QPoint(x + 8, 2), QPoint(x, 8), QPoint(x + 8, 14)});
        p.drawPolygon(arrow);
    }
    return QIcon(pixmap);
}

ReleaseButton* pictureButton(const QIcon& icon, const QString& tip, QWidget* parent)
{
    auto* b = new ReleaseButton(QString(), parent);
    b->setIcon(icon);
    b->setToolTip(tip);
    b->setFixedSize(36, 26);
    return b;
}

ReleaseButton* textButton(const QString& text, const QString& tip, QWidget* parent)
{
    auto* b = new ReleaseButton(text, parent);
    b->setToolTip(tip);
    return b;
}

} // namespace

// Every widget is a child of the dialog, so Qt deletes them with it and the pointers need no
// cleanup. The lists and buttons must exist before the layouts, the connections and fillChoice use
// them.
QuickFixWindow::QuickFixWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Quick Fix and Save"));
    setModal(true);
    choiceList_ = new QListWidget(this);
    chosenList_ = new QListWidget(this);
    choiceList_->setMinimumSize(170, 260);
    chosenList_->setMinimumSize(170, 260);
    addButton_ = pictureButton(arrowIcon(true, false), QStringLiteral("Add action item"), this);
    addAllButton_ = pictureButton(arrowIcon(true, true), QStringLiteral("Add all action items"), this);
    removeButton_ = pictureButton(arrowIcon(false, false), QStringLiteral("Remove action item"), this);
    removeAllButton_ = pictureButton(arrowIcon(false, true), QStringLiteral("Remove all action items"), this);
    showButton_ = textButton(QStringLiteral("Show"), QStringLiteral("Show effects"), this);
    resetButton_ = textButton(QStringLiteral("Reset"), QStringLiteral("Restore original picture"), this);
    applyButton_ = textButton(QStringLiteral("Apply"), QStringLiteral("Apply effects and exit"), this);
    saveButton_ = textButton(QStringLiteral("Save as is"),
                           QStringLiteral("Save picture in jpeg format with the original size"), this);
    saveHalfButton_ = textButton(QStringLiteral("Save 1/2 Size"), QStringLiteral("Save picture in jpeg format with half size"),
                           this);
    cancelButton_ = textButton(QStringLiteral("Cancel"), QStringLiteral("Exit without applying effects"), this);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    for (QWidget* w : {addButton_, addAllButton_, removeButton_, removeAllButton_})
        middle->addWidget(w);
    middle->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(choiceList_, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addWidget(chosenList_, 0, 2);
    auto* buttons = new QGridLayout;
    buttons->addWidget(showButton_, 0, 0);
    buttons->addWidget(resetButton_, 0, 1);
    buttons->addWidget(applyButton_, 0, 2);
    buttons->addWidget(saveButton_, 1, 0);
    buttons->addWidget(saveHalfButton_, 1, 1);
    buttons->addWidget(cancelButton_, 1, 2);
    grid->addLayout(buttons, 1, 0, 1, 3);

    connect(addButton_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        // The row is an index into kQuickFixes because fillChoice adds the entries in that order.
        // Sorting the widget would break this link.
        chosen_.add(choiceList_->currentRow());
        mirrorChosen();
    });
    connect(addAllButton_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        chosen_.addAll();
        mirrorChosen();
    });
    connect(removeButton_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        // chosen_ does not follow clicks in the widget, so the current row is copied into it just
        // before the removal. With no row selected (-1) nothing is removed and the list is not
        // rebuilt.
        chosen_.select(chosenList_->currentRow());
        if (chosen_.removeSelected())
            mirrorChosen();
    });
    connect(removeAllButton_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        chosen_.clear();
        mirrorChosen();
    });
    connect(showButton_, &ReleaseButton::released, this, [this] { press(""); });
    connect(saveButton_, &ReleaseButton::released, this, [this] { press("1"); });
    connect(saveHalfButton_, &ReleaseButton::released, this, [this] { press("2"); });
    connect(resetButton_, &ReleaseButton::released, this, [this] { reset(); });
    connect(applyButton_, &ReleaseButton::released, this, [this] { apply(); });
    connect(cancelButton_, &ReleaseButton::released, this, [this] { cancel(); });
    fillChoice();
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

// Runs in the constructor and again at each showing, so it clears first; otherwise the entries
// would double.
void QuickFixWindow::fillChoice()
{
    choiceList_->clear();
    for (std::string_view fix : kQuickFixes)
        choiceList_->addItem(QString::fromLatin1(fix.data(), static_cast<qsizetype>(fix.size())));
    choiceList_->setCurrentRow(0);
}

// Clearing the widget loses its current row, so the selection is put back from chosen_ after the
// entries are in.
void QuickFixWindow::mirrorChosen()
{
    chosenList_->clear();
    for (const std::string& fix : chosen_.items())
        chosenList_->addItem(QString::fromStdString(fix));
    chosenList_->setCurrentRow(chosen_.selected());
}

// Reads the index back from chosen_ instead of using the argument, so the widget shows the
// selection the model really holds.
void QuickFixWindow::selectChosen(int index)
{
    chosen_.select(index);
    chosenList_->setCurrentRow(chosen_.selected());
}

void QuickFixWindow::ShowModal()
{
    // Blocks until the dialog is hidden. That is why apply and cancel set result_ before they call
    // hide.
    exec();
}

// Puts the choice list back on its first row. chosen_ is left alone, so a list built earlier is
// still there when the same window opens again.
void QuickFixWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fillChoice();
}

void QuickFixWindow::press(const std::string& tag)
{
    if (guard_.busy())
        return;
    // The guard stays held as long as this named object lives, to the end of the function. Clicks
    // and closing that arrive while the host works are therefore refused.
    auto hold = guard_.hold();
    host_.SetBusyPointer(true);
    host_.Run(QuickFixRequest{tag});
    host_.SetBusyPointer(false);
}

void QuickFixWindow::reset()
{
    if (guard_.busy())
        return;
    // The preview is set after the restore because it takes its picture from Pic1.
    host_.SetBusyPointer(true);
    restoreKept();
    if (host_.PreviewVisible())
        host_.SetPreviewPicture(host_.Pic1().Image);
    host_.SetBusyPointer(false);
}

void QuickFixWindow::restoreKept()
{
    // A copy of the size, taken before setPicture replaces the image. With a kept 40x30 picture
    // turned to 30x40, the comparison below sees the difference and has the host lay out again.
    const QSize shown = host_.Pic1().Image.size();
    host_.Pic1().setPicture(host_.Dummy().Picture);
    // A turn in the list changed the size: the view and the work region follow.
    if (host_.Pic1().Image.size() != shown)
        host_.PictureResized();
    host_.RefreshPic1();
}

// Copies nothing, since the last Show left its result in Pic1. Fixes that were added to the list
// but never shown are not run.
void QuickFixWindow::apply()
{
    if (guard_.busy())
        return;
    result_ = ToolResult::Applied;
    hide();
}

void QuickFixWindow::cancel()
{
    if (guard_.busy())
        return;
    // Restores before hiding, so that the caller finds the kept picture in Pic1 as soon as
    // ShowModal returns.
    restoreKept();
    result_ = ToolResult::Cancelled;
    hide();
}

void QuickFixWindow::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        // Ignoring the event keeps the window open. When not busy, closing skips restoreKept, so
        // Pic1 stays as last shown, unlike after Cancel.
        event->ignore();
        return;
    }
    result_ = ToolResult::Applied;
    QDialog::closeEvent(event);
}

void RunQuickFixCommand(MainHost& host, QuickFixWindow& window)
{
    // Must come before ShowModal: Reset and Cancel can run while that call blocks, and they read
    // Dummy.
    host.Dummy().setPicture(host.Pic1().Image);
    window.ShowModal();
}

} // namespace kaleidra
