// The EXIF block of a JPEG file as named, formatted texts. The main directory
// and the EXIF sub-directory are read; every entry becomes a record with its
// tag name and display text, which "exif.ini" in the program folder may remap
// (section = tag name, key = display text) and wrap (key "Format", "@X" being
// the text). Every offset and count is checked against the bytes read: a
// damaged block ends the parse with status 2, keeping the records read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/picture/ini_file.h"

namespace picture {

class ExifReader { // clsEXIF
public:
    enum Status { kRead = 0, kNotExif = 1, kFailed = 2 };

    struct Record {
        std::int32_t tag = 0;
        std::string name;
        std::int32_t type = 0;
        std::int64_t count = 0;
        double value = 0;       // the value field, or a rational's quotient
        std::string display;
    };

    // Reads "exif.ini" from the program folder (missing: no remapping).
    explicit ExifReader(const std::filesystem::path& programFolder = {});

    // Stores the path and parses the file at once.
    void setImageFile(const std::string& path);
    const std::string& ImageFile() const { return path_; }
    // Parses bytes already in memory (the start of a file).
    void parseBytes(std::string_view bytes);

    bool IntelByteAlignment() const { return intel_; }
    int status() const { return status_; }
    // Status 0: the first record with the tag sets text to its display text
    // and answers its value; none sets "Tag <n> not found." and answers 0.
    // Any other status answers 0 and leaves text alone.
    std::int32_t MetaInfo(std::int32_t tag, std::string& text) const;
    static std::string GetTagName(std::int32_t tag);
    std::string ListInfo() const;
    const std::vector<Record>& records() const { return records_; }

    // How much of a file the parse looks at: an APP1 block is at most 64 KiB.
    static constexpr std::size_t kBytesRead = 65536 + 32;

private:
    std::int64_t readDirectory(std::int64_t offset, std::int32_t wanted);
    std::string formatTagValue(Record& rec, std::uint32_t valueField);
    std::string valueBytes(const Record& rec, std::uint32_t valueField) const;

    std::string path_;
    IniFile ini_;
    std::string text_;
    std::size_t P_ = 0;      // start of the TIFF header in text_
    bool intel_ = false;
    int status_ = kRead;
    std::vector<Record> records_;
};

} // namespace picture
