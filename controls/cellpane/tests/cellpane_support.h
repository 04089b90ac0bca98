// Test helpers for the box button: an event log written by a host's handlers,
// and pixel reads from what the control shows.
#pragma once

#include "controls/cellpane/Cellpane.h"
#include "platform/colour.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

namespace cellpane_test {

// Records every event a box raises, in order, one line each:
// "MouseDown 1 0 150 75", "Click", "KeyPress 97".
struct EventLog {
    QStringList lines;

    void attach(Cellpane& box)
    {
        QObject::connect(&box, &Cellpane::MouseMove, &box, [this](const BoxMouseEvent& e) {
            lines << QString("MouseMove %1 %2 %3 %4").arg(e.button).arg(e.shift).arg(e.x).arg(e.y);
        });
        QObject::connect(&box, &Cellpane::Click, &box, [this] { lines << "Click"; });
        QObject::connect(&box, &Cellpane::DblClick, &box, [this] { lines << "DblClick"; });
        QObject::connect(&box, &Cellpane::KeyDown, &box, [this](const BoxKeyEvent& e) {
            lines << QString("KeyDown %1 %2").arg(e.keyCode).arg(e.shift);
        });
        QObject::connect(&box, &Cellpane::KeyPress, &box, [this](const BoxKeyPressEvent& e) {
            lines << QString("KeyPress %1").arg(e.keyAscii);
        });
        QObject::connect(&box, &Cellpane::KeyUp, &box, [this](const BoxKeyEvent& e) {
            lines << QString("KeyUp %1 %2").arg(e.keyCode).arg(e.shift);
        });
        QObject::connect(&box, &Cellpane::MouseDown, &box, [this](const BoxMouseEvent& e) {
            lines << QString("MouseDown %1 %2 %3 %4").arg(e.button).arg(e.shift).arg(e.x).arg(e.y);
        });
        QObject::connect(&box, &Cellpane::MouseUp, &box, [this](const BoxMouseEvent& e) {
            lines << QString("MouseUp %1 %2 %3 %4").arg(e.button).arg(e.shift).arg(e.x).arg(e.y);
        });
    }
};

// Fixed colours for pixel checks, independent of the style's palette.
inline constexpr platform::Colour kRed = platform::rgb(255, 0, 0);
inline constexpr platform::Colour kGreen = platform::rgb(0, 255, 0);
inline constexpr platform::Colour kBlue = platform::rgb(0, 0, 255);
inline constexpr platform::Colour kYellow = platform::rgb(255, 255, 0);
inline constexpr platform::Colour kWhite = platform::rgb(255, 255, 255);
inline constexpr platform::Colour kGrey = platform::rgb(128, 128, 128);

inline QImage shot(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour value at a pixel, comparable with platform colours.
inline platform::Colour at(const QImage& image, int x, int y)
{
    return platform::fromQColor(image.pixelColor(x, y));
}

// A system colour as the control paints it.
inline platform::Colour resolved(const QWidget& w, platform::Colour c)
{
    return platform::resolveColour(c, w.palette());
}

// A box with plain colours on every line, so each line shows where it lies.
inline void paintLinesApart(Cellpane& box)
{
    box.SetBorderTop(kRed);
    box.SetBorderLeft(kGreen);
    box.SetBorderBottom(kBlue);
    box.SetBorderRight(kYellow);
    box.SetPicBack(kWhite);
}

} // namespace cellpane_test
