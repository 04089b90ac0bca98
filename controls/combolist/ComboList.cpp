#include "controls/combolist/ComboList.h"

#include "controls/combolist/ImageList.h"
#include "controls/lists/NumericText.h"
#include "platform/fonts.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/property_bag.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <unordered_map>

namespace controls {

namespace {

using platform::kTwipsPerPixel;
using platform::px;
constexpr int kLineBufferHeight = 315; // twips: one text line

int whole(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

// An item's picture number, halves to even, held to the runtime's integer
// range as the field's users always took it.
int pictureField(const std::string& field)
{
    const double v = platform::leadingNumber(field);
    if (const auto n = platform::numberInRange<int>(v, -32768, 32767, platform::Rounding::HalfEven))
        return *n;
    return v > 0 ? 32767 : -32768;
}

// An item's colour field as the 32 bits it names (negative numbers are
// system colours); nothing when the number does not fit 32 bits.
std::optional<std::uint32_t> colourField(const std::string& field)
{
    const auto n = platform::leadingNumberInRange<long long>(field, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::uint32_t>::max());
    if (!n)
        return std::nullopt;
    return static_cast<std::uint32_t>(*n);
}

QColor colourOf(platform::Colour c) { return platform::toQColor(c); }

platform::Colour bagColour(const platform::PropertyBag& bag, const char* key, platform::Colour fallback)
{
    return static_cast<platform::Colour>(bag.read(key, static_cast<qint32>(fallback)).toLongLong());
}

// A value that must become number text: a number, or a text that reads
// entirely as a number; anything else is the type-mismatch error.
double numberValue(const QVariant& v)
{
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
        if (const auto n = numberFromEntireText(v.toString().toStdString()))
            return *n;
        break;
    default:
        break;
    }
    throw ComboListError(13, "Type mismatch");
}

// The drop button's picture: a 32 x 32 icon with a black arrow pointing
// down in its top-left corner on a transparent ground.
QImage arrowIcon()
{
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y) // stem, 5 wide
        for (int x = 3; x < 8; ++x)
            icon.setPixel(x, y, 0xFF000000);
    for (int row = 0; row < 6; ++row) // head, 11 wide narrowing by 2 a row
        for (int x = row; x <= 10 - row; ++x)
            icon.setPixel(x, 4 + row, 0xFF000000);
    return icon;
}

} // namespace

// Everything that places or draws every row alike.
struct ComboLook {
    QSize image;
    platform::Colour ground = 0;
    int rowPitch = 0, lineBoxHeight = 0, ptx = 0, pty = 0, drawStyle = 0, gridOn = 0;
    platform::Colour gridColour = 0;
    int listWidth = 0, lineWidth = 0;
    platform::Colour lineBack = 0;
    double fontSize = 0;
    bool operator==(const ComboLook&) const = default;
};

// One painted row: what it shows and its text as drawn on the line buffer.
struct ComboRow {
    std::string text, font, colour;
    QPixmap picture; // the picture holder's when the row was painted (drawn styles)
    bool hasPicture = false;
    int width = 0;   // painted width, twips
    QImage line;     // Picture3 after the row's text was drawn on it
    std::string key; // what the row's pixels depend on besides the look
};

// What the image holds when `known`: the ground, then `rows` from slot 0.
struct ComboPage {
    bool known = false;
    ComboLook look;
    std::vector<ComboRow> rows;
};

QPixmap ImageList::picture(int index) const
{
    if (index < 1 || index > count())
        throw ComboListError(35600, "Index out of bounds");
    return pictures_[static_cast<std::size_t>(index - 1)];
}

// Picture1: the list area. Its retained image is what the window shows.
class ComboListArea : public QWidget {
public:
    explicit ComboListArea(ComboList* owner) : QWidget(owner), owner_(owner)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QImage image{1, 1, QImage::Format_RGB32};

    // Keeps what was drawn when the area grows or shrinks.
    void fitImage(QSize size, const QColor& ground)
    {
        size = size.expandedTo(QSize(1, 1));
        if (image.size() == size)
            return;
        QImage grown(size, QImage::Format_RGB32);
        grown.fill(ground);
        QPainter p(&grown);
        p.drawImage(0, 0, image);
        p.end();
        image = grown;
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect().topLeft(), image, e->rect());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        owner_->listAreaReleased(platform::buttonCode(e->button()), platform::shiftMask(e->modifiers()),
                                 platform::pixelsToTwips(e->position().x()),
                                 platform::pixelsToTwips(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override { owner_->listAreaMoved(platform::pixelsToTwips(e->position().y())); }
    void keyPressEvent(QKeyEvent* e) override
    {
        owner_->listAreaKey(platform::virtualKeyCode(e->key(), e->modifiers()), platform::shiftMask(e->modifiers()));
        const QString typed = e->text();
        if (!typed.isEmpty() && typed.at(0).unicode() != 0) {
            const std::string code = platform::toCp1252(typed.left(1).toStdString());
            if (!code.empty())
                emit owner_->KeyPress(KeyPressEvent{static_cast<unsigned char>(code[0])});
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        emit owner_->KeyUp(KeyEvent{platform::virtualKeyCode(e->key(), e->modifiers()), platform::shiftMask(e->modifiers())});
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // A pop-up menu or another window taking the keyboard is no move away.
        if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason)
            owner_->listAreaFocusLost();
    }

private:
    ComboList* owner_;
};

// command1: the drop button, an image with a single border.
class ComboDropButton : public QWidget {
public:
    explicit ComboDropButton(ComboList* owner) : QWidget(owner), owner_(owner), icon_(arrowIcon())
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
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        emit owner_->MouseMove(MouseEvent{platform::buttonMask(e->buttons()), platform::shiftMask(e->modifiers()),
                                          static_cast<float>(platform::pixelsToTwips(e->position().x())),
                                          static_cast<float>(platform::pixelsToTwips(e->position().y()))});
    }
    void mouseReleaseEvent(QMouseEvent*) override { owner_->dropButtonReleased(); }

private:
    ComboList* owner_;
    QImage icon_;
};

ComboList::ComboList(QWidget* parent) : ComboList(parent, Behaviour{}) {}

ComboList::ComboList(QWidget* parent, const Behaviour& behaviour) : QWidget(parent), behaviour_(behaviour)
{
    backColour_ = platform::sys::ButtonFace;
    listBackColour_ = platform::sys::WindowBackground;
    listForeColour_ = platform::sys::WindowText;
    lineBufferBack_ = platform::sys::WindowBackground;
    surfaceForeColour_ = platform::sys::ButtonText;

    page_ = std::make_unique<ComboPage>();
    listArea_ = new ComboListArea(this);
    clearListArea();
    editBox_ = new QLineEdit(this);
    dropButton_ = new ComboDropButton(this);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setRange(0, 32767);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(1);
    scrollBar_->hide();
    editBox_->installEventFilter(this);
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(v); });

    menu_ = new QMenu(QStringLiteral("RightClick"), this);
    fillMenu();

    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourOf(backColour_));
    setPalette(pal);
    resize(px(4800), px(3600));
    laidOutSize_ = size();
    resizeLayout();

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
    if (!hasTopIndex())
        topIndex_ = 0;
    if (!hasRightClickMenuProperty())
        rightClickMenu_ = false;
    fillMenu();
    applyListGate();
}

