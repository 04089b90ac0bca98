/*
 * Ties an edit box, a drop button, a scroll bar and a painted list area to one item store and a
 * shared view state that holds the top item, the highlighted row and the row pitch. Calls that add
 * or remove items change the store, then the scroll range, then the drawing. Scrolling runs
 * through setScrollValue() to scrolled(), which repaints and resets the highlight, so callers
 * highlight row 0 afterwards. A pick by mouse or Enter ends in select(), which fills the edit box.
 * Host indexes count from 0, item numbers from 1.
 */
#include "controls/combolist/ComboList.h"

#include "controls/combolist/ComboEditBox.h"
#include "controls/combolist/ComboListArea.h"
#include "controls/combolist/ComboListMenu.h"

#include "controls/combolist/ImageList.h"
#include "controls/lists/NumericText.h"
#include "platform/fonts.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/property_bag.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <functional>

namespace controls {

namespace {

using platform::kTwipsPerPixel;
using platform::px;

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

QColor colourOf(platform::Colour c) { return platform::toQColor(c); }

} // namespace

double numberValue(const QVariant& v)
{
    // Takes the numeric types and text; a bool, a date or an empty QVariant falls to the throw,
    // and so does text for which numberFromEntireText() gives nothing.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return v.toDouble();
    case QMetaType::QString:
    case QMetaType::QByteArray:
        if (const auto n = numberFromEntireText(platform::ss(v.toString())))
            return *n;
        break;
    default:
        break;
    }
    throw ComboListError(13, "Type mismatch");
}

namespace {

// The drop button's picture: a 32 x 32 icon with a black arrow pointing
// down in its top-left corner on a transparent ground.
QImage arrowIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y) // stem, 5 wide
        for (int x = 3; x < 8; ++x)
            icon.setPixel(x, y, 0xFF000000);
    // Row 0 spans x 0 to 10 and row 5 only x 5, centred under the stem at x 3 to 7.
    for (int row = 0; row < 6; ++row) // head, 11 wide narrowing by 2 a row
        for (int x = row; x <= 10 - row; ++x)
            icon.setPixel(x, 4 + row, 0xFF000000);
    return icon;
}

} // namespace

QPixmap ImageList::picture(int index) const
{
    // Indexes count from 1, so 0 throws as well. Input handlers such as scrolled() catch
    // ComboListError, while Additem() lets it reach the host.
    if (index < 1 || index > count())
        throw ComboListError(35600, "Index out of bounds");
    return pictures_[static_cast<std::size_t>(index - 1)];
}

// command1: the drop button, an image with a single border.
class ComboDropButton : public QWidget {
public:
    ComboDropButton(QWidget* parent, std::function<void(const MouseEvent&)> moved, std::function<void()> released)
        : QWidget(parent), moved_(std::move(moved)), released_(std::move(released)), icon_(arrowIcon())
    {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.drawImage(1, 1, icon_); // unscaled, cut off by the button's bounds
        p.setPen(Qt::black);
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so the size is cut by one to keep the right and bottom edges visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        moved_(MouseEvent{platform::buttonMask(e->buttons()), platform::shiftMask(e->modifiers()),
                          static_cast<float>(platform::pixelsToTwips(e->position().x())),
                          static_cast<float>(platform::pixelsToTwips(e->position().y()))});
    }
    void mouseReleaseEvent(QMouseEvent*) override { released_(); }

private:
    std::function<void(const MouseEvent&)> moved_;
    std::function<void()> released_;
    QImage icon_;
};

ComboList::ComboList(QWidget* parent) : ComboList(parent, Behaviour{}) {}

