/*
 * Draws and runs a bevelled box button whose state lives in plain members: seven lines, a caption
 * label, a picture and a few flags. Setters store a value, mark its bag key as changed and, where
 * layout or the stored background or picture depends on it, run DrawCellpane, which works out
 * positions and leaves a drawing that paintEvent replays. Enabled and font changes arrive through
 * changeEvent instead, and a shared quiet flag keeps the control's own changes from being taken
 * for the host's. Loading fills the members directly, then fits the caption and redraws once.
 * Mouse callbacks switch the look before raising their signal.
 */
#include "controls/cellpane/Cellpane.h"

#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/picture_file.h"
#include "platform/property_bag.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVariant>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

using platform::Colour;

namespace {

using platform::kTwipsPerPixel;

// Design values of the control's parts.
constexpr Colour kHighlight = platform::sys::ButtonHighlight;
constexpr Colour kShadow = platform::sys::ButtonShadow;
constexpr Colour kWindowText = platform::sys::WindowText;
constexpr double kLine7X = 2448, kLine7Top = 576, kLine7Bottom = 1080;
// At 15 twips per pixel this gives a new box of 177 x 119 pixels.
constexpr int kDesignWidth = 2655, kDesignHeight = 1785; // twips

// Defaults a load takes for absent keys.
constexpr Colour kForeColorDefault = platform::sys::ButtonText;
// These are the values of an absent key, not of a new box: the constructor starts with highlight
// and shadow borders, the caption "Button" and drawing style 0.
constexpr Colour kBorderDefault = platform::sys::WindowText;
constexpr Colour kPicBackDefault = platform::sys::ButtonFace;
constexpr short kDrawStyleDefault = 5;
constexpr float kFontSizeDefault = 8;
const char* const kCaptionDefault = "Label1";

// Outer lines sit d twips in from the bottom and right edges, inner lines e.
constexpr double kOuterInset = 20, kInnerInset = 10, kWideTopInset = 10;

// Larger sizes cannot be rasterised sensibly; such a size is refused.
constexpr double kMaxFontSize = 2048;

// NaN, infinity, zero and negative sizes all fail. A font sized in pixels reports -1 points, so
// callers that accept such fonts test for a positive size before asking here.
bool usableFontSize(double points)
{
    return std::isfinite(points) && points > 0 && points <= kMaxFontSize;
}

// A bag value as a whole number; reals round halves to even.
std::optional<qint64> integerOf(const QVariant& v)
{
    const auto type = v.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        // Within this limit a double still holds each whole number exactly, and the cast below
        // cannot overflow, which would be undefined.
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > 9e15)
            return std::nullopt;
        // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        return static_cast<qint64>(std::nearbyint(d));
    }
    // True is -1, not 1, so a truth value read as a number has all its bits set; boolOf only tests
    // for non-zero.
    if (type == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    if (type == QMetaType::QString) {
        const QString text = v.toString().trimmed();
        bool ok = false;
        // Hexadecimal text such as "&H1F" gives 31. The digits are read as a positive 64-bit
        // number, so "&H8000000F" comes out as 2147483663 and colourOf accepts it as an unsigned
        // value.
        if (text.startsWith("&H", Qt::CaseInsensitive)) {
            const qint64 n = text.mid(2).toLongLong(&ok, 16);
            return ok ? std::optional<qint64>(n) : std::nullopt;
        }
        // Decimal text goes through a real, so "2.5" is accepted and rounds like a stored real.
        const double d = text.toDouble(&ok);
        if (!ok || !std::isfinite(d) || std::fabs(d) > 9e15)
            return std::nullopt;
        return static_cast<qint64>(std::nearbyint(d));
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// A colour value may have been stored signed (&H8000000F as a negative Long).
std::optional<Colour> colourOf(const QVariant& v)
{
    const auto n = integerOf(v);
    // The range spans both signed and unsigned 32-bit numbers: -2147483633 and 2147483663 both end
    // as 0x8000000F, because the cast to quint32 wraps modulo 2^32.
    if (!n || *n < INT32_MIN || *n > static_cast<qint64>(UINT32_MAX))
        return std::nullopt;
    return static_cast<Colour>(static_cast<quint32>(*n));
}

// Saving and the load defaults share this one form, so a colour and its default reach the bag as
// the same type.
QVariant colourValue(Colour c) { return QVariant(static_cast<uint>(c)); }

// Text is tried as the words True and False first, then as a number: "-1" is true, "0" is false,
// and "yes" gives no value, which a load counts as unusable.
std::optional<bool> boolOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare("True", Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare("False", Qt::CaseInsensitive) == 0)
            return false;
    }
    const auto n = integerOf(v);
    if (!n)
        return std::nullopt;
    return *n != 0;
}