void ComboList::fillMenu()
{
    struct Entry {
        const char* caption;
        const char* command; // null: the entry only closes the menu
    };
    constexpr Entry kAscendingFirst[] = {
        {"Clear", "CL"}, {"Sort Ascending", "SA"}, {"Sort Descending", "SD"}, {"Cancel", nullptr}};
    constexpr Entry kDescendingFirst[] = {
        {"Clear", "CL"}, {"Sort descending", "SD"}, {"Sort ascending", "SA"}, {"Cancel", nullptr}};
    menu_->clear();
    for (const Entry& e : behaviour_.descendingFirstMenu ? kDescendingFirst : kAscendingFirst) {
        QAction* action = menu_->addAction(QString::fromLatin1(e.caption));
        if (e.command)
            connect(action, &QAction::triggered, this, [this, c = std::string(e.command)] { menuCommand_ = c; });
    }
}

void ComboList::applyListGate()
{
    listArea_->setEnabled(!behaviour_.enabledGatesList || enabled_);
}

void ComboList::changed(const char* key)
{
    emit propertyChanged(QString::fromLatin1(key));
}

// ---------------------------------------------------------------- layout

int ComboList::controlWidthTwips() const { return width() * kTwipsPerPixel; }
int ComboList::controlHeightTwips() const { return height() * kTwipsPerPixel; }

void ComboList::place()
{
    const int o = borderStyle_ == 1 ? 2 : 0;
    auto apply = [o](QWidget* w, const Place& p) {
        w->setGeometry(o + px(p.left), o + px(p.top), std::max(0, px(p.width)), std::max(0, px(p.height)));
    };
    apply(listArea_, listPlace_);
    apply(editBox_, editPlace_);
    apply(dropButton_, dropPlace_);
    apply(scrollBar_, scrollPlace_);
    listArea_->fitImage(QSize(px(listPlace_.width), px(listPlace_.height)), colourOf(listBackColour_));
}

void ComboList::setControlHeight(int twips)
{
    resize(width(), std::max(0, px(twips)));
    if (size() != laidOutSize_) { // hidden widgets get their resize event later
        laidOutSize_ = size();
        resizeLayout();
    }
}

void ComboList::resizeEvent(QResizeEvent*)
{
    if (size() != laidOutSize_) {
        laidOutSize_ = size();
        resizeLayout();
    }
}

void ComboList::setListAreaHeight(int twips)
{
    listPlace_.height = twips;
    place();
}

void ComboList::showListArea(bool shown)
{
    listArea_->setVisible(shown);
}

bool ComboList::listAreaShown() const { return !listArea_->isHidden(); }

void ComboList::resizeLayout()
{
    // Each step that cannot be applied is skipped and the next one runs.
    controlWidth_ = controlWidthTwips();
    topItem_ = -1;
    const int dropWidth = kTwipsPerPixel * 200 / 12;
    dropPlace_.width = dropWidth;
    int b = kTwipsPerPixel * 48 / 12;
    if (borderStyle_ == 0) {
        editBox_->setFrame(false);
        b = 0;
    }
    const int listWidth = controlWidth_ - scrollPlace_.width - b;
    if (listWidth >= 0)
        listPlace_.width = listWidth;
    lineBufferWidth_ = listPlace_.width;
    scrollPlace_.width = dropWidth - 4;
    const int editWidth = controlWidth_ - dropWidth - b;
    if (editWidth >= 0)
        editPlace_.width = editWidth;
    dropPlace_.left = editPlace_.width - 20;
    scrollPlace_.left = editPlace_.width;
    place();
    if (activeMode_ == 1 && items_.count() == 0)
        setControlHeight(editPlace_.height);
    dropPlace_.height = editPlace_.height;
    place();
    if (items_.count() >= 1 && activeMode_ == 0)
        setScrollValue(1);
}

void ComboList::setMode(int m)
{
    mode_ = m;
    changed("Mode");
    activeMode_ = m;
    controlWidth_ = controlWidthTwips();
    topItem_ = -1;
    dropPlace_.width = kTwipsPerPixel * 200 / 12;
    scrollPlace_.width = dropPlace_.width;
    const int b = borderStyle_ == 0 ? 0 : kTwipsPerPixel * 48 / 12;
    if (m == 0) {
        dropButton_->hide();
        editBox_->hide();
        listPlace_.top = 0;
        scrollPlace_.top = 0;
        const int listWidth = controlWidth_ - scrollPlace_.width - b;
        if (listWidth < 0)
            throw ComboListError(380, "Invalid property value");
        listPlace_.width = listWidth;
        lineBufferWidth_ = listWidth;
        place();
        showListArea(true);
        scrollBar_->show();
        setControlHeight(borderStyle_ * 48 + dropHeight_);
        listPlace_.height = dropHeight_;
        scrollPlace_.height = dropHeight_;
        scrollPlace_.left = listPlace_.width;
        place();
        scrollBar_->setMaximum(0);
    } else if (m == 1) {
        dropPlace_.top = 0;
        editPlace_.top = 0;
        listPlace_.top = editPlace_.height;
        dropPlace_.width = scrollPlace_.width;
        const int editWidth = controlWidth_ - dropPlace_.width - b;
        if (editWidth < 0)
            throw ComboListError(380, "Invalid property value");
        editPlace_.width = editWidth;
        listPlace_.width = editWidth;
        lineBufferWidth_ = editWidth;
        dropPlace_.left = editWidth - 20;
        scrollPlace_.left = editWidth;
        dropPlace_.width = scrollPlace_.width + 20;
        dropPlace_.height = editPlace_.height;
        scrollPlace_.top = listPlace_.top;
        place();
        editBox_->show();
        dropButton_->show(); // a combo without its button could never open
    } else {
        place();
    }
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
    pictureList_ = list;
    changed("PictureList");
}

QString ComboList::Fontname() const { return listArea_->font().family(); }

void ComboList::setFontname(const QString& name)
{
    QFont f = listArea_->font();
    f.setFamily(platform::fontFamily(name));
    listArea_->setFont(f);
    changed("Fontname");
}

double ComboList::FontSize() const { return platform::fontPoints(listArea_->font()); }

void ComboList::setFontSize(double points)
{
    QFont f = listArea_->font();
    if (points > 0)
        f.setPointSizeF(points);
    listArea_->setFont(f);
    changed("FontSize");
}

void ComboList::setForecolor(platform::Colour c)
{
    listForeColour_ = c;
    changed("ForeColor");
}

void ComboList::setGridLines(bool on)
{
    gridLines_ = on;
    gridOn_ = on ? 1 : 0;
    changed("GridLines");
}

void ComboList::setBorderStyle(int style)
{
    borderStyle_ = style;
    place();
    update();
    changed("BorderStyle");
}

void ComboList::setDropDownHeight(int twips)
{
    dropDownHeight_ = twips;
    dropHeight_ = twips;
    changed("DropDownHeight");
}

