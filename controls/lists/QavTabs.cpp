/*
 * Keeps the strip's settings, draws them into surface_ and turns mouse and key input into a
 * selected tab. Setters store a value, emit its key and call DrawTabs, which only marks the
 * drawing as out of date; drawPending runs drawNow once before anything uses the image or the
 * rectangles. drawNow also fills rects_, which the mouse handlers search, and leaves currentPos_
 * and drawColour_ for FontStuff. Tab numbers count from 1, while captions_, backColours_ and
 * rects_ count from 0, so each access subtracts one.
 */
#include "controls/lists/QavTabs.h"

#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/property_bag.h"
#include "platform/text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <stdexcept>

namespace controls {

namespace {

constexpr int kCustomPointerShape = Qt::PointingHandCursor;


// Win32-style rectangle (right and bottom outside) to a QRect; empty when inverted.
QRect area(const QavTabs::TabRect& r)
{
    // QRect built from two points includes both corners, hence the -1: left 0 and right 70 cover
    // columns 0 to 69, and right equal to left gives width 0.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

QavTabs::QavTabs(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is held, and neither MouseMove nor
    // the pointer shape would follow a plain hover.
    setMouseTracking(true);
    for (int i = 1; i <= tabCount_; ++i)
        captions_ << QStringLiteral("Tab %1").arg(i);
    CopyTabFont(tabFont_, font());
    CopyTabFont(tabFontActive_, font());
    // The active font starts as the widget's font with the opposite boldness, so the selected
    // caption stands out by default.
    tabFontActive_.setBold(!tabFontActive_.bold());
    DrawTabs();
}

void QavTabs::changed(const QString& key)
{
    emit propertyChanged(key);
}

void QavTabs::setTextColor(platform::Colour c)
{
    textColor_ = c;
    changed(QStringLiteral("TEXTCOLOR"));
    DrawTabs();
}

void QavTabs::setTextColorActive(platform::Colour c)
{
    textColorActive_ = c;
    changed(QStringLiteral("TEXTCOLORACTIVE"));
    DrawTabs();
}

void QavTabs::setTabColor(platform::Colour c)
{
    tabColor_ = c;
    changed(QStringLiteral("TABCOLOR"));
    DrawTabs();
}

void QavTabs::setTabColorActive(platform::Colour c)
{
    tabColorActive_ = c;
    changed(QStringLiteral("TABCOLORACTIVE"));
    DrawTabs();
}

void QavTabs::setTabFont(const QFont& f)
{
    CopyTabFont(tabFont_, f);
    changed(QStringLiteral("TABFONT"));
    DrawTabs();
}

void QavTabs::setTabFontActive(const QFont& f)
{
    CopyTabFont(tabFontActive_, f);
    changed(QStringLiteral("TABFONTACTIVE"));
    DrawTabs();
}

QString QavTabs::Caption(int index) const
{
    if (index < 1 || index > captions_.size())
        throw std::out_of_range("QavTabs::Caption: no such tab");
    return captions_[index - 1];
}

void QavTabs::setCaption(int index, const QString& caption)
{
    if (index < 1 || index > captions_.size())
        throw std::out_of_range("QavTabs::Caption: no such tab");
    captions_[index - 1] = caption;
    changed(QStringLiteral("TABCAPTION%1").arg(index));
    DrawTabs();
}

void QavTabs::setStyle(int style)
{
    if (style < 0 || style > 7)
        return;
    style_ = style;
    changed(QStringLiteral("TABSTYLE"));
    DrawTabs();
}

void QavTabs::setCaptionAlignment(int alignment)
{
    if (alignment < 0 || alignment > 8)
        return;
    captionAlignment_ = alignment;
    changed(QStringLiteral("CAPTIONSTYLE"));
    DrawTabs();
}

void QavTabs::setTabsWidth(int w)
{
    tabWidth_ = w;
    changed(QStringLiteral("TABWIDE"));
    DrawTabs();
}

void QavTabs::setTabsHeight(int h)
{
    tabHeight_ = h;
    changed(QStringLiteral("TABHIGH"));
    DrawTabs();
}

// Keeps the captions of tabs that remain and gives added tabs an empty caption, not "Tab n". A
// negative count is treated as 0.
void QavTabs::resizeCaptions()
{
    const int n = std::max(tabCount_, 0);
    while (captions_.size() > n)
        captions_.removeLast();
    while (captions_.size() < n)
        captions_ << QString();
}

void QavTabs::setTabs(int count)
{
    if (count <= 0)
        return;
    tabCount_ = count;
    resizeCaptions();
    const int old = selected_;
    // The selection is corrected before the signals go out, so a handler of TABCOUNT already sees
    // a valid tab: going from 5 tabs to 3 with tab 5 selected gives 3.
    if (selected_ > tabCount_)
        selected_ = tabCount_;
    changed(QStringLiteral("TABCOUNT"));
    DrawTabs();
    // TabClick is raised here only when the shrinking moved the selection, unlike setSelectedTab,
    // which raises it even for the same tab.
    if (selected_ != old) {
        changed(QStringLiteral("TABSELECTED"));
        emit TabClick(TabClickEvent{old, selected_});
    }
}

void QavTabs::setSelectedTab(int tab)
{
    const int old = selected_;
    // std::clamp needs its lower bound not above its upper one, and the count can be 0 after
    // ReadProperties, so the upper bound is at least 1.
    selected_ = std::clamp(tab, 1, std::max(tabCount_, 1));
    changed(QStringLiteral("TABSELECTED"));
    DrawTabs();
    emit TabClick(TabClickEvent{old, selected_});
}

void QavTabs::setUseFocusRect(bool on)
{
    useFocusRect_ = on;
    changed(QStringLiteral("FOCUSRECT"));
    DrawTabs();
}

void QavTabs::setVerticalTabs(bool on)
{
    verticalTabs_ = on;
    DrawTabs();
}

void QavTabs::setScreenTwipsY(int twips)
{
    screenTwipsY_ = twips;
    DrawTabs();
}

platform::Colour QavTabs::tabBackColour(int tab) const
{
    // Also covers a selected tab outside the stored colours; 0 is the value that tabs without a
    // colour of their own hold as well.
    if (tab < 1 || tab > static_cast<int>(backColours_.size()))
        return 0;
    return backColours_[static_cast<std::size_t>(tab - 1)];
}

int QavTabs::TabBackColor(int tabNum, platform::Colour tabcol)
{
    // Sized to the count first, so that every tab number passing the check below has an entry.
    backColours_.resize(static_cast<std::size_t>(std::max(tabCount_, 0)), 0);
    if (tabNum < 1 || tabNum > tabCount_)
        throw std::out_of_range("QavTabs::TabBackColor: no such tab");
    backColours_[static_cast<std::size_t>(tabNum - 1)] = tabcol;
    DrawTabs();
    return 0;
}

TabLayout QavTabs::layout() const
{
    return {width(), height(), tabWidth_, tabHeight_, tabCount_, style_};
}

int QavTabs::TabBackColor_Old(int tabNum, platform::Colour tabcol)
{
    if (tabNum < 1 || tabNum > tabCount_)
        return 0;
    backColours_.resize(static_cast<std::size_t>(tabCount_), 0);
    backColours_[static_cast<std::size_t>(tabNum - 1)] = tabcol;
    drawPending(); // this fill lies over the whole strip's drawing
    // Opened only after drawPending has returned, because drawNow uses its own QPainter on
    // surface_ and an image takes one active painter at a time. The fill lasts until the next full
    // drawing, which then works from the stored colour.
    QPainter painter(&surface_);
    painter.fillRect(area(layout().tab(tabNum)), platform::toQColor(tabcol, palette()));
    painter.end();
    update();
    return 0;
}

void QavTabs::drawTurned(QPainter& painter, QPoint at, double fontSize, const QString& s) const
{
    const int twipsY = screenTwipsY_;
    if (twipsY == 0)
        return; // the size cannot be formed: the caption stays undrawn
    // A point is 20 twips, so 8 points at 15 twips per pixel are 160 / 15 = 10.67, which becomes
    // 11 pixels.
    const auto height = platform::roundHalfEven(fontSize * 20.0 / twipsY);
    if (height <= 0)
        return;
    QFont turned(platform::fontFamily(QStringLiteral("Arial")));
    turned.setPixelSize(static_cast<int>(height));
    // The saved state keeps the turn and the shifted origin from reaching the tabs drawn after
    // this one.
    painter.save();
    painter.setFont(turned);
    painter.setPen(platform::toQColor(drawColour_, palette()));
    // Moving the origin before turning makes the text turn about its own start point; the other
    // order would turn the position too.
    painter.translate(at);
    painter.rotate(-90); // escapement 900: the text reads upwards
    // After the turn, the text's downward axis points right on the image, so the ascent puts the
    // tops of the letters at at.x and the baseline to the right of it.
    painter.drawText(QPointF(0, QFontMetrics(turned).ascent()), s);
    painter.restore();
}

// Uses the position and colour that drawNow set last, which are those of the highest-numbered tab,
// not of the selected one.
void QavTabs::FontStuff(double fontSize, const QString& s)
{
    drawPending(); // at the position the strip's drawing left
    QPainter painter(&surface_);
    drawTurned(painter, currentPos_, fontSize, s);
    painter.end();
    update();
}

// Cheap to call repeatedly: several setters in a row lead to one drawNow. Colours of remaining
// tabs are kept, and added tabs get 0.
void QavTabs::DrawTabs()
{
    backColours_.resize(static_cast<std::size_t>(std::max(tabCount_, 0)), 0);
    drawPending_ = true;
    update();
}

void QavTabs::drawPending()
{
    if (!drawPending_)
        return;
    drawPending_ = false;
    drawNow();
}

const std::vector<QavTabs::TabRect>& QavTabs::tabRects() const
{
    // Reading the rectangles is a read of the drawing: a pending one is done.
    const_cast<QavTabs*>(this)->drawPending();
    return rects_;
}

// Paints from back to front: the surroundings, the body, then the tabs in order, so a later tab
// covers an earlier one where they overlap. Every coordinate is worked out afresh from the
// settings, and rects_ is rebuilt with one entry per tab.
void QavTabs::drawNow()
{
    const int W = width(), H = height(), TW = tabWidth_, TH = tabHeight_;
    const int n = std::max(tabCount_, 0), s = selected_, c = captionAlignment_;
    const QPalette pal = palette();
    const QColor ambient = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                          : pal.color(QPalette::Window);
    // The image is kept while its size stays the same. At least one pixel each way is needed, as a
    // QPainter cannot start on an empty image.
    if (surface_.size() != QSize(std::max(W, 1), std::max(H, 1)))
        surface_ = QImage(std::max(W, 1), std::max(H, 1), QImage::Format_RGB32);
    surface_.fill(ambient);

    QPainter painter(&surface_);
    const TabLayout tabs = layout();
    const TabRect body = tabs.body();
    backColours_.resize(static_cast<std::size_t>(n), 0);
    painter.fillRect(area(body), platform::toQColor(tabBackColour(s), pal));

    const bool vertical = verticalTabs_;
    rects_.assign(static_cast<std::size_t>(n), TabRect{});
    for (int i = 1; i <= n; ++i) {
        TabRect rc = tabs.tab(i);
        QFont drawFont;
        // The selected tab has its own edges: in a row its top is the tab height less 20 (0 for
        // height 20, 6 for 26), and with vertical tabs its right edge is the tab width plus 3 (73
        // for 70).
        if (i == s) {
            if (!vertical)
                rc.top = TH - 20;
            else
                rc.right = TW + 3;
            // Same colour as the body, so that the selected tab and the body look like one
            // surface.
            painter.fillRect(area(rc), platform::toQColor(tabBackColour(s), pal));
            const TabSides sides = tabs.selectedSides();
            // drawLine would still draw something for an empty or inverted rectangle, so the edges
            // need a real area. Light left and top with dark right and bottom make the tab look
            // raised.
            if (rc.right > rc.left && rc.bottom > rc.top) {
                const QColor light = platform::toQColor(platform::sys::ButtonHighlight, pal);
                const QColor dark = platform::toQColor(platform::sys::ButtonShadow, pal);
                if (sides.left) {
                    painter.setPen(light);
                    painter.drawLine(rc.left, rc.top, rc.left, rc.bottom - 1);
                }
                if (sides.top) {
                    painter.setPen(light);
                    painter.drawLine(rc.left, rc.top, rc.right - 1, rc.top);
                }
                if (sides.right) {
                    painter.setPen(dark);
                    painter.drawLine(rc.right - 1, rc.top, rc.right - 1, rc.bottom - 1);
                }
                if (sides.bottom) {
                    painter.setPen(dark);
                    painter.drawLine(rc.left, rc.bottom - 1, rc.right - 1, rc.bottom - 1);
                }
            }
            // Stored after the edges were changed, so a click is tested against the shape actually
            // drawn.
            rects_[static_cast<std::size_t>(i - 1)] = rc;
            if (useFocusRect_ && hasFocus_) {
                const TabRect f{rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2};
                if (f.right > f.left && f.bottom > f.top) {
                    painter.save();
                    // XOR with white inverts the pixels beneath the dots. The restore below
                    // matters: in this mode the later fills and captions would be mixed with what
                    // is already there.
                    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                    QPen dotted(Qt::white, 1, Qt::DotLine);
                    painter.setPen(dotted);
                    painter.setBrush(Qt::NoBrush);
                    // drawRect with a one-pixel pen covers one column and one row more than its
                    // rectangle, so both are taken off.
                    painter.drawRect(area(f).adjusted(0, 0, -1, -1));
                    painter.restore();
                }
            }
            CopyTabFont(drawFont, tabFontActive_);
            drawColour_ = textColorActive_;
        } else {
            // Starts one pixel inside, leaving a thin line on the left and top unfilled: with left
            // 0 and width 70 it covers columns 1 to 69. Clicks on that line do not hit this tab.
            const TabRect inner{rc.left + 1, rc.top + 1, rc.left + TW, rc.top + TH};
            painter.fillRect(area(inner), platform::toQColor(tabBackColour(i), pal));
            rects_[static_cast<std::size_t>(i - 1)] = inner;
            CopyTabFont(drawFont, tabFont_);
            drawColour_ = textColor_;
        }

        const QString caption = captions_.value(i - 1);
        // Turned captions always use Arial at 8 points, starting 3 pixels from the left and 8
        // above the bottom. The tab fonts and the caption alignment have no effect on them; the
        // text colour does.
        if (vertical) {
            currentPos_ = QPoint(rc.left + 3, rc.bottom - 8);
            drawTurned(painter, currentPos_, 8, caption);
            continue;
        }
        const QFontMetricsF metrics(drawFont);
        const double w = metrics.horizontalAdvance(caption);
        const double h = metrics.height();
        double x = rc.left + 3;
        // The alignment holds a column (remainder by 3) and a row (quotient by 3): 4 is the centre
        // both ways, 5 is right and middle. For a tab from 0 to 70 and a caption 30 wide, centring
        // gives 35 - 15 - 1 = 19. Nothing clips the text, so one 80 wide starts at -6.
        switch (c % 3) {
        case 1: x = (rc.right - rc.left) / 2.0 + rc.left - w / 2 - 1; break;
        case 2: x = rc.right - w - 4; break;
        default: break;
        }
        double y = rc.top + 2;
        switch (c / 3) {
        case 1: y = (rc.bottom - rc.top) / 2.0 + rc.top - h / 2 - 1; break;
        case 2: y = rc.bottom - h - 2; break;
        default: break;
        }
        currentPos_ = QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        painter.setFont(drawFont);
        painter.setPen(platform::toQColor(drawColour_, pal));
        // drawText expects the baseline while y is the top of the text, so the ascent is added.
        painter.drawText(QPointF(currentPos_.x(), currentPos_.y() + metrics.ascent()), caption);
    }
    painter.end();
}

// Copies only the attributes set here; anything else in target, such as letter spacing, stays as
// it was.
void QavTabs::CopyTabFont(QFont& target, const QFont& source)
{
    target.setBold(source.bold());
    target.setItalic(source.italic());
    target.setFamily(source.family());
    // A QFont has its size either in points or in pixels and reports -1 for the other, so only the
    // one in use is copied.
    if (source.pointSizeF() > 0)
        target.setPointSizeF(source.pointSizeF());
    else if (source.pixelSize() > 0)
        target.setPixelSize(source.pixelSize());
    target.setStrikeOut(source.strikeOut());
    target.setUnderline(source.underline());
    // Must come after setBold, which knows only normal and bold weights; this brings back one in
    // between, such as DemiBold.
    target.setWeight(source.weight());
}

void QavTabs::paintEvent(QPaintEvent*)
{
    drawPending();
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void QavTabs::resizeEvent(QResizeEvent*)
{
    // The image size and the layout both depend on the widget's size, so the whole strip is drawn
    // again.
    DrawTabs();
}

void QavTabs::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The limits are left to setSelectedTab: Left on tab 1 stays there but still raises
        // TabClick with 1 as both old and new.
        setSelectedTab(selected_ - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setSelectedTab(selected_ + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void QavTabs::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Settings may have changed since the last paint, so the rectangles are brought up to date
    // before the search. Where two overlap, the lower tab number wins.
    drawPending();
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (rects_[i].holds(at.x(), at.y())) {
            setSelectedTab(static_cast<int>(i) + 1);
            // Leaves the loop at once, because a TabClick handler may have caused a redraw that
            // changed rects_. A press outside the tabs does nothing.
            return;
        }
    }
}

void QavTabs::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Pixels, as the tab sizes: hosts find the tab under the pointer as X / TabsWidth.
    emit MouseMove(MouseEvent{platform::buttonMask(event->buttons()), platform::shiftMask(event->modifiers()),
                              static_cast<float>(at.x()), static_cast<float>(at.y())});
    const QPoint p = at.toPoint();
    // Read after the signal, so that changes a MouseMove handler made to the strip already count
    // for the pointer shape.
    const auto& rects = tabRects();
    const bool overTab =
        std::any_of(rects.begin(), rects.end(), [&](const TabRect& r) { return r.holds(p.x(), p.y()); });
    if (overTab)
        setCursor(static_cast<Qt::CursorShape>(kCustomPointerShape));
    else
        unsetCursor();
}

void QavTabs::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // Reports the single button that was released; it is no longer among the held buttons that
    // mouseMoveEvent reports.
    emit MouseUp(MouseEvent{platform::buttonCode(event->button()), platform::shiftMask(event->modifiers()),
                            static_cast<float>(at.x()), static_cast<float>(at.y())});
}

void QavTabs::focusInEvent(QFocusEvent*)
{
    // Recorded even while the focus rectangle is off, so that switching it on later draws it
    // correctly for a strip that already has the focus.
    hasFocus_ = true;
    if (useFocusRect_)
        DrawTabs();
}

void QavTabs::focusOutEvent(QFocusEvent*)
{
    hasFocus_ = false;
    if (useFocusRect_)
        DrawTabs();
}

void QavTabs::changeEvent(QEvent* event)
{
    // Colours are looked up in the palette at drawing time and the surroundings come from the
    // parent's palette, so either change makes the retained image out of date.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        DrawTabs();
    QWidget::changeEvent(event);
}

// Sets the fields directly, so loading raises neither propertyChanged nor TabClick, and asks for
// one drawing at the end. The count must be read before the captions, whose list is sized from it.
void QavTabs::ReadProperties(const platform::PropertyBag& bag)
{
    tabWidth_ = bag.read(QStringLiteral("TABWIDE"), 70).toInt();
    tabHeight_ = bag.read(QStringLiteral("TABHIGH"), 20).toInt();
    // The count is a 16-bit Integer in saved data; a damaged value cannot
    // make the strip allocate more than that.
    tabCount_ = std::clamp(bag.read(QStringLiteral("TABCOUNT"), 2).toInt(), 0, 32767);
    selected_ = bag.read(QStringLiteral("TABSELECTED"), 1).toInt();
    style_ = bag.read(QStringLiteral("TABSTYLE"), 0).toInt();
    captionAlignment_ = bag.read(QStringLiteral("CAPTIONSTYLE"), 4).toInt();
    useFocusRect_ = bag.read(QStringLiteral("FOCUSRECT"), false).toBool();
    // Cleared first so that no caption from before the load survives; a tab without a saved
    // caption ends up with an empty one.
    captions_.clear();
    resizeCaptions();
    for (int i = 1; i <= tabCount_; ++i)
        captions_[i - 1] = bag.read(QStringLiteral("TABCAPTION%1").arg(i), QString()).toString();
    CopyTabFont(tabFont_, bag.read(QStringLiteral("TABFONT"), font()).value<QFont>());
    CopyTabFont(tabFontActive_, bag.read(QStringLiteral("TABFONTACTIVE"), font()).value<QFont>());
    tabColor_ = bag.readColour("TABCOLOR", platform::sys::ButtonShadow);
    tabColorActive_ = bag.readColour("TABCOLORACTIVE", platform::sys::ButtonFace);
    textColor_ = bag.readColour("TEXTCOLOR", platform::sys::ButtonHighlight);
    textColorActive_ = bag.readColour("TEXTCOLORACTIVE", platform::sys::ButtonText);
    DrawTabs();
}

void QavTabs::WriteProperties(platform::PropertyBag& bag) const
{
    bag.writeAlways(QStringLiteral("TABWIDE"), tabWidth_);
    bag.writeAlways(QStringLiteral("TABHIGH"), tabHeight_);
    bag.writeAlways(QStringLiteral("TABCOUNT"), tabCount_);
    bag.writeAlways(QStringLiteral("TABSELECTED"), selected_);
    bag.writeAlways(QStringLiteral("TABSTYLE"), style_);
    bag.writeAlways(QStringLiteral("CAPTIONSTYLE"), captionAlignment_);
    bag.writeAlways(QStringLiteral("FOCUSRECT"), useFocusRect_);
    for (int i = 1; i <= captions_.size(); ++i) {
        // An empty caption need not be written, since ReadProperties takes a missing key as empty.
        if (!captions_[i - 1].isEmpty())
            bag.writeAlways(QStringLiteral("TABCAPTION%1").arg(i), captions_[i - 1]);
    }
    bag.writeAlways(QStringLiteral("TABFONT"), tabFont_);
    bag.writeAlways(QStringLiteral("TABFONTACTIVE"), tabFontActive_);
    bag.writeAlways(QStringLiteral("TABCOLOR"), static_cast<qint32>(tabColor_));
    bag.writeAlways(QStringLiteral("TABCOLORACTIVE"), static_cast<qint32>(tabColorActive_));
    bag.writeAlways(QStringLiteral("TEXTCOLOR"), static_cast<qint32>(textColor_));
    bag.writeAlways(QStringLiteral("TEXTCOLORACTIVE"), static_cast<qint32>(textColorActive_));
}

} // namespace controls