std::optional<double> realOf(const QVariant& v)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Takes a font object or the text form that QFont::fromString reads; other types give no value
// rather than a default font.
std::optional<QFont> fontOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QFont)
        return v.value<QFont>();
    if (v.metaType().id() == QMetaType::QString) {
        QFont f;
        if (f.fromString(v.toString()))
            return f;
    }
    return std::nullopt;
}

// Bytes that do not decode are refused, whereas a stored null QImage is a valid value here and
// leaves the box without a picture.
std::optional<QImage> imageOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QImage:
        return v.value<QImage>();
    case QMetaType::QPixmap:
        return v.value<QPixmap>().toImage();
    case QMetaType::QByteArray: {
        QImage image = platform::readPicture(v.toByteArray());
        if (!image.isNull())
            return image;
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The KeyAscii of a key's text: its first character in Windows-1252; 0 when
// the key types nothing (Delete types DEL, which is no character here).
short asciiOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const std::string bytes = platform::toCp1252(text.toStdString());
    if (bytes.empty())
        return 0;
    // Going through unsigned char keeps the upper half positive: é is byte 0xE9 and gives 233, not
    // -23.
    const auto c = static_cast<unsigned char>(bytes[0]);
    return c == 0x7F ? 0 : static_cast<short>(c);
}

// The way back from asciiOf for codes 1 to 255, so 233 gives é again. Other values are taken as a
// UTF-16 unit, which lets a host choose a character outside Windows-1252. Zero does not get this
// far, since keyPressEvent stops the key first.
QString textOfAscii(short ascii)
{
    if (ascii > 0 && ascii < 256)
        return QString::fromStdString(platform::fromCp1252(std::string(1, static_cast<char>(ascii))));
    return QString(QChar(static_cast<char16_t>(ascii)));
}

} // namespace

Cellpane::Cellpane(QWidget* parent) : Cellpane(parent, Behaviour{}) {}

Cellpane::Cellpane(QWidget* parent, const Behaviour& behaviour)
    : QWidget(parent), behaviour_(behaviour)
{
    // Held until the end of construction so that the font assigned below raises no setter actions
    // while the box is half built.
    quiet_ = true;
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    resize(kDesignWidth / kTwipsPerPixel, kDesignHeight / kTwipsPerPixel);

    label_ = new QLabel(this);
    label_->setObjectName("Label1");
    label_->setTextFormat(Qt::PlainText); // captions are text, never markup
    label_->setAlignment(Qt::AlignCenter);
    label_->setAutoFillBackground(false); // transparent
    label_->setFocusPolicy(Qt::NoFocus);
    label_->setMouseTracking(true);
    label_->setText("Button");
    pointer_ = new BoxPointer(this, label_,
                              {.pressed =
                                   [this](const BoxMouseEvent& e) {
                                       // The look changes before the signal, so a MouseDown
                                       // handler already sees the box pressed; the release below
                                       // likewise shows it raised before MouseUp.
                                       KeepDown();
                                       emit MouseDown(e);
                                   },
                               .released =
                                   [this](const BoxMouseEvent& e, bool click) {
                                       KeepUp();
                                       emit MouseUp(e);
                                       if (click && isEnabled()) // a host may disable the box in MouseUp
                                           emit Click();
                                   },
                               .doubleClicked = [this] { emit DblClick(); },
                               .moved = [this](const BoxMouseEvent& e) { emit MouseMove(e); }});
    foreColor_ = kWindowText;
    assignFont(font()); // the caption keeps the font the box was created with
    fitCaption();

    // Index order is top, left, bottom, right, then the two inner lines, then the background line.
    // Bottom comes before right, which is easy to swap by mistake.
    lines()[0].colour = kHighlight;
    lines()[1].colour = kHighlight;
    lines()[2].colour = kShadow;
    lines()[3].colour = kShadow;
    lines()[4].colour = kWindowText;
    lines()[5].colour = kWindowText;
    // The seventh line keeps these ends for good: the redraw places only the first six. It carries
    // the background colour, so it shows only where it crosses the picture, which is painted
    // before the lines.
    lines()[6] = Line{kPicBackDefault, 1, true, true, kLine7X, kLine7Top, kLine7X, kLine7Bottom};

    // Creation, then the designer's first placement: each redraws.
    SetPicBack(kPicBackDefault);
    // With a frame switch DrawFrame is still 0 here, so these redraws place no lines and hide all
    // seven.
    DrawCellpane();
    if (behaviour_.frameSwitch)
        drawFrame_ = 1; // plain assignment: the lines show from the next redraw
    // SetPicBack above marked its key; clearing the list lets a new box start with no changes to
    // report.
    changed_.clear();
    lastOwnEnabled_ = ownEnabled();
    quiet_ = false;
}