void ComboList::setRowHeight(const QVariant& twips)
{
    rowHeight_ = twips;
    const auto pitch = platform::numberInRange<int>(numberValue(twips), std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max(), platform::Rounding::HalfEven);
    if (!pitch)
        throw ComboListError(6, "Overflow");
    rowPitch_ = *pitch;
    if (rowPitch_ == 0)
        throw ComboListError(11, "Division by zero");
    const int rows = static_cast<int>(std::floor(static_cast<double>(dropHeight_) / rowPitch_));
    int h = rows * rowPitch_ + kTwipsPerPixel * 24 / 12;
    if (borderStyle_ == 0)
        h -= kTwipsPerPixel * 48 / 12;
    visibleRows_ = rows;
    dropHeight_ = h;
    changed("RowHeight");
}

QString ComboList::List(int it) const
{
    return items_.inRange(it + 1) ? QString::fromStdString(items_.field(it + 1, ItemText)) : QString();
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

double ComboList::ListIndex() const { return selectedIndex_ == kNoSelection ? 0 : selectedIndex_; }

void ComboList::setListIndex(const QVariant& value)
{
    listIndex_ = value;
    changed("ListIndex");
}

void ComboList::setDrawStyle(int style)
{
    drawStyle_ = style;
    changed("DrawStyle");
}

void ComboList::setBackColor(platform::Colour c)
{
    backColour_ = c;
    listBackColour_ = c;
    lineBufferBack_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colourOf(c));
    setPalette(pal);
    QPalette editPal = editBox_->palette();
    editPal.setColor(QPalette::Base, colourOf(c));
    editBox_->setPalette(editPal);
    clearListArea(); // a picture box's new back colour erases its drawing
    topItem_ = -1;
    update();
    changed("BackColor");
}

void ComboList::setGridColor(platform::Colour c)
{
    gridColour_ = c;
    changed("GridColor");
}

void ComboList::setToolTipFlag(bool on)
{
    toolTip_ = on;
    changed("ToolTip");
}

