/*
 * A vertical bar built from layers: the widget's own background is the fill colour, and label1_
 * lies over it from the top as a cover in the back colour. A larger value shortens the cover, so
 * the fill seems to rise from the bottom. label2_ carries the number. Scaling runs through unit_,
 * which comes from the height and the maximum, so a maximum set before the value takes effect in
 * that SetValue. Each property setter also records its key for takeChangedKeys.
 */
#include "games/sudoku/window/Vprogbar.h"

#include "platform/fonts.h"
#include "platform/property_bag.h"
#include "platform/units.h"

#include <QLabel>

#include <algorithm>
#include <cmath>


Vprogbar::Vprogbar(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    label1_ = new QLabel(this);
    label1_->setAutoFillBackground(true);
    label2_ = new QLabel(this);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFont(platform::screenFont(QStringLiteral("Arial"), 7.8, true));
    label2_->resize(platform::twipsToPixelsRounded(228), platform::twipsToPixelsRounded(200));
    label2_->setAttribute(Qt::WA_TranslucentBackground);
    label2_->hide();
    applyColours();
}

void Vprogbar::changed(const QString& key)
{
    // A key is listed once, at the place of its first change, however often the property is set
    // before the list is taken.
    if (!changed_.contains(key)) changed_.append(key);
}

QStringList Vprogbar::takeChangedKeys()
{
    QStringList out;
    out.swap(changed_);
    return out;
}

void Vprogbar::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::toQColor(barFore_, palette()));
    setPalette(p);
    QPalette c = label1_->palette();
    c.setColor(QPalette::Window, platform::toQColor(barBack_, palette()));
    label1_->setPalette(c);
}

// Twips of height per step of value; a maximum of 0 gives 0 instead of a division by zero, and the
// cover then stays at full height.
void Vprogbar::recomputeUnit() { unit_ = max_ != 0 ? height() * double(platform::kTwipsPerPixel) / max_ : 0; }

double Vprogbar::coverHeight() const { return label1_->height() * double(platform::kTwipsPerPixel); }

void Vprogbar::SetValue(int v)
{
    value_ = v;
    changed(QStringLiteral("value"));
    // The cover is what the fill leaves: at max 100 and a height of 200 pixels, 25 takes 50 pixels
    // off and the cover is 150 high. A value above the maximum is held at a cover height of 0.
    label1_->setGeometry(0, 0, width(), std::max(0, platform::twipsToPixelsRounded(height() * double(platform::kTwipsPerPixel) - unit_ * v)));
    label2_->setText(QString::number(v));
    // Above the fill while there is room; a full bar shows it at its top, over the fill.
    label2_->move((width() - label2_->width()) / 2, std::max(0, label1_->height() - label2_->height()));
    label2_->raise();
}

void Vprogbar::Setmax(int m)
{
    max_ = m;
    changed(QStringLiteral("max"));
    recomputeUnit();
}

void Vprogbar::Setshowval(const QVariant& on)
{
    // Only a variant that really holds a bool can show the number; an integer 1 hides it.
    showval_ = on.typeId() == QMetaType::Bool && on.toBool();
    changed(QStringLiteral("showval"));
    label2_->setVisible(showval_);
}

void Vprogbar::Setclear(const QVariant& v)
{
    clear_ = v;
    changed(QStringLiteral("clear"));
    label2_->setText(QString());
    label1_->setGeometry(0, 0, width(), height());
}

void Vprogbar::SetBarBack(platform::Colour c)
{
    barBack_ = c;
    changed(QStringLiteral("BarBack"));
    applyColours();
}

void Vprogbar::SetBarFore(platform::Colour c)
{
    barFore_ = c;
    changed(QStringLiteral("BarFore"));
    applyColours();
}

void Vprogbar::resizeEvent(QResizeEvent*)
{
    // The cover goes back over the whole bar, so the fill shows again at the next SetValue, which
    // uses the unit for the new height.
    label1_->setGeometry(0, 0, width(), height());
    recomputeUnit();
}

void Vprogbar::ReadProperties(const platform::PropertyBag& bag)
{
    value_ = bag.read(QStringLiteral("value"), 0).toInt();
    max_ = bag.read(QStringLiteral("max"), 100).toInt();
    recomputeUnit();
    showval_ = bag.read(QStringLiteral("showval"), false).toBool();
    clear_ = bag.read(QStringLiteral("clear"), 0);
    barBack_ = bag.read(QStringLiteral("BarBack"), platform::rgb(255, 0, 0)).toUInt();
    barFore_ = bag.read(QStringLiteral("BarFore"), platform::rgb(255, 255, 255)).toUInt();
    applyColours();
    // Loading leaves the number visible until showval is written.
    label2_->show();
}

void Vprogbar::WriteProperties(platform::PropertyBag& bag) const
{
    bag.write(QStringLiteral("value"), value_, 0);
    bag.write(QStringLiteral("max"), max_, 100);
    bag.write(QStringLiteral("showval"), showval_, false);
    bag.write(QStringLiteral("clear"), clear_, 0);
    bag.write(QStringLiteral("BarBack"), barBack_, platform::rgb(255, 0, 0));
    bag.write(QStringLiteral("BarFore"), barFore_, platform::rgb(255, 255, 255));
}
