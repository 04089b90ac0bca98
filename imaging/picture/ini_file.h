// A profile file read as the programs expect: "[section]" lines and
// "key=value" lines; sections and keys match without regard to case, keys
// may be any text (spaces included) up to the first "=", values are trimmed
// and lose one pair of surrounding quotes; ";" starts a comment line. The
// first of repeated keys wins. A line that is not printable text (control
// bytes, broken UTF-8) is skipped. A missing file reads as empty.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace picture {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const std::filesystem::path& path) { load(path); }
    bool load(const std::filesystem::path& path);
    void parse(std::string_view text);
    // The value, or the fallback when the section or key is missing or the value empty.
    std::string value(std::string_view section, std::string_view key, std::string_view fallback = {}) const;

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;   // lower-cased names
};

} // namespace picture