void ComboList::setTopIndex(const QVariant& value)
{
    if (!hasTopIndex())
        return;
    topIndex_ = value;
    changed("TopIndex");
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok)
        return; // the scroll step's error is ignored
    int target = v;
    switch (behaviour_.topIndex) {
    case Behaviour::TopIndex::ItemNumber:
        target = v - 1;
        break;
    case Behaviour::TopIndex::ItemNumberOrLastPage:
        target = v == -1 ? items_.count() - visibleRows_ : v - 1;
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

int ComboList::selectedNumber() const
{
    if (selectedIndex_ == kNoSelection)
        return 0;
    const long long n = static_cast<long long>(selectedIndex_) + 1;
    return n >= 1 && n <= items_.count() ? static_cast<int>(n) : 0;
}

void ComboList::clearSelection()
{
    editBox_->setText(QString());
    selectedIndex_ = -1;
}

void ComboList::select(int number)
{
    recordFields_ = items_.item(number);
    editBox_->setText(QString::fromStdString(recordFields_[ItemText]));
    selectedIndex_ = number - 1;
}

// ---------------------------------------------------------------- items

ComboList::Resolved ComboList::Additem(const QString& s, int itemx, int ipic, const QString& itemFont, qint32 itemColor)
{
    const int count = items_.count();
    if (!itemFont.isEmpty())
        currentItemFont_ = itemFont.toStdString();
    if (currentItemFont_.empty() && count == 0)
        currentItemFont_ = font().family().toStdString();
    if (itemColor == -1 && count == 0)
        itemColor = static_cast<qint32>(surfaceForeColour_);
    if (count > 0) {
        const ComboItem& last = items_.item(count);
        if (ipic < 1)
            ipic = pictureField(last[ItemPicture]);
        if (itemColor == -1)
            itemColor = static_cast<qint32>(colourField(last[ItemColor]).value_or(surfaceForeColour_));
    } else if (ipic < 1 && behaviour_.firstPictureIsOne) {
        ipic = 1;
    }
    const Resolved resolved{ipic, itemColor};

    int p = itemx;
    if (p > 0)
        p += 1;
    if (p == -1)
        p = 1;
    if (p == 1 && count == 0)
        p = 0;
    ComboItem record = ComboItem::make(s.toStdString(), ipic, currentItemFont_, itemColor, p >= 1);

    if (p >= 1) {
        if (p > count)
            return resolved;
        const int selected = selectedNumber();
        items_.insert(p, std::move(record));
        if (selected >= p) // the selection stays on its item
            selectedIndex_ += 1;
        scrollBar_->setMaximum(items_.count() - 1);
        if (topItem_ <= p && p <= lastPaintedItem_) {
            if (activeMode_ == 0 && topItem_ < 0)
                topItem_ = 1;
            PaintRange(topItem_, topItem_ + visibleRows_ - 1);
        }
        if (activeMode_ == 1)
            topItem_ = -1;
        lastAddedIndex_ = p - 1;
        return resolved;
    }

    if (drawStyle_ == 1)
        fetchPicture(ipic); // before storing: a missing picture adds nothing
    items_.append(std::move(record));
    scrollBar_->setMaximum(items_.count() - 1);
    lastAddedIndex_ = items_.count() - 1;
    if (activeMode_ == 1)
        topItem_ = -1;
    if (items_.count() == 1)
        establishRowMetrics();
    if (activeMode_ == 0) {
        setControlHeight(rowPitch_ * visibleRows_);
        const int n = items_.count();
        if (n > visibleRows_ && n >= topItem_) {
            if (topItem_ < 0)
                topItem_ = 1;
            PaintRange(topItem_, topItem_ + visibleRows_ - 1);
        }
        if (n <= visibleRows_) {
            PaintItem(n);
            return resolved;
        }
    }
    if (activeMode_ == 1)
        topItem_ = -1;
    return resolved;
}

void ComboList::RemoveItem(int it)
{
    const long long p = static_cast<long long>(it) + 1;
    if (items_.count() == 0 || p < 1 || p > items_.count())
        return;
    const int selected = selectedNumber();
    if (items_.count() == 1) {
        clearListArea();
        items_.clear();
        paintY_ = 0;
        topItem_ = -1;
        scrollBar_->setMaximum(0);
        highlightedRow_ = -1;
        showListArea(false);
        scrollBar_->hide();
        editBox_->setText(QString());
        selectedIndex_ = selected == 1 ? -1 : kNoSelection;
        return;
    }
    items_.remove(static_cast<int>(p));
    if (selected == p)
        clearSelection();
    else if (selected > p)
        selectedIndex_ -= 1;
    else if (selected == 0)
        editBox_->setText(QString());
    scrollBar_->setMaximum(items_.count() - 1);
    highlightedRow_ = -1;
    if (p >= topItem_ - 1 && p <= lastPaintedItem_)
        PaintRange(topItem_, topItem_ + visibleRows_ - 1);
    if (activeMode_ == 1)
        topItem_ = -1;
}

void ComboList::Clear()
{
    clearListArea();
    items_.clear();
}

void ComboList::ShowItem(int itemNumber)
{
    const long long p = static_cast<long long>(itemNumber) + 1;
    if (p < 1 || p > items_.count())
        return;
    const int n = static_cast<int>(p);
    select(n);
    if (highlightedRow_ != -1)
        InvertRowBand(highlightedRow_);
    if (!listAreaShown() && activeMode_ == 1) {
        setControlHeight(dropHeight_ + editPlace_.height + 48 * borderStyle_);
        listPlace_.height = dropHeight_;
        scrollPlace_.height = listPlace_.height;
        place();
        showListArea(true);
        scrollBar_->show();
        listArea_->setFocus();
    }
    setScrollValue(n - 1);
    InvertRowBand(0);
    highlightedRow_ = 0;
}

void ComboList::UpdateText(int it, const QString& s)
{
    const int p = it + 1;
    if (!items_.inRange(p))
        return;
    items_.setField(p, ItemText, s.toStdString());
    if (topItem_ <= p && p <= lastPaintedItem_)
        PaintRange(topItem_, topItem_ + visibleRows_ - 1);
}

void ComboList::UpdateFont(int it, const QString& font)
{
    const int p = it + 1;
    if (!items_.inRange(p))
        return;
    items_.setField(p, ItemFont, font.toStdString());
    if (topItem_ <= p && p <= lastPaintedItem_)
        PaintRange(topItem_, topItem_ + visibleRows_ - 1);
}

void ComboList::UpdateForeColor(int it, qint32 fc)
{
    const int p = it + 1;
    if (!items_.inRange(p))
        return;
    items_.setField(p, ItemColor, platform::numberText(fc));
    if (topItem_ <= p && p <= lastPaintedItem_)
        PaintRange(topItem_, topItem_ + visibleRows_ - 1);
}

void ComboList::UpdateIcon(int it, const QVariant& ipic)
{
    const int p = it + 1;
    if (!items_.inRange(p))
        return;
    items_.setField(p, ItemPicture, platform::numberText(numberValue(ipic)));
    if (topItem_ <= p && p <= lastPaintedItem_)
        PaintRange(topItem_, topItem_ + visibleRows_ - 1);
}

void ComboList::UpdateItemData(int it, const QVariant& itd)
{
    const int p = it + 1;
    if (!items_.inRange(p))
        return;
    items_.setField(p, ItemData, platform::numberText(numberValue(itd)));
    if (topItem_ <= p && p <= lastPaintedItem_)
        PaintRange(topItem_, topItem_ + visibleRows_ - 1);
}

void ComboList::SetItemData(int it, const QVariant& valuex)
{
    if (it == -1)
        it = lastAddedIndex_;
    const int p = it + 1;
    if (!items_.inRange(p))
        return;
    items_.setField(p, ItemData, platform::numberText(numberValue(valuex)));
}

std::optional<double> ComboList::GetItemData(int i) const
{
    if (!items_.inRange(i + 1))
        return std::nullopt;
    return platform::leadingNumber(items_.field(i + 1, ItemData));
}

void ComboList::SwapItemTextandData()
{
    items_.swapTextAndData();
}

// ---------------------------------------------------------------- sorting and searching

void ComboList::sort(bool ascending, int sortWhat)
{
    const int selected = selectedNumber();
    const ComboItem selectedItem = selected ? items_.item(selected) : ComboItem();
    const bool byData = sortWhat != 0 && behaviour_.sortWhatSortsByData;
    if (byData)
        items_.swapTextAndData();
    if (ascending)
        items_.sortAscending();
    else
        items_.sortDescending();
    if (byData)
        items_.swapTextAndData();
    if (selected) // the selection follows its item
        selectedIndex_ = items_.numberOf(selectedItem) - 1;
    PaintRange(topItem_, lastPaintedItem_);
    highlightedRow_ = -1;
}

void ComboList::SortAscending(int sortWhat) { sort(true, sortWhat); }
void ComboList::SortDescending(int sortWhat) { sort(false, sortWhat); }

std::optional<int> ComboList::FindItemText(int sdir, int it, const QString& ftext, int casen) const
{
    return items_.findText(sdir, it, ftext.toStdString(), casen == 1);
}

std::optional<int> ComboList::Find(int sdir, int it, const QString& ftext, int casen) const
{
    const auto found = FindItemText(sdir, it, ftext, casen);
    if (!found)
        return std::nullopt;
    return *found + 1; // -1 (none) becomes 0
}

std::optional<int> ComboList::FindItemData(int sdir, int it, double fvalue) const
{
    return items_.findData(sdir, it, fvalue);
}

// ---------------------------------------------------------------- painting

// The list area's image is the ground with the shown rows painted on it top
// down, each row as its text line, its picture (ANDed) and its grid line
// (merged with the pen's inverse). Rows overlap where the row height differs
// from a line's, so a pixel line's colours depend on which parts of which
// rows cross it, at which of their own lines, and in which order: its
// recipe. Two pixel lines with one recipe are alike wherever they lie, so a
// repaint copies every line whose recipe the image already holds somewhere
// and paints only the others, clipped to them: a line added to a full log
// paints that line and moves the rest up. The window then scrolls what moved
// and repaints only what it could not scroll.

namespace {

// The pixel lines one part of a row crosses, unclipped: [top, top + lines).
struct Span {
    int top = 0, lines = 0;
};

// The text, picture and grid line of the row in slot `slot`, in the order
// they are painted.
std::array<Span, 3> spansOf(const ComboLook& look, int slot, const ComboRow& row)
{
    std::array<Span, 3> s{};
    const int y = slot * look.rowPitch;
    s[0].top = whole(whole(y + (look.rowPitch - look.lineBoxHeight) / 2.0) / static_cast<double>(look.pty));
    if (std::min(px(look.listWidth), std::max(1, px(look.lineWidth))) > 0)
        s[0].lines = std::max(0, std::min(px(look.rowPitch), std::max(1, px(kLineBufferHeight))));
    if (look.drawStyle != 0 && row.hasPicture) {
        double off = (look.rowPitch - row.picture.height() * kTwipsPerPixel) / 2.0;
        if (off < 0)
            off = 2;
        s[1].top = px(whole(y + off));
        const int w = std::min(px(look.rowPitch + 20), row.picture.width());
        const int h = std::min(px(look.rowPitch - 40), row.picture.height());
        if (w > 0 && h > 0)
            s[1].lines = h;
    }
    if (look.gridOn == 1) {
        s[2].top = px((slot + 1) * look.rowPitch - kTwipsPerPixel * 24 / 12);
        s[2].lines = 1;
    }
    return s;
}

// Whether the recipes tell pixel lines apart: rows at least a pixel high, a
// list at least a pixel wide, pictures at their own size.
bool recipesHold(const ComboLook& look, const std::vector<ComboRow>& rows)
{
    if (px(look.rowPitch) < 1 || px(look.listWidth) < 1 || look.image.isEmpty() || look.ptx <= 0 || look.pty <= 0)
        return false;
    return std::all_of(rows.begin(), rows.end(),
                       [](const ComboRow& r) { return !r.hasPicture || r.picture.devicePixelRatio() == 1.0; });
}

// One part of one row across one pixel line: the row's content, the part and
// the part's own line.
struct Step {
    int content, part, line;
    bool operator==(const Step&) const = default;
};
using Recipe = std::vector<Step>;

std::size_t hashOf(const Recipe& recipe)
{
    std::size_t h = recipe.size();
    for (const Step& s : recipe)
        for (const int v : {s.content, s.part, s.line})
            h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
    return h;
}

// The recipe of each pixel line of an image `height` lines high holding
// `rows`, whose contents are numbered by `contents`.
std::vector<Recipe> recipesOf(const ComboLook& look, const std::vector<ComboRow>& rows,
                              const std::vector<int>& contents, int height)
{
    std::vector<Recipe> lines(static_cast<std::size_t>(height));
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const std::array<Span, 3> spans = spansOf(look, static_cast<int>(slot), rows[slot]);
        for (int part = 0; part < 3; ++part)
            for (int k = 0; k < spans[part].lines; ++k) {
                const int y = spans[part].top + k;
                if (y >= 0 && y < height)
                    lines[static_cast<std::size_t>(y)].push_back({contents[slot], part, k});
            }
    }
    return lines;
}

// The pixel value an RGB32 image filled with `c` holds.
QRgb groundPixel(platform::Colour c)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(colourOf(c));
    return one.pixel(0, 0);
}

} // namespace

