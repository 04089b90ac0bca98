/*
 * Draws a strip of tabs around a body panel and turns clicks and arrow keys into tab selection.
 * DrawTabs takes its geometry from controls::TabLayout and records the rectangles that tabAt
 * searches, so mouse handling depends on a drawing having run. The setters store a value and pass
 * its key to changed(), which lists it for takeChangedKeys and schedules a repaint. Tabs are
 * numbered from 1, while captions_ and hit_ are indexed from 0.
 */
#include "games/sudoku/window/SudokuTabStrip.h"

#include "controls/lists/TabLayout.h"
#include "platform/property_bag.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

using platform::toQColor;

namespace {

// A raised inner edge on the sides named: light on the top and left, dark on
// the bottom and right.
void raisedEdge(QPainter& p, QRect r, bool left, bool top, bool right, bool bottom)
{
    const QColor light = toQColor(platform::sys::ButtonHighlight), dark = toQColor(platform::sys::ButtonShadow),
                 darker = toQColor(platform::sys::ButtonDarkShadow);
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    p.setPen(light);
    if (left) p.drawLine(x1, y1, x1, y2);
    if (top) p.drawLine(x1, y1, x2, y1);
    p.setPen(darker);
    if (right) p.drawLine(x2, y1, x2, y2);
    if (bottom) p.drawLine(x1, y2, x2, y2);
    // The second line lies one pixel inside the first: for a rectangle from 0 to 9 the darker line
    // is at x = 9 and this one at x = 8, from y = 1 to 8.
    p.setPen(dark);
    if (right) p.drawLine(x2 - 1, y1 + 1, x2 - 1, y2 - 1);
    if (bottom) p.drawLine(x1 + 1, y2 - 1, x2 - 1, y2 - 1);
}

// A rectangle with right and bottom outside as a QRect.
QRect area(const controls::TabRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

QFont boldInverted(const QFont& f)
{
    QFont out = f;
    out.setBold(!f.bold());
    return out;
}

} // namespace

SudokuTabStrip::SudokuTabStrip(QWidget* parent) : QWidget(parent)
{
    tabFont_ = font();
    tabFontActive_ = boldInverted(font());
    // Strong focus lets a click or the Tab key bring the arrow keys here; tracking delivers mouse
    // moves with no button down, which the hand pointer relies on.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void SudokuTabStrip::changed(const QString& key)
{
    // A key is listed once, however often its value changes before the list is taken.
    if (!changed_.contains(key)) changed_.append(key);
    update();
}

QStringList SudokuTabStrip::takeChangedKeys()
{
    QStringList out;
    out.swap(changed_);
    return out;
}

void SudokuTabStrip::SetTextColor(platform::Colour c) { textColor_ = c; changed(QStringLiteral("TEXTCOLOR")); }
void SudokuTabStrip::SetTextColorActive(platform::Colour c) { textColorActive_ = c; changed(QStringLiteral("TEXTCOLORACTIVE")); }
void SudokuTabStrip::SetTabColor(platform::Colour c) { tabColor_ = c; changed(QStringLiteral("TABCOLOR")); }
void SudokuTabStrip::SetTabColorActive(platform::Colour c) { tabColorActive_ = c; changed(QStringLiteral("TABCOLORACTIVE")); }
// The control copies the font's attributes into its own object.
void SudokuTabStrip::SetTabFont(const QFont& font) { tabFont_ = QFont(font); changed(QStringLiteral("TABFONT")); }
void SudokuTabStrip::SetTabFontActive(const QFont& font) { tabFontActive_ = QFont(font); changed(QStringLiteral("TABFONTACTIVE")); }
void SudokuTabStrip::SetTabsWidth(int w) { tabWidth_ = w; changed(QStringLiteral("TABWIDE")); }
void SudokuTabStrip::SetTabsHeight(int h) { tabHeight_ = h; changed(QStringLiteral("TABHIGH")); }
void SudokuTabStrip::SetUseFocusRect(bool on) { useFocusRect_ = on; changed(QStringLiteral("FOCUSRECT")); }

QString SudokuTabStrip::Caption(int index) const
{
    return index >= 1 && index <= captions_.size() ? captions_[index - 1] : QString();
}

void SudokuTabStrip::SetCaption(int index, const QString& caption)
{
    if (index < 1 || index > tabCount_) return;
    captions_[index - 1] = caption;
    changed(QStringLiteral("TABCAPTION") + QString::number(index));
}

void SudokuTabStrip::SetStyle(int style)
{
    if (style < 0 || style > 7) return;
    style_ = style;
    changed(QStringLiteral("TABSTYLE"));
}

void SudokuTabStrip::SetCaptionAlignment(int alignment)
{
    if (alignment < 0 || alignment > 8) return;
    captionAlignment_ = alignment;
    changed(QStringLiteral("CAPTIONSTYLE"));
}

void SudokuTabStrip::SetTabs(int count)
{
    if (count <= 0) return;
    tabCount_ = count;
    while (captions_.size() < count) captions_.append(QString());
    while (captions_.size() > count) captions_.removeLast();
    // Shrinking below the selected tab moves the selection to the last one and reports it: with
    // tab 5 selected, SetTabs(3) selects 3 and emits TabClick(5, 3).
    int oldTab = selected_;
    const bool moved = selected_ > count;
    if (moved) selected_ = count;
    changed(QStringLiteral("TABCOUNT"));
    if (moved) {
        changed(QStringLiteral("TABSELECTED"));
        int newTab = selected_;
        emit TabClick(oldTab, newTab);
    }
}

void SudokuTabStrip::SetSelectedTab(int tab)
{
    int oldTab = selected_;
    // Clamped to 1..tabCount_, so the arrow keys may ask for a number past either end. At the
    // first tab, Left asks for 0, gets 1 and still emits TabClick(1, 1).
    selected_ = tab < 1 ? 1 : (tab > tabCount_ ? tabCount_ : tab);
    changed(QStringLiteral("TABSELECTED"));
    // repaint() draws a visible strip at once, where update() would wait for the event loop, so
    // the new tab shows before the TabClick handlers run.
    repaint();
    int newTab = selected_;
    emit TabClick(oldTab, newTab);
}

void SudokuTabStrip::ReadProperties(const platform::PropertyBag& bag)
{
    // The fields are set directly and not through the setters, so loading lists no changed keys
    // and emits no TabClick. The key strings must match those in WriteProperties.
    tabWidth_ = bag.read(QStringLiteral("TABWIDE"), 70).toInt();
    tabHeight_ = bag.read(QStringLiteral("TABHIGH"), 20).toInt();
    tabCount_ = bag.read(QStringLiteral("TABCOUNT"), 2).toInt();
    if (tabCount_ < 1) tabCount_ = 1;
    selected_ = bag.read(QStringLiteral("TABSELECTED"), 1).toInt();
    style_ = bag.read(QStringLiteral("TABSTYLE"), 0).toInt();
    captionAlignment_ = bag.read(QStringLiteral("CAPTIONSTYLE"), 4).toInt();
    useFocusRect_ = bag.read(QStringLiteral("FOCUSRECT"), false).toBool();
    // Rebuilt to exactly tabCount_ entries, which the caption index in WriteProperties relies on;
    // a missing key gives an empty caption.
    captions_.clear();
    for (int i = 1; i <= tabCount_; ++i)
        captions_.append(bag.read(QStringLiteral("TABCAPTION") + QString::number(i), QString()).toString());
    tabFont_ = bag.read(QStringLiteral("TABFONT"), font()).value<QFont>();
    tabFontActive_ = bag.read(QStringLiteral("TABFONTACTIVE"), font()).value<QFont>();
    tabColor_ = bag.read(QStringLiteral("TABCOLOR"), platform::sys::ButtonShadow).toUInt();
    tabColorActive_ = bag.read(QStringLiteral("TABCOLORACTIVE"), platform::sys::ButtonFace).toUInt();
    textColor_ = bag.read(QStringLiteral("TEXTCOLOR"), platform::sys::ButtonHighlight).toUInt();
    textColorActive_ = bag.read(QStringLiteral("TEXTCOLORACTIVE"), platform::sys::ButtonText).toUInt();
    update();
}

void SudokuTabStrip::WriteProperties(platform::PropertyBag& bag) const
{
    bag.writeAlways(QStringLiteral("TABWIDE"), tabWidth_);
    bag.writeAlways(QStringLiteral("TABHIGH"), tabHeight_);
    bag.writeAlways(QStringLiteral("TABCOUNT"), tabCount_);
    bag.writeAlways(QStringLiteral("TABSELECTED"), selected_);
    bag.writeAlways(QStringLiteral("TABSTYLE"), style_);
    bag.writeAlways(QStringLiteral("CAPTIONSTYLE"), captionAlignment_);
    bag.writeAlways(QStringLiteral("FOCUSRECT"), useFocusRect_);
    // Empty captions are left out, as ReadProperties falls back to an empty string for a missing
    // key.
    for (int i = 1; i <= tabCount_; ++i)
        if (!captions_[i - 1].isEmpty()) bag.writeAlways(QStringLiteral("TABCAPTION") + QString::number(i), captions_[i - 1]);
    bag.writeAlways(QStringLiteral("TABFONT"), tabFont_);
    bag.writeAlways(QStringLiteral("TABFONTACTIVE"), tabFontActive_);
    bag.writeAlways(QStringLiteral("TABCOLOR"), tabColor_);
    bag.writeAlways(QStringLiteral("TABCOLORACTIVE"), tabColorActive_);
    bag.writeAlways(QStringLiteral("TEXTCOLOR"), textColor_);
    bag.writeAlways(QStringLiteral("TEXTCOLORACTIVE"), textColorActive_);
}


int SudokuTabStrip::tabAt(QPoint p) const
{
    // The search runs in tab order, so where the widened edges of two neighbours meet, the lower
    // number wins; 0 means no tab.
    for (int t = 1; t <= static_cast<int>(hit_.size()); ++t) {
        const QRect& r = hit_[static_cast<std::size_t>(t - 1)];
        // Edges included: the far edge of the rectangle counts too.
        if (p.x() >= r.left() && p.x() <= r.right() + 1 && p.y() >= r.top() && p.y() <= r.bottom() + 1) return t;
    }
    return 0;
}

void SudokuTabStrip::DrawTabs(QPainter& p)
{
    const QColor inactive = toQColor(tabColor_), active = toQColor(tabColorActive_);
    QWidget* container = parentWidget();
    p.fillRect(rect(), container ? container->palette().color(container->backgroundRole()) : palette().window().color());
    const controls::TabLayout layout{width(), height(), tabWidth_, tabHeight_, tabCount_, style_};
    const QRect body = area(layout.body());
    // The body goes first because the selected tab is painted later in the same colour; on a side
    // where selectedSides() asks for no edge, the two can join without a line.
    p.fillRect(body, active);
    raisedEdge(p, body, true, true, true, true);
    hit_.assign(static_cast<std::size_t>(tabCount_), QRect());
    for (int t = 1; t <= tabCount_; ++t) {
        const QRect r = area(layout.tab(t));
        const bool sel = t == selected_;
        if (sel) {
            p.fillRect(r, active);
            const controls::TabSides sides = layout.selectedSides();
            raisedEdge(p, r, sides.left, sides.top, sides.right, sides.bottom);
            hit_[static_cast<std::size_t>(t - 1)] = r;
            if (useFocusRect_ && hasFocus_) {
                QStyleOptionFocusRect opt;
                opt.initFrom(this);
                opt.rect = r.adjusted(2, 2, -2, -2);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
            }
        } else {
            // Starts one pixel in from the left and top, which leaves a thin gap: a 70 by 20 tab
            // at 0, 0 is filled from 1, 1 at 69 by 19.
            const QRect inner(r.left() + 1, r.top() + 1, tabWidth_ - 1, tabHeight_ - 1);
            p.fillRect(inner, inactive);
            hit_[static_cast<std::size_t>(t - 1)] = inner;
        }
        const QFont& f = sel ? tabFontActive_ : tabFont_;
        p.setFont(f);
        p.setPen(toQColor(sel ? textColorActive_ : textColor_));
        const QFontMetrics fm(f);
        const QString text = captions_.value(t - 1);
        const int tw = fm.horizontalAdvance(text), th = fm.height();
        const int l = r.left(), tp = r.top(), rt = r.left() + r.width(), bt = r.top() + r.height();
        int x = 0, y = 0;
        // The remainder picks the column and the quotient the row: 5 gives 5 % 3 = 2, right, and 5
        // / 3 = 1, middle. With l = 0, rt = 70 and a text 30 wide, centring gives x = 35 - 15 - 1
        // = 19.
        switch (captionAlignment_ % 3) {
        case 0: x = l + 3; break;
        case 1: x = (rt - l) / 2 + l - tw / 2 - 1; break;
        default: x = rt - tw - 4; break;
        }
        switch (captionAlignment_ / 3) {
        case 0: y = tp + 2; break;
        case 1: y = (bt - tp) / 2 + tp - th / 2 - 1; break;
        default: y = bt - th - 2; break;
        }
        // drawText() takes the baseline, so the ascent is added to the text's top edge y.
        p.drawText(x, y + fm.ascent(), text);
    }
}

void SudokuTabStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DrawTabs(p);
}

void SudokuTabStrip::mousePressEvent(QMouseEvent* event)
{
    if (hit_.empty()) {
        // The hit rectangles come from a drawing; draw once off-screen if the
        // strip has not been painted yet.
        QImage scratch(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        QPainter p(&scratch);
        DrawTabs(p);
    }
    // A press beside the tabs gives 0 and changes nothing; a press on the selected tab emits
    // TabClick again.
    if (const int t = tabAt(event->position().toPoint())) SetSelectedTab(t);
}

void SudokuTabStrip::mouseMoveEvent(QMouseEvent* event)
{
    setCursor(tabAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SudokuTabStrip::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Up: SetSelectedTab(selected_ - 1); break;
    case Qt::Key_Right: case Qt::Key_Down: SetSelectedTab(selected_ + 1); break;
    // Other keys go to the base class, so that a key unused here can still reach the parent.
    default: QWidget::keyPressEvent(event); break;
    }
}

void SudokuTabStrip::focusInEvent(QFocusEvent*)
{
    // Noted even with the focus rectangle off, so that the flag is right if the rectangle is
    // turned on later.
    hasFocus_ = true;
    if (useFocusRect_) update();
}

void SudokuTabStrip::focusOutEvent(QFocusEvent*)
{
    hasFocus_ = false;
    if (useFocusRect_) update();
}

void SudokuTabStrip::changeEvent(QEvent* event)
{
    // The background is read from a palette at drawing time, so a new palette calls for a redraw.
    if (event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}