// The look's callback runs lookChanged(), which may use layout_ and editBox_, so no look property
// may change before both are built further down.
ComboList::ComboList(QWidget* parent, const Behaviour& behaviour)
    : QWidget(parent), behaviour_(behaviour), listArea_(new ComboListArea(this, items(), view_, style_)),
      look_(*listArea_, view_, style_,
            [this](ComboListLook::Effect effect, const char* key) { lookChanged(effect, key); })
{
    style_.ground = platform::sys::WindowBackground;
    style_.lineBack = platform::sys::WindowBackground;
    style_.defaultFore = platform::sys::ButtonText;

    listArea_->setInput({
        .released = [this](int button, int shift, double x, double y) { listAreaReleased(button, shift, x, y); },
        .moved = [this](double y) { listAreaMoved(y); },
        .keyDown = [this](int code, int shift) { listAreaKey(code, shift); },
        .keyPress = [this](int ascii) { emit KeyPress(KeyPressEvent{ascii}); },
        .keyUp = [this](int code, int shift) { emit KeyUp(KeyEvent{code, shift}); },
        .focusLost = [this] { listAreaFocusLost(); },
    });
    listArea_->clear();
    editBox_ = new ComboEditBox(this, [this](int code, int shift) { emit KeyDown(KeyEvent{code, shift}); });
    dropButton_ = new ComboDropButton(
        this, [this](const MouseEvent& e) { emit MouseMove(e); }, [this] { dropButtonReleased(); });
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setRange(0, 32767);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });

    menu_ = std::make_unique<ComboListMenu>(this);
    menu_->fill(behaviour_.descendingFirstMenu);
    const ComboConstituents constituents{listArea_, editBox_, dropButton_, scrollBar_};
    parts_ = std::make_unique<const ComboListParts>(items(), view_, constituents, *menu_);
    layout_ = std::make_unique<ComboListLayout>(*this, constituents, items(), view_, style_, look_, [this] {
        // With a single item the scroll maximum is 0 and setScrollValue() refuses the 1, leaving
        // that item on top.
        if (items().count() >= 1 && view_.activeMode == 0)
            setScrollValue(1); // a resized list shows item 2 at the top
    });

    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourOf(look_.BackColor()));
    setPalette(pal);
    resize(px(4800), px(3600));
    layout_->layOut();

    // A control on a window starts from its saved settings: a new one is
    // saved with its first values and loaded back, as a window does.
    platform::PropertyBag first;
    WriteProperties(first);
    ReadProperties(first);
}

ComboList::~ComboList() = default;

void ComboList::setBehaviour(const Behaviour& behaviour)
{
    behaviour_ = behaviour;
    // A property that the new behaviour lacks returns to its initial value, so nothing set under
    // the earlier behaviour stays in force.
    if (!hasTopIndex())
        topIndex_ = 0;
    if (!hasRightClickMenuProperty())
        rightClickMenu_ = false;
    menu_->fill(behaviour_.descendingFirstMenu);
    applyListGate();
}

void ComboList::applyListGate()
{
    // The list area is disabled only when the behaviour gates it and the flag is off; without the
    // gate the flag is kept but has no effect here.
    listArea_->setEnabled(!behaviour_.enabledGatesList || enabled_);
}

void ComboList::changed(const char* key)
{
    emit propertyChanged(QString::fromLatin1(key));
}

// Applies what a look change needs before reporting the key, so a host reacting to propertyChanged
// finds the new layout or colours in place.
void ComboList::lookChanged(ComboListLook::Effect effect, const char* key)
{
    switch (effect) {
    case ComboListLook::Effect::None:
        break;
    case ComboListLook::Effect::Replace:
        layout_->place();
        update();
        break;
    case ComboListLook::Effect::Recolour: {
        const QColor ground = colourOf(look_.BackColor());
        QPalette pal = palette();
        pal.setColor(QPalette::Window, ground);
        setPalette(pal);
        QPalette editPal = editBox_->palette();
        editPal.setColor(QPalette::Base, ground);
        editBox_->setPalette(editPal);
        listArea_->clear(); // a picture box's new back colour erases its drawing
        // -1 stands for no painted rows: under releasesNeedPaintedRows, listAreaReleased() then
        // ignores clicks until the top item is set again.
        view_.topItem = -1;
        update();
        break;
    }
    }
    changed(key);
}