ComboLook ComboList::currentLook() const
{
    ComboLook l;
    l.image = listArea_->image.size();
    l.ground = listBackColour_;
    l.rowPitch = rowPitch_;
    l.lineBoxHeight = lineBoxHeight_;
    l.ptx = pixelTwipsX_ > 0 ? pixelTwipsX_ : kTwipsPerPixel;
    l.pty = pixelTwipsY_ > 0 ? pixelTwipsY_ : kTwipsPerPixel;
    l.drawStyle = drawStyle_;
    l.gridOn = gridOn_;
    l.gridColour = gridColour_;
    l.listWidth = listPlace_.width;
    l.lineWidth = lineBufferWidth_;
    l.lineBack = lineBufferBack_;
    l.fontSize = lineBufferFontSize_;
    return l;
}

void ComboList::setReusesPaintedLines(bool on)
{
    reusesPaintedLines_ = on;
    page_->known = false;
}

void ComboList::clearListArea()
{
    listArea_->image.fill(colourOf(listBackColour_));
    page_->known = false;
    listArea_->update();
}

void ComboList::establishRowMetrics()
{
    const int mHeight = whole(QFontMetrics(listArea_->font()).height() * static_cast<double>(kTwipsPerPixel));
    lineBoxHeight_ = whole(mHeight * 1.2);
    lineBufferBack_ = listBackColour_;
    lineBufferWidth_ = listPlace_.width;
    lineBufferFontSize_ = platform::fontPoints(listArea_->font());
    pixelTwipsX_ = kTwipsPerPixel;
    pixelTwipsY_ = kTwipsPerPixel;
    if (currentItemFont_.empty())
        currentItemFont_ = font().family().toStdString();
    if (rowPitch_ < 24) {
        rowPitch_ = lineBoxHeight_;
        const int rows = static_cast<int>(std::floor(static_cast<double>(dropHeight_) / rowPitch_));
        int h = whole(rows * rowPitch_ + kTwipsPerPixel * 24 / 12.0);
        if (borderStyle_ == 0)
            h -= kTwipsPerPixel * 48 / 12;
        dropHeight_ = h;
        visibleRows_ = rows;
        listPlace_.height = dropHeight_;
        scrollPlace_.height = dropHeight_;
        place();
        if (activeMode_ == 0)
            topItem_ = 1;
    }
}

void ComboList::fetchPicture(int number)
{
    if (!pictureList_)
        throw ComboListError(91, "Object variable not set");
    pictureHolder_ = pictureList_->picture(number);
    holderHasPicture_ = true;
}

void ComboList::setPaintedWidth(int number, int width)
{
    if (!items_.inRange(number))
        return;
    const std::string text = platform::numberText(width);
    const ComboItem& item = items_.item(number);
    // Six fields already, the last one this width: rewriting changes nothing.
    if (item.overflow.empty() && item[ItemPaintedWidth] == text)
        return;
    items_.setField(number, ItemPaintedWidth, text);
}

// Item `number`'s row as it is to be painted now, its picture fetched first
// in DrawStyle 1 (which throws when there is none). In other drawn styles the
// row takes whatever the holder has.
ComboRow ComboList::rowOf(int number)
{
    recordFields_ = items_.item(number);
    if (drawStyle_ == 1)
        fetchPicture(pictureField(recordFields_[ItemPicture]));
    ComboRow row;
    row.text = recordFields_[ItemText];
    row.font = recordFields_[ItemFont];
    row.colour = recordFields_[ItemColor];
    if (drawStyle_ != 0) {
        row.picture = pictureHolder_;
        row.hasPicture = holderHasPicture_;
    }
    const auto part = [](const std::string& t) { return std::to_string(t.size()) + ':' + t; };
    row.key = part(row.text) + part(row.font) + part(row.colour) +
              (row.hasPicture ? std::to_string(row.picture.cacheKey()) : "-");
    return row;
}

// Draws the row's text on the line buffer and measures its painted width,
// unless the page already holds a row with the same content.
void ComboList::DrawRowText(ComboRow& row, const ComboLook& look) const
{
    if (page_->known && page_->look == look) {
        for (const ComboRow& painted : page_->rows)
            if (painted.key == row.key) {
                row.width = painted.width;
                row.line = painted.line;
                return;
            }
    }
    const QSize size(std::max(1, px(look.lineWidth)), std::max(1, px(kLineBufferHeight)));
    QImage line(size, QImage::Format_RGB32);
    line.fill(colourOf(look.lineBack));
    const auto fore = static_cast<platform::Colour>(colourField(row.colour).value_or(surfaceForeColour_));
    QFont f(platform::fontFamily(QString::fromStdString(row.font)));
    if (look.fontSize > 0)
        f.setPointSizeF(look.fontSize);
    const QString shown = QString::fromStdString(row.text);
    const QFontMetricsF metrics(f);
    {
        QPainter p(&line);
        p.setFont(f);
        p.setPen(colourOf(fore));
        p.drawText(QPointF(0, metrics.ascent()), shown);
    }
    row.width = whole(metrics.horizontalAdvance(shown) * kTwipsPerPixel);
    if (look.drawStyle != 0)
        row.width = whole(row.width + look.rowPitch + 96.0);
    row.line = line;
}

