// A top-level window with a fixed border: it keeps one size, shows no size
// grip and offers no maximise button, so a window manager draws neither a
// resize handle nor an active maximise button for it.
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Makes `window` fixed. Its size is `size` when valid; else, when the window
// is not fixed already, it follows its layout's size hint (a main window's
// central widget, menu bar and status bar; later changes of a fixed central
// widget resize it too), else it keeps the size it has. The size holds as
// soon as the call returns. The title bar keeps the buttons the window had,
// less maximise (and full screen); size grips of a dialog or status bar are
// turned off. Call it once the window's children are built, before it shows.
void makeWindowFixed(QWidget& window, QSize size = {});

} // namespace platform
