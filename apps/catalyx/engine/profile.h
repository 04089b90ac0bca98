// The options record and the profile files. The profile is a line file
// (Windows-1252, CR LF) holding the options, the table's columns and the
// geometry of the window, the folder tree and the table, in twips; the
// pointer file "Catalyx.cfg" names the profile in use. Both are rewritten
// through a temporary file and a rename, so a failed write leaves the old
// file whole and is reported as false.
#pragma once

#include "apps/catalyx/engine/FileTable.h"
#include "platform/files.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace catalyx {

struct ListerOptions {
    int LayoutMode = 0;
    int AddNodeOnDoubleClick = 0;
    int Reserved1 = 0;
    std::string DefaultPath;  // ends in "/"
    // Graphic, Sound, Zipped, Text, Explorer.
    std::array<std::string, 5> FileTypeLists = {"BMP;DIB;GIF;JPG;WMF;EMF;ICO;CUR", "MP3;WMA;MID;WAV",
                                                "ACE;CAB;RAR;ZIP", "TXT;DAT;CSV;RTF;BAT;LOG",
                                                "HTM;MHT;CSS;HTML"};
    int GridLines = 1;
    int ColumnsMerged = 0;
    int ShowSizeOnHover = 0;
    int Reserved2 = 0;
    int TreeIndentation = 0;
    int CaseSensitiveSort = 0;
    int ClearTableOnAdd = 0;
    std::string TreeNodeHeight = "-1";
    std::string FontName;
    int TreeNodeStyle = 7;
    int TreeFontSize = 0;
    int TableFontSize = 0;
    std::array<int, 4> AttributeFilter = {1, 1, 1, 1}; // Normal, ReadOnly, Hidden, System
    int FolderAttributeMask = 16;
    int FileAttributeMask = 0;
    int SizeUnit = 0;
    int OverwriteMode = 1;
    // Not kept in the profile: set when a profile is applied, changed by
    // the options window.
    std::string NotepadPath;
    int GridTextStyle = 0;
};

// Left, top, height, width in twips, as the profile orders them.
struct Placement {
    double left = 0, top = 0, height = 0, width = 0;
};

struct Profile {
    ListerOptions options;
    std::vector<TableColumn> columns;
    double treeWidthItem = 0;   // line 8's tree width, written back only
    double treeFontSize = 8;    // line 10, not applied
    Placement window, tree, table;
};

// The masks from the attribute flags: folders 16 + 1 read-only + 2 hidden
// + 4 system; files the same without 16.
void DeriveAttributeMasks(ListerOptions& o);

// The default profile's 22 lines, with `defaultFolder` on line 2.
std::vector<std::string> DefaultProfileLines(const std::string& defaultFolder);

// Reads a profile's lines; nothing, with `why` set, when a line or item is
// missing, a number cannot be read, the column count is under 1 or over 10
// or a code lies outside -3..22. Read values are bounded as the profile
// asks (layout 0 becomes 1, indentation under 125 becomes 150, font sizes
// at least 8, an unknown size unit 0) and the masks derived.
std::optional<Profile> ReadProfile(const std::vector<std::string>& lines, std::string* why = nullptr);
std::optional<Profile> LoadProfile(const std::filesystem::path& path, std::string* why = nullptr);
// The lines WriteProfile writes for this record and geometry.
std::vector<std::string> ProfileLines(const Profile& p);
platform::WriteResult WriteProfile(const std::filesystem::path& path, const Profile& p);

// The pointer file: its whole first line, blanks and enclosing quotes
// removed (a path may hold commas); nothing when missing or empty.
std::optional<std::string> ReadPointerFile(const std::filesystem::path& path);
// The same from its bytes; nothing, with `why` set, when they are not one
// path on one line (empty, blank, control characters, further lines).
std::optional<std::string> PointerFromBytes(std::string_view bytes, std::string* why = nullptr);
// The pointer file's bytes for a profile path: the path on one line, in
// quotes when it begins or ends with a blank or stands in quotes itself, so
// that it reads back whole.
std::string PointerFileBytes(const std::string& profilePath);
platform::WriteResult WritePointerFile(const std::filesystem::path& path, const std::string& profilePath);

// The node-height factor of the text, or -1 when it is under 0.1.
double NodeHeightFactor(const std::string& text);
// The folder trees' node height for that text over their own height `base`
// (pixels, to the nearest whole number); nothing when the height is left
// alone: a factor of -1, or one that gives no height a tree can take
// (1 to 32767 pixels).
std::optional<int> NodeHeightOf(const std::string& text, int base);

} // namespace catalyx
