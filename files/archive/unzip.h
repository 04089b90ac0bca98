// Extracts one entry of a ZIP archive into a private subfolder of
// `destFolder` (one per archive, so entries of two archives never meet) and
// returns the path of the file written, or empty when nothing was extracted:
// a missing archive or entry, a folder or link entry, a name that would land
// outside the folder ("..", absolute), a wrong or declined password, damaged
// data. A file left by an earlier extraction is removed first, so it never
// stands in for the entry. Encrypted entries ask for their password through
// talk(); an empty answer stops the asking for the rest of the call.
#pragma once

#include <string>

namespace files {

// An archive may hold several entries of one name: `occurrence` picks the
// n-th of them in the archive's order (1 the first).
std::string UnzipFiles(const std::string& zipFile, const std::string& destFolder, const std::string& entryName,
                       int occurrence = 1);

// The subfolder of `destFolder` that entries of `zipFile` go to.
std::string UnzipFolderFor(const std::string& zipFile, const std::string& destFolder);

} // namespace files