void Cellpane::setBehaviour(const Behaviour& behaviour)
{
    // The old setting must be compared before it is overwritten below. A switch that was already
    // on keeps its current DrawFrame value.
    if (behaviour.frameSwitch && !behaviour_.frameSwitch)
        drawFrame_ = 1;
    behaviour_ = behaviour;
    DrawCellpane();
}

Cellpane::~Cellpane() = default;

// Each key is listed once, in the order of first change, however often its setter runs before the
// list is taken.
void Cellpane::markChanged(const char* key)
{
    const QString k = QString::fromLatin1(key);
    if (!changed_.contains(k))
        changed_.append(k);
}

QStringList Cellpane::takeChangedKeys()
{
    QStringList keys;
    keys.swap(changed_);
    return keys;
}

// SetPicBack and LoadProperties choose between the same two names on their own, so the three must
// stay in step. A bag saved under one name and loaded under the other gives the default
// background.
QString Cellpane::backKey() const
{
    return behaviour_.backcolorKey ? QStringLiteral("backcolor") : QStringLiteral("PicBack");
}

// Marking every attribute as set stops Qt from merging in the host window's font later. The quiet
// flag is restored, not cleared, because a load or the constructor may already hold it. The font
// reaches the label by inheritance and may change its text size, so callers follow with
// fitCaption.
void Cellpane::assignFont(const QFont& font)
{
    QFont pinned = font;
    pinned.setResolveMask(QFont::AllPropertiesResolved);
    const bool wasQuiet = quiet_;
    quiet_ = true;
    QWidget::setFont(pinned);
    quiet_ = wasQuiet;
    acceptedFont_ = pinned;
}

// Serves as the default for the "Font" key in both directions, so a font left out of the bag is
// read back as whatever the parent has at load time.
QFont Cellpane::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

namespace {

// Everything a caption label's fitted size depends on. Boards make dozens of
// boxes with the same few captions and fit each several times while they are
// set up; laying the text out costs far more than comparing these. The
// frame and margins carry what a style sheet's padding and border add, the
// size limits its min- and max- sizes, the font whatever it sets there.
struct CaptionKey {
    QString text;
    QFont font;
    QMargins margins;
    QSize minimum, maximum;
    int frame = 0, indent = 0, margin = 0, dpiX = 0, dpiY = 0;
    int alignment = 0, format = 0, direction = 0;
    bool wordWrap = false;

    explicit CaptionKey(const QLabel& l)
        : text(l.text()), font(l.font()), margins(l.contentsMargins()), minimum(l.minimumSize()),
          maximum(l.maximumSize()), frame(l.frameWidth()), indent(l.indent()), margin(l.margin()),
          dpiX(l.logicalDpiX()), dpiY(l.logicalDpiY()), alignment(int(l.alignment())),
          format(int(l.textFormat())), direction(int(l.layoutDirection())), wordWrap(l.wordWrap())
    {
    }
    // Compares every member, so a label setting that affects the fitted size must be added to the
    // members, or two different captions would share one size.
    bool operator==(const CaptionKey&) const = default;
};

// Hashing only some of the members is enough: equal keys still hash alike, and keys that differ
// elsewhere are told apart by the full comparison.
size_t qHash(const CaptionKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.font, k.frame, k.margins.left(), k.margins.top(), k.minimum.width(),
                      k.maximum.width(), k.alignment);
}

} // namespace

// The caption label sizes itself to its text, keeping its top-left corner.
// A size once fitted is kept by its key, so each caption is laid out once.
void Cellpane::fitCaption()
{
    // Shared by all boxes, so the first box with a given caption and font pays for the layout and
    // later ones reuse its size. Widgets live on the GUI thread, so it needs no lock.
    static QHash<CaptionKey, QSize> fitted;
    label_->ensurePolished(); // a style sheet may set the label's font or frame
    CaptionKey key(*label_);
    if (const auto it = fitted.constFind(key); it != fitted.constEnd()) {
        // Only the size changes here. Callers that want the caption centred run DrawCellpane
        // afterwards; SetCaption does not, so new text keeps its old corner until the next redraw.
        label_->resize(*it);
        return;
    }
    label_->adjustSize();
    if (fitted.size() >= 4096)
        fitted.clear(); // captions typed at run time keep it bounded
    fitted.insert(std::move(key), label_->size());
}

