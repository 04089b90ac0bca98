/*
 * Turns the bytes of a rich text file into blocks of paragraphs and table rows in one forward
 * pass. Reader::run splits the input into braces, control words and plain bytes; braces save and
 * restore a State, control words change it, and shown characters all end in Reader::text, which
 * adds them to the open paragraph. That paragraph moves into the document at a paragraph end, or
 * into the open row at a cell end. The current destination decides whether characters are shown,
 * collected for the font table or dropped.
 */
#include "files/rtf/rtf_reader.h"

#include "platform/text.h"

#include <array>
#include <cctype>

namespace files {

namespace {

enum class Dest { Text, FontTable, ColourTable, Skip, FieldInstruction };

struct State {
    Dest dest = Dest::Text;
    bool bold = false, italic = false, underline = false;
    int halfPoints = 24;
    int colourIndex = 0;
    int fontNumber = -1;
    int unicodeSkip = 1;
};

// Destinations whose text is not shown.
constexpr std::array<std::string_view, 22> kSkipped = {
    "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf", "footer", "footerl",
    "footerr", "footerf", "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator",
    "themedata", "colorschememapping", "datastore", "latentstyles"};

bool skippedDestination(std::string_view word)
{
    for (auto w : kSkipped)
        if (w == word)
            return true;
    return false;
}

// Gives -1 for a character that is no hex digit, which the \' escape uses to detect a broken pair.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Serves one input only, since position, tables and open paragraph are never reset. It holds a
// view of the bytes, not a copy, so they must outlive run().
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}

    RtfResult run()
    {
        RtfResult r;
        if (!looksLikeRtf(in_)) {
            r.error = "no rich text header";
            return r;
        }
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                // Checked before the push, so the stack never holds more than kRtfMaxDepth states.
                // The result returned here has ok false and an empty document, as what was read so
                // far stays in doc_.
                if (stack_.size() >= static_cast<std::size_t>(kRtfMaxDepth)) {
                    r.error = "groups nested too deep";
                    return r;
                }
                // The state is saved but not reset, so the new group starts with the formats and
                // destination of the group around it.
                stack_.push_back(state_);
                firstInGroup_ = true;
            } else if (c == '}') {
                ++pos_;
                // Must come before the state is restored, because it looks at the destination of
                // the group that is ending.
                endGroup();
                if (stack_.empty()) {
                    state_ = {};
                    closed_ = true;
                    break;
                }
                state_ = stack_.back();
                stack_.pop_back();
                firstInGroup_ = false;
            } else if (c == '\\') {
                ++pos_;
                controlWord();
                firstInGroup_ = false;
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                byte(static_cast<unsigned char>(c));
                firstInGroup_ = false;
            }
        }
        flushParagraph(false);
        if (inRow_)
            finishRow();
        r.ok = true;
        r.document = std::move(doc_);
        if (!closed_)
            r.error = "text ends inside a group";
        return r;
    }

