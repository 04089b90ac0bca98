// Colour scheme files: 13 lines "R;G;B" (components 0..255, above 255 counts
// 255), except "Default.sch", whose lines hold one colour number each (the
// first ";" field), so system colours may stand there.
#pragma once

#include "games/wordtiles/common/Scheme.h"
#include "platform/files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wordtiles {

// Reads scheme lines into `slots`. The name decides the form: empty or
// "Default.sch" (any case) the one-number form. On a missing line, a short
// line or a number out of range it stops and returns false; the slots read
// before keep their new values, the rest their old ones, and `problem`, when
// given, names the line and what is wrong with it.
bool readSchemeLines(const std::vector<std::string>& lines, bool defaultForm, SchemeColours& slots,
                     std::string* problem = nullptr);

// Loads `name` from `folder` (found without regard to case; a name that is
// a folder, a program or outside the folder is not read). An empty name
// becomes "Default.sch". False when the file is missing or fails as above;
// then `name` becomes "Default.sch" and `why`, when given, says what is wrong
// with a file that is there (empty when it is missing).
bool loadColourScheme(const std::filesystem::path& folder, std::string& name, SchemeColours& slots,
                      std::string* why = nullptr);

// The two halves of loadColourScheme: what stands under `name` in `folder`
// (nothing read when the name is refused), and the scheme taken from that,
// with the same result, `name` and `why`.
struct SchemeFileRead {
    bool refused = false; // a folder, a program, outside the folder, or no name
    platform::OwnFileRead read;
};
SchemeFileRead readSchemeFile(const std::filesystem::path& folder, const std::string& name);
bool takeColourScheme(const SchemeFileRead& file, std::string& name, SchemeColours& slots,
                      std::string* why = nullptr);

bool isDefaultSchemeName(const std::string& name);

} // namespace wordtiles
