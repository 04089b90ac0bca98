// The size window's table as plain rows: the sizes-by-type summary of a
// folder walk, the summary of a file table, an archive listing, its sorts by
// a heading click, and its HTML and CSV exports. Row 0 holds the headings.
// Each extension is its own group whatever its length, with its own true
// byte sizes; a grand total of 0 bytes leaves TOTAL% empty. No widgets.
#pragma once

#include "apps/catalyx/engine/archive_list.h"
#include "apps/catalyx/engine/summaries.h"
#include "apps/catalyx/engine/sort_code.h"
#include "apps/catalyx/engine/work.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace catalyx {

using SizeGrid = std::vector<std::vector<std::string>>;  // row 0: headings

// The seven headings of the file-type layout ("COUNT ", "TYPE ", ...).
std::vector<std::string> TypeSizeHeadings();
// The grid of a table summary (headings, then `rows`).
SizeGrid TypeSizeGrid(const TypeSizes& sizes);
// The grid of an archive listing (five columns).
SizeGrid ArchiveListingGrid(const ArchiveListing& listing);
// True when column 1's heading, trailing blanks removed, reads "FILE".
bool IsArchiveListing(const SizeGrid& grid);

// One file met by a folder walk.
struct TypedFile {
    std::string extension;  // upper-cased text after the last "."; "" when none
    std::int64_t bytes = 0;
    std::string path;
};
struct FolderTypeWalk {
    std::vector<TypedFile> files;
    std::vector<std::string> unreadable; // folders that could not be read, in walk order
    bool stopped = false;
};
// Every regular file of `root` and its subfolders (hidden entries left out,
// folders reached through links not entered, none twice); a folder that
// cannot be read is noted and the walk goes on with the others.
FolderTypeWalk CollectFolderFiles(const std::string& root, Progress& progress);

// The type key a walked file is grouped by: a blank and the extension
// right-aligned in six places ("    TXT", seven blanks for none); a longer
// extension is kept whole (" MARKDOWN"), never cut.
std::string WalkTypeKey(const std::string& extension);
// One row per type in ascending key order (shorter extensions first), then
// the ".all." row; sizes in `sizeUnit` as the table shows them.
std::vector<TypeSizeRow> SumFilesByType(std::vector<TypedFile> files, int sizeUnit, Progress& progress);

// The caption of a walked folder's summary.
std::string FolderSizesCaption(const std::string& folder, int sizeUnit);
// The caption of a table summary: "File Type sizes (bytes)" or "( Kb)".
std::string TypeSizesCaption(int sizeUnit);

// A heading click on `column`: sorts the data rows (the name column by its
// text, the others by their numbers), the other way round when the last
// sort was the same kind ascending, and returns the sort made.
SortCode SortSizeGrid(SizeGrid& grid, int column, std::optional<SortCode> last);

// "18-Mar-2004" date and "09:05:01" time of the HTML heading.
struct SizeExportStamp {
    std::string date, time;
};
// The HTML page of the table (the charset tag ends the "<head>" line); cell
// texts are escaped.
std::vector<std::string> SizeHtmlLines(const SizeGrid& grid, const SizeExportStamp& stamp);
// The CSV lines: trimmed cells joined by ","; a cell holding a comma, a
// double quote or a line end is quoted, its quotes doubled. An archive listing keeps all
// five columns.
std::vector<std::string> SizeCsvLines(const SizeGrid& grid);

} // namespace catalyx