// Paints the row in slot `slot` (its text line, picture and grid line) on
// the list area's image, only inside `clip` when that is valid; `textOnly`
// stops after the text, as a row whose picture is missing does.
void ComboList::PaintRow(int slot, const ComboRow& row, const ComboLook& look, const QRect& clip, bool textOnly)
{
    QImage& target = listArea_->image;
    const int y = slot * look.rowPitch;
    {
        const int x = look.drawStyle != 0 ? whole((look.rowPitch + 96) / static_cast<double>(look.ptx))
                                          : whole(48.0 / look.ptx);
        const int ty = whole(whole(y + (look.rowPitch - look.lineBoxHeight) / 2.0) / static_cast<double>(look.pty));
        QPainter p(&target);
        if (clip.isValid())
            p.setClipRect(clip);
        p.drawImage(QPoint(x, ty), row.line, QRect(0, 0, px(look.listWidth), px(look.rowPitch)));
    }
    if (textOnly)
        return;
    if (look.drawStyle != 0) {
        double off = (look.rowPitch - row.picture.height() * kTwipsPerPixel) / 2.0;
        if (off < 0)
            off = 2;
        // SRCAND: white leaves the row's ground, dark parts darken it.
        QPainter p(&target);
        if (clip.isValid())
            p.setClipRect(clip);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        const QRect source(0, 0, std::min(px(look.rowPitch + 20), row.picture.width()),
                           std::min(px(look.rowPitch - 40), row.picture.height()));
        if (source.width() > 0 && source.height() > 0)
            p.drawPixmap(QPoint(px(24), px(whole(y + off))), row.picture, source);
    }
    if (look.gridOn == 1) {
        QPainter p(&target);
        if (clip.isValid())
            p.setClipRect(clip);
        p.setCompositionMode(QPainter::RasterOp_SourceOrNotDestination); // merge-pen-not
        const int gy = px((slot + 1) * look.rowPitch - kTwipsPerPixel * 24 / 12);
        const int end = px(look.listWidth);
        // The line's own pixels, both ends included, as one rectangle: Qt
        // draws a raster-op line a pixel at a time, handing long ones to its
        // thread pool, which cost more than the whole row.
        if (end >= 0) {
            p.fillRect(QRect(0, gy, end + 1, 1), colourOf(look.gridColour));
        } else {
            p.setPen(colourOf(look.gridColour));
            p.drawLine(0, gy, end, gy);
        }
    }
}

void ComboList::PaintRange(int first, int last)
{
    last = std::min(last, items_.count());
    if (first < 0 || !listAreaShown())
        return;
    const ComboLook look = currentLook();

    // The rows in turn; one whose picture cannot be had ends the paint there,
    // its text drawn first when the holder is simply empty.
    std::vector<ComboRow> rows;
    std::optional<ComboListError> failure;
    bool failedAfterText = false;
    for (int i = first; i <= last; ++i) {
        try {
            rows.push_back(rowOf(i));
        } catch (const ComboListError& e) {
            failure = e;
            break;
        }
        DrawRowText(rows.back(), look);
        if (drawStyle_ != 0 && !holderHasPicture_) {
            failure = ComboListError(481, "Invalid picture");
            failedAfterText = true;
            break;
        }
    }
    if (!rows.empty())
        paintY_ = (static_cast<int>(rows.size()) - 1) * rowPitch_;

    QImage& image = listArea_->image;
    const int height = image.height();
    const int width = image.width();
    std::vector<int> source(static_cast<std::size_t>(height), -1); // the old line each line copies, or -1
    const bool reuse = reusesPaintedLines_ && !failure && page_->known && page_->look == look &&
                       recipesHold(look, page_->rows) && recipesHold(look, rows);
    if (reuse) {
        std::unordered_map<std::string, int> contentOf;
        auto number = [&contentOf](const std::vector<ComboRow>& list) {
            std::vector<int> out;
            for (const ComboRow& r : list)
                out.push_back(contentOf.emplace(r.key, static_cast<int>(contentOf.size())).first->second);
            return out;
        };
        const std::vector<int> oldContents = number(page_->rows);
        const std::vector<int> newContents = number(rows);
        const std::vector<Recipe> before = recipesOf(look, page_->rows, oldContents, height);
        const std::vector<Recipe> after = recipesOf(look, rows, newContents, height);
        std::unordered_multimap<std::size_t, int> held;
        for (int y = 0; y < height; ++y)
            held.emplace(hashOf(before[static_cast<std::size_t>(y)]), y);
        for (int y = 0; y < height; ++y) {
            const Recipe& wanted = after[static_cast<std::size_t>(y)];
            if (before[static_cast<std::size_t>(y)] == wanted) {
                source[static_cast<std::size_t>(y)] = y;
                continue;
            }
            const auto [from, to] = held.equal_range(hashOf(wanted));
            for (auto it = from; it != to; ++it)
                if (before[static_cast<std::size_t>(it->second)] == wanted) {
                    source[static_cast<std::size_t>(y)] = it->second;
                    break;
                }
        }
        const QImage old = image;
        const qsizetype bpl = image.bytesPerLine();
        uchar* bits = image.bits(); // detaches from `old`
        for (int y = 0; y < height; ++y) {
            const int from = source[static_cast<std::size_t>(y)];
            if (from >= 0 && from != y)
                std::memcpy(bits + y * bpl, old.constBits() + from * bpl, static_cast<std::size_t>(bpl));
        }
    }

    // The lines that could not be copied, band by band: the ground, then every
    // row part crossing the band, clipped to it.
    const QRgb ground = groundPixel(look.ground);
    const bool spansHold = recipesHold(look, rows);
    const int paintedRows = static_cast<int>(rows.size()) - (failedAfterText ? 1 : 0);
    for (int y = 0; y < height;) {
        if (source[static_cast<std::size_t>(y)] >= 0) {
            ++y;
            continue;
        }
        int end = y;
        while (end < height && source[static_cast<std::size_t>(end)] < 0)
            ++end;
        for (int k = y; k < end; ++k)
            std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(k)), width, ground);
        const QRect band(0, y, width, end - y);
        const bool everything = y == 0 && end == height;
        for (std::size_t slot = 0; slot < rows.size(); ++slot) {
            const bool textOnly = static_cast<int>(slot) >= paintedRows;
            if (!everything && spansHold) {
                const std::array<Span, 3> spans = spansOf(look, static_cast<int>(slot), rows[slot]);
                const bool crosses = std::any_of(spans.begin(), spans.end(), [&](const Span& s) {
                    return s.lines > 0 && s.top < end && s.top + s.lines > y;
                });
                if (!crosses)
                    continue;
            }
            PaintRow(static_cast<int>(slot), rows[slot], look, everything ? QRect() : band, textOnly);
        }
        y = end;
    }
    showChangedLines(source);

    for (int r = 0; r < paintedRows; ++r)
        setPaintedWidth(first + r, rows[static_cast<std::size_t>(r)].width);
    if (failure) {
        page_->known = false;
        throw *failure;
    }
    page_->known = true;
    page_->look = look;
    page_->rows = std::move(rows);
    topItem_ = first;
    lastPaintedItem_ = last;
}

