// The text-shaped parts of the view window without its widgets: a
// document's readable characters, a text file's decoding, the find rules of
// the text and the grid, the copy texts, the sound player's time texts and
// the system information lines.
#pragma once

#include "files/ViewerState.h"
#include "files/paths.h"
#include "platform/grid_model.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

// ShowDocumentText: 1024-byte blocks (an empty file reads one block); CR
// gives a line feed, 32..126 stay, every other byte is dropped. The part of
// the last block past the file's end adds nothing.
std::string documentText(std::string_view bytes);
// The text views show at most this much of a file: its start, and a note
// (cutNote) saying how much of how much is shown; the web page and the font
// sample too. Both are the file views' of files/paths.h, shared with the
// file lister.
inline constexpr std::size_t kTextViewBytes = files::kShownBytes;
inline std::string cutNote(std::uint64_t shownBytes, std::uint64_t fileBytes)
{
    return files::CutNote(shownBytes, fileBytes);
}

// A text as the text box shows it, so that laying it out takes bounded time
// whatever the file holds: CR LF and a lone CR become LF, a paragraph
// separator too; every other control character (and the two characters a
// text document takes for frame marks) becomes kControlMark; a line longer
// than kLongLine characters is broken into lines of kLongLine (a surrogate
// pair kept whole). `broken` tells whether any line was.
inline constexpr char16_t kControlMark = u'\u25A1'; // in every font of the font table
inline constexpr qsizetype kLongLine = 10000;
inline constexpr const char* kBrokenNote = files::kBrokenNote;
struct ShownText {
    QString text;
    bool broken = false;
};
ShownText shownText(QStringView text);
// A character kept as it is by shownText, neither line end nor mark.
bool shownAsIs(char16_t c);

// The grid search of "Find next": from the cell right of (row, col), row by
// row, columns from 1, letter case ignored. Returns true and moves (row,
// col) to the hit; false (and row 1, col 0) when nothing is left.
bool findInGrid(const platform::GridModel& grid, const std::string& text, int& row, int& col);

// The text search: `start` is where it begins (a character index); answers
// the hit's index or -1, with the next start.
struct TextFind {
    bool wholeWords = false;
    bool matchCase = false;
};
long findInText(const std::u16string& haystack, const std::u16string& needle, long start, TextFind how);

// CopyGridSelection: the block between the two corners, tab-separated, every
// line ended by CR LF.
std::string gridBlockText(const platform::GridModel& grid, int row, int col, int rowSel, int colSel);
// CopyWholeGrid: rows 1.. and columns 2.. (the basket's shown columns).
std::string wholeGridText(const platform::GridModel& grid);

// What "Copy" of the View menu copies, the first rule that applies.
enum class CopyRule { ThumbHint, ThumbPicture, Picture, InfoTree, Grid, Basket, Text, Nothing };
struct CopyState {
    files::ViewKind viewMode = files::ViewKind::None;
    bool pictureThumbnails = false;   // the page box shows picture thumbnails
    bool gridVisible = false, basketVisible = false, textVisible = false;
};
CopyRule copyRuleFor(const CopyState& s);

// Sound texts: FormatMilliseconds (1:02:05, 01:05) and MP3Position (0:05, 01:05).
std::string formatMilliseconds(std::int64_t ms);
std::string mp3Position(std::int64_t seconds);
// Status panel 2 while a sound plays: FormatDuration of the remaining
// seconds, "" when none remain (or the length is unknown).
std::string remainingText(std::int64_t durationMs, std::int64_t positionMs);

// System information tree lines. Memory and disk figures are 64-bit.
std::string memoryLine(const char* label, std::uint64_t kb, const char* unit);
std::string keyboardTypeText(int type);
std::string driveTypeText(int type);  // 1 removable, 2 fixed, 3 remote, 4 CD-ROM, 5 RAM disk
int drivePicture(const std::string& typeText, int previous);
// Lines of /proc/meminfo: total and available Kb; false when absent.
bool parseMemInfo(std::string_view text, std::uint64_t& totalKb, std::uint64_t& freeKb);

} // namespace viewer
