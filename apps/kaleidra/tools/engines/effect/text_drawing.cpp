/*
 * Turns settings typed as text into font fields, the fields into a QFont, and draws with it;
 * DrawTextOnPicture runs that whole chain. Heights mean the cell, ascent plus descent, so textFont
 * measures the family before it sets a pixel size. Angles travel as tenths of a degree. The angle
 * box and position pad rules at the end stand apart from the drawing.
 */
#include "apps/kaleidra/tools/engines/effect/text_drawing.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/text.h"
#include "platform/units.h"

namespace kaleidra {

namespace {

// A whole number from a text, 0 when the text holds none.
int wholeFrom(const std::string& text)
{
    // The limit of 1e6 keeps the cast to int in range, and also the angle's later multiplication
    // by 10.
    const double v = platform::leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > 1e6)
        return 0;
    return static_cast<int>(platform::roundHalfEven(v));
}

// The cell height of the family at 100 pixels a line of em.
double cellPerEm(const QFont& font)
{
    QFont probe = font;
    probe.setPixelSize(100);
    const QFontMetricsF m(probe);
    const double cell = m.ascent() + m.descent();
    // A cell of 115 pixels gives 1.15. The fallback of 1.0 keeps the caller from dividing by zero.
    return cell > 0 ? cell / 100.0 : 1.0;
}

} // namespace

TextFontRequest MakeTextFont(const TextSettings& s)
{
    TextFontRequest wanted;
    wanted.face = platform::trim(s.face).substr(0, 31);
    wanted.height = wholeFrom(s.size);
    if (s.specificWidth && platform::leadingNumber(platform::trim(s.width)) > 0)
        wanted.width = wholeFrom(s.width);
    wanted.weight = s.bold ? 700 : 0;
    wanted.italic = s.italic;
    wanted.underline = s.underline;
    wanted.strikeout = s.strikeout;
    wanted.antiAlias = s.antiAlias;
    wanted.escapement = wholeFrom(s.angle) * 10;
    return wanted;
}

QString installedFamily(const QString& face)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(face, Qt::CaseInsensitive) == 0)
            return f;
    // No installed family matches, so the platform's substitute is used; Arial can become
    // Liberation Sans this way.
    return platform::fontFamily(face);
}

QFont textFont(const TextFontRequest& wanted)
{
    QFont font(installedFamily(QString::fromStdString(wanted.face)));
    font.setBold(wanted.weight >= 700);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeout);
    font.setStyleStrategy(wanted.antiAlias ? QFont::PreferAntialias : QFont::NoAntialias);
    // A height of 0 (or below) takes the default; a typed height past any
    // picture is held at kMaxTextHeight, so a slip of the keyboard cannot
    // ask the font engine for glyphs of a million pixels.
    const int cell = wanted.height > 0 ? std::min(wanted.height, kMaxTextHeight)
                                     : static_cast<int>(std::lround(platform::kDefaultFontPoints * 4 / 3 * 1.15));
    // With a ratio of 1.15, a cell of 40 gives 34.8, so 35 pixels. Qt needs a size above zero,
    // hence the lower limit of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / cellPerEm(font)))));
    if (wanted.width > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        // Stretch is a percentage of the natural width: 30 wanted over 18 natural gives 167. Qt
        // accepts 1 to 4000.
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(std::min(wanted.width, kMaxTextHeight) * 100.0 / natural)), 1, 4000));
    }
    return font;
}

void DrawTextOnPicture(QImage& picture, const TextSettings& settings, double x, double y)
{
    if (picture.isNull() || settings.text.empty())
        return;
    const TextFontRequest wanted = MakeTextFont(settings);
    const QFont font = textFont(wanted);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, wanted.antiAlias);
    p.setFont(font);
    p.setPen(platform::toQColor(platform::resolveColour(settings.colour)));
    // Moving the origin before rotating makes the text turn about its anchor.
    p.translate(std::round(x), std::round(y));
    // QPainter turns clockwise for positive angles, so the minus sign makes 90 degrees run
    // upwards.
    p.rotate(-wanted.escapement / 10.0);
    // drawText places the baseline, so the ascent is added to put the cell's top at the anchor.
    p.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdString(settings.text));
}

std::optional<int> angleFromText(const std::string& text)
{
    const double v = platform::leadingNumber(text);
    // Written as a negated range so that NaN is refused too. The check precedes rounding: 360.4 is
    // refused, not rounded to 360.
    if (!(v >= 0 && v <= 360))
        return std::nullopt;
    return static_cast<int>(platform::roundHalfEven(v));
}

QPointF dragCross(QPointF crossAtDown, QPointF downTwips, QPointF nowTwips)
{
    return crossAtDown + (nowTwips - downTwips) / platform::kTwipsPerPixel;
}

} // namespace kaleidra
