// What one pass of the archive readers is asked for: every entry's path
// (List), only how many entries there are (Count), or the facts of one entry
// (Entry, named by its path and file name as the listing gives them). A
// count pass keeps the count it found and where it came from: the ZIP
// directory's own count, which the ZIP reader gives without any entry, or
// the total the other readers give with each entry (listForQuery).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace files {

struct ArchiveQuery {
    enum class Kind { List, Count, Entry };
    enum class Counted { Not, ByDirectory, ByEntries };

    Kind kind = Kind::List;
    std::string entry;                 // Kind::Entry: the entry's path and name
    std::int64_t count = 0;            // Kind::Count: valid once `counted` is not Not
    Counted counted = Counted::Not;

    static ArchiveQuery listAll() { return {}; }
    static ArchiveQuery countOnly() { return {Kind::Count, {}, 0, Counted::Not}; }
    static ArchiveQuery oneEntry(std::string name) { return {Kind::Entry, std::move(name), 0, Counted::Not}; }
};

} // namespace files