// Brings the window up to the image after a repaint that took line y from
// line source[y] of the image before it (-1: painted anew).
void ComboList::showChangedLines(const std::vector<int>& source)
{
    const int height = static_cast<int>(source.size());
    // The move most lines made: the window scrolls by it.
    std::map<int, int> moves;
    for (int y = 0; y < height; ++y)
        if (source[static_cast<std::size_t>(y)] >= 0 && source[static_cast<std::size_t>(y)] != y)
            ++moves[source[static_cast<std::size_t>(y)] - y];
    int shift = 0, most = 0;
    for (const auto& [move, lines] : moves)
        if (lines > most) {
            shift = move;
            most = lines;
        }
    // Qt moves the pixels of a window part that no sibling above covers; the
    // scroll bar may lie over the list's last pixel column.
    QRegion open(listArea_->rect());
    const QObjectList& siblings = listArea_->parentWidget()->children();
    for (qsizetype k = siblings.indexOf(listArea_) + 1; k < siblings.size(); ++k)
        if (const auto* w = qobject_cast<const QWidget*>(siblings[k]); w && w->isVisible())
            open -= w->geometry().translated(-listArea_->pos());
    if (most * 4 < height || open.rectCount() != 1)
        shift = 0;
    const QRect moved = shift != 0 ? open.boundingRect() : QRect();
    if (shift != 0)
        listArea_->scroll(0, -shift, moved);
    QRegion stale;
    for (int y = 0; y < height;) {
        if (source[static_cast<std::size_t>(y)] == y + shift) {
            ++y;
            continue;
        }
        int end = y;
        while (end < height && source[static_cast<std::size_t>(end)] != end + shift)
            ++end;
        stale += QRect(0, y, listArea_->width(), end - y);
        y = end;
    }
    if (shift != 0) // what lies outside the scrolled part, where anything changed
        for (int y = 0; y < height; ++y)
            if (source[static_cast<std::size_t>(y)] != y) {
                stale += QRegion(0, y, listArea_->width(), height - y) - moved;
                break;
            }
    if (!stale.isEmpty())
        listArea_->update(stale);
}

void ComboList::PaintItem(int i)
{
    if (i > items_.count())
        return;
    paintY_ = (i - 1) * rowPitch_;
    ComboRow row = rowOf(i);
    const ComboLook look = currentLook();
    DrawRowText(row, look);
    const bool textOnly = drawStyle_ != 0 && !holderHasPicture_;
    const int slot = i - 1;
    PaintRow(slot, row, look, QRect(), textOnly);
    // Only the lines the row's parts cross changed.
    QRegion changed;
    const std::vector<ComboRow> one{row};
    if (recipesHold(look, one) && !textOnly) {
        for (const Span& s : spansOf(look, slot, row))
            if (s.lines > 0)
                changed += QRect(0, s.top, listArea_->width(), s.lines);
    } else {
        changed = listArea_->rect();
    }
    listArea_->update(changed);
    if (textOnly) {
        page_->known = false;
        throw ComboListError(481, "Invalid picture");
    }
    // Painted below the page's last row, it extends the page; anywhere else
    // it overlays a row, which no recipe describes.
    const int width = row.width;
    if (page_->known && page_->look == look && slot == static_cast<int>(page_->rows.size()))
        page_->rows.push_back(std::move(row));
    else
        page_->known = false;
    setPaintedWidth(i, width);
    lastPaintedItem_ = i;
}

void ComboList::InvertRowBand(int r)
{
    const int top = px(r * rowPitch_ - 24);
    const int bottom = px((r + 1) * rowPitch_);
    QPainter p(&listArea_->image);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(QRect(0, top, px(listPlace_.width), bottom - top), Qt::black);
    p.end();
    page_->known = false;
    listArea_->update(QRect(0, top, listArea_->width(), bottom - top));
}

// ---------------------------------------------------------------- input

bool ComboList::setScrollValue(int value)
{
    if (value < scrollBar_->minimum() || value > scrollBar_->maximum())
        return false; // the platform refuses it; callers go on
    scrollBar_->setValue(value);
    return true;
}

void ComboList::scrolled(int v)
{
    try {
        PaintRange(v + 1, v + 1 + visibleRows_);
    } catch (const ComboListError&) {
        // a row without a fetchable picture ends the paint; the rest goes on
    }
    highlightedRow_ = -1;
    listArea_->setFocus();
}

void ComboList::OpenDropDown()
{
    setControlHeight(dropHeight_ + editPlace_.height + borderStyle_ * 48);
    listPlace_.height = dropHeight_;
    scrollPlace_.height = listPlace_.height;
    place();
    showListArea(true);
    scrollBar_->show();
    listArea_->raise();
    scrollBar_->raise();
    listArea_->setFocus();
    if (activeMode_ != 0 || topItem_ == -1) {
        listPlace_.top = editPlace_.height;
        place();
        scrollBar_->show();
        PaintRange(1, visibleRows_);
        listArea_->raise();
        listArea_->setFocus();
    }
}

void ComboList::CloseDropDown()
{
    showListArea(false);
    scrollBar_->hide();
    setControlHeight(editPlace_.height);
}

void ComboList::dropButtonReleased()
{
    if (items_.count() == 0)
        return;
    if (highlightedRow_ != -1) {
        InvertRowBand(highlightedRow_);
        highlightedRow_ = -1;
    }
    if (listAreaShown()) {
        CloseDropDown();
        return;
    }
    try {
        OpenDropDown();
    } catch (const ComboListError&) {
        // the rows above the failing item stay drawn and the list stays open
    }
}

void ComboList::listAreaFocusLost()
{
    if (activeMode_ == 1 && listAreaShown())
        CloseDropDown();
}

void ComboList::listAreaReleased(int button, int shift, double x, double y)
{
    const bool menu = behaviour_.menu == Behaviour::Menu::Always ||
                      (behaviour_.menu == Behaviour::Menu::OnRightClickMenu && rightClickMenu_);
    if (button == 2 && menu) {
        runRightClickMenu(QCursor::pos());
        return;
    }
    if (behaviour_.releasesNeedPaintedRows && topItem_ == -1)
        return;
    if (behaviour_.enabledGatesList && !enabled_)
        return;
    if (rowPitch_ <= 0)
        return;
    const int row = static_cast<int>(std::floor(y / rowPitch_));
    const int number = effectiveTopItem() + row;
    if (row < 0 || row > items_.count() - 1 || number > items_.count() || number < 1)
        return;
    select(number);
    try {
        if (activeMode_ == 0) {
            if (highlightedRow_ != -1)
                InvertRowBand(highlightedRow_);
            InvertRowBand(row);
            highlightedRow_ = row;
        }
        if (activeMode_ == 1)
            CloseDropDown();
    } catch (const ComboListError&) {
    }
    emit MouseUp(MouseEvent{button, shift, static_cast<float>(x), static_cast<float>(y)});
}

void ComboList::runRightClickMenu(const QPoint& at)
{
    menuCommand_.clear(); // Cancel, or closing the menu, runs nothing
    menu_->exec(at);
    try {
        if (menuCommand_ == "SA") {
            SortAscending(0);
        } else if (menuCommand_ == "SD") {
            SortDescending(0);
        } else if (menuCommand_ == "CL") {
            const auto answer = platform::msgBox(QStringLiteral("do you wish to clear contents?"),
                                                 platform::MsgButtons::YesNo, QCoreApplication::applicationName(),
                                                 platform::MsgIcon::Question, 2, this);
            if (answer == platform::MsgResult::Yes) {
                Clear();
                if (behaviour_.clearHidesList) {
                    showListArea(false);
                    scrollBar_->hide();
                } else {
                    clearListArea();
                }
            }
        }
    } catch (const ComboListError&) {
    }
}