// ---------------------------------------------------------------- layout

void ComboList::resizeEvent(QResizeEvent*) { layout_->fitToSize(); }

void ComboList::setMode(int m)
{
    mode_ = m;
    changed("Mode");
    layout_->applyMode(m);
}

// ---------------------------------------------------------------- properties

void ComboList::setEnabledFlag(bool on)
{
    enabled_ = on;
    applyListGate();
    changed("Enabled");
}

void ComboList::setPictureList(ImageList* list)
{
    style_.pictures = list;
    changed("PictureList");
}

QString ComboListContents::List(int it) const
{
    return items_.inRange(it + 1) ? platform::qs(items_.field(it + 1, ItemText)) : QString();
}

void ComboList::setList(int, const QVariant& value)
{
    list_ = value;
    changed("List");
}

QString ComboList::Text() const { return editBox_->text(); }

void ComboList::setText(const QVariant& value)
{
    text_ = value;
    changed("Text");
}

double ComboList::ListIndex() const { return editBox_->listIndex(); }

void ComboList::setListIndex(const QVariant& value)
{
    listIndex_ = value;
    changed("ListIndex");
}

void ComboList::setTopIndex(const QVariant& value)
{
    if (!hasTopIndex())
        return;
    // Stored and announced before the conversion, so a value that is no number is still kept as
    // the property though it scrolls nothing.
    topIndex_ = value;
    changed("TopIndex");
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok)
        return; // the scroll step's error is ignored
    // A scroll value v puts item v + 1 on top. With 20 items and 8 rows, -1 as last page gives 12,
    // so item 13 leads; 5 as an item number gives 4, and the default case scrolls to 5 itself. A
    // target outside the scroll range is refused.
    int target = v;
    switch (behaviour_.topIndex) {
    case Behaviour::TopIndex::ItemNumber:
        target = v - 1;
        break;
    case Behaviour::TopIndex::ItemNumberOrLastPage:
        target = v == -1 ? items().count() - view_.visibleRows : v - 1;
        break;
    default:
        break;
    }
    setScrollValue(target);
}

void ComboList::setRightClickMenu(bool on)
{
    if (!hasRightClickMenuProperty())
        return;
    rightClickMenu_ = on;
    changed("RightClickMenu");
}

// ---------------------------------------------------------------- selection

void ComboList::select(int number)
{
    // Callers check the range first: a number outside the list would put an empty text in the box.
    editBox_->select(number, platform::qs(items().field(number, ItemText)));
}

// ---------------------------------------------------------------- items

