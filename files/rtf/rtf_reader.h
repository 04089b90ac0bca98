// A small reader of rich text (RTF) files: the text, its character formats
// (bold, italic, underline, size, colour, font), paragraph alignment and
// simple tables, as the viewer's text view shows them. Escapes (\'hh in the
// file's Windows code page, \uN with its fallback characters, \{ \} \\ and the
// named quotes and dashes) become UTF-8 text. Groups the reader does not know
// (pictures, objects, headers, \* destinations, style sheets, information)
// are skipped whole. Input is never trusted: nesting deeper than kMaxDepth
// and sizes are checked, and bad input gives a failure with its reason.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

struct RtfRun {
    std::string text;        // UTF-8; no line ends (paragraphs split the text)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;     // font size in half points (\fsN)
    std::optional<std::uint32_t> colour; // 0x00RRGGBB from the colour table; none = default
    std::string font;        // the font table's name, or empty
    bool operator==(const RtfRun&) const = default;
};

enum class RtfAlign { Left, Centre, Right, Justify };

struct RtfParagraph {
    std::vector<RtfRun> runs;
    RtfAlign align = RtfAlign::Left;
    std::string text() const; // the runs' texts joined
};

// A paragraph, or one table row of cells (each cell's paragraphs joined by
// line breaks inside the cell's one paragraph).
struct RtfBlock {
    bool isRow = false;
    RtfParagraph paragraph;            // when !isRow
    std::vector<RtfParagraph> cells;   // when isRow
};

struct RtfDocument {
    std::vector<RtfBlock> blocks;
    // The shown text: paragraphs ended by "\n", a row's cells joined by "\t".
    std::string plainText() const;
};

struct RtfResult {
    bool ok = false;
    std::string error;   // why it failed, when !ok
    RtfDocument document;
};

constexpr int kRtfMaxDepth = 256;

// Whether the bytes begin (after blanks) with the RTF header "{\rtf".
bool looksLikeRtf(std::string_view bytes);
RtfResult readRtf(std::string_view bytes);

} // namespace files