void ComboList::listAreaMoved(double y)
{
    if (!toolTip_)
        return;
    if (items_.count() == 0 || rowPitch_ <= 0) {
        listArea_->setToolTip(QString());
        return;
    }
    const int row = static_cast<int>(std::floor(y / rowPitch_));
    const int number = effectiveTopItem() + row;
    if (row < 0 || number < 1 || number > items_.count()) {
        listArea_->setToolTip(QString());
        return;
    }
    recordFields_ = items_.item(number);
    const bool overflows = platform::leadingNumber(recordFields_[ItemPaintedWidth]) > listPlace_.width;
    listArea_->setToolTip(overflows ? QString::fromStdString(recordFields_[ItemText]) : QString());
}

void ComboList::step(int s, int keyCode, int shift)
{
    if (highlightedRow_ == -1) {
        InvertRowBand(0);
        highlightedRow_ = 0;
        return;
    }
    const int v = scrollBar_->value();
    if (!setScrollValue(v + s))
        return;
    InvertRowBand(0);
    highlightedRow_ = 0;
    emit KeyDown(KeyEvent{keyCode, shift});
}

void ComboList::listAreaKey(int code, int shift)
{
    try {
        switch (code) {
        case 13: {
            const int number = effectiveTopItem();
            if (number < 1 || number > items_.count())
                return;
            select(number);
            if (activeMode_ == 1)
                CloseDropDown();
            emit KeyDown(KeyEvent{code, shift});
            return;
        }
        case 27:
            if (highlightedRow_ >= 0)
                InvertRowBand(highlightedRow_);
            highlightedRow_ = -1;
            if (activeMode_ == 1)
                CloseDropDown();
            return;
        case 35:
            if (items_.count() == 0 || !setScrollValue(items_.count() - 1))
                return;
            step(0, code, shift);
            return;
        case 36:
            if (!setScrollValue(0))
                return;
            step(0, code, shift);
            return;
        case 38:
            if (scrollBar_->value() == 0)
                return;
            step(-1, code, shift);
            return;
        case 40:
            if (scrollBar_->value() == items_.count() - 1)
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

bool ComboList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        emit KeyDown(KeyEvent{platform::virtualKeyCode(key->key(), key->modifiers()), platform::shiftMask(key->modifiers())});
    }
    return QWidget::eventFilter(watched, event);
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
    p.fillRect(rect(), colourOf(backColour_));
    if (borderStyle_ == 1) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// ---------------------------------------------------------------- persistence

void ComboList::ReadProperties(const platform::PropertyBag& bag)
{
    enabled_ = bag.read(QStringLiteral("Enabled"), false).toBool();
    applyListGate();
    // "PictureList" holds an object reference: image lists are assigned at run time.
    listCountSlot_ = bag.read(QStringLiteral("ListCount"), 0).toInt();
    gridLines_ = bag.read(QStringLiteral("GridLines"), false).toBool();
    borderStyle_ = bag.read(QStringLiteral("BorderStyle"), 1).toInt();
    mode_ = bag.read(QStringLiteral("Mode"), 0).toInt();
    highlightedRow_ = -1;
    paintY_ = 0;
    showListArea(false);
    scrollBar_->hide();
    listForeColour_ = bagColour(bag, "ForeColor", platform::sys::WindowText);
    gridOn_ = gridLines_ ? 1 : 0;
    dropDownHeight_ = bag.read(QStringLiteral("DropDownHeight"), 0).toInt();
    rowHeight_ = bag.read(QStringLiteral("RowHeight"), 0);
    list_ = bag.read(QStringLiteral("List"), 0);
    text_ = bag.read(QStringLiteral("Text"), 0);
    listIndex_ = bag.read(QStringLiteral("ListIndex"), 0);
    drawStyle_ = bag.read(QStringLiteral("DrawStyle"), 0).toInt();
    backColour_ = bagColour(bag, "BackColor", platform::sys::ButtonFace);
    gridColour_ = bagColour(bag, "GridColor", 0);
    toolTip_ = bag.read(QStringLiteral("ToolTip"), false).toBool();
    if (hasTopIndex())
        topIndex_ = bag.read(QStringLiteral("TopIndex"), 0);
    if (hasRightClickMenuProperty())
        rightClickMenu_ = bag.read(QStringLiteral("RightClickMenu"), false).toBool();
    QFont f = listArea_->font();
    if (bag.contains(QStringLiteral("Fontname")))
        f.setFamily(platform::fontFamily(bag.read(QStringLiteral("Fontname")).toString()));
    if (bag.contains(QStringLiteral("FontSize")) && bag.read(QStringLiteral("FontSize")).toDouble() > 0)
        f.setPointSizeF(bag.read(QStringLiteral("FontSize")).toDouble());
    listArea_->setFont(f);
    place();
    update();
}

void ComboList::WriteProperties(platform::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Enabled"), enabled_, false);
    bag.write(QStringLiteral("ListCount"), 0, 0);
    bag.write(QStringLiteral("Fontname"), Fontname(), QStringLiteral("0"));
    bag.write(QStringLiteral("FontSize"), FontSize(), 0.0);
    bag.write(QStringLiteral("ForeColor"), static_cast<qint32>(listForeColour_),
              static_cast<qint32>(platform::sys::WindowText));
    bag.write(QStringLiteral("GridLines"), gridLines_, false);
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, 1);
    bag.write(QStringLiteral("DropDownHeight"), dropDownHeight_, 0);
    bag.write(QStringLiteral("Mode"), mode_, 0);
    bag.write(QStringLiteral("RowHeight"), rowHeight_, 0);
    bag.write(QStringLiteral("DrawStyle"), drawStyle_, 0);
    bag.write(QStringLiteral("BackColor"), static_cast<qint32>(backColour_),
              static_cast<qint32>(platform::sys::ButtonFace));
    bag.write(QStringLiteral("GridColor"), static_cast<qint32>(gridColour_), 0);
    bag.write(QStringLiteral("ToolTip"), toolTip_, false);
    if (hasTopIndex())
        bag.write(QStringLiteral("TopIndex"), topIndex_, 0);
    if (hasRightClickMenuProperty())
        bag.write(QStringLiteral("RightClickMenu"), rightClickMenu_, false);
}

// ---------------------------------------------------------------- inspection

ComboList::ViewState ComboList::viewState() const
{
    return {rowPitch_, lineBoxHeight_, dropHeight_, activeMode_, visibleRows_, topItem_, lastPaintedItem_,
            highlightedRow_, controlWidth_};
}

QString ComboList::record(int number) const { return QString::fromStdString(items_.record(number)); }

const QImage& ComboList::listAreaImage() const { return listArea_->image; }

QWidget* ComboList::listArea() const { return listArea_; }

QWidget* ComboList::dropButton() const { return dropButton_; }

} // namespace controls