ComboList::Resolved ComboList::Additem(const QString& s, int itemx, int ipic, const QString& itemFont, qint32 itemColor)
{
    // Fills in what the caller left out before adding. A given font stays current for later items;
    // a picture below 1 or a colour of -1 is taken from the last item, or for a first item from
    // the defaults. The resolved picture and colour are returned even when no item is added.
    const int count = items().count();
    if (!itemFont.isEmpty())
        currentItemFont_ = platform::ss(itemFont);
    if (currentItemFont_.empty() && count == 0)
        currentItemFont_ = platform::ss(font().family());
    if (itemColor == -1 && count == 0)
        itemColor = static_cast<qint32>(style_.defaultFore);
    if (count > 0) {
        const ComboItem& last = items().item(count);
        if (ipic < 1)
            ipic = pictureNumber(last[ItemPicture]);
        if (itemColor == -1)
            itemColor = static_cast<qint32>(colourNumber(last[ItemColor]).value_or(style_.defaultFore));
    } else if (ipic < 1 && behaviour_.firstPictureIsOne) {
        ipic = 1;
    }
    const Resolved resolved{ipic, itemColor};

    // Turns the host's index into an insert position, 0 or less meaning append. 2 becomes 3, so
    // the new item goes before item 3 and gets index 2; -1 becomes 1, the front; 0 appends. On an
    // empty list -1 appends too, since insert() needs an existing position.
    int p = itemx;
    if (p > 0)
        p += 1;
    if (p == -1)
        p = 1;
    if (p == 1 && count == 0)
        p = 0;
    ComboItem record = ComboItem::make(platform::ss(s), ipic, currentItemFont_, itemColor, p >= 1);

    if (p >= 1) {
        // A positive index at or past the count adds nothing: 5 items and itemx 5 give position 6.
        if (p > count)
            return resolved;
        const int selected = editBox_->selectedNumber(items().count());
        items().insert(p, std::move(record));
        if (selected >= p) // the selection stays on its item
            editBox_->moveSelection(1);
        // The scroll value is the top item's number less 1, so its maximum is the count less 1.
        scrollBar_->setMaximum(items().count() - 1);
        if (view_.topItem <= p && p <= view_.lastPaintedItem) {
            if (view_.activeMode == 0 && view_.topItem < 0)
                view_.topItem = 1;
            listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
        }
        if (view_.activeMode == 1)
            view_.topItem = -1;
        lastAddedIndex_ = p - 1;
        return resolved;
    }

    if (style_.drawStyle == 1)
        listArea_->fetchPicture(ipic); // before storing: a missing picture adds nothing
    items().append(std::move(record));
    scrollBar_->setMaximum(items().count() - 1);
    lastAddedIndex_ = items().count() - 1;
    if (view_.activeMode == 1)
        view_.topItem = -1;
    // The first item sees to the row pitch and the visible row count, which the height and the
    // painting below depend on.
    if (items().count() == 1)
        establishRowMetrics();
    if (view_.activeMode == 0) {
        layout_->setControlHeight(view_.rowPitch * view_.visibleRows);
        // Up to visibleRows items, only the new row is drawn; beyond that the visible range is
        // drawn again from the top item. With 8 rows, item 8 is painted alone and item 9 repaints
        // the range.
        const int n = items().count();
        if (n > view_.visibleRows && n >= view_.topItem) {
            if (view_.topItem < 0)
                view_.topItem = 1;
            listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
        }
        if (n <= view_.visibleRows) {
            listArea_->paintItem(n);
            return resolved;
        }
    }
    if (view_.activeMode == 1)
        view_.topItem = -1;
    return resolved;
}

void ComboList::RemoveItem(int it)
{
    // Widened so that the largest int plus 1 stays out of range instead of overflowing.
    const long long p = static_cast<long long>(it) + 1;
    if (items().count() == 0 || p < 1 || p > items().count())
        return;
    const int selected = editBox_->selectedNumber(items().count());
    if (items().count() == 1) {
        listArea_->clear();
        items().clear();
        view_.paintY = 0;
        view_.topItem = -1;
        scrollBar_->setMaximum(0);
        view_.highlightedRow = -1;
        layout_->hideRows();
        // An emptied list reads ListIndex -1 when its last item was the selected one, and 0
        // otherwise.
        if (selected == 1)
            editBox_->dropSelection();
        else {
            editBox_->setText(QString());
            editBox_->forgetSelection();
        }
        return;
    }
    items().remove(static_cast<int>(p));
    // Removing item 3: a selection on 3 is dropped, one on 5 becomes 4 with its text unchanged,
    // one on 2 stays. With no selection the box is still emptied of typed text.
    if (selected == p)
        editBox_->dropSelection();
    else if (selected > p)
        editBox_->moveSelection(-1);
    else if (selected == 0)
        editBox_->setText(QString());
    scrollBar_->setMaximum(items().count() - 1);
    view_.highlightedRow = -1;
    if (p >= view_.topItem - 1 && p <= view_.lastPaintedItem)
        listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
    if (view_.activeMode == 1)
        view_.topItem = -1;
}

void ComboList::Clear()
{
    listArea_->clear();
    items().clear();
}