// Uses surfaceBack_, which DrawCellpane sets just before calling here; other callers reuse the
// background of the last redraw. System colours are resolved against the box's palette, so the
// comparison below also notices a changed palette.
void Cellpane::applyCaptionColours()
{
    const QColor text = platform::toQColor(foreColor_, palette());
    const QColor back = platform::toQColor(surfaceBack_, palette());
    constexpr QPalette::ColorGroup kGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    // Every redraw comes here: once the box has set the caption's colours, a
    // caption that still shows them is left alone, sparing the palette's
    // resolution.
    const QPalette& current = label_->palette();
    // Matching colours alone are not enough: before the first assignment the label may match by
    // inheritance and would then still follow its parent's palette.
    if (captionColoursSet_ &&
        std::all_of(std::begin(kGroups), std::end(kGroups), [&](QPalette::ColorGroup g) {
            return current.color(g, QPalette::WindowText) == text && current.color(g, QPalette::Window) == back;
        }))
        return;
    QPalette pal = current;
    // The caption does not grey out through the palette when disabled; a box
    // that greys it does so through ForeColor.
    for (auto group : kGroups) {
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Window, back);
    }
    label_->setPalette(pal);
    captionColoursSet_ = true;
}

// --- properties and methods ---

void Cellpane::SetForeColor(Colour colour)
{
    foreColor_ = colour;
    applyCaptionColours();
    markChanged("ForeColor");
}

void Cellpane::changeEvent(QEvent* event)
{
    // Qt delivers these events inside setEnabled and setFont, so the handlers below have finished
    // before the host's call returns.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        enabledChanged();
    else if (event->type() == QEvent::FontChange)
        fontChanged();
    else if (event->type() == QEvent::StyleChange) {
        // A new style sheet may pad the caption or set its font: by now the
        // caption has taken it, so it is fitted and centred again.
        fitCaption();
        // Must follow the fit, because centring uses the label's size.
        DrawCellpane();
    }
}

// Only a change of the box's own flag counts, not a parent's.
void Cellpane::enabledChanged()
{
    const bool own = ownEnabled();
    const bool changed = own != lastOwnEnabled_;
    // Recorded even while quiet, so a flag set by a load is not mistaken for a host's change at
    // the next event. When a parent is disabled the box's own flag stays true, so nothing counts
    // as changed.
    lastOwnEnabled_ = own;
    if (quiet_ || !changed)
        return;
    if (behaviour_.greyCaptionWhenDisabled) {
        // This replaces the stored ForeColor, so enabling gives the default text colour and not
        // the one the host had set, and a save writes whichever colour is current.
        foreColor_ = own ? kForeColorDefault : BorderRight();
        applyCaptionColours();
    }
    markChanged("Enabled");
}

void Cellpane::fontChanged()
{
    if (quiet_)
        return;
    // A font sized in pixels reports -1 here and is accepted; only a positive size beyond the
    // limit is refused.
    const double points = font().pointSizeF();
    if (points > 0 && !usableFontSize(points)) {
        // Qt has already applied the refused font by now, so the last accepted one is assigned
        // again, and the caption, which briefly had the other font, is fitted again.
        assignFont(acceptedFont_);
        fitCaption();
        return;
    }
    // Assigning the font the box already has pins all its attributes and records it as the one to
    // go back to.
    assignFont(font());
    fitCaption();
    markChanged("Font");
    DrawCellpane();
}

QString Cellpane::Caption() const
{
    return label_->text();
}

void Cellpane::SetCaption(const QString& caption)
{
    label_->setText(caption);
    fitCaption();
    markChanged("Caption");
}

bool Cellpane::SetBorderWidth(short width)
{
    if (width < 1)
        return false;
    // Only the four outer lines take the width. The redraw is needed because the top and left
    // lines are placed differently at width 1.
    for (int i = 0; i < 4; ++i)
        lines()[static_cast<size_t>(i)].width = width;
    markChanged("BorderWidth");
    DrawCellpane();
    return true;
}

