/*
 * Draws a four-digit seven-segment clock that shows a countdown in minutes and seconds or the time
 * of day. clock_ keeps the count; a one-second timer drives tick() while auto tick is on, and the
 * result of the clock's own tick selects showCount(), showTime() or the ClockExpired signal. The
 * two show methods write 0 (dim) or 1 (lit) into lines_, where segment k of digit d is at 10 * d +
 * k and the dots are at 40 and 41. paintEvent() turns these into colours through palette_.
 */
#include "games/wordtiles/lexitrail/ClockFace.h"

#include "platform/units.h"

#include <QPainter>
#include <QTimer>

namespace lexitrail {

namespace {

// Segment k of a digit: top, middle, bottom, upper left, upper right, lower
// left, lower right; in twips inside the leftmost cell.
struct Seg { int x1, y1, x2, y2; };
constexpr Seg kSegments[7] = {{150, 90, 270, 90},   {135, 285, 255, 285}, {150, 495, 270, 495}, {90, 135, 90, 255},
                              {330, 135, 330, 255}, {90, 315, 90, 435},   {330, 315, 330, 435}};
// Twips added to x for each digit. The step between the second and third is 480 instead of 360,
// which leaves room for the dots at x = 810.
constexpr int kCellShift[4] = {0, 360, 840, 1200};
// Character k is '1' where segment k is lit. Digit 1, "0000101", lights segments 4 and 6, the two
// on the right.
constexpr const char* kPatterns[10] = {"1011111", "0000101", "1110110", "1110101", "0101101",
                                       "1111001", "1111011", "1000101", "1111111", "1111101"};
constexpr int kWidthTwips = 1650;
constexpr int kHeightTwips = 600;

} // namespace

ClockFace::ClockFace(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus); // a focus never ends a countdown
    setFixedSize(platform::pixelsTruncated(kWidthTwips), platform::pixelsTruncated(kHeightTwips));
    palette_ = {QColor(0, 100, 0), QColor(0, 244, 0)};
    clock_.setIncrement(0);
    clock_.setShowTimeOnly(false);
    clock_.setStartValue(0);
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    blank();
}

void ClockFace::SetClockBackground(platform::Colour c)
{
    background_ = c;
    update();
}

void ClockFace::SetDigitHighlight(platform::Colour c)
{
    // palette_[1] is the lit colour and palette_[0] the dim one. blank() also wipes the digits,
    // which stay dim until the next count or time is shown.
    highlight_ = c;
    palette_[1] = platform::toQColor(c);
    blank();
}

void ClockFace::SetDigitDim(platform::Colour c)
{
    dim_ = c;
    palette_[0] = platform::toQColor(c);
    blank();
}

void ClockFace::SetClockStartValue(int seconds)
{
    clock_.setStartValue(seconds);
    showCount();
}

void ClockFace::SetDigitWidth(int width)
{
    digitWidth_ = width;
    lineWidth_ = width;
    update();
}

void ClockFace::SetClockColor(const QString& name)
{
    // The name is matched without regard to case. "Default" leaves colours and digits alone; an
    // unknown name keeps the colours but still blanks the digits. highlight_ and dim_ are not
    // changed by a named look.
    clockColor_ = name;
    const QString upper = name.toUpper();
    if (upper == QLatin1String("DEFAULT"))
        return;
    struct Look { const char* name; QColor back, dim, lit; };
    const Look looks[] = {{"GREEN", QColor(0, 50, 0), QColor(0, 100, 0), QColor(0, 244, 0)},
                          {"RED", QColor(50, 0, 0), QColor(100, 0, 0), QColor(244, 0, 0)},
                          {"BLUE", QColor(0, 0, 50), QColor(0, 0, 100), QColor(0, 0, 244)}};
    for (const Look& l : looks) {
        if (upper == QLatin1String(l.name)) {
            background_ = platform::fromQColor(l.back);
            palette_ = {l.dim, l.lit};
        }
    }
    blank();
}

void ClockFace::setAutoTick(bool on)
{
    // Turning this on starts the timer only if the clock is already running; otherwise
    // StartCountdown() or ResumeCountDown() starts it.
    autoTick_ = on;
    if (!on)
        timer_->stop();
    else if (clock_.running())
        timer_->start();
}

void ClockFace::StartCountdown()
{
    clock_.startCountdown();
    if (autoTick_)
        timer_->start();
    // showTime() leaves just one dot visible, while a countdown needs both.
    dotShown_ = {true, true};
    update();
}

void ClockFace::ResumeCountDown()
{
    clock_.resumeCountDown();
    if (autoTick_)
        timer_->start();
}

void ClockFace::SuspendCountDown()
{
    clock_.suspendCountDown();
    timer_->stop();
}

// Fills the stored values without going through the setters, so palette_, lineWidth_ and the
// digits on show stay as they are.
void ClockFace::ReadProperties(const platform::PropertyBag& bag)
{
    background_ = bag.read(QStringLiteral("ClockBackground"), 0u).toUInt();
    highlight_ = bag.read(QStringLiteral("DigitHighlight"), 0u).toUInt();
    dim_ = bag.read(QStringLiteral("DigitDim"), 0u).toUInt();
    clock_.storeStartValue(bag.read(QStringLiteral("ClockStartValue"), 0).toInt()); // the count stays
    clock_.setIncrement(bag.read(QStringLiteral("ClockIncrement"), 0).toInt());
    digitWidth_ = bag.read(QStringLiteral("DigitWidth"), 0).toInt();
    clock_.setShowTimeOnly(bag.read(QStringLiteral("ShowTimeOnly"), false).toBool());
    clockColor_ = bag.read(QStringLiteral("ClockColor"), QStringLiteral("Green")).toString();
}

