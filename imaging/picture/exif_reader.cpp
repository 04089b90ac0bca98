/*
 * Finds the Exif marker in a file's opening bytes and turns the directory entries behind it into
 * records that can be looked up by tag or listed. setImageFile loads the bytes and hands them to
 * parseBytes, which fixes the byte order and then runs readDirectory on the main directory and,
 * when there is one, the EXIF sub-directory. Each entry goes through formatTagValue, which fetches
 * its bytes, words them by type and tag and lets exif.ini have the last say. Helpers throw
 * ParseError on damage, and parseBytes alone turns that into a status. MetaInfo and ListInfo only
 * read what the last parse left.
 */
#include "imaging/picture/exif_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fstream>

#include "platform/files.h"
#include "platform/text.h"
#include "imaging/picture/numeric.h"

namespace picture {

namespace {

struct TagName {
    std::int32_t tag;
    const char* name;
};

constexpr TagName kTagNames[] = {
    {270, "ImageDescription"}, {271, "Make"}, {272, "Model"}, {274, "Orientation"}, {282, "XResolution"},
    {283, "YResolution"}, {296, "ResolutionUnit"}, {305, "Software"}, {306, "DateTime"}, {318, "WhitePoint"},
    {319, "PrimaryChromaticities"}, {529, "YCbCrCoefficients"}, {531, "YCbCrPositioning"},
    {532, "ReferenceBlackWhite"}, {33432, "Copyright"}, {34665, "ExifOffset"}, {33434, "ExposureTime"},
    {33437, "FNumber"}, {34850, "ExposureProgram"}, {34855, "ISOSpeedRatings"}, {36864, "ExifVersion"},
    {36867, "DateTimeOriginal"}, {36868, "DateTimeDigitized"}, {37121, "ComponentsConfiguration"},
    {37122, "CompressedBitsPerPixel"}, {37377, "ShutterSpeedValue"}, {37378, "ApertureValue"},
    {37379, "BrightnessValue"}, {37380, "ExposureBiasValue"}, {37381, "MaxApertureValue"},
    {37382, "SubjectDistance"}, {37383, "MeteringMode"}, {37384, "LightSource"}, {37385, "Flash"},
    {37386, "FocalLength"}, {37500, "MakerNote"}, {37510, "UserComment"}, {37520, "SubsecTime"},
    {37521, "SubsecTimeOriginal"}, {37522, "SubsecTimeDigitized"}, {40960, "FlashPixVersion"},
    {40961, "ColorSpace"}, {40962, "ExifImageWidth"}, {40963, "ExifImageHeight"}, {40964, "RelatedSoundFile"},
    {40965, "ExifInteroperabilityOffset"}, {41486, "FocalPlaneXResolution"}, {41487, "FocalPlaneYResolution"},
    {41488, "FocalPlaneResolutionUnit"}, {41493, "ExposureIndex"}, {41495, "SensingMethod"},
    {41728, "FileSource"}, {41729, "SceneType"}, {41730, "CFAPattern"},
};

// Bytes of one value of each value type 0..12.
constexpr int kTypeSize[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

// Thrown from any depth of the parse and caught in parseBytes, so the helpers need no error
// results of their own.
struct ParseError {};

// Format(value, "0"), "0.0", "0.000": halves away from zero.
std::string fixed(double v, int decimals)
{
    // Huge exponents in a rational can reach this: a ShutterSpeedValue of 2000 makes 2^2000
    // infinite, which ends the parse as damaged instead of showing "inf".
    if (!std::isfinite(v))
        throw ParseError{};
    const double scale = std::pow(10.0, decimals);
    // With one decimal 2.25 becomes 22.5, rounds to 23 and gives 2.3.
    double r = std::round(v * scale) / scale;
    if (r == 0)
        r = 0;   // no "-0"
    return platform::fixedText(r, decimals);
}

bool contains(std::initializer_list<int> list, int v)
{
    for (int x : list)
        if (x == v)
            return true;
    return false;
}

} // namespace

ExifReader::ExifReader(const std::filesystem::path& programFolder)
{
    // Without a folder ini_ stays empty, so names and values are shown as the parser words them.
    if (!programFolder.empty())
        ini_.load(platform::findFile(programFolder, "exif.ini"));
}

std::string ExifReader::GetTagName(std::int32_t tag)
{
    for (const auto& t : kTagNames)
        if (t.tag == tag)
            return t.name;
    // This name also serves as the exif.ini section, so an unlisted tag 700 is remapped under "Tag
    // #700".
    return "Tag #" + std::to_string(tag);
}

void ExifReader::setImageFile(const std::string& path)
{
    path_ = path;
    // Only the start of the file matters: read no more than that.
    const std::filesystem::path found = platform::findFile(".", path);
    std::error_code ec;
    std::ifstream in(found, std::ios::binary);
    // A directory can open as a stream on some platforms, hence the second test.
    if (!in || !std::filesystem::is_regular_file(found, ec)) {
        // Slot 0 is a blank placeholder after every load; real entries start at index 1, and the
        // loops in MetaInfo and ListInfo rely on that.
        records_.assign(1, Record{});
        status_ = kFailed;
        return;
    }
    std::string bytes(kBytesRead, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Cut to what was really read: the bounds checks compare with the text's size, and padding
    // zeros would pass for file content.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    parseBytes(bytes);
}

void ExifReader::parseBytes(std::string_view bytes)
{
    text_.assign(bytes.substr(0, kBytesRead));
    records_.assign(1, Record{});
    intel_ = false;
    // The explicit length 5 keeps the zero byte in the search; a plain C string would stop before
    // it and match any "Exif".
    const std::size_t e = text_.find(std::string_view("Exif\0", 5));
    if (e == std::string::npos) {
        status_ = kNotExif;
        return;
    }
    // Skips the four letters and two zero bytes. Offsets inside the block count from here, not
    // from the start of the file.
    P_ = e + 6;
    try {
        // The read below has no bounds check of its own; this test covers the 8 header bytes it
        // may touch.
        if (P_ + 8 > text_.size())
            throw ParseError{};
        // Any mark other than "II" means high byte first. The bytes 01 02 read as 513 with "II"
        // and as 258 without.
        intel_ = text_.compare(P_, 2, "II") == 0;
        auto read = [&](std::size_t at, int length) {
            std::uint32_t v = 0;
            for (int i = 0; i < length; ++i) {
                const auto b = static_cast<unsigned char>(text_[at + static_cast<std::size_t>(i)]);
                v = intel_ ? v | (static_cast<std::uint32_t>(b) << (8 * i)) : (v << 8) | b;
            }
            return v;
        };
        const std::int64_t first = read(P_ + 4, 4);
        const std::int64_t exifDir = readDirectory(first, 34665);
        // 0 means the main directory had no ExifOffset entry. The answer of this second call is
        // dropped, so the interoperability directory is not followed, but its offset must still be
        // a valid number.
        if (exifDir != 0)
            readDirectory(exifDir, 40965);
        status_ = kRead;
    } catch (const ParseError&) {
        status_ = kFailed;
    }
}

// Reads a 2-byte entry count, then 12-byte entries: tag (2), type (2), count (4) and value field
// (4). Adds a record for each and answers the number shown by the wanted tag, 0 if absent; when
// the tag repeats, the last one counts.
std::int64_t ExifReader::readDirectory(std::int64_t offset, std::int32_t wanted)
{
    auto need = [&](std::int64_t at, std::int64_t length) {
        // Offsets and lengths are 32-bit numbers held in 64 bits, so the sum cannot overflow
        // before it is compared.
        if (at < 0 || length < 0 || at + length > static_cast<std::int64_t>(text_.size()))
            throw ParseError{};
        return static_cast<std::size_t>(at);
    };
    auto read = [&](std::int64_t at, int length) {
        const std::size_t p = need(at, length);
        std::uint32_t v = 0;
        for (int i = 0; i < length; ++i) {
            const auto b = static_cast<unsigned char>(text_[p + static_cast<std::size_t>(i)]);
            v = intel_ ? v | (static_cast<std::uint32_t>(b) << (8 * i)) : (v << 8) | b;
        }
        return v;
    };
    const std::int64_t base = static_cast<std::int64_t>(P_) + offset;
    const std::uint32_t n = read(base, 2);
    std::int64_t answer = 0;
    // A false count needs no limit here: the first entry past the end of the bytes throws.
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::int64_t at = base + 2 + 12 * static_cast<std::int64_t>(k);
        Record rec;
        rec.tag = static_cast<std::int32_t>(read(at, 2));
        rec.type = static_cast<std::int32_t>(read(at + 2, 2));
        rec.count = read(at + 4, 4);
        const std::uint32_t field = read(at + 8, 4);
        rec.value = field;
        // Name, type, count and value must be set before formatting, which uses the name as the
        // exif.ini section and may replace the value with a quotient.
        rec.name = GetTagName(rec.tag);
        rec.display = formatTagValue(rec, field);
        // The offset is taken from the display text, after exif.ini has been applied, so a
        // remapping or pattern for this tag also changes which place is read.
        if (rec.tag == wanted) {
            // A sub-directory's offset is a 32-bit place in the block: any
            // other number makes the block damaged.
            const auto at = platform::leadingNumberInRange<std::int64_t>(rec.display, 0, 0xFFFFFFFF);
            if (!at)
                throw ParseError{};
            answer = *at;
        }
        // Added only once formatted, so an entry that throws leaves no half-filled record.
        records_.push_back(std::move(rec));
    }
    return answer;
}

namespace {

// A field's value bytes, read as numbers in the file's byte order.
class FieldBytes {
public:
    // Keeps a reference to the bytes, so the string must outlive this object.
    FieldBytes(const std::string& raw, bool intel) : raw_(raw), intel_(intel) {}

