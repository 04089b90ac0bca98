// The filter tab strip's rules without widgets: default extension lists,
// which tab the pointer is over, tooltips and prompts, the tab sizes of the
// layout, the reset of a tab, and RefilterFileList's narrowing of the saved
// file set by extension tokens. Slot i is tab i+1; slot 6 is the Other tab,
// slot 7 the tab of every file.
#pragma once

#include "files/ViewerState.h"
#include "files/tree/file_listing.h"
#include "files/tree/main_window_port.h"

#include <array>
#include <string>
#include <vector>

namespace viewer {

constexpr int kOtherTab = 6;
constexpr int kAllTab = 7;

// The 0-based tab under the pointer (x, y in the strip's pixels), or -1 when
// it is before the first tab or after LastFilterTab.
int tabAtPointer(const files::ViewerState& state, double x, double y, int tabsWidth, int tabsHeight);

// "Show Text files: [txt;rtf]"; the Other tab "Show Other files:" + otherFilterText.
std::string tabToolTip(const files::ViewerState& state, int index, const std::string& otherFilterText);

// The file pattern of a tab: "*.txt;*.rtf"; "*.*" for the ALL tab.
std::string tabPattern(const files::ViewerState& state, int index);

// Tab sizes of the strip in pixels: horizontal from the window's outer width
// Wf, vertical from the file tree's height, both in twips, for n tabs.
int horizontalTabsWidth(double outerWidthTwips, int tabs, double twipsPerPixelX);
int verticalTabsHeight(double fileTreeHeightTwips, int tabs, double twipsPerPixelY);

// The "Modify" input box of a tab.
struct ModifyPrompt {
    std::string prompt, title, proposed;
};
ModifyPrompt modifyPrompt(const files::ViewerState& state, int index);
// Stores a Modify answer: trimmed, ignored when empty. True when stored.
bool applyModifyAnswer(files::ViewerState& state, int index, const std::string& answer);

// Popup captions: "Modify [Text] types", "Set default [Text] types".
std::string modifyCaption(const std::string& tabCaption);
std::string setDefaultCaption(const std::string& tabCaption);
// The reset question: setDefaultCaption & " to:" & CR LF & the list in force.
std::string resetQuestion(const files::ViewerState& state, int index, const std::string& tabCaption);
// The reset after Yes: slots 0-5 their default list, slot 6 "*" (the caller
// also resets the Other filter); other slots nothing. True when slot 6.
bool resetTabToDefault(files::ViewerState& state, int index);

// The token RefilterFileList looks for: ";*.TXT;" for "notes.txt"; empty
// for a name without ".".
std::string extensionToken(const std::string& name);

// RefilterFileList's narrowing: `backup` is the saved set (item 0 the root
// text). For a pattern neither empty nor "*" every later item stays only
// when ";" + PATTERN + ";" contains its token. Item 0 always stays.
std::vector<std::string> refilterFileList(const std::vector<std::string>& backup, const std::string& pattern);

// RefilterFileList on the main window's listing state: the saved set comes
// back (RestoreFileList) and is narrowed in File1Backup; the saved set itself
// stays. False when nothing is left: the no-files tree is shown, the tree
// unfrozen and the count label reads "no [caption] files". True: the caller
// builds the tree from File1Backup in its grouping, then unfreezes it.
bool RefilterFileList(files::FileListing& listing, files::MainWindowPort& w, const std::string& pattern,
                      const std::string& caption);

// The count label: " 3 [Text] files", " no [Text] files"; refilter's own
// empty text "no [Text] files".
std::string fileCountCaption(int count, const std::string& tabCaption);

} // namespace viewer