void ComboList::ShowItem(int itemNumber)
{
    const long long p = static_cast<long long>(itemNumber) + 1;
    if (p < 1 || p > items().count())
        return;
    const int n = static_cast<int>(p);
    select(n);
    // A band is shown by inverting, and inverting again restores it. This must happen before
    // scrolling, because an unchanged scroll value redraws nothing and the old band would stay
    // beside the new one.
    if (view_.highlightedRow != -1)
        listArea_->invertRowBand(view_.highlightedRow);
    if (!layout_->rowsShown() && view_.activeMode == 1) {
        layout_->dropRowsDown();
        listArea_->setFocus();
    }
    setScrollValue(n - 1);
    listArea_->invertRowBand(0);
    view_.highlightedRow = 0;
}

void ComboList::UpdateText(int it, const QString& s)
{
    const int p = it + 1;
    if (!items().inRange(p))
        return;
    items().setField(p, ItemText, platform::ss(s));
    // Only a change inside the painted rows leads to a repaint, and then the whole visible range
    // is drawn: top item 3 with 8 rows gives 3 to 10. The other Update methods do the same.
    if (view_.topItem <= p && p <= view_.lastPaintedItem)
        listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
}

void ComboList::UpdateFont(int it, const QString& font)
{
    const int p = it + 1;
    if (!items().inRange(p))
        return;
    items().setField(p, ItemFont, platform::ss(font));
    if (view_.topItem <= p && p <= view_.lastPaintedItem)
        listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
}

void ComboList::UpdateForeColor(int it, qint32 fc)
{
    const int p = it + 1;
    if (!items().inRange(p))
        return;
    items().setField(p, ItemColor, platform::numberText(fc));
    if (view_.topItem <= p && p <= view_.lastPaintedItem)
        listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
}

void ComboList::UpdateIcon(int it, const QVariant& ipic)
{
    const int p = it + 1;
    if (!items().inRange(p))
        return;
    // numberValue() may throw; it runs before setField(), so a bad value leaves the item
    // unchanged. An index outside the list has returned already and raises no error.
    items().setField(p, ItemPicture, platform::numberText(numberValue(ipic)));
    if (view_.topItem <= p && p <= view_.lastPaintedItem)
        listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
}

void ComboList::UpdateItemData(int it, const QVariant& itd)
{
    const int p = it + 1;
    if (!items().inRange(p))
        return;
    items().setField(p, ItemData, platform::numberText(numberValue(itd)));
    if (view_.topItem <= p && p <= view_.lastPaintedItem)
        listArea_->paintRange(view_.topItem, view_.topItem + view_.visibleRows - 1);
}

void ComboList::SetItemData(int it, const QVariant& valuex)
{
    // -1 names the index Additem() noted last, letting a host add an item and set its data without
    // knowing where it went. Unlike UpdateItemData(), nothing is repainted.
    if (it == -1)
        it = lastAddedIndex_;
    const int p = it + 1;
    if (!items().inRange(p))
        return;
    items().setField(p, ItemData, platform::numberText(numberValue(valuex)));
}

std::optional<double> ComboListContents::GetItemData(int i) const
{
    if (!items_.inRange(i + 1))
        return std::nullopt;
    return platform::leadingNumber(items_.field(i + 1, ItemData));
}

void ComboListContents::SwapItemTextandData()
{
    items_.swapTextAndData();
}

// ---------------------------------------------------------------- sorting and searching

void ComboList::sort(bool ascending, int sortWhat)
{
    const int selected = editBox_->selectedNumber(items().count());
    // A copy, because sorting moves the items; it is what numberOf() looks for afterwards.
    const ComboItem selectedItem = selected ? items().item(selected) : ComboItem();
    // Sorting by data swaps the data into the first field, sorts the records and swaps back. The
    // comparison is on text, so data "10" comes before "9".
    const bool byData = sortWhat != 0 && behaviour_.sortWhatSortsByData;
    if (byData)
        items().swapTextAndData();
    if (ascending)
        items().sortAscending();
    else
        items().sortDescending();
    if (byData)
        items().swapTextAndData();
    if (selected) // the selection follows its item
        editBox_->setSelectedNumber(items().numberOf(selectedItem));
    listArea_->paintRange(view_.topItem, view_.lastPaintedItem);
    view_.highlightedRow = -1;
}

