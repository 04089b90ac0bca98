// XlsWorksheet: writes a worksheet in the BIFF2 format record by record. Each
// call appends one record to the open file and returns 0, or the number of the
// error that stopped it (6 overflow, 13 a value that cannot be converted, 52 no
// file open, 75 the file could not be written); what was written before the
// failing step stays in the file. The records are kept in memory and the file
// is replaced whole (atomically) on create and on close, so an interrupted
// write never leaves a half-written worksheet. Rows and columns count from 1.
// Texts are written one Windows-1252 byte per character.
#pragma once

#include "platform/files.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

class XlsWorksheet {
public:
    enum ValueType { xlsInteger = 0, xlsNumber = 1, xlsText = 2 };
    enum MarginType { xlsLeftMargin = 38, xlsRightMargin = 39, xlsTopMargin = 40, xlsBottomMargin = 41 };
    enum CellFont { xlsFont0 = 0, xlsFont1 = 64, xlsFont2 = 128, xlsFont3 = 192 };
    enum CellAlignment { xlsGeneralAlign = 0, xlsLeftAlign = 1, xlsCentreAlign = 2, xlsRightAlign = 3 };
    enum FontAttribute { xlsNoFormat = 0, xlsBold = 1, xlsItalic = 2, xlsUnderline = 4, xlsStrikeout = 8 };

    static constexpr std::int16_t ErrOverflow = 6, ErrTypeMismatch = 13, ErrBadFile = 52, ErrPathAccess = 75;

    // The document type of the beginning-of-file record. 0x0010 is the
    // worksheet type that independent readers accept.
    static constexpr std::uint16_t WorksheetType = 0x0010;

    using Value = std::variant<double, std::string>;

    XlsWorksheet() = default;
    // Closes a file that is still open.
    ~XlsWorksheet();
    XlsWorksheet(const XlsWorksheet&) = delete;
    XlsWorksheet& operator=(const XlsWorksheet&) = delete;

    std::int16_t CreateFile(const std::string& path);
    std::int16_t CloseFile();
    // What the last write of the file (at CreateFile or CloseFile) found.
    const platform::WriteResult& lastWrite() const { return lastWrite_; }
    std::int16_t WriteValue(int valueType, int cellFont, int alignment, int hiddenLocked, int row, int col,
                            const Value& value);
    std::int16_t SetMargin(int marginType, double inches);
    std::int16_t SetColumnWidth(int firstColumn, int lastColumn, int width);
    std::int16_t SetFont(std::string_view name, int height, int attributes);
    std::int16_t SetHeader(std::string_view text);
    std::int16_t SetFooter(std::string_view text);
    // Writes the password's length and its bytes; nothing reads it back.
    std::int16_t SetFilePassword(std::string_view text);
    // Write-only properties: errors are swallowed.
    void PrintGridLines(bool on);
    void ProtectSpreadsheet(bool on);

    bool isOpen() const { return open_; }

private:
    std::int16_t put(const std::string& bytes);
    std::int16_t textRecord(std::uint16_t record, std::string fixedPart, std::string_view text,
                            bool lengthIsPartOfFixed);

    bool open_ = false;
    std::string path_;
    std::string bytes_; // every record written since CreateFile
    platform::WriteResult lastWrite_; // why the last file write failed
};