void Cellpane::setLineColour(int line, const char* key, Colour colour)
{
    lines()[line].colour = colour;
    markChanged(key);
    // A repaint is enough, as line colours are read while painting. The background colour is not:
    // the redraw copies it to surfaceBack_, which is why SetPicBack calls DrawCellpane.
    update();
}

void Cellpane::SetBorderTop(Colour colour)
{
    setLineColour(0, "BorderTop", colour);
}

void Cellpane::SetBorderLeft(Colour colour)
{
    setLineColour(1, "BorderLeft", colour);
}

void Cellpane::SetBorderRight(Colour colour)
{
    setLineColour(3, "BorderRight", colour);
}

void Cellpane::SetBorderBottom(Colour colour)
{
    setLineColour(2, "BorderBottom", colour);
}

void Cellpane::SetMaskColor(Colour colour)
{
    maskColor_ = colour;
    markChanged("MaskColor");
}

void Cellpane::SetPicture(const QImage& picture)
{
    picture_ = picture;
    markChanged("Picture");
    DrawCellpane();
}

QString Cellpane::ToolTipText() const
{
    return label_->toolTip();
}

void Cellpane::SetToolTipText(const QString& text)
{
    label_->setToolTip(text);
    markChanged("ToolTipText");
}

bool Cellpane::SetDrawStyle(short style)
{
    if (style < 0 || style > 6)
        return false;
    drawStyle_ = style;
    markChanged("DrawStyle");
    // The style takes effect only here, where the redraw sets whether the two inner lines are
    // solid.
    DrawCellpane();
    return true;
}

float Cellpane::FontSize() const
{
    return static_cast<float>(platform::fontPoints(font()));
}

bool Cellpane::SetFontSize(float points)
{
    if (!usableFontSize(points))
        return false;
    QFont f = font();
    f.setPointSizeF(points);
    // Assigned quietly, so the font event does nothing and the change is reported as "FontSize"
    // and not also as "Font". SetFontBold works the same way.
    assignFont(f);
    fitCaption();
    markChanged("FontSize");
    DrawCellpane();
    return true;
}

bool Cellpane::FontBold() const
{
    return font().bold();
}

void Cellpane::SetFontBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    assignFont(f);
    fitCaption();
    markChanged("FontBold");
    DrawCellpane();
}

void Cellpane::SetPicBack(Colour colour)
{
    lines()[6].colour = colour;
    markChanged(behaviour_.backcolorKey ? "backcolor" : "PicBack");
    DrawCellpane();
}

// Pressed and raised differ only in six visible flags and the black frame, so no layout is needed.
// The seventh line is left alone. With a frame switch the next redraw sets all seven flags again
// from DrawFrame, whichever look is on.
void Cellpane::setLook(bool pressed)
{
    for (int i = 0; i < 6; ++i)
        lines()[static_cast<size_t>(i)].visible = !pressed;
    borderStyle_ = pressed ? 1 : 0;
    update();
}

void Cellpane::KeepDown()
{
    setLook(true);
}

void Cellpane::KeepUp()
{
    setLook(false);
}

void Cellpane::SetDrawFrame(short value)
{
    drawFrame_ = value;
    markChanged("DrawFrame");
    DrawCellpane();
}

// --- the redraw ---