void ComboList::SortAscending(int sortWhat) { sort(true, sortWhat); }
void ComboList::SortDescending(int sortWhat) { sort(false, sortWhat); }

std::optional<int> ComboListContents::FindItemText(int sdir, int it, const QString& ftext, int casen) const
{
    return items_.findText(sdir, it, platform::ss(ftext), casen == 1);
}

std::optional<int> ComboListContents::Find(int sdir, int it, const QString& ftext, int casen) const
{
    const auto found = FindItemText(sdir, it, ftext, casen);
    if (!found)
        return std::nullopt;
    return *found + 1; // -1 (none) becomes 0
}

std::optional<int> ComboListContents::FindItemData(int sdir, int it, double fvalue) const
{
    return items_.findData(sdir, it, fvalue);
}

void ComboList::establishRowMetrics()
{
    const int mHeight = whole(QFontMetrics(listArea_->font()).height() * static_cast<double>(kTwipsPerPixel));
    // Works in twips: a font height of 240 gives a row of 288.
    view_.lineBoxHeight = whole(mHeight * 1.2);
    style_.lineBack = style_.ground;
    style_.lineWidth = view_.listPlace.width;
    style_.lineFontSize = platform::fontPoints(listArea_->font());
    view_.pixelTwipsX = kTwipsPerPixel;
    view_.pixelTwipsY = kTwipsPerPixel;
    if (currentItemFont_.empty())
        currentItemFont_ = platform::ss(font().family());
    // Heights are fitted only while the pitch is below 24, so a list emptied and filled again
    // keeps an established pitch.
    if (view_.rowPitch < 24) {
        view_.rowPitch = view_.lineBoxHeight;
        // Cuts the drop height to whole rows: 2000 at a pitch of 288 gives 6 rows, and 1728 plus
        // two pixels in twips as the height, less four pixels when there is no border.
        const int rows = static_cast<int>(std::floor(static_cast<double>(view_.dropHeight) / view_.rowPitch));
        int h = whole(rows * view_.rowPitch + kTwipsPerPixel * 24 / 12.0);
        if (look_.BorderStyle() == 0)
            h -= kTwipsPerPixel * 48 / 12;
        view_.dropHeight = h;
        view_.visibleRows = rows;
        layout_->fitRowsToDropHeight();
        if (view_.activeMode == 0)
            view_.topItem = 1;
    }
}

// ---------------------------------------------------------------- input

bool ComboList::setScrollValue(int value)
{
    if (value < scrollBar_->minimum() || value > scrollBar_->maximum())
        return false; // the platform refuses it; callers go on
    // Qt signals only a changed value, so setting the current one returns true without running
    // scrolled().
    scrollBar_->setValue(value);
    return true;
}

void ComboList::scrolled(int v)
{
    try {
        // Value 4 with 8 visible rows paints items 5 to 13, one past the visible count. The error
        // is caught here because an exception must not pass through Qt's signal delivery.
        listArea_->paintRange(v + 1, v + 1 + view_.visibleRows);
    } catch (const ComboListError&) {
        // a row without a fetchable picture ends the paint; the rest goes on
    }
    view_.highlightedRow = -1;
    listArea_->setFocus();
}

void ComboList::dropButtonReleased()
{
    if (items().count() == 0)
        return;
    if (view_.highlightedRow != -1) {
        listArea_->invertRowBand(view_.highlightedRow);
        view_.highlightedRow = -1;
    }
    if (layout_->rowsShown()) {
        layout_->closeDropDown();
        return;
    }
    try {
        layout_->openDropDown();
    } catch (const ComboListError&) {
        // the rows above the failing item stay drawn and the list stays open
    }
}

void ComboList::listAreaFocusLost()
{
    if (view_.activeMode == 1 && layout_->rowsShown())
        layout_->closeDropDown();
}