    double number(std::size_t at, int length, bool isSigned) const
    {
        if (at + static_cast<std::size_t>(length) > raw_.size())
            throw ParseError{};
        std::uint64_t v = 0;
        for (int i = 0; i < length; ++i) {
            const auto b = static_cast<unsigned char>(raw_[at + static_cast<std::size_t>(i)]);
            v = intel_ ? v | (static_cast<std::uint64_t>(b) << (8 * i)) : (v << 8) | b;
        }
        // Two's complement by hand: the 2-byte value 65534 is at least 32768, so it becomes 65534
        // - 65536 = -2. Eight bytes are excluded because the shift by 64 would be undefined.
        if (isSigned && length < 8 && v >= (std::uint64_t{1} << (8 * length - 1)))
            return static_cast<double>(static_cast<std::int64_t>(v) - (std::int64_t{1} << (8 * length)));
        return static_cast<double>(v);
    }

    struct Rational {
        double num, den;
        std::string text() const { return fixed(num, 0) + "/" + fixed(den, 0); }
    };
    Rational rational(std::size_t at, bool isSigned) const
    {
        // Needs 8 bytes. A rational with count 0 has only the 4-byte field, so its denominator
        // throws.
        return Rational{number(at, 4, isSigned), number(at + 4, 4, isSigned)};
    }

