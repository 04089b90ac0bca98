// A check of a workbook's bytes before the workbook library sees them: the
// compound file around it (header, sector allocation, directory, the
// workbook stream's sector chain) and the records of that stream, each
// record within the stream and each string within its record (and the
// CONTINUE records after it). The library reads past its buffers on such
// damage; what passes here may still be damaged in ways the check does not
// look at, so the library still reads in a child process.
#pragma once

#include <string>
#include <string_view>

namespace viewer {

// Empty when the workbook passes; else why it is refused, in words for the
// user ("the workbook is damaged: a record runs past its stream").
std::string workbookDamage(std::string_view bytes);

// The same for a file: its bytes read whole (a file that cannot be read
// says so).
std::string workbookFileDamage(const std::string& path);

} // namespace viewer