void ComboList::listAreaReleased(int button, int shift, double x, double y)
{
    const bool menu = behaviour_.menu == Behaviour::Menu::Always ||
                      (behaviour_.menu == Behaviour::Menu::OnRightClickMenu && rightClickMenu_);
    // Tested ahead of the checks below, so the menu opens even where no row was hit; such a
    // release selects nothing and emits no MouseUp.
    if (button == 2 && menu) {
        runRightClickMenu(QCursor::pos());
        return;
    }
    if (behaviour_.releasesNeedPaintedRows && view_.topItem == -1)
        return;
    if (behaviour_.enabledGatesList && !enabled_)
        return;
    if (view_.rowPitch <= 0)
        return;
    // With a pitch of 288, y 700 is row 2, and with item 5 on top that is item 7. floor() gives -1
    // for a y just above the area, which is rejected, where a plain cast would give row 0.
    const int row = static_cast<int>(std::floor(y / view_.rowPitch));
    const int number = effectiveTopItem() + row;
    if (row < 0 || row > items().count() - 1 || number > items().count() || number < 1)
        return;
    // Selecting comes before any drawing that can throw, so the choice stands and MouseUp still
    // goes out when a row fails to paint.
    select(number);
    try {
        if (view_.activeMode == 0) {
            // Old band off, then new band on: a click on the highlighted row inverts it twice and
            // leaves it highlighted.
            if (view_.highlightedRow != -1)
                listArea_->invertRowBand(view_.highlightedRow);
            listArea_->invertRowBand(row);
            view_.highlightedRow = row;
        }
        if (view_.activeMode == 1)
            layout_->closeDropDown();
    } catch (const ComboListError&) {
    }
    emit MouseUp(MouseEvent{button, shift, static_cast<float>(x), static_cast<float>(y)});
}

void ComboList::runRightClickMenu(const QPoint& at)
{
    const ComboListMenu::Command command = menu_->run(at);
    try {
        switch (command) {
        case ComboListMenu::Command::SortAscending:
            SortAscending(0);
            break;
        case ComboListMenu::Command::SortDescending:
            SortDescending(0);
            break;
        case ComboListMenu::Command::Clear: {
            const auto answer = platform::msgBox(QStringLiteral("do you wish to clear contents?"),
                                                 platform::MsgButtons::YesNo, QCoreApplication::applicationName(),
                                                 platform::MsgIcon::Question, 2, this);
            if (answer == platform::MsgResult::Yes) {
                Clear();
                if (behaviour_.clearHidesList) {
                    layout_->hideRows();
                } else {
                    listArea_->clear();
                }
            }
            break;
        }
        case ComboListMenu::Command::None: // Cancel, or closing the menu, runs nothing
            break;
        }
    } catch (const ComboListError&) {
    }
}

void ComboList::listAreaMoved(double y)
{
    if (!look_.ToolTip())
        return;
    if (items().count() == 0 || view_.rowPitch <= 0) {
        listArea_->setToolTip(QString());
        return;
    }
    const int row = static_cast<int>(std::floor(y / view_.rowPitch));
    const int number = effectiveTopItem() + row;
    if (row < 0 || number < 1 || number > items().count()) {
        listArea_->setToolTip(QString());
        return;
    }
    const ComboItem& item = items().item(number);
    // The text is offered only when it was painted wider than the list, so a row that shows whole
    // clears the tip of the row before it.
    const bool overflows = platform::leadingNumber(item[ItemPaintedWidth]) > view_.listPlace.width;
    listArea_->setToolTip(overflows ? platform::qs(item[ItemText]) : QString());
}

void ComboList::step(int s, int keyCode, int shift)
{
    // The first key after the highlight is gone only brings it back on the top row: no scrolling,
    // no KeyDown.
    if (view_.highlightedRow == -1) {
        listArea_->invertRowBand(0);
        view_.highlightedRow = 0;
        return;
    }
    const int v = scrollBar_->value();
    // A refused value means an end of the list was reached; the highlight stays and no KeyDown is
    // emitted.
    if (!setScrollValue(v + s))
        return;
    listArea_->invertRowBand(0);
    view_.highlightedRow = 0;
    emit KeyDown(KeyEvent{keyCode, shift});
}

