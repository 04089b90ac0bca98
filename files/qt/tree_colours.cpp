/*
 * Puts the viewer's three back and three text colours on its widgets through their Qt palettes,
 * and sets up the filter tab strip. ApplyColors takes the colours from the options in ViewerState,
 * refilling them from the main window first on a reset, and passes them on to setRole, directly or
 * through the two tree setters. RefreshFilterTabs reads the same state, but ApplyColors calls it
 * only on a reset, so changed captions need a call of their own. SetFilterTabOrientation works on
 * the strip alone.
 */
#include "files/qt/tree_colours.h"

#include "controls/lists/QavTabs.h"
#include "files/ViewerState.h"
#include "files/tree/tab_colours.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QTreeWidget>

namespace files {

namespace {

// Changes a copy of the palette, which takes effect only once it is set back on the widget. The
// null check here is what lets ApplyColors pass on targets that are not set.
void setRole(QWidget* w, QPalette::ColorRole role, platform::Colour c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(role, platform::toQColor(TranslateOleColor(c)));
    w->setPalette(p);
}

platform::Colour roleColour(QWidget* w, QPalette::ColorRole role)
{
    return platform::fromQColor(w->palette().color(role));
}

} // namespace

platform::Colour TranslateOleColor(platform::Colour c) { return platform::resolveColour(c); }

void SetTreeBackColor(QTreeWidget* tree, platform::Colour c)
{
    setRole(tree, QPalette::Base, c);
    setRole(tree, QPalette::Window, c);
}

void SetTreeTextColor(QTreeWidget* tree, platform::Colour c)
{
    setRole(tree, QPalette::Text, c);
    setRole(tree, QPalette::WindowText, c);
}

void ApplyColors(ViewerState& state, ColourTargets& t, int mode)
{
    ViewerOptions& o = state.Options;
    // Without a main window a reset keeps the view's present back colour, while the text colour
    // falls to 0, which is black.
    const platform::Colour back = t.mainWindow ? roleColour(t.mainWindow, QPalette::Window) : o.ViewBackColor;
    if (mode == -1) {
        const platform::Colour fore = t.mainWindow ? roleColour(t.mainWindow, QPalette::WindowText) : 0;
        o.DirTreeBackColor = o.FileTreeBackColor = o.ViewBackColor = back;
        o.DirTreeForeColor = o.FileTreeForeColor = o.ViewForeColor = fore;
        // Cleared before the refresh, which then takes its plain branch and leaves the tabs on the
        // main window's back colour.
        o.ColouredTabs = 0;
        if (t.filterTabs)
            RefreshFilterTabs(state, *t.filterTabs, t.fileTypeLabel, back);
    }
    SetTreeBackColor(t.folderTree, o.DirTreeBackColor);
    for (QWidget* w : t.folderTreeBack)
        setRole(w, QPalette::Base, o.DirTreeBackColor);
    SetTreeTextColor(t.folderTree, o.DirTreeForeColor);
    SetTreeBackColor(t.fileTree, o.FileTreeBackColor);
    SetTreeTextColor(t.fileTree, o.FileTreeForeColor);
    for (QWidget* w : t.viewBack) {
        setRole(w, QPalette::Base, o.ViewBackColor);
        setRole(w, QPalette::Window, o.ViewBackColor);
    }
    SetTreeBackColor(t.viewTree, o.ViewBackColor);
    for (QWidget* w : t.viewFore) {
        setRole(w, QPalette::Text, o.ViewForeColor);
        setRole(w, QPalette::WindowText, o.ViewForeColor);
    }
    SetTreeTextColor(t.viewTree, o.ViewForeColor);
}

void RefreshFilterTabs(ViewerState& s, QavTabs& strip, QWidget* fileTypeLabel, platform::Colour mainBack)
{
    // A zero-based index cut to the table's end: with 5 entries and a LastFilterTab of 9 it is 4.
    // An empty table gives -1, and no tab is touched.
    const int last = std::min<int>(s.LastFilterTab, static_cast<int>(s.FilterTab.size()) - 1);
    // The strip only grows here, and it counts its tabs from 1 where the table counts from 0.
    if (strip.Tabs() < last + 1)
        strip.setTabs(last + 1);
    for (int i = 0; i <= last; ++i) {
        strip.setCaption(i + 1, platform::qs(s.FilterTab[static_cast<std::size_t>(i)].Caption));
        strip.TabBackColor(i + 1, mainBack);
    }
    if (s.Options.ColouredTabs != 1) {
        strip.setTextColor(platform::sys::MenuText);
        strip.setTextColorActive(platform::sys::Highlight);
        if (fileTypeLabel) {
            fileTypeLabel->setAutoFillBackground(true);
            setRole(fileTypeLabel, QPalette::Window, PaletteColour(0));
        }
        return;
    }
    strip.setTextColorActive(PaletteColour(15));
    strip.setTextColor(PaletteColour(7));
    StoreTabColourNumbers(s);
    for (int i = 0; i <= last; ++i)
        strip.TabBackColor(i + 1, PaletteColour(s.FilterTab[static_cast<std::size_t>(i)].ColourNumber));
}

void SetFilterTabOrientation(QavTabs& strip, int vertical)
{
    if (vertical != 0 && vertical != 1)
        return;
    const TabOrientation o = TabOrientationOf(vertical);
    // Read before the sizes and style change and set again after them, so the selection does not
    // depend on what those setters do to it.
    const int selected = strip.SelectedTab();
    strip.setTabsHeight(o.tabsHeight);
    strip.setTabsWidth(o.tabsWidth);
    const int edge = platform::twipsToPixelsRounded(45);
    // Keeps the old width for now; the resize below sets the new one and keeps this height.
    strip.setGeometry(edge, edge, strip.width(), platform::twipsToPixelsRounded(o.height));
    strip.setStyle(o.style);
    strip.setSelectedTab(selected);
    strip.resize(platform::twipsToPixelsRounded(o.width), strip.height());
    strip.setCaptionAlignment(4);
}

} // namespace files
