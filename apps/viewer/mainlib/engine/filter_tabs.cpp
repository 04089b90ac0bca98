/*
 * Turns the state of the filter tabs into captions, sizes and file patterns, and narrows the saved
 * file set to the extensions of one tab. Most functions only read the viewer state;
 * applyModifyAnswer and resetTabToDefault write a tab's extension list. A pattern made from such a
 * list goes to RefilterFileList, which restores the saved set and then keeps the entries whose
 * extension token occurs in the pattern.
 */
#include "apps/viewer/mainlib/engine/filter_tabs.h"

#include "files/tree/file_listing.h"
#include "files/view_kinds.h"
#include "platform/text.h"

#include <cmath>

namespace viewer {

namespace {
// The checked at() throws for an index outside the slots; a negative index becomes a huge unsigned
// one and throws as well.
const files::FilterTabSlot& slot(const files::ViewerState& s, int index)
{
    return s.FilterTab.at(static_cast<std::size_t>(index));
}
} // namespace

int tabAtPointer(const files::ViewerState& state, double x, double y, int tabsWidth, int tabsHeight)
{
    const bool vertical = state.Options.VerticalTabs == 1;
    const double size = vertical ? tabsHeight : tabsWidth;
    if (size <= 0)
        return -1;
    // Floor, not a plain cast, keeps a pointer just before the strip out of tab 0: -5 in a strip
    // with tabs of 60 gives -1, while 130 gives tab 2.
    const double at = std::floor((vertical ? y : x) / size);
    if (at < 0 || at > state.LastFilterTab || at >= files::kFilterTabSlots)
        return -1;
    return static_cast<int>(at);
}

std::string tabToolTip(const files::ViewerState& state, int index, const std::string& otherFilterText)
{
    if (index == kOtherTab)
        return "Show " + slot(state, index).Caption + " files:" + otherFilterText;
    return "Show " + slot(state, index).Caption + " files: [" + slot(state, index).Extensions + "]";
}

std::string tabPattern(const files::ViewerState& state, int index)
{
    if (index == kAllTab)
        return "*.*";
    return files::ExtListToPattern(slot(state, index).Extensions, index);
}

// With 12196 twips, 8 tabs and 15 twips per pixel: 12000 / 8 - 8 = 1492 twips, which is 99 pixels.
// Zero or negative counts and scales give 0, which tabAtPointer answers with -1.
int horizontalTabsWidth(double outerWidthTwips, int tabs, double twipsPerPixelX)
{
    if (tabs <= 0 || twipsPerPixelX <= 0)
        return 0;
    return static_cast<int>(platform::roundHalfEven(((outerWidthTwips - 196) / tabs - tabs) / twipsPerPixelX));
}

int verticalTabsHeight(double fileTreeHeightTwips, int tabs, double twipsPerPixelY)
{
    if (tabs <= 0 || twipsPerPixelY <= 0)
        return 0;
    return static_cast<int>(platform::roundHalfEven((fileTreeHeightTwips / tabs - tabs) / twipsPerPixelY));
}

ModifyPrompt modifyPrompt(const files::ViewerState& state, int index)
{
    const auto& s = slot(state, index);
    return {"Enter [" + s.Caption + "] types separated by ;\r\nEnter file extensions like:\r\ntxt;mdb;html etc",
            s.Caption + "files", s.Extensions};
}

bool applyModifyAnswer(files::ViewerState& state, int index, const std::string& answer)
{
    const std::string t = platform::trim(answer);
    if (t.empty())
        return false;
    state.FilterTab.at(static_cast<std::size_t>(index)).Extensions = t;
    state.FileSetBy = files::FileSetSource::Pattern;
    return true;
}

std::string modifyCaption(const std::string& tabCaption) { return "Modify [" + tabCaption + "] types"; }

std::string setDefaultCaption(const std::string& tabCaption) { return "Set default [" + tabCaption + "] types"; }

std::string resetQuestion(const files::ViewerState& state, int index, const std::string& tabCaption)
{
    const std::string list = index == kOtherTab ? std::string("*") : slot(state, index).Extensions;
    return setDefaultCaption(tabCaption) + " to:\r\n" + list;
}

bool resetTabToDefault(files::ViewerState& state, int index)
{
    if (index < 0 || index > kOtherTab)
        return false;
    // SetDefx restores the lists of a fresh profile (files::defaultTabExtensions).
    state.FilterTab[static_cast<std::size_t>(index)].Extensions = files::defaultTabExtensions(index);
    // False is no failure: slots 0 to 5 have been reset as well, but need nothing more from the
    // caller.
    return index == kOtherTab;
}

// The semicolons at both ends make the match whole, so "a.htm" does not match "*.HTML". Only the
// last dot counts: "a.tar.gz" gives ";*.GZ;".
std::string extensionToken(const std::string& name)
{
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return {};
    return ";*." + platform::toUpper(name.substr(dot + 1)) + ";";
}

std::vector<std::string> refilterFileList(const std::vector<std::string>& backup, const std::string& pattern)
{
    if (pattern.empty() || pattern == "*")
        return backup;
    // The added outer semicolons let the first and last entries match like those between. The
    // search compares literal text, so wildcards inside the pattern are not expanded.
    const std::string list = ";" + platform::toUpper(pattern) + ";";
    std::vector<std::string> out;
    for (std::size_t i = 0; i < backup.size(); ++i) {
        if (i == 0) {
            out.push_back(backup[i]);
            continue;
        }
        const std::string token = extensionToken(backup[i]);
        if (!token.empty() && list.find(token) != std::string::npos)
            out.push_back(backup[i]);
    }
    return out;
}

bool RefilterFileList(files::FileListing& listing, files::MainWindowPort& w, const std::string& pattern,
                      const std::string& caption)
{
    // Restoring first makes each call start from the whole saved set; otherwise going from one tab
    // to another would narrow what the previous tab had left.
    files::RestoreFileList(listing);
    std::vector<std::string>& backup = listing.File1Backup.lines;
    if (pattern.empty() || pattern == "*")
        return true;
    backup = refilterFileList(backup, pattern);
    // Item 0 is the root text, so a size of 1 means that no file matched.
    if (backup.size() > 1)
        return true;
    files::ShowNoFilesTree(listing, w);
    w.freezeFileTree(false);
    w.setFileTypeCaption("no [" + caption + "] files");
    return false;
}

std::string fileCountCaption(int count, const std::string& tabCaption)
{
    return (count > 0 ? platform::numberText(count) : std::string(" no")) + " [" + tabCaption + "] files";
}

} // namespace viewer
