/*
 * Turns value_ and max_ into the width of one child widget, which bar() picks by build: the text
 * label itself or the separate drawn bar. layoutParts sets the heights and then calls computeBar,
 * so a resize works the width out again, as does a new Value. Setters store their value and mark a
 * key in changed_, which takeChangedKeys hands over and empties. The constructor and
 * LoadProperties clear that list near their end, so setting up a bar does not count as a change.
 */
#include "controls/common/ProgBar.h"

#include "platform/fonts.h"
#include "platform/keys.h"
#include "platform/property_bag.h"
#include "platform/units.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>
#include <optional>

namespace {

QFont designFont()
{
    return platform::screenFont(QStringLiteral("Arial"), 8.4, true);
}

// A tagged value as a number: numbers and numeric text; empty is 0.
std::optional<double> number(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0.0;
    // True counts as -1: as Value against a max of 100 it gives a negative width, which computeBar
    // refuses, but True for both gives the full width.
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        // Parsing follows the C locale whatever the user's settings, so "1.5" is a number and
        // "1,5" is not. Text of blanks alone is no number either.
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

Qt::Alignment textAlignment(int alignment)
{
    // Values other than 1 and 2 fall back to left.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | Qt::AlignTop;
}

} // namespace

ProgBar::ProgBar(QWidget* parent, Build build) : QFrame(parent), build_(build)
{
    textLabel_ = new QLabel(this);
    textLabel_->setObjectName(QStringLiteral("Label1"));
    textLabel_->setAutoFillBackground(true);
    textLabel_->setAlignment(textAlignment(alignment_));
    if (build_ == Build::Labels) {
        overlayCaption_ = new QLabel(this);
        overlayCaption_->setObjectName(QStringLiteral("Label2"));
        overlayCaption_->setFont(designFont());
        overlayCaption_->setAttribute(Qt::WA_TranslucentBackground);
        QPalette pal = overlayCaption_->palette();
        pal.setColor(QPalette::WindowText, platform::toQColor(platform::sys::WindowText));
        overlayCaption_->setPalette(pal);
        overlayCaption_->move(0, 0);
        overlayCaption_->raise();
        textLabel_->resize(0, 0);
    } else {
        // In this build labelBack_ is the ground behind the bar; in the Labels build it is the
        // colour of the bar itself.
        labelBack_ = platform::sys::ButtonFace;
        drawnBar_ = new QWidget(this);
        drawnBar_->setObjectName(QStringLiteral("Shape1"));
        drawnBar_->setAutoFillBackground(true);
        drawnBar_->resize(0, 0);
        drawnBar_->raise();
        applyShapeColour();
    }
    // Mouse events reach the control through its parts.
    textLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (overlayCaption_)
        overlayCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (drawnBar_)
        drawnBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The overlay caption was given its own font above, so this one does not reach it.
    setFont(designFont()); // the text label takes it on
    applyLabelColours();
    applyFrame();
    layoutParts();
    // setFont above marks "Font" through changeEvent; a new control must start with no changed
    // keys.
    changed_.clear();
}

ProgBar::~ProgBar() = default;

void ProgBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // WA_SetFont tells a font set on this control from one that merely comes down from its parent,
    // which marks nothing.
    if (event->type() == QEvent::FontChange && testAttribute(Qt::WA_SetFont))
        markChanged(QStringLiteral("Font"));
}

void ProgBar::markChanged(const QString& key)
{
    // A key is listed once, at the place of its first change since the last take.
    if (!changed_.contains(key))
        changed_ << key;
}

QStringList ProgBar::takeChangedKeys()
{
    QStringList keys;
    keys.swap(changed_);
    return keys;
}

QWidget* ProgBar::bar() const
{
    return build_ == Build::Labels ? static_cast<QWidget*>(textLabel_) : drawnBar_;
}

void ProgBar::applyFrame()
{
    // Border style 0 wins over any appearance. With a border, appearance 1 gives the sunken panel
    // and other values the plain box.
    if (borderStyle_ == 0)
        setFrameStyle(QFrame::NoFrame);
    else
        setFrameStyle(appearance_ == 1 ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    setLineWidth(1);
}

void ProgBar::applyLabelColours()
{
    QPalette pal = textLabel_->palette();
    pal.setColor(QPalette::Window, platform::toQColor(labelBack_));
    pal.setColor(QPalette::WindowText, platform::toQColor(labelFore_));
    textLabel_->setPalette(pal);
}

void ProgBar::applyShapeColour()
{
    // drawnBar_ is null in the Labels build, so callers must check the build first.
    QPalette pal = drawnBar_->palette();
    pal.setColor(QPalette::Window, platform::toQColor(barColor_));
    drawnBar_->setPalette(pal);
}

void ProgBar::layoutParts()
{
    // The parts are made about two pixels larger than the control, which clips what sticks out.
    const int extra = platform::twipsToPixelsRounded(32);
    if (build_ == Build::Labels) {
        textLabel_->resize(textLabel_->width(), height() + extra);
    } else {
        textLabel_->setGeometry(0, 0, width() + extra, height() + extra);
        drawnBar_->resize(0, height() + extra);
    }
    // Must come last: the drawn bar has just been set to width 0 and gets its real width here.
    computeBar();
}

void ProgBar::computeBar()
{
    // Any failure leaves the bar at its last width.
    const auto value = number(value_);
    const auto maximum = number(max_);
    // A max of 0 has to stop here, before the division.
    if (!value || !maximum || *maximum == 0)
        return;
    // A control 200 pixels wide is 3000 twips; Value 30 with max 100 gives 900 twips, a bar of 60
    // pixels.
    const double exact = platform::pixelsToTwips(width()) * *value / *maximum;
    // A width no widget can hold is as much an error as a negative one (it
    // would wrap round when made pixels).
    if (!std::isfinite(exact) || exact < 0 || platform::twipsToPixels(exact) > QWIDGETSIZE_MAX)
        return;
    const float twips = static_cast<float>(exact);
    // Set only after the checks, so barWidthTwips keeps reporting the last width that could be
    // computed.
    barTwips_ = twips;
    QWidget* b = bar();
    b->resize(platform::twipsToPixelsRounded(twips), b->height());
}

void ProgBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutParts();
}

void ProgBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The parts let mouse events through, so the position counts from the control's own corner
    // even over the bar.
    emit MouseUp(controls::MouseEvent{platform::buttonCode(event->button()), platform::shiftMask(event->modifiers()),
                                      static_cast<float>(platform::pixelsToTwips(event->position().x())),
                                      static_cast<float>(platform::pixelsToTwips(event->position().y()))});
}

void ProgBar::SetBackColor(platform::Colour colour)
{
    // In the Labels build this recolours the bar. SetBarColor writes the same field there, so the
    // later call of the two wins.
    labelBack_ = colour;
    applyLabelColours();
    markChanged(QStringLiteral("BackColor"));
}

void ProgBar::SetForeColor(platform::Colour colour)
{
    labelFore_ = colour;
    applyLabelColours();
    markChanged(QStringLiteral("ForeColor"));
}

void ProgBar::SetBorderStyle(int style)
{
    borderStyle_ = style;
    applyFrame();
    markChanged(QStringLiteral("BorderStyle"));
}

void ProgBar::SetAppearance(int appearance)
{
    appearance_ = appearance;
    applyFrame();
    markChanged(QStringLiteral("Appearance"));
}

void ProgBar::Setmax(const QVariant& value)
{
    max_ = value;
    markChanged(QStringLiteral("Max"));
}

QString ProgBar::Caption() const
{
    // Reads the label's text, so in the Labels build a caption set as "50%" comes back with the
    // added blank.
    return textLabel_->text();
}

void ProgBar::SetCaption(const QString& caption)
{
    if (build_ == Build::Labels) {
        textLabel_->setText(caption + QLatin1Char(' '));
        overlayCaption_->setText(caption + QLatin1Char(' '));
        // No layout manages the overlay, so it must be fitted to each new text here.
        overlayCaption_->adjustSize();
    } else {
        textLabel_->setText(caption);
    }
    markChanged(QStringLiteral("Caption"));
}

void ProgBar::SetValue(const QVariant& value)
{
    // Value is stored and marked even when computeBar refuses it, so Value() can differ from what
    // the bar shows.
    value_ = value;
    markChanged(QStringLiteral("Value"));
    computeBar();
}

void ProgBar::SetBarColor(platform::Colour colour)
{
    barColor_ = colour;
    markChanged(QStringLiteral("BarColor"));
    if (build_ == Build::Labels) {
        labelBack_ = colour;
        applyLabelColours();
    } else {
        applyShapeColour();
    }
}

void ProgBar::SetAlignment(int alignment)
{
    alignment_ = alignment;
    textLabel_->setAlignment(textAlignment(alignment));
    markChanged(QStringLiteral("Alignment"));
}

void ProgBar::LoadProperties(const platform::PropertyBag& bag)
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QWidget::font();
    // The defaults here agree key by key with those in SaveProperties; change both together.
    labelBack_ = bag.read(QStringLiteral("BackColor"), platform::sys::WindowBackground).toUInt();
    labelFore_ = bag.read(QStringLiteral("ForeColor"), platform::sys::WindowText).toUInt();
    applyLabelColours();
    setFont(bag.read(QStringLiteral("Font"), ambient).value<QFont>());
    borderStyle_ = bag.read(QStringLiteral("BorderStyle"), 1).toInt();
    appearance_ = bag.read(QStringLiteral("Appearance"), 1).toInt();
    applyFrame();
    max_ = bag.read(QStringLiteral("Max"), 100);
    // The caption label shows the text only after the next Caption set.
    textLabel_->setText(bag.read(QStringLiteral("Caption"), QString()).toString());
    value_ = bag.read(QStringLiteral("Value"), 0);
    barColor_ = bag.read(QStringLiteral("BarColor"), 0u).toUInt();
    // In the Labels build the bar keeps the colour read from BackColor, and barColor_ is only
    // stored.
    if (build_ == Build::DrawnBar)
        applyShapeColour();
    alignment_ = bag.read(QStringLiteral("Alignment"), 0).toInt();
    textLabel_->setAlignment(textAlignment(alignment_));
    // Drops the "Font" key that setFont may have marked above, so loading leaves nothing to save.
    changed_.clear();
    // Stands in for the resize that follows loading.
    layoutParts();
}

void ProgBar::SaveProperties(platform::PropertyBag& bag) const
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QWidget::font();
    bag.write(QStringLiteral("BackColor"), labelBack_, platform::sys::WindowBackground);
    bag.write(QStringLiteral("ForeColor"), labelFore_, platform::sys::WindowText);
    bag.write(QStringLiteral("Font"), font(), ambient);
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, 1);
    bag.write(QStringLiteral("Appearance"), appearance_, 1);
    bag.write(QStringLiteral("Max"), max_, 100);
    // Saved as the label holds it, blank included; LoadProperties puts it back without adding
    // another.
    bag.write(QStringLiteral("Caption"), textLabel_->text(), QString());
    bag.write(QStringLiteral("Value"), value_, 0);
    bag.write(QStringLiteral("BarColor"), barColor_, 0u);
    bag.write(QStringLiteral("Alignment"), alignment_, 0);
}
