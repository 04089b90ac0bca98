// The countdown clock control of Lexitrail (Dc). Four seven-segment digits
// and a two-dot colon painted with QPainter on a dark rectangle (1650 x 600
// twips). It shows the time of day (hours and minutes, one dot blinking that
// moves from the top to the bottom of the colon at the half minute) or a
// count in seconds as minutes and seconds, moved by ClockIncrement each
// second; once the count has run out every tick raises ClockExpired. Unlit
// segments are drawn in the dim colour. The control never takes the focus.
#pragma once

#include "games/wordtiles/lexitrail/LexitrailRules.h"
#include "platform/colour.h"
#include "platform/property_bag.h"

#include <QColor>
#include <QTime>
#include <QWidget>
#include <array>

class QTimer;

namespace lexitrail {

class ClockFace : public QWidget { // Dc
    Q_OBJECT
public:
    explicit ClockFace(QWidget* parent = nullptr);

    platform::Colour ClockBackground() const { return background_; }
    void SetClockBackground(platform::Colour c);
    platform::Colour DigitHighlight() const { return highlight_; }
    void SetDigitHighlight(platform::Colour c);
    platform::Colour DigitDim() const { return dim_; }
    void SetDigitDim(platform::Colour c);
    int ClockStartValue() const { return clock_.startValue(); }
    void SetClockStartValue(int seconds);
    int ClockIncrement() const { return clock_.increment(); }
    void SetClockIncrement(int step) { clock_.setIncrement(step); }
    int DigitWidth() const { return digitWidth_; }
    void SetDigitWidth(int width);
    bool ShowTimeOnly() const { return clock_.showTimeOnly(); }
    void SetShowTimeOnly(bool on) { clock_.setShowTimeOnly(on); }
    QString ClockColor() const { return clockColor_; }
    void SetClockColor(const QString& name);

    void StartCountdown();
    void ResumeCountDown();
    void SuspendCountDown();

    // Saved settings under the properties' own names; reading only stores.
    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // One second of the timer (tests call it directly); `now` is the time
    // of day shown in that mode.
    void tick(const QTime& now = QTime::currentTime());
    QTimer* timer() const { return timer_; }
    // Off: the timer never runs and only tick() moves the clock (tests).
    void setAutoTick(bool on);
    int count() const { return clock_.count(); }
    bool running() const { return clock_.running(); }

    // What is shown: the four digits as "mm:ss" or "hh:mm" ("--:--" for none),
    // each segment line's colour (10 x digit + k) and the two dots (40, 41).
    QString shownText() const { return shown_; }
    QColor lineColour(int line) const;
    bool dotVisible(int dot) const { return dotShown_.at(static_cast<std::size_t>(dot - 40)); }
    QColor paletteColour(int index) const { return palette_.at(static_cast<std::size_t>(index)); }

signals:
    void ClockExpired();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void blank();
    void showDigits(const std::array<int, 4>& digits);
    void showCount();
    void showTime(const QTime& now);

    CountdownClock clock_;
    platform::Colour background_ = 0, highlight_ = 0, dim_ = 0;
    int digitWidth_ = 0;
    QString clockColor_ = QStringLiteral("Green");
    std::array<QColor, 2> palette_;
    std::array<int, 44> lines_{}; // palette index of each line
    std::array<bool, 2> dotShown_{true, true};
    QString shown_ = QStringLiteral("00:00");
    int lineWidth_ = 3;
    bool autoTick_ = true;
    QTimer* timer_ = nullptr;
};

} // namespace lexitrail