// The last argument repeats the default that ReadProperties() uses for the same name; change the
// two together.
void ClockFace::WriteProperties(platform::PropertyBag& bag) const
{
    bag.write(QStringLiteral("ClockBackground"), background_, 0u);
    bag.write(QStringLiteral("DigitHighlight"), highlight_, 0u);
    bag.write(QStringLiteral("DigitDim"), dim_, 0u);
    bag.write(QStringLiteral("ClockStartValue"), clock_.startValue(), 0);
    bag.write(QStringLiteral("ClockIncrement"), clock_.increment(), 0);
    bag.write(QStringLiteral("DigitWidth"), digitWidth_, 0);
    bag.write(QStringLiteral("ShowTimeOnly"), clock_.showTimeOnly(), false);
    bag.write(QStringLiteral("ClockColor"), clockColor_, QStringLiteral("Green"));
}

// On expiry the digits are left as last drawn and the timer is not stopped here; what follows is
// up to the receiver of the signal.
void ClockFace::tick(const QTime& now)
{
    switch (clock_.tick()) {
    case CountdownClock::Tick::Idle: return;
    case CountdownClock::Tick::TimeOfDay: showTime(now); return;
    case CountdownClock::Tick::Expired: emit ClockExpired(); return;
    case CountdownClock::Tick::Counted: showCount(); return;
    }
}

QColor ClockFace::lineColour(int line) const { return palette_[static_cast<std::size_t>(lines_.at(static_cast<std::size_t>(line)))]; }

// Dims the digits and lights both dots. shown_ and dotShown_ keep their values.
void ClockFace::blank()
{
    lines_.fill(0);
    lines_[40] = lines_[41] = 1;
    update();
}

void ClockFace::showDigits(const std::array<int, 4>& digits)
{
    for (int d = 0; d < 4; ++d) {
        const int v = digits[static_cast<std::size_t>(d)];
        // A value outside 0 to 9 leaves that digit's old segments in place. A count of 6000 gives
        // 100 minutes, so the first digit gets 10 and is skipped.
        if (v < 0 || v > 9)
            continue; // passed over, the rest is drawn
        for (int k = 0; k < 7; ++k)
            lines_[static_cast<std::size_t>(10 * d + k)] = kPatterns[v][k] == '1' ? 1 : 0;
    }
}

void ClockFace::showCount()
{
    const int v = clock_.count();
    // 125 gives m = 2 and s = 5, shown as 02:05. The dots are lit on even seconds, so they blink
    // as the count moves.
    const int m = v / 60, s = v - 60 * m;
    showDigits({m / 10, m % 10, s / 10, s % 10});
    lines_[40] = lines_[41] = s % 2 == 0 ? 1 : 0;
    shown_ = QString::fromStdString(clock_.countText());
    update();
}

void ClockFace::showTime(const QTime& now)
{
    const int h = now.hour(), m = now.minute();
    showDigits({h / 10, h % 10, m / 10, m % 10});
    // The upper dot shows in the first half of the minute, the lower in the second. It flips on
    // each call, so the blinking follows the ticks and not the clock's seconds.
    const int shownDot = now.second() < 30 ? 40 : 41;
    dotShown_ = {shownDot == 40, shownDot == 41};
    auto& dot = lines_[static_cast<std::size_t>(shownDot)];
    dot = dot == 1 ? 0 : 1;
    shown_ = now.toString(QStringLiteral("hh:mm"));
    update();
}

void ClockFace::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.scale(width() / double(kWidthTwips), height() / double(kHeightTwips));
    const QColor back = platform::toQColor(background_);
    p.fillRect(QRectF(0, 0, kWidthTwips, 580), back);
    // The painter works in twips, so the line width in pixels is scaled up to cancel that: at a
    // width of 110, 2 pixels become 30 twips. A width of 0 gives Qt's one-pixel cosmetic pen.
    const double pen = lineWidth_ * double(kWidthTwips) / width();
    for (int d = 0; d < 4; ++d) {
        for (int k = 0; k < 7; ++k) {
            Seg s = kSegments[k];
            if (k == 1 && (d == 1 || d == 3))
                s.x1 = 150, s.x2 = 270; // level with the top segment
            p.setPen(QPen(lineColour(10 * d + k), pen, Qt::SolidLine, Qt::FlatCap));
            const int dx = kCellShift[d];
            p.drawLine(QPointF(s.x1 + dx, s.y1), QPointF(s.x2 + dx, s.y2));
        }
    }
    const Seg dots[2] = {{810, 210, 825, 225}, {810, 405, 825, 420}};
    for (int i = 0; i < 2; ++i) {
        // Skipped dots show the background, unlike dim ones, which are drawn in the dim colour.
        if (!dotShown_[static_cast<std::size_t>(i)])
            continue;
        p.setPen(QPen(lineColour(40 + i), pen, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(dots[i].x1, dots[i].y1), QPointF(dots[i].x2, dots[i].y2));
    }
}

} // namespace lexitrail