void Cellpane::DrawCellpane()
{
    const double sw = width() * double(kTwipsPerPixel);
    const double sh = height() * double(kTwipsPerPixel);

    // Opaque, in the background colour, cleared of the last picture.
    surfaceBack_ = PicBack();
    paintedPicture_ = QImage();

    // Caption centred at its text-fitted size.
    const double left = (sw - label_->width() * double(kTwipsPerPixel)) / 2;
    const double top = (sh - label_->height() * double(kTwipsPerPixel)) / 2;
    // For a box 2655 twips wide and a caption 45 pixels (675 twips) wide, the left edge is (2655 -
    // 675) / 2 = 990 twips, or pixel 66. A caption wider than the box gets a negative position and
    // overhangs both sides.
    label_->move(platform::twipsToPixelsRounded(left), platform::twipsToPixelsRounded(top));
    applyCaptionColours();

    const bool layOut = !behaviour_.frameSwitch || drawFrame_ == 1;
    if (layOut) {
        auto place = [](Line& l, double x1, double y1, double x2, double y2) {
            l.x1 = x1;
            l.y1 = y1;
            l.x2 = x2;
            l.y2 = y2;
        };
        // In a box 1785 twips high the bottom line lies at 1765, pixel row 117, and the inner line
        // below at 1775, row 118, the last one. The right edge works the same way, with the outer
        // line one pixel inside the inner one.
        const double d = kOuterInset;
        place(lines()[2], 0, sh - d, sw - d, sh - d);
        place(lines()[3], sw - d, 0, sw - d, sh - d);
        // At width 2 the 10-twip inset puts the top line on rows 0 and 1; at 0 it would start on
        // row -1 and lose half to clipping. At width 1 no inset is needed.
        const double t = BorderWidth() == 1 ? 0 : kWideTopInset;
        place(lines()[0], 0, t, sw, t);
        place(lines()[1], t, 0, t, sh);

        const double e = kInnerInset;
        lines()[4].solid = lines()[5].solid = drawStyle_ == 0;
        lines()[4].width = 1;
        place(lines()[4], sw - e, 0, sw - e, sh + e);
        place(lines()[5], 0, sh - e, sw, sh - e);
    }
    // Covers the seventh line too. While the frame is off, the lines keep the ends of their last
    // layout.
    if (behaviour_.frameSwitch) {
        for (auto& l : lines())
            l.visible = layOut;
    }

    if (!picture_.isNull()) {
        // A picture 32 pixels wide measures 847, so in a box 2655 twips wide x is (2655 - 423.5) /
        // 2 - 24 = 1091.75 twips, about 72.8 pixels before rounding.
        const QSize hm = himetricSize(picture_.size());
        const double x = (sw - hm.width() / 2.0) / 2 - 24;
        const double y = (sh - hm.height() / 2.0) / 2 - 24;
        paintedPicture_ = picture_;
        picturePos_ = QPoint(platform::twipsToPixelsRounded(x), platform::twipsToPixelsRounded(y));
    }

    update();
}

// Adding 48, half the divisor, rounds to nearest in whole numbers: 96 pixels give 243888 / 96, cut
// to 2540. The product is 64-bit so that a large picture cannot overflow it.
QSize Cellpane::himetricSize(const QSize& pixels)
{
    // 2540 hundredths of a millimetre per inch, 96 pixels per inch, rounded.
    auto convert = [](int px) { return static_cast<int>((static_cast<qint64>(px) * 2540 + 48) / 96); };
    return QSize(convert(pixels.width()), convert(pixels.height()));
}

QRect CellpaneLines::linePixels(const Line& line)
{
    // A line w pixels wide covers the w rows (or columns) starting at
    // floor(centre - (w - 1) / 2); along its length it covers every pixel from
    // the one holding its first end to the one holding its last.
    const int w = std::max(1, line.width);
    // Width 3 centred at 300 twips (pixel 20) starts at 20 - 1 = 19 and covers 19 to 21.
    auto band = [w](double centre) { return static_cast<int>(std::floor(centre / kTwipsPerPixel - (w - 1) / 2.0)); };
    auto pixel = [](double twips) { return static_cast<int>(std::floor(twips / kTwipsPerPixel)); };
    // Exact comparison works because the layout passes the same value for both ends.
    if (line.y1 == line.y2) {
        const int top = band(line.y1);
        // A QRect built from two corner points includes both, hence the w - 1 in the far corner.
        return QRect(QPoint(pixel(std::min(line.x1, line.x2)), top),
                     QPoint(pixel(std::max(line.x1, line.x2)), top + w - 1));
    }
    if (line.x1 == line.x2) {
        const int left = band(line.x1);
        return QRect(QPoint(left, pixel(std::min(line.y1, line.y2))),
                     QPoint(left + w - 1, pixel(std::max(line.y1, line.y2))));
    }
    // The control lays out only straight lines; a slanted one covers its box.
    return QRect(QPoint(pixel(std::min(line.x1, line.x2)), pixel(std::min(line.y1, line.y2))),
                 QPoint(pixel(std::max(line.x1, line.x2)), pixel(std::max(line.y1, line.y2))));
}

void Cellpane::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect area = rect();
    // The order matters: the background covers everything, the picture lies on it, lines cross the
    // picture, and the pressed frame comes last, over the edge pixels.
    p.fillRect(area, platform::toQColor(surfaceBack_, palette()));
    if (!paintedPicture_.isNull())
        p.drawImage(picturePos_, paintedPicture_);
    for (const Line& l : lines()) {
        if (l.visible && l.solid)
            p.fillRect(linePixels(l) & area, platform::toQColor(l.colour, palette()));
    }
    if (borderStyle_ == 1) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's width and
        // height, so without this its right and bottom sides would fall outside the box.
        p.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void Cellpane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DrawCellpane();
}

