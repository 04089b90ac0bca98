/*
 * Turns text settings into a font description, then into a QFont, and paints the text on a picture
 * at a point and angle. DrawTextOnPicture runs that chain, with cell height and character width
 * mapped to Qt's pixel size and stretch. Separate helpers check a typed angle and follow a drag.
 */
#include "apps/kaleidra/tools/text_drawing.h"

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
    const double v = platform::leadingNumber(text);
    // Anything beyond a million counts as no number, which keeps the cast to int in range.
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
    return cell > 0 ? cell / 100.0 : 1.0;
}

} // namespace

TextFontSpec MakeTextFont(const TextSettings& s)
{
    TextFontSpec spec;
    spec.face = platform::trim(s.face).substr(0, 31);
    spec.height = wholeFrom(s.size);
    if (s.specificWidth && platform::leadingNumber(platform::trim(s.width)) > 0)
        spec.width = wholeFrom(s.width);
    spec.weight = s.bold ? 700 : 0;
    spec.italic = s.italic;
    spec.underline = s.underline;
    spec.strikeout = s.strikeout;
    spec.antiAlias = s.antiAlias;
    // Tenths of a degree, taken after rounding to whole degrees: 45.4 becomes 450.
    spec.escapement = wholeFrom(s.angle) * 10;
    return spec;
}

QString installedFamily(const QString& face)
{
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(face, Qt::CaseInsensitive) == 0)
            return f;
    return platform::fontFamily(face);
}

QFont textFont(const TextFontSpec& spec)
{
    QFont font(installedFamily(QString::fromStdString(spec.face)));
    font.setBold(spec.weight >= 700);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeout);
    font.setStyleStrategy(spec.antiAlias ? QFont::PreferAntialias : QFont::NoAntialias);
    // A height of 0 (or below) takes the default; a typed height past any
    // picture is held at kMaxTextHeight, so a slip of the keyboard cannot
    // ask the font engine for glyphs of a million pixels.
    const int cell = spec.height > 0 ? std::min(spec.height, kMaxTextHeight)
                                     : static_cast<int>(std::lround(platform::kDefaultFontPoints * 4 / 3 * 1.15));
    // The height covers ascent plus descent while Qt sizes by the em, so a cell of 115 at a ratio
    // of 1.15 asks for 100 pixels.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell / cellPerEm(font)))));
    if (spec.width > 0) {
        const double natural = QFontMetricsF(font).averageCharWidth();
        // Stretch is a percentage: a width of 12 where the average character is 8 wide gives 150.
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(std::min(spec.width, kMaxTextHeight) * 100.0 / natural)), 1, 4000));
    }
    return font;
}

void DrawTextOnPicture(QImage& picture, const TextSettings& settings, double x, double y)
{
    if (picture.isNull() || settings.text.empty())
        return;
    const TextFontSpec spec = MakeTextFont(settings);
    const QFont font = textFont(spec);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing, spec.antiAlias);
    p.setFont(font);
    p.setPen(platform::toQColor(platform::resolveColour(settings.colour)));
    // Moving before turning makes the text pivot on the given point. Qt turns clockwise for
    // positive angles, so the minus makes them counter-clockwise.
    p.translate(std::round(x), std::round(y));
    p.rotate(-spec.escapement / 10.0);
    // Qt draws from the baseline, so the ascent brings the text's top to the point.
    p.drawText(QPointF(0, QFontMetricsF(font).ascent()), QString::fromStdString(settings.text));
}

std::optional<int> angleFromText(const std::string& text)
{
    const double v = platform::leadingNumber(text);
    // The negated range also refuses NaN.
    if (!(v >= 0 && v <= 360))
        return std::nullopt;
    return static_cast<int>(platform::roundHalfEven(v));
}

QPointF dragCross(QPointF crossAtDown, QPointF downTwips, QPointF nowTwips)
{
    return crossAtDown + (nowTwips - downTwips) / platform::kTwipsPerPixel;
}

} // namespace kaleidra
