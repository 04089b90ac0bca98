/*
 * Draws the bar with two labels over the widget's own background. The background has the fill
 * colour, and a cover label in the empty colour hangs from the top, so a higher value shortens the
 * cover and uncovers more of the fill. SetValue does this with a unit, the twips per step of
 * value, which has to be recomputed whenever the height or the maximum changes. The setters also
 * note the names of changed properties until takeChangedKeys collects them.
 */
#include "games/sudoku/window/SudokuProgressBar.h"

#include "platform/fonts.h"
#include "platform/property_bag.h"
#include "platform/units.h"

#include <QLabel>

#include <algorithm>
#include <cmath>


SudokuProgressBar::SudokuProgressBar(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    cover_ = new QLabel(this);
    cover_->setAutoFillBackground(true);
    number_ = new QLabel(this);
    number_->setAlignment(Qt::AlignCenter);
    number_->setFont(platform::screenFont(QStringLiteral("Arial"), 7.8, true));
    number_->resize(platform::twipsToPixelsRounded(228), platform::twipsToPixelsRounded(200));
    number_->setAttribute(Qt::WA_TranslucentBackground);
    number_->hide();
    applyColours();
}

// A key is listed once however often its property changes, in the order of first change.
void SudokuProgressBar::changed(const QString& key)
{
    if (!changed_.contains(key)) changed_.append(key);
}

// Swapping with an empty list hands over the keys and clears them in one step, so each change is
// reported once.
QStringList SudokuProgressBar::takeChangedKeys()
{
    QStringList out;
    out.swap(changed_);
    return out;
}

void SudokuProgressBar::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::toQColor(barFore_, palette()));
    setPalette(p);
    QPalette c = cover_->palette();
    c.setColor(QPalette::Window, platform::toQColor(barBack_, palette()));
    cover_->setPalette(c);
}

// A maximum of 0 gives a unit of 0 instead of dividing by it; the cover then keeps its full height
// for any value.
void SudokuProgressBar::recomputeUnit() { unit_ = max_ != 0 ? height() * double(platform::kTwipsPerPixel) / max_ : 0; }

double SudokuProgressBar::coverHeight() const { return cover_->height() * double(platform::kTwipsPerPixel); }

void SudokuProgressBar::SetValue(int v)
{
    value_ = v;
    changed(QStringLiteral("value"));
    // For a bar 100 pixels high with max 100, the height is 1500 twips and the unit 15. Value 30
    // leaves 1500 - 450 = 1050 twips, a cover of 70 pixels above a fill of 30. Values above max
    // stop at a cover of height 0.
    cover_->setGeometry(0, 0, width(), std::max(0, platform::twipsToPixelsRounded(height() * double(platform::kTwipsPerPixel) - unit_ * v)));
    number_->setText(QString::number(v));
    // Above the fill while there is room; a full bar shows it at its top, over the fill.
    number_->move((width() - number_->width()) / 2, std::max(0, cover_->height() - number_->height()));
    number_->raise();
}

void SudokuProgressBar::Setmax(int m)
{
    max_ = m;
    changed(QStringLiteral("max"));
    recomputeUnit();
}

void SudokuProgressBar::Setshowval(const QVariant& on)
{
    // Only a true of type bool shows the number; an integer 1 hides it.
    showval_ = on.typeId() == QMetaType::Bool && on.toBool();
    changed(QStringLiteral("showval"));
    number_->setVisible(showval_);
}

void SudokuProgressBar::Setclear(const QVariant& v)
{
    clear_ = v;
    changed(QStringLiteral("clear"));
    number_->setText(QString());
    cover_->setGeometry(0, 0, width(), height());
}

void SudokuProgressBar::SetBarBack(platform::Colour c)
{
    barBack_ = c;
    changed(QStringLiteral("BarBack"));
    applyColours();
}

void SudokuProgressBar::SetBarFore(platform::Colour c)
{
    barFore_ = c;
    changed(QStringLiteral("BarFore"));
    applyColours();
}

void SudokuProgressBar::resizeEvent(QResizeEvent*)
{
    cover_->setGeometry(0, 0, width(), height());
    recomputeUnit();
}

// The fields are set directly and not through the setters, so loading records no changed keys and
// does not move the cover.
void SudokuProgressBar::ReadProperties(const platform::PropertyBag& bag)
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
    number_->show();
}

void SudokuProgressBar::WriteProperties(platform::PropertyBag& bag) const
{
    // The last argument is the property's default and has to match the one in ReadProperties.
    bag.write(QStringLiteral("value"), value_, 0);
    bag.write(QStringLiteral("max"), max_, 100);
    bag.write(QStringLiteral("showval"), showval_, false);
    bag.write(QStringLiteral("clear"), clear_, 0);
    bag.write(QStringLiteral("BarBack"), barBack_, platform::rgb(255, 0, 0));
    bag.write(QStringLiteral("BarFore"), barFore_, platform::rgb(255, 255, 255));
}