private:
    // Stores a font name whose entry was closed without the usual semicolon; otherwise it would
    // run into the next entry's name.
    void endGroup()
    {
        if (state_.dest == Dest::FontTable && !fontName_.empty())
            finishFontEntry();
    }

    // Reads what follows a backslash: a single symbol, or letters with an optional number. In
    // \fs32 the word is "fs" and the number 32. A backslash at the very end of the input is
    // dropped.
    void controlWord()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!platform::isAsciiLetter(c)) {
            ++pos_;
            symbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && platform::isAsciiLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        while (pos_ < in_.size() && platform::isAsciiLetter(in_[pos_]))
            ++pos_; // an overlong word is read whole and ignored
        const std::string_view word = in_.substr(start, pos_ - start);
        bool hasParam = false;
        long param = 0;
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            // Digits past the tenth are consumed but not added, so a long number does not spill
            // into the text.
            if (digits < 10)
                param = param * 10 + (in_[pos_] - '0');
            ++digits;
            ++pos_;
            hasParam = true;
        }
        if (negative)
            param = -param;
        // One space after a control word belongs to the word; a second one is text. Thus "\par
        // World" shows "World", while two spaces after \i show one.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        word_(word, hasParam, param);
    }

    // Symbols do not pass through the destination checks of word_, so text, byte and paragraphEnd
    // each check the destination themselves.
    void symbol(char c)
    {
        switch (c) {
        case '\\': case '{': case '}':
            if (skipPending_ > 0) {
                --skipPending_;
                return;
            }
            text(std::string(1, c));
            break;
        case '\'': {
            if (pos_ + 1 < in_.size() && hexValue(in_[pos_]) >= 0 && hexValue(in_[pos_ + 1]) >= 0) {
                const int v = hexValue(in_[pos_]) * 16 + hexValue(in_[pos_ + 1]);
                pos_ += 2;
                if (skipPending_ > 0) {
                    --skipPending_;
                    return;
                }
                byte(static_cast<unsigned char>(v));
            } else {
                // A broken escape: its hex digits go with it.
                for (int k = 0; k < 2 && pos_ < in_.size() && hexValue(in_[pos_]) >= 0; ++k)
                    ++pos_;
            }
            break;
        }
        case '~':
            text("\u00A0");
            break;
        case '_':
            text("\u2011");
            break;
        case '*':
            starGroup_ = true;
            break;
        // A backslash before a line end acts as \par. With CR LF the CR ends the paragraph here
        // and run() drops the LF, so only one paragraph ends.
        case '\r': case '\n':
            paragraphEnd();
            break;
        case '\t':
            text("\t");
            break;
        default:
            break; // \- optional hyphen, \| and others show nothing
        }
    }

    // Acts on one control word. The order of the checks matters: destination words come first,
    // then the tables take their own words, and only words in shown text reach the formats below.
    // Unknown words fall through without effect.
    void word_(std::string_view w, bool hasParam, long p)
    {
        // A \* destination the reader does not know is skipped whole.
        if (starGroup_) {
            starGroup_ = false;
            if (w != "fldinst")
                state_.dest = Dest::Skip;
        }
        // Nothing inside a skipped group may change the destination; only its closing brace ends
        // the skipping. Without this return a table word inside such a group would switch reading
        // on again.
        if (state_.dest == Dest::Skip)
            return;
        const int ip = static_cast<int>(p < -100000 ? -100000 : (p > 100000 ? 100000 : p));
        if (w == "fonttbl") { state_.dest = Dest::FontTable; return; }
        if (w == "colortbl") { state_.dest = Dest::ColourTable; colours_.clear(); colourPart_ = {}; return; }
        if (w == "fldinst") { state_.dest = Dest::FieldInstruction; return; }
        if (skippedDestination(w)) { state_.dest = Dest::Skip; return; }
        if (state_.dest == Dest::ColourTable) {
            // Keeps the low eight bits, so each part fits its byte of the colour: 300 becomes 44.
            if (w == "red") colourPart_[0] = ip & 0xFF;
            else if (w == "green") colourPart_[1] = ip & 0xFF;
            else if (w == "blue") colourPart_[2] = ip & 0xFF;
            return;
        }
        if (state_.dest == Dest::FontTable) {
            if (w == "f") {
                // A new font number ends an entry that had no semicolon, before its number is
                // overwritten.
                if (!fontName_.empty())
                    finishFontEntry();
                fontEntry_ = ip;
            }
            return;
        }
        if (state_.dest == Dest::FieldInstruction)
            return;
        if (w == "par" || w == "sect" || w == "page") paragraphEnd();
        else if (w == "line") text("\u2028");
        else if (w == "tab") text("\t");
        else if (w == "b") state_.bold = !hasParam || p != 0;
        else if (w == "i") state_.italic = !hasParam || p != 0;
        else if (w == "ul") state_.underline = !hasParam || p != 0;
        else if (w == "ulnone") state_.underline = false;
        else if (w == "plain") { state_.bold = state_.italic = state_.underline = false; state_.halfPoints = 24; state_.colourIndex = 0; state_.fontNumber = -1; }
        else if (w == "fs") state_.halfPoints = (hasParam && ip > 0 && ip <= 3276) ? ip : 24;
        else if (w == "cf") state_.colourIndex = ip;
        else if (w == "f") state_.fontNumber = ip;
        else if (w == "uc") state_.unicodeSkip = (ip >= 0 && ip <= 10) ? ip : 1;
        else if (w == "u") {
            // Codes above 32767 are written as negative numbers: -3913 becomes 61623, which is
            // U+F0B7. What is still negative after this shows as the replacement character.
            long v = p < 0 ? p + 65536 : p;
            appendText(v);
            skipPending_ = state_.unicodeSkip;
        }
        else if (w == "pard") { align_ = RtfAlign::Left; }
        else if (w == "ql") align_ = RtfAlign::Left;
        else if (w == "qc") align_ = RtfAlign::Centre;
        else if (w == "qr") align_ = RtfAlign::Right;
        else if (w == "qj") align_ = RtfAlign::Justify;
        else if (w == "trowd") { if (!inRow_) { flushParagraph(false); inRow_ = true; } }
        else if (w == "cell") { if (inRow_) finishCell(); else paragraphEnd(); }
        else if (w == "row") { if (inRow_) finishRow(); }
        else if (w == "emdash") text("\u2014");
        else if (w == "endash") text("\u2013");
        else if (w == "bullet") text("\u2022");
        else if (w == "lquote") text("\u2018");
        else if (w == "rquote") text("\u2019");
        else if (w == "ldblquote") text("\u201C");
        else if (w == "rdblquote") text("\u201D");
        else if (w == "emspace" || w == "enspace" || w == "qmspace") text(" ");
    }

    void appendText(long codePoint)
    {
        std::string s;
        // A code of 0 or out of range shows as the replacement character.
        platform::appendUtf8(s, codePoint <= 0 || codePoint > 0x10FFFF ? U'\uFFFD' : static_cast<char32_t>(codePoint));
        text(s);
    }

    // Takes one plain or escaped byte. Fallback characters are counted off first, before the
    // destination is looked at.
    void byte(unsigned char b)
    {
        if (skipPending_ > 0) {
            --skipPending_;
            return;
        }
        if (state_.dest == Dest::FontTable) {
            if (b == ';')
                finishFontEntry();
            else if (fontName_.size() < 200)
                fontName_ += static_cast<char>(b);
            return;
        }
        if (state_.dest == Dest::ColourTable) {
            // Each semicolon ends an entry, even an empty one. In
            // "{\colortbl;\red255\green0\blue0;}" the first stores 0 as entry 0 and the second
            // stores 0xFF0000 as entry 1, so \cf1 finds red.
            if (b == ';') {
                colours_.push_back((static_cast<std::uint32_t>(colourPart_[0]) << 16) |
                                   (static_cast<std::uint32_t>(colourPart_[1]) << 8) | colourPart_[2]);
                colourPart_ = {};
            }
            return;
        }
        if (state_.dest != Dest::Text)
            return;
        if (b < 0x80)
            text(std::string(1, static_cast<char>(b)));
        else
            text(platform::fromCp1252(std::string(1, static_cast<char>(b))));
    }

    // The name is collected as raw bytes and decoded once here. A name without a font number is
    // dropped, and the number goes back to -1 so the next name cannot inherit it.
    void finishFontEntry()
    {
        std::string name = platform::trim(platform::fromCp1252(fontName_));
        if (fontEntry_ >= 0 && fonts_.size() < 4096)
            fonts_.push_back({fontEntry_, name});
        fontName_.clear();
        fontEntry_ = -1;
    }

    // The font table's name for `number`, looked up again only when the
    // number or the table changes (every character of the text asks).
    const std::string& fontName(int number)
    {
        // Entries are only ever added, so the table's size is enough to tell that it changed. The
        // first entry of a number wins, and an unknown number gives an empty name.
        if (fontFound_.first != number || fontTableSize_ != fonts_.size()) {
            fontFound_ = {number, {}};
            fontTableSize_ = fonts_.size();
            for (const auto& f : fonts_)
                if (f.first == number) {
                    fontFound_.second = f.second;
                    break;
                }
        }
        return fontFound_.second;
    }

    // Adds shown UTF-8 text to the open paragraph, in its last run if the look is the same and
    // otherwise in a new one. The look is fixed here, so a font or colour table read later does
    // not change earlier text.
    void text(const std::string& s)
    {
        if (state_.dest != Dest::Text)
            return;
        RtfRun run;
        run.bold = state_.bold;
        run.italic = state_.italic;
        run.underline = state_.underline;
        run.halfPoints = state_.halfPoints;
        // Index 0 means the default colour, and an index past the table is treated the same,
        // leaving the run without a colour.
        if (state_.colourIndex > 0 && static_cast<std::size_t>(state_.colourIndex) < colours_.size())
            run.colour = colours_[static_cast<std::size_t>(state_.colourIndex)];
        run.font = fontName(state_.fontNumber);
        auto& runs = para_.runs;
        if (!runs.empty()) {
            // The same look as the last run: the text goes on in it. The
            // texts are set aside for the comparison, not copied.
            RtfRun& last = runs.back();
            std::string lastText = std::move(last.text);
            // A moved-from string may still hold something. It has to be empty like run.text, or
            // the comparison would see a difference in text and not only in look.
            last.text.clear();
            const bool same = run == last;
            last.text = std::move(lastText);
            if (same) {
                last.text += s;
                return;
            }
        }
        run.text = s;
        runs.push_back(std::move(run));
    }

    void paragraphEnd()
    {
        if (state_.dest != Dest::Text)
            return;
        if (inRow_) {
            // A paragraph inside a cell: a line break within the cell.
            text("\u2028");
            return;
        }
        flushParagraph(true);
    }

    // With always set, an empty paragraph is kept as a blank line, as \par needs; otherwise it is
    // left out. Alignment is read at the paragraph's end and stays for the next: after \qc both
    // paragraphs of "A\par B\par" are centred, until \pard or another alignment word.
    void flushParagraph(bool always)
    {
        if (!always && para_.runs.empty())
            return;
        para_.align = align_;
        RtfBlock b;
        b.paragraph = std::move(para_);
        doc_.blocks.push_back(std::move(b));
        para_ = {};
    }

    // An empty cell is stored too, so the cells after it keep their columns.
    void finishCell()
    {
        para_.align = align_;
        row_.push_back(std::move(para_));
        para_ = {};
    }

    void finishRow()
    {
        // Text after the last \cell still becomes a cell: "a\cell b\row" gives two.
        if (!para_.runs.empty())
            finishCell();
        RtfBlock b;
        b.isRow = true;
        b.cells = std::move(row_);
        row_.clear();
        doc_.blocks.push_back(std::move(b));
        inRow_ = false;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    State state_;
    std::vector<State> stack_;
    bool starGroup_ = false, firstInGroup_ = false, closed_ = false;
    int skipPending_ = 0;
    std::string fontName_;
    int fontEntry_ = -1;
    std::vector<std::pair<int, std::string>> fonts_;
    std::pair<int, std::string> fontFound_{-1, {}};
    std::size_t fontTableSize_ = 0;
    std::vector<std::uint32_t> colours_;
    std::array<int, 3> colourPart_{};
    RtfAlign align_ = RtfAlign::Left;
    RtfParagraph para_;
    bool inRow_ = false;
    std::vector<RtfParagraph> row_;
    RtfDocument doc_;
};

} // namespace