    // An 8-byte float (type 12); a count of 0 leaves only the 4-byte field.
    double real() const
    {
        if (raw_.size() < 8)
            throw ParseError{};
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            const auto b = static_cast<unsigned char>(raw_[static_cast<std::size_t>(i)]);
            bits = intel_ ? bits | (static_cast<std::uint64_t>(b) << (8 * i)) : (bits << 8) | b;
        }
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    }

    const std::string& raw() const { return raw_; }

private:
    const std::string& raw_;
    bool intel_;
};

// Rationals (types 5 and 10): the tags with a unit of their own are shown
// in it; a zero denominator leaves the value field as the value.
std::string rationalText(ExifReader::Record& rec, const FieldBytes& bytes, std::uint32_t field)
{
    const bool isSigned = rec.type == 10;
    const FieldBytes::Rational r = bytes.rational(0, isSigned);
    double q = field;
    if (r.den != 0) {
        q = r.num / r.den;
        // MetaInfo answers this number, so an FNumber of 28/10 is stored as 2.8 instead of the
        // field's offset.
        rec.value = q;
    }
    const int t = rec.tag;
    if (!isSigned && contains({282, 283, 33437, 37382, 37386, 41486, 41487}, t))
        return fixed(q, 1);
    // Exposure times are shown as the reciprocal: 1/125 gives "125". A zero time stays a fraction
    // such as "0/1", which avoids the division by zero.
    if (!isSigned && t == 33434)
        return q != 0 ? fixed(1 / q, 0) : r.text();
    // Apertures are stored as powers of the square root of 2: 5 gives 5.657, shown as "5.7".
    if (!isSigned && (t == 37378 || t == 37381))
        return fixed(std::pow(std::sqrt(2.0), q), 1);
    // Shutter speeds are stored as powers of 2: 7 gives "128".
    if (isSigned && t == 37377)
        return fixed(std::pow(2.0, q), 0);
    if (isSigned && t == 37380)
        return fixed(q, 1);
    if (rec.count < 2)
        return r.text();
    std::string text;
    // Several values are joined by slashes: 1/2 and 3/4 show as "0.500/0.750". An item with a zero
    // denominator keeps its fraction form.
    for (std::int64_t i = 0; i < rec.count; ++i) {
        const FieldBytes::Rational ri = bytes.rational(static_cast<std::size_t>(8 * i), isSigned);
        if (i > 0)
            text += "/";
        text += ri.den != 0 ? fixed(ri.num / ri.den, 3) : ri.text();
    }
    return text;
}

// Undefined bytes (type 7): versions, the component order and the maker's
// note have readings of their own; other tags show the bytes.
std::string undefinedText(std::int32_t tag, const FieldBytes& bytes, int size)
{
    const std::string& raw = bytes.raw();
    std::string text;
    if (tag == 36864 || tag == 40960) {
        const std::string first = raw.substr(0, 2);
        // The first two digits lose their leading zero and the last two stay as they are: "0220"
        // becomes "2.20".
        text = fixed(platform::leadingNumber(first), 0) + "." + raw.substr(raw.size() >= 2 ? raw.size() - 2 : 0);
    } else if (tag == 37121) {
        static const char* const kComponents[] = {"", "Y", "Cb", "Cr", "R", "G", "B"};
        // Codes 1, 2, 3, 0 give "YCbCr"; code 0 adds nothing and codes from 7 up are skipped,
        // which keeps the index inside the table.
        for (std::size_t i = 0; i < 4 && i < raw.size(); ++i) {
            const auto c = static_cast<unsigned char>(raw[i]);
            if (c < 7)
                text += kComponents[c];
        }
    } else if (tag == 37500) {
        for (char c : raw)
            if (static_cast<unsigned char>(c) >= 32 && static_cast<unsigned char>(c) <= 127)
                text += c;
    } else if (tag == 41728 || tag == 41729) {
        text = fixed(bytes.number(0, size, false), 0);
    } else {
        text = raw;
    }
    return text;
}

// "@X" in a format pattern stands for the text.
std::string patterned(const std::string& pattern, const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        // Inserted text is not scanned again, so an "@X" inside it stays. "f/@X" with "2.8" gives
        // "f/2.8".
        if (pattern.compare(i, 2, "@X") == 0) {
            out += text;
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

} // namespace

// The value's bytes: past 4 bytes they lie elsewhere in the block, else the
// field holds them.
std::string ExifReader::valueBytes(const Record& rec, std::uint32_t field) const
{
    // The type must already be known to be 0..12, as formatTagValue ensures. The product is taken
    // in 64 bits, since 8 times a 32-bit count would not fit in 32.
    const std::int64_t total = static_cast<std::int64_t>(kTypeSize[rec.type]) * rec.count;
    if (total > 4) {
        const std::int64_t at = static_cast<std::int64_t>(P_) + field;
        if (at + total > static_cast<std::int64_t>(text_.size()))
            throw ParseError{};
        return text_.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(total));
    }
    // All four bytes are returned even for shorter values. Undoing the earlier read puts a 2-byte
    // value first again: high byte first, field 0x00010000 gives 00 01 00 00, whose first two
    // bytes read as 1.
    unsigned char b[4];   // the field's own bytes, in file order
    for (int i = 0; i < 4; ++i)
        b[i] = intel_ ? static_cast<unsigned char>(field >> (8 * i)) : static_cast<unsigned char>(field >> (8 * (3 - i)));
    return std::string(reinterpret_cast<const char*>(b), 4);
}

std::string ExifReader::formatTagValue(Record& rec, std::uint32_t field)
{
    // Guards the size table's index here and in valueBytes, so it must come first.
    if (rec.type < 0 || rec.type > 12)
        throw ParseError{};
    const int size = kTypeSize[rec.type];
    const std::string raw = valueBytes(rec, field);
    const FieldBytes bytes(raw, intel_);
    std::string text;
    switch (rec.type) {
    case 2: text = raw; break;
    case 5:
    case 10: text = rationalText(rec, bytes, field); break;
    case 6:
    case 8:
    case 9: text = fixed(bytes.number(0, size, true), 0); break;
    case 7: text = undefinedText(rec.tag, bytes, size); break;
    case 11: {
        float f;
        // A double holds every 32-bit integer exactly, so the float's bit pattern survives the
        // detour through number.
        const auto bits = static_cast<std::uint32_t>(bytes.number(0, 4, false));
        std::memcpy(&f, &bits, 4);
        text = platform::significantText(static_cast<double>(f));
        break;
    }
    case 12: text = platform::significantText(bytes.real()); break;
    default:
        // Type 0 has no size and shows "0". Whole-number types show only their first value,
        // whatever the count.
        text = size == 0 ? std::string("0") : fixed(bytes.number(0, size, false), 0);
        break;
    }
    // Drops terminators and padding before the text is used as an exif.ini key; a trailing zero
    // byte would keep it from matching.
    std::erase(text, '\0');
    // exif.ini may give a tag's value a text of its own and a pattern to show it in.
    const std::string mapped = ini_.value(rec.name, text);
    if (!mapped.empty())
        text = mapped;
    // Applied after the remapping, so "@X" stands for the replacement text when there is one.
    const std::string pattern = ini_.value(rec.name, "Format");
    if (!pattern.empty())
        text = patterned(pattern, text);
    return text;
}

std::int32_t ExifReader::MetaInfo(std::int32_t tag, std::string& text) const
{
    if (status_ != kRead)
        return 0;
    for (std::size_t i = 1; i < records_.size(); ++i) {
        // Records keep reading order, so an entry of the main directory wins over one with the
        // same tag in the sub-directory.
        if (records_[i].tag == tag) {
            text = records_[i].display;
            // Clamped first because an unsigned field may exceed the result type: 4294967295
            // answers 2147483647.
            return roundEven(std::clamp(records_[i].value, -2147483648.0, 2147483647.0));
        }
    }
    text = "Tag " + std::to_string(tag) + " not found.";
    return 0;
}

std::string ExifReader::ListInfo() const
{
    if (status_ == kNotExif)
        return "File is not in EXIF format.";
    // Damaged blocks get this text too; the records kept from them are reachable only through
    // records().
    if (status_ == kFailed)
        return "Could not open the file.";
    std::string out;
    // Before any parse the status is already kRead and the list is empty; starting at 1 then ends
    // at once and gives an empty text.
    for (std::size_t i = 1; i < records_.size(); ++i)
        out += records_[i].name + ": " + records_[i].display + "\r\n";
    return out;
}

} // namespace picture
