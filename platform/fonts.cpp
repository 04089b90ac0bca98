/*
 * Turns a layout's font name into a Liberation family and builds sized fonts from it. Screen and
 * printer fonts share makeFont, which maps the name through fontFamily and leaves the size to its
 * caller: pixels for the screen, points for the printer. installFonts feeds the same table to Qt's
 * substitutions before it sets the application font.
 */
#include "platform/fonts.h"

#include <QGuiApplication>

#include <cmath>

namespace platform {
namespace {

struct FontName {
    const char* name;
    const char* family;
};

constexpr FontName kFonts[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};

constexpr const char* kOtherFamily = "Liberation Sans";

// Expects a family that fontFamily has already mapped, as the comparison here is exact in case.
QFont::StyleHint hintFor(const QString& family)
{
    if (family == QLatin1String("Liberation Mono"))
        return QFont::TypeWriter;
    if (family == QLatin1String("Liberation Serif"))
        return QFont::Serif;
    return QFont::SansSerif;
}

QFont makeFont(const QString& name, bool bold, bool italic)
{
    const QString family = fontFamily(name);
    QFont font(family);
    font.setStyleHint(hintFor(family), QFont::PreferMatch);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QString fontFamily(const QString& name)
{
    const QString trimmed = name.trimmed();
    for (const FontName& f : kFonts) {
        if (trimmed.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.family);
    }
    for (const FontName& f : kFonts) {
        // A name already mapped stays itself.
        if (trimmed.compare(QLatin1String(f.family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.family);
    }
    return QString::fromLatin1(kOtherFamily);
}

QFont withPoints(QFont font, double points)
{
    // 8.25 points give 8.25 * 96 / 72 = 11 pixels; a size of zero or less becomes 1, since Qt
    // refuses smaller pixel sizes.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return font;
}

double fontPoints(const QFont& font)
{
    // Qt reports -1 for the unit a font was not sized in, so a pixel-sized font falls through: 11
    // pixels give 8.25 points again.
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96.0 : 0;
}

QFont screenFont(const QString& name, double points, bool bold, bool italic)
{
    return withPoints(makeFont(name, bold, italic), points);
}

QFont printFont(const QString& name, double points, bool bold, bool italic)
{
    QFont font = makeFont(name, bold, italic);
    // Qt rejects a point size of zero or less, so such a request gets the default size.
    font.setPointSizeF(points > 0 ? points : kDefaultFontPoints);
    return font;
}

QFont defaultFont() { return screenFont(QStringLiteral("MS Sans Serif"), kDefaultFontPoints); }

void installFonts()
{
    for (const FontName& f : kFonts)
        QFont::insertSubstitution(QString::fromLatin1(f.name), QString::fromLatin1(f.family));
    QGuiApplication::setFont(defaultFont());
}

} // namespace platform
