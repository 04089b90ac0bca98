// The one font table. The programs' layouts were drawn for a few Windows
// fonts at 96 dots per inch; each maps to a metric-compatible Debian font
// (fonts-liberation), so a text takes the width its layout allows. Every font
// a program uses comes from here, never from fontconfig's own choice
// ("monospace" may be any font a machine happens to have).
//
// Screen fonts take their size in points at 96 dpi whatever the screen
// reports (1 pt = 4/3 px); printer fonts keep points, which the printer's own
// resolution turns into dots.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The Debian family for a layout's font name, matched without regard to case:
// MS Sans Serif and Arial (and any name not in the table) give Liberation
// Sans, Times New Roman Liberation Serif, Courier New and Courier Liberation Mono.
QString fontFamily(const QString& name);

// A screen font: the mapped family at `points` taken at 96 dpi.
QFont screenFont(const QString& name, double points, bool bold = false, bool italic = false);

// A printer font: the mapped family at `points`.
QFont printFont(const QString& name, double points, bool bold = false, bool italic = false);

// The same font with its size set in points at 96 dpi.
QFont withPoints(QFont font, double points);

// A font's size in points at 96 dpi, whether it was set in points or pixels
// (the table's screen fonts are pixel-sized).
double fontPoints(const QFont& font);

// The programs' default: MS Sans Serif 8.25 pt.
inline constexpr double kDefaultFontPoints = 8.25;
QFont defaultFont();

// Makes defaultFont() the application font and sends the table's names
// through Qt's substitution list, so a widget that names a layout font still
// gets the mapped one. installLook (widget_style.h) calls it for every
// program and the window tests.
void installFonts();

} // namespace platform