std::string RtfParagraph::text() const
{
    std::string s;
    for (const auto& r : runs)
        s += r.text;
    return s;
}

// Builds the text with U+2028 for inner line breaks, then turns each into a line end in a second
// pass.
std::string RtfDocument::plainText() const
{
    std::string out;
    for (const auto& b : blocks) {
        if (b.isRow) {
            for (std::size_t i = 0; i < b.cells.size(); ++i) {
                if (i)
                    out += '\t';
                out += b.cells[i].text();
            }
        } else {
            out += b.paragraph.text();
        }
        out += '\n';
    }
    // Line breaks inside a paragraph or cell read as line ends.
    std::string joined;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // U+2028 is three bytes in UTF-8. The first byte is tested before the full comparison, and
        // i moves on by two here and by one in the loop.
        if (out[i] == '\xE2' && out.compare(i, 3, "\u2028") == 0) {
            joined += '\n';
            i += 2;
        } else {
            joined += out[i];
        }
    }
    return joined;
}

// Compares five characters after the blanks. Input shorter than that gives a shorter piece and so
// false, also when it is empty.
bool looksLikeRtf(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == '\t'))
        ++i;
    return bytes.substr(i, 5) == "{\\rtf";
}

RtfResult readRtf(std::string_view bytes)
{
    return Reader(bytes).run();
}

} // namespace files
