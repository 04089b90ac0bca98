// The look every program starts with: the font table (fonts.h) and the
// desktop's own widget style, with the few standard icons that cost a start
// made only when first drawn.
//
// A menu bar sets up its overflow button ("more menus") with the style's
// extension icon while it is built. That icon is a picture file, and reading
// the first picture file loads every picture reader the system has, a sixth
// of a small program's start, though the button shows only when the menus
// do not fit across. Here the icon is read when it is first painted or asked
// for a pixmap or its sizes; until then it is a non-null icon.
#pragma once

namespace platform {

// Sets LC_NUMERIC back to "C", then installs the fonts (installFonts) and the
// style. Every program's main() calls it once, after making its QApplication
// and before its first window.
void installLook();

} // namespace platform
