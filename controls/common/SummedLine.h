// The summed top-ten line: an entry text followed by the sum of the codes of
// its first eleven characters (right-aligned in four), XORed with a repeating
// key that restarts on every line, written as upper-case, zero-padded hex
// pairs. Top-ten files of several programs store one such line per entry.
// The key is obfuscation, not protection: anyone can forge a line. Every
// writer and reader of the format shares ScrambleKeys::kDefaultSummedKey
// unless a program's settings name another.
//
// Entries are single-byte Windows-1252 text. Std-only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One scrambled line for an entry text (at least 11 characters).
std::string scrambleSummedLine(std::string_view entry, std::string_view key);
// The same line added to the end of `out`.
void appendSummedLine(std::string& out, std::string_view entry, std::string_view key);
// The entry text of a scrambled line (everything but its sum), or nullopt when
// the line decodes to fewer than 15 characters or its sum does not match.
std::optional<std::string> unscrambleSummedLine(std::string_view line, std::string_view key);
