// Top-level windows on the screen that holds their owner: a window opens
// whole on that screen's available area (the area panels leave free), moved
// in from an edge it would cross and made smaller where it is larger than
// the area, never below its minimum size.
#pragma once

#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace platform {

// `outer` (a window's frame, title bar included) moved, and cut to the
// area's size where it is larger, so that it lies whole inside `available`.
// A frame already inside is returned as it is. Sizes never go below
// `minimum` (the frame's smallest size); such a frame starts at the area's
// top left corner.
QRect fitInside(const QRect& outer, const QRect& available, const QSize& minimum = {});

// Where a window of outer size `size` goes beside `anchor` (another window's
// frame) within `available`: right of it, else left, else below, else
// above, `gap` pixels away. When no side leaves both whole, the place inside
// the area (fitInside) that covers the least of the anchor.
QPoint placeBeside(const QRect& anchor, const QSize& size, const QRect& available, int gap = 8);

// Places `window` (a top-level window, shown or about to be shown) on the
// screen that holds its owner (the window of its parent; the primary screen
// without one). On its first placement it is centred on the owner; later it
// keeps the position it has where that is whole on the screen. Before the
// window is first shown its frame is taken to be as thick as the owner's.
// Call it before show(), so the window appears where it belongs.
void placeOnOwnerScreen(QWidget& window);

// Shows `window` (restored when minimised) and asks the desktop to bring it
// forward. Only a window with a parent is sure to come up: a desktop may
// ignore a program raising its own top-level window.
void bringForward(QWidget& window);

// Readies the program window `window` to be first shown whole on the
// available area of its screen: resized to fit where it is larger (never
// below its minimum size) and moved in from an edge it would cross. With
// `at` (a frame position) it goes there first; without, a window that fits
// is left where the desktop puts it (a window already shown, where it is
// when whole on the area). Where even its minimum is larger, its
// top left corner stays on the area so the title bar can be reached, and
// its content goes into a scroll area: a main window's central widget, or
// what the layout of a window built with one holds. The window then opens
// at the largest size that fits (a fixed one stays fixed at that size).
void openWithinWorkArea(QWidget& window, std::optional<QPoint> at = std::nullopt);

// `wanted` (a client size) made no larger than the work area of the
// window's screen leaves room for, less the window's frame.
QSize sizeWithinWorkArea(const QWidget& window, QSize wanted);

// Runs `work` once, when the top-level window `window` is first put up on
// the screen (its first expose, after the desktop has mapped it) and before
// it is painted then; at once when it is up already. Start-up work that the
// first sight of the window needs, but not its mapping, goes here so the
// window shows first. Nothing runs when the window goes before it is put up.
void whenFirstExposed(QWidget& window, std::function<void()> work);

} // namespace platform
