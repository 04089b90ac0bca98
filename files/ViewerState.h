// The viewer's session-wide values, shared by its two windows and the file
// and archive routines; each files::Session holds one (files/session.h).
// Where two sets of notes name one value differently, the name here is the
// one of the notes that specify that value.
#pragma once

#include "files/archive/archive_query.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace files {

// One tab of the filter strip: caption, extensions without dots joined by
// ";" ("*" for every file) and the palette number of its colour.
struct FilterTabSlot {
    std::string Caption;
    std::string Extensions;
    int ColourNumber = 0;
};

// Settings kept in the profile. Flags hold 1 (on) or 0 (off).
struct ViewerOptions {
    std::uint32_t DirTreeBackColor = 0xFFFFFF;
    std::uint32_t DirTreeForeColor = 0;
    std::uint32_t FileTreeBackColor = 0xFFFFFF;
    std::uint32_t FileTreeForeColor = 0;
    std::uint32_t ViewBackColor = 0xFFFFFF;
    std::uint32_t ViewForeColor = 0;
    int NextVersionOnOverwrite = 1;
    int ExtensionNames = 1;
    std::string ViewFontName = "MS Sans Serif";
    float ViewFontSize = 8.25f;
    int HistoryLength = 10;
    int UnknownAsText = 1;
    int SingleClickView = 0;
    int ColouredTabs = 0;
    int VerticalTabs = 0;
    int HorizontalTiling = 0;
    int ShowSystemHidden = 1;
    int MultiSelect = 0;
    int FilteredOnTabHover = 0;
    // Folder with a trailing "/". Empty until start-up makes a private one
    // (files::OwnedFolders); a profile's value is only a wish, never deleted
    // unless the program made it.
    std::string TempFolder;
    int OptionsChanged = 0; // 0 nothing to save, 1 changed, -1 saved by Exit
};

// Window and tree sizes in twips as read from the profile.
struct ViewerLayout {
    int MainWidth = 0, MainHeight = 0, MainLeft = 0, MainTop = 0;
    int DirTreeWidth = 0;
    float DirTreeHeight = 0;
    int FileTreeWidth = 0;
    float FileTreeHeight = 0;
    int ViewWidth = 0, ViewHeight = 0, ViewLeft = 0, ViewTop = 0;
};

// The view window's display area below its tool row, in twips.
struct ViewAreaRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

constexpr int kFilterTabSlots = 11;

// A kind of view: the view a file's extension asks for (ViewTypeOfExtension)
// and what the view window shows (ViewerState::ViewMode). The filter tabs'
// first six positions ask for Text, Picture, Web, Archive, Sound and
// Database; a few kinds only the window shows (Thumbnails, Icons,
// SystemInfo, FontList), a few only a file asks for (Archive, Video, Sound,
// BasketFile, TifPicture, Unknown), and the window shows nothing for them.
enum class ViewKind {
    None,
    Text,
    Document,
    Web,
    Ole,          // a presentation, project or drawing document
    Font,         // a font file's sample
    Picture,
    Thumbnails,
    Icons,
    Sheets,       // a workbook's sheets, with the workbook's path
    Database,     // a database's tables, with its working copy's path
    SystemInfo,
    FontList,     // the installed fonts in the table grid
    Archive,      // listed in the file tree, not viewed
    Video,
    Sound,
    BasketFile,
    TifPicture,   // no view shows it
    Unknown,      // no rule knows the extension
};

// The view window's view and, for a workbook's sheets or a database's
// tables, the file they are read from (the workbook; the database's working
// copy in the temporary folder).
struct ShownView {
    ViewKind mode = ViewKind::None;
    std::string source;
    ShownView(ViewKind m = ViewKind::None, std::string from = {}) : mode(m), source(std::move(from)) {}
    bool empty() const { return mode == ViewKind::None; }
    void clear() { *this = ShownView(); }
    bool operator==(ViewKind m) const { return mode == m; }
    bool operator==(const ShownView&) const = default;
};

// What builds the file set a folder shows.
enum class FileSetSource { Pattern, OtherFilter };

struct ViewerState {
    ViewerOptions Options;
    ViewerLayout Layout;
    std::array<FilterTabSlot, kFilterTabSlots> FilterTab{};
    int LastFilterTab = 7;

    ShownView ViewMode;   // what the view window shows
    std::string CurrentViewFile;
    ViewAreaRect ViewArea;
    int IconSaveCount = 0;
    std::string ScratchText;
    int PageColumns = 0, PageRows = 0, PageCellWidth = 0, PageCellHeight = 0, PageItemCount = 0;
    int BasketDropRow = -1;  // basket row of the last drop; -1 appends
    int BasketDragRow = 0;   // basket row under the pointer before a drag; 0 the whole basket
    float ChartBarStart = -1; // twips where the size chart's bars begin; -1 default
    // What the archive readers' next pass is for: list, count or one entry.
    files::ArchiveQuery ArchiveQuery;
    int FileTreeType = 0;    // 0 name, 1 extension, 2 date, 3 size, 4 age tree
    // What makes a folder's file set: the filter tab's pattern, or the
    // Other filter.
    FileSetSource FileSetBy = FileSetSource::Pattern;   // PlainListing
    int ScreenTwipsX = 15, ScreenTwipsY = 15;
    std::string CrLf = "\r\n";
};

// The default filter tab table (eight tabs, Text ... ALL).
void setDefaultFilterTabs(ViewerState& state);
// A state with its defaults and the default filter tab table.
ViewerState defaultViewerState();
// The default extension list of tab slot 0 to 7 ("" past them). The Picture
// tab's holds every kind of picture the viewer reads (PictureExtensions).
std::string defaultTabExtensions(int slot);

// The state with the lists it is shared with (files/session.h).
struct Session;

} // namespace files
