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

QuickFixWindow::QuickFixWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Quick Fix and Save"));
    setModal(true);
    list0_ = new QListWidget(this);
    list1_ = new QListWidget(this);
    list0_->setMinimumSize(170, 260);
    list1_->setMinimumSize(170, 260);
    command9_ = pictureButton(arrowIcon(true, false), QStringLiteral("Add action item"), this);
    command10_ = pictureButton(arrowIcon(true, true), QStringLiteral("Add all action items"), this);
    command7_ = pictureButton(arrowIcon(false, false), QStringLiteral("Remove action item"), this);
    command8_ = pictureButton(arrowIcon(false, true), QStringLiteral("Remove all action items"), this);
    command1_ = textButton(QStringLiteral("Show"), QStringLiteral("Show effects"), this);
    command4_ = textButton(QStringLiteral("Reset"), QStringLiteral("Restore original picture"), this);
    command2_ = textButton(QStringLiteral("Apply"), QStringLiteral("Apply effects and exit"), this);
    command5_ = textButton(QStringLiteral("Save as is"),
                           QStringLiteral("Save picture in jpeg format with the original size"), this);
    command6_ = textButton(QStringLiteral("Save 1/2 Size"), QStringLiteral("Save picture in jpeg format with half size"),
                           this);
    command11_ = textButton(QStringLiteral("Cancel"), QStringLiteral("Exit without applying effects"), this);

    auto* middle = new QVBoxLayout;
    middle->addStretch(1);
    for (QWidget* w : {command9_, command10_, command7_, command8_})
        middle->addWidget(w);
    middle->addStretch(1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(list0_, 0, 0);
    grid->addLayout(middle, 0, 1);
    grid->addWidget(list1_, 0, 2);
    auto* buttons = new QGridLayout;
    buttons->addWidget(command1_, 0, 0);
    buttons->addWidget(command4_, 0, 1);
    buttons->addWidget(command2_, 0, 2);
    buttons->addWidget(command5_, 1, 0);
    buttons->addWidget(command6_, 1, 1);
    buttons->addWidget(command11_, 1, 2);
    grid->addLayout(buttons, 1, 0, 1, 3);

    connect(command9_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        chosen_.add(list0_->currentRow());
        mirrorChosen();
    });
    connect(command10_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        chosen_.addAll();
        mirrorChosen();
    });
    connect(command7_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        chosen_.select(list1_->currentRow());
        if (chosen_.removeSelected())
            mirrorChosen();
    });
    connect(command8_, &ReleaseButton::released, this, [this] {
        if (guard_.busy())
            return;
        chosen_.clear();
        mirrorChosen();
    });
    connect(command1_, &ReleaseButton::released, this, [this] { press(""); });
    connect(command5_, &ReleaseButton::released, this, [this] { press("1"); });
    connect(command6_, &ReleaseButton::released, this, [this] { press("2"); });
    connect(command4_, &ReleaseButton::released, this, [this] { reset(); });
    connect(command2_, &ReleaseButton::released, this, [this] { apply(); });
    connect(command11_, &ReleaseButton::released, this, [this] { cancel(); });
    fillChoice();
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

void QuickFixWindow::fillChoice()
{
    list0_->clear();
    for (std::string_view fix : kQuickFixes)
        list0_->addItem(QString::fromLatin1(fix.data(), static_cast<qsizetype>(fix.size())));
    list0_->setCurrentRow(0);
}

void QuickFixWindow::mirrorChosen()
{
    list1_->clear();
    for (const std::string& fix : chosen_.items())
        list1_->addItem(QString::fromStdString(fix));
    list1_->setCurrentRow(chosen_.selected());
}

void QuickFixWindow::selectChosen(int index)
{
    chosen_.select(index);
    list1_->setCurrentRow(chosen_.selected());
}

void QuickFixWindow::ShowModal()
{
    exec();
}

void QuickFixWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fillChoice();
}

void QuickFixWindow::press(const std::string& tag)
{
    if (guard_.busy())
        return;
    auto hold = guard_.hold();
    host_.SetBusyPointer(true);
    host_.SetTriggerTag(Trigger::Photofix, tag);
    host_.PressTrigger(Trigger::Photofix);
    host_.SetBusyPointer(false);
}

void QuickFixWindow::reset()
{
    if (guard_.busy())
        return;
    host_.SetBusyPointer(true);
    restoreKept();
    if (host_.PreviewVisible())
        host_.SetPreviewPicture(host_.Pic1().Image);
    host_.SetBusyPointer(false);
}

void QuickFixWindow::restoreKept()
{
    const QSize shown = host_.Pic1().Image.size();
    host_.Pic1().setPicture(host_.Dummy().Picture);
    // A turn in the list changed the size: the view and the work region follow.
    if (host_.Pic1().Image.size() != shown)
        host_.PictureResized();
    host_.RefreshPic1();
}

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
    restoreKept();
    result_ = ToolResult::Cancelled;
    hide();
}

void QuickFixWindow::closeEvent(QCloseEvent* event)
{
    if (guard_.busy()) {
        event->ignore();
        return;
    }
    result_ = ToolResult::Applied;
    QDialog::closeEvent(event);
}

void RunQuickFixCommand(MainHost& host, QuickFixWindow& window)
{
    host.Dummy().setPicture(host.Pic1().Image);
    window.ShowModal();
}

} // namespace kaleidra