void ComboList::listAreaKey(int code, int shift)
{
    try {
        switch (code) {
        case 13: {
            // Enter (13) selects the top item, where ShowItem() and step() put the highlight.
            const int number = effectiveTopItem();
            if (number < 1 || number > items().count())
                return;
            select(number);
            if (view_.activeMode == 1)
                layout_->closeDropDown();
            emit KeyDown(KeyEvent{code, shift});
            return;
        }
        case 27:
            // Escape (27) takes the band off and closes a drop-down without changing the selection
            // or emitting KeyDown.
            if (view_.highlightedRow >= 0)
                listArea_->invertRowBand(view_.highlightedRow);
            view_.highlightedRow = -1;
            if (view_.activeMode == 1)
                layout_->closeDropDown();
            return;
        case 35:
            // End (35) brings the last item to the top; for an empty list the target would be -1.
            if (items().count() == 0 || !setScrollValue(items().count() - 1))
                return;
            step(0, code, shift);
            return;
        case 36:
            if (!setScrollValue(0))
                return;
            step(0, code, shift);
            return;
        case 38:
            // Up (38) and Down (40) stop here at the first and last item, before step() could
            // highlight or emit.
            if (scrollBar_->value() == 0)
                return;
            step(-1, code, shift);
            return;
        case 40:
            if (scrollBar_->value() == items().count() - 1)
                return;
            step(1, code, shift);
            return;
        default:
            step(0, code, shift);
            return;
        }
    } catch (const ComboListError&) {
    }
}

void ComboList::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(MouseEvent{platform::buttonMask(event->buttons()), platform::shiftMask(event->modifiers()),
                              static_cast<float>(platform::pixelsToTwips(event->position().x())),
                              static_cast<float>(platform::pixelsToTwips(event->position().y()))});
}

void ComboList::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), colourOf(look_.BackColor()));
    if (look_.BorderStyle() == 1) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// ---------------------------------------------------------------- persistence

void ComboList::ReadProperties(const platform::PropertyBag& bag)
{
    // Members are set directly rather than through the setters, so loading raises no
    // propertyChanged for Enabled or Mode.
    enabled_ = bag.read(QStringLiteral("Enabled"), false).toBool();
    applyListGate();
    // "PictureList" holds an object reference: image lists are assigned at run time.
    listCountSlot_ = bag.read(QStringLiteral("ListCount"), 0).toInt();
    look_.read(bag);
    mode_ = bag.read(QStringLiteral("Mode"), 0).toInt();
    view_.highlightedRow = -1;
    view_.paintY = 0;
    layout_->hideRows();
    list_ = bag.read(QStringLiteral("List"), 0);
    text_ = bag.read(QStringLiteral("Text"), 0);
    listIndex_ = bag.read(QStringLiteral("ListIndex"), 0);
    if (hasTopIndex())
        topIndex_ = bag.read(QStringLiteral("TopIndex"), 0);
    if (hasRightClickMenuProperty())
        rightClickMenu_ = bag.read(QStringLiteral("RightClickMenu"), false).toBool();
    layout_->place();
    update();
}

void ComboList::WriteProperties(platform::PropertyBag& bag) const
{
    // The defaults here match those ReadProperties() passes for the same keys; change both
    // together, or a value left out as default would read back as another.
    bag.write(QStringLiteral("Enabled"), enabled_, false);
    // The items are not saved, so the count goes out as 0 however many there are.
    bag.write(QStringLiteral("ListCount"), 0, 0);
    look_.write(bag);
    bag.write(QStringLiteral("Mode"), mode_, 0);
    if (hasTopIndex())
        bag.write(QStringLiteral("TopIndex"), topIndex_, 0);
    if (hasRightClickMenuProperty())
        bag.write(QStringLiteral("RightClickMenu"), rightClickMenu_, false);
}

} // namespace controls