void Cellpane::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // This does more than repaint: with a frame switch it also sets the lines' visibility again
    // from DrawFrame.
    DrawCellpane();
}

// --- property bag ---

bool Cellpane::LoadProperties(const platform::PropertyBag& bag)
{
    // Keeps setEnabled below from greying the caption, which would overwrite the ForeColor just
    // read, and from marking keys. Changes marked before the load stay in the list.
    quiet_ = true;
    bool allUsable = true;
    // A value that cannot be converted leaves the property as it was. Range checks sit in the
    // assign functions, which clear the same result flag themselves.
    auto take = [&](const QString& key, const QVariant& def, auto convert, auto assign) {
        const QVariant v = bag.read(key, def);
        const auto value = convert(v);
        if (value)
            assign(*value);
        else
            allUsable = false;
    };
    auto colourKey = [&](const char* key, Colour def, auto assign) {
        take(QString::fromLatin1(key), colourValue(def), colourOf, assign);
    };

    colourKey("ForeColor", kForeColorDefault, [&](Colour c) { foreColor_ = c; });
    take("Enabled", QVariant(true), boolOf, [&](bool b) { QWidget::setEnabled(b); });
    // Has to come before "FontSize" and "FontBold", which modify the font in place. Those two
    // apply even when absent, so their defaults of 8 points and not bold override what this font
    // says.
    take("Font", QVariant::fromValue(ambientFont()), fontOf, [&](const QFont& f) {
        if (f.pointSizeF() <= 0 || usableFontSize(f.pointSizeF()))
            assignFont(f);
        else
            allUsable = false;
    });
    take("Caption", QVariant(QString::fromLatin1(kCaptionDefault)),
         [](const QVariant& v) { return std::optional<QString>(v.toString()); },
         [&](const QString& s) { label_->setText(s); });
    take("BorderWidth", QVariant(1), integerOf, [&](qint64 w) {
        // BorderWidth() returns a short, so a larger width could not be reported correctly.
        if (w >= 1 && w <= SHRT_MAX) {
            for (int i = 0; i < 4; ++i)
                lines()[static_cast<size_t>(i)].width = static_cast<int>(w);
        } else {
            allUsable = false;
        }
    });
    colourKey("BorderTop", kBorderDefault, [&](Colour c) { lines()[0].colour = c; });
    colourKey("BorderLeft", kBorderDefault, [&](Colour c) { lines()[1].colour = c; });
    colourKey("BorderRight", kBorderDefault, [&](Colour c) { lines()[3].colour = c; });
    colourKey("BorderBottom", kBorderDefault, [&](Colour c) { lines()[2].colour = c; });
    colourKey("MaskColor", 0, [&](Colour c) { maskColor_ = c; });
    // An absent picture clears the old one and is no failure, while a stored one that cannot be
    // read keeps the old one and makes the result false.
    if (bag.contains("Picture")) {
        take("Picture", QVariant(), imageOf, [&](const QImage& image) { picture_ = image; });
    } else {
        picture_ = QImage();
    }
    take("ToolTipText", QVariant(QString()),
         [](const QVariant& v) { return std::optional<QString>(v.toString()); },
         [&](const QString& s) { label_->setToolTip(s); });
    take("DrawStyle", QVariant(int(kDrawStyleDefault)), integerOf, [&](qint64 s) {
        if (s >= 0 && s <= 6)
            drawStyle_ = static_cast<short>(s);
        else
            allUsable = false;
    });
    take("FontSize", QVariant(double(kFontSizeDefault)), realOf, [&](double points) {
        if (usableFontSize(points)) {
            QFont f = font();
            f.setPointSizeF(points);
            assignFont(f);
        } else {
            allUsable = false;
        }
    });
    take("FontBold", QVariant(false), boolOf, [&](bool b) {
        QFont f = font();
        f.setBold(b);
        assignFont(f);
    });
    colourKey(behaviour_.backcolorKey ? "backcolor" : "PicBack", kPicBackDefault,
              [&](Colour c) { lines()[6].colour = c; });
    take("BorderStyle", QVariant(0), integerOf, [&](qint64 s) {
        if (s == 0 || s == 1)
            borderStyle_ = static_cast<int>(s);
        else
            allUsable = false;
    });
    if (behaviour_.frameSwitch)
        take("DrawFrame", QVariant(1), integerOf, [&](qint64 v) {
            // Without this check the cast would wrap: 65537 would become 1 and switch the frame
            // on.
            if (v >= SHRT_MIN && v <= SHRT_MAX)
                drawFrame_ = static_cast<short>(v);
            else
                allUsable = false;
        });

    lastOwnEnabled_ = ownEnabled();
    // Fitted once here, after text, font, size and weight are all in place, and before the redraw
    // that centres it.
    fitCaption();
    DrawCellpane();
    quiet_ = false;
    return allUsable;
}

void Cellpane::SaveProperties(platform::PropertyBag& bag) const
{
    bag.write("ForeColor", colourValue(foreColor_), colourValue(kForeColorDefault));
    // The box's own flag, so a parent that happens to be disabled during a save is not stored as a
    // disabled box.
    bag.write("Enabled", ownEnabled(), true);
    bag.write("Font", QVariant::fromValue(font()), QVariant::fromValue(ambientFont()));
    bag.write("Caption", Caption(), QString::fromLatin1(kCaptionDefault));
    bag.write("BorderWidth", int(BorderWidth()), 1);
    bag.write("BorderTop", colourValue(BorderTop()), colourValue(kBorderDefault));
    bag.write("BorderLeft", colourValue(BorderLeft()), colourValue(kBorderDefault));
    bag.write("BorderRight", colourValue(BorderRight()), colourValue(kBorderDefault));
    bag.write("BorderBottom", colourValue(BorderBottom()), colourValue(kBorderDefault));
    bag.write("MaskColor", colourValue(maskColor_), colourValue(0));
    // Removing the key matters when the bag is reused: an old picture left in it would come back
    // at the next load.
    if (picture_.isNull())
        bag.remove("Picture");
    else
        bag.writeAlways("Picture", QVariant::fromValue(picture_));
    bag.write("ToolTipText", ToolTipText(), QString());
    bag.write("DrawStyle", int(drawStyle_), int(kDrawStyleDefault));
    // A load applies 8 points when this key is absent, even over a stored "Font" of another size,
    // so leaving it out could change the font.
    bag.writeAlways("FontSize", double(FontSize()));
    bag.write("FontBold", FontBold(), false);
    bag.write(backKey(), colourValue(PicBack()), colourValue(kPicBackDefault));
    bag.write("BorderStyle", borderStyle_, 0);
    if (behaviour_.frameSwitch)
        bag.write("DrawFrame", int(drawFrame_), 1);
}

// --- keys ---

// A key the host leaves untouched goes on to the host window; one whose
// KeyCode or KeyAscii the host set to 0 stops here; a changed KeyAscii goes on
// as the character the host chose.
void Cellpane::keyPressEvent(QKeyEvent* event)
{
    const short code = platform::virtualKeyCode(event->key(), event->modifiers());
    if (code != 0) {
        BoxKeyEvent down{code, platform::shiftMask(event->modifiers())};
        // The handler edits this local value by reference, so its answer can be read as soon as
        // the signal returns. That holds only for direct connections.
        emit KeyDown(down);
        if (down.keyCode == 0) {
            event->accept();
            return;
        }
    }
    const short typed = asciiOf(event->text());
    if (typed != 0 && isEnabled()) { // a host may disable the box in KeyDown
        BoxKeyPressEvent press{typed};
        emit KeyPress(press);
        if (press.keyAscii == 0) {
            event->accept();
            return;
        }
        if (press.keyAscii != typed) {
            // Accepting the original stops Qt from also passing it to the parent, which would then
            // get both characters. If a host turns 97 (a) into 65 (A), the parent receives the
            // same key with the text "A"; without a parent the character is dropped.
            event->accept();
            if (QWidget* host = parentWidget()) {
                QKeyEvent changed(event->type(), event->key(), event->modifiers(), textOfAscii(press.keyAscii),
                                  event->isAutoRepeat(), static_cast<quint16>(event->count()));
                QCoreApplication::sendEvent(host, &changed);
            }
            return;
        }
    }
    // Qt hands an ignored key event on to the parent widget.
    event->ignore();
}

void Cellpane::keyReleaseEvent(QKeyEvent* event)
{
    const short code = platform::virtualKeyCode(event->key(), event->modifiers());
    // Releases made by auto-repeat raise no KeyUp, so a held key gives repeated KeyDown events but
    // a single KeyUp when it is let go.
    if (code == 0 || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    BoxKeyEvent up{code, platform::shiftMask(event->modifiers())};
    emit KeyUp(up);
    if (up.keyCode == 0)
        event->accept();
    else
        event->ignore();
}
