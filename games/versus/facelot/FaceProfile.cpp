/*
 * Turns the bytes of a face profile, and of the small pointer file that names one, into checked
 * values, and writes the pointer file back. LoadProfileFile reads a profile, cuts it into records
 * according to its kind and hands them to ParseProfile, so both formats pass the same checks.
 * ResolveProfileName decides beforehand which name and kind to load. Bad content comes back with a
 * reason, as a Parsed failure or through a string argument, and nothing is remembered between
 * calls.
 */
#include "games/versus/facelot/FaceProfile.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace facelot {

namespace {

using Fields = std::vector<std::string>;

Fields fieldsOf(const std::string& record)
{
    return platform::split(record, ",");
}

// A field past the end reads as blank. The keywords rely on this, as their record may hold fewer
// fields than there are attributes.
std::string field(const Fields& f, std::size_t i)
{
    return i < f.size() ? f[i] : std::string();
}

// A numeric field as a 16-bit whole number; nullopt when it does not fit.
std::optional<int> number(const Fields& f, std::size_t i)
{
    const double v = platform::leadingNumber(i < f.size() ? std::string_view(f[i]) : std::string_view());
    // The range is tested before rounding so that a huge value does not reach the integer
    // conversion. Both half-way limits pass here: -32768.5 rounds to the even -32768 and is kept,
    // while 32767.5 rounds to 32768 and is refused by the second test.
    if (!std::isfinite(v) || v < -32768.5 || v > 32767.5)
        return std::nullopt;
    const auto r = platform::roundHalfEven(v);
    if (r < -32768 || r > 32767)
        return std::nullopt;
    return static_cast<int>(r);
}

template <typename T>
Parsed<T> fail(std::string why)
{
    return Parsed<T>::failure(std::move(why));
}

} // namespace

std::vector<std::string> CsvRecords(std::string_view bytes)
{
    return platform::splitLines(bytes);
}

Parsed<std::vector<std::string>> QzpRecords(std::string_view bytes)
{
    std::vector<std::string> records;
    // Walks fixed slots of 1024 bytes. The last slot may stop early as long as its length bytes
    // and its text are there. Empty input gives an empty list, which ParseProfile then refuses.
    for (std::size_t at = 0; at < bytes.size(); at += kRecordSize) {
        if (bytes.size() - at < 2)
            return fail<std::vector<std::string>>("record " + std::to_string(records.size() + 1) + " is cut short");
        // The casts keep bytes above 127 from turning negative before they are joined. Low byte
        // 0x2C and high byte 0x01 give 44 + 256 = 300.
        const std::size_t length = static_cast<unsigned char>(bytes[at]) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
        if (length > kRecordSize - 2)
            return fail<std::vector<std::string>>("record " + std::to_string(records.size() + 1) + " is too long");
        // substr would quietly return less text at the end of the input, so a cut record has to be
        // caught first.
        if (at + 2 + length > bytes.size())
            return fail<std::vector<std::string>>("record " + std::to_string(records.size() + 1) + " is cut short");
        records.push_back(platform::fromCp1252(bytes.substr(at + 2, length)));
    }
    return Parsed<std::vector<std::string>>(std::move(records));
}

std::string QzpBytes(const std::vector<std::string>& records)
{
    std::string out(records.size() * kRecordSize, '\0');
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string bytes = platform::toCp1252(records[i]);
        // Counts the converted bytes, not those of the UTF-8 text. A longer record is cut to 1022
        // bytes, the most that QzpRecords accepts, and the unused rest of a slot stays zero.
        const std::size_t length = std::min(bytes.size(), kRecordSize - 2);
        const std::size_t at = i * kRecordSize;
        out[at] = static_cast<char>(length & 0xFF);
        out[at + 1] = static_cast<char>(length >> 8);
        out.replace(at + 2, length, bytes, 0, length);
    }
    return out;
}

Parsed<Profile> ParseProfile(const std::vector<std::string>& records)
{
    using P = Profile;
    if (records.size() < 7)
        return fail<P>("it holds fewer than seven records");
    Profile p;
    const Fields r1 = fieldsOf(records[0]);
    std::optional<int> v[7];
    for (int i = 0; i < 7; ++i)
        if (!(v[i] = number(r1, 6 + i)))
            return fail<P>("a number in record 1 is out of range");
    const int faces = *v[0];
    p.cellWidth = *v[1];
    p.leftOffset = *v[2];
    p.cellHeight = *v[3];
    p.topOffset = *v[4];
    p.coverWidth = *v[5];
    p.coverHeight = *v[6];
    // Has to come before the record count is tested below, where a negative count cast to size_t
    // would become huge or wrap.
    if (faces < 1 || faces > kMaxFaces)
        return fail<P>("the face count is not 1 to 51");
    // Cells of size 0 are refused because FacelotWindow::hover divides by both sizes. Covers may
    // be 0, and the offsets may be negative.
    if (p.cellWidth <= 0 || p.cellHeight <= 0 || p.coverWidth < 0 || p.coverHeight < 0)
        return fail<P>("the cell sizes are not above 0");

    const Fields r2 = fieldsOf(records[1]);
    const auto n = number(r2, 0);
    const auto perRow = number(r2, 4);
    if (!n || *n < 1 || *n > kMaxAttributes)
        return fail<P>("the attribute count is not 1 to 50");
    if (!perRow || *perRow < 1)
        return fail<P>("the faces per row are not above 0");
    p.facesPerRow = *perRow;
    // Six records come before the faces and one of keywords after them, so 36 faces need 43
    // records. The indexing below, up to records[6 + faces], rests on this.
    if (records.size() < static_cast<std::size_t>(faces) + 7)
        return fail<P>("records are missing");

    const Fields r3 = fieldsOf(records[2]);
    p.signs.reserve(static_cast<std::size_t>(*n));
    for (int a = 0; a < *n; ++a) {
        const auto s = number(r3, 3 + a);
        if (!s)
            return fail<P>("a number in record 3 is out of range");
        p.signs.push_back(*s);
    }

    const Fields r4 = fieldsOf(records[3]);
    Fields r5 = fieldsOf(records[4]);
    int grouped = 0;
    for (int g = 1; g <= kMaxGroups; ++g) {
        const auto count = number(r4, 2 + g);
        if (!count)
            return fail<P>("a number in record 4 is out of range");
        if (*count <= 0)
            continue;
        // Cannot overflow: the sum is at most 50 before a count of at most 32767 is added.
        grouped += *count;
        if (grouped > *n)
            return fail<P>("the groups hold more attributes than there are");
        if (static_cast<std::size_t>(g) + 2 >= r5.size())
            return fail<P>("a group name is missing");
        p.groups.push_back({std::move(r5[g + 2]), *count});
    }

    Fields r6 = fieldsOf(records[5]);
    // The names start at field 3, so 14 attributes need 17 fields. The iterators below would
    // otherwise run past the end.
    if (r6.size() < static_cast<std::size_t>(*n) + 3)
        return fail<P>("record 6 is short");
    p.picture = platform::nameOf(platform::trim(r6[1]));
    p.kind = std::move(r6[2]);
    p.attributes.assign(std::make_move_iterator(r6.begin() + 3), std::make_move_iterator(r6.begin() + 3 + *n));

    p.faces.reserve(static_cast<std::size_t>(faces));
    for (int i = 0; i < faces; ++i) {
        Fields f = fieldsOf(records[6 + i]);
        if (f.size() < static_cast<std::size_t>(*n) + 3)
            return fail<P>("record " + std::to_string(7 + i) + " is short");
        Face face;
        face.name = std::move(f[2]);
        face.values.assign(std::make_move_iterator(f.begin() + 3), std::make_move_iterator(f.begin() + 3 + *n));
        p.faces.push_back(std::move(face));
    }

    const Fields keys = fieldsOf(records[6 + faces]);
    p.keywords.reserve(static_cast<std::size_t>(*n));
    for (int a = 0; a < *n; ++a)
        p.keywords.push_back(field(keys, 3 + a));

    // The shape board draws 36 objects, 6 a row, and writes attributes 1 to 14.
    if (p.isShape() && (faces != 36 || *n != 14 || p.facesPerRow != 6))
        return fail<P>("a Shape profile needs 36 objects, 6 a row, and 14 attributes");
    return Parsed<P>(std::move(p));
}

std::optional<ProfileName> ParseProfilePointer(std::string_view bytes, std::string& why)
{
    const std::vector<std::string> lines = platform::splitTextLines(bytes);
    ProfileName name;
    // With no lines at all the result is kind 0 and an empty base, without a reason.
    // ResolveProfileName then falls back to the default profile.
    if (!lines.empty()) {
        const std::optional<long long> kind = platform::wholeNumber(lines[0]);
        if (!kind) {
            why = "its first line is not a profile kind";
            return std::nullopt;
        }
        name.kind = *kind == 1 ? 1 : 0;
    }
    if (lines.size() > 2) {
        why = "it holds more than its two lines";
        return std::nullopt;
    }
    if (lines.size() > 1) {
        const std::string& base = lines[1];
        // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
        // negative there and pass for control characters.
        if (std::any_of(base.begin(), base.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
            why = "its second line is not a profile name";
            return std::nullopt;
        }
        // Blanks after the last folder mark go too, so the name reads back as written.
        name.base = platform::trim(platform::nameOf(platform::trim(base)));
    }
    return name;
}

std::filesystem::path ProfilePointerPath(const std::filesystem::path& programFolder)
{
    return platform::findFile(programFolder, "Facelot.dat");
}

ProfileName ResolveProfileName(const std::filesystem::path& programFolder, const std::filesystem::path& currentFolder,
                               std::string* problem)
{
    ProfileName name;
    const platform::OwnFile file(ProfilePointerPath(programFolder));
    const platform::OwnFileRead found = file.read();
    std::string why = found.reason;
    if (found.whole()) {
        if (std::optional<ProfileName> read = ParseProfilePointer(found.bytes, why))
            name = *read;
        else
            file.damaged(); // kept until it is set aside
    }
    // The named profile is read only when it is a data file; a pointer that
    // names none (cut short, or pointing at a program) is damaged, and kept
    // aside rather than rewritten unseen.
    const bool usable = !name.base.empty() && platform::dataFileNamed(currentFolder, name.base + name.extension())
                        && platform::fileExists(currentFolder / (name.base + name.extension()));
    // An earlier reason is kept. An empty base raises no complaint here and just leads to the
    // fallback below.
    if (found.whole() && why.empty() && !name.base.empty() && !usable) {
        why = "it names the profile \"" + platform::printableText(name.base, 80) + "\", which is not there";
        file.damaged();
    }
    if (problem)
        *problem = found.missing() || (found.whole() && why.empty()) ? std::string() : why;
    // The kind read from the pointer is kept and just the base changes. It is given with its
    // folder because the current folder may be a different one.
    if (!usable)
        name.base = (programFolder / "Profile").string();
    return name;
}

platform::WriteResult WriteProfilePointer(const std::filesystem::path& programFolder, const ProfileName& name)
{
    return platform::writeFileAtomic(ProfilePointerPath(programFolder),
                                     platform::joinTextLines({name.kind == 1 ? " 1" : " 0", name.base}));
}

Parsed<Profile> LoadProfileFile(const std::filesystem::path& path, int kind)
{
    // A bare name has no parent and is looked up in the current folder, which
    // FacelotWindow::newProfile sets before it loads.
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const auto bytes = platform::readBytes(platform::findFile(folder, path.filename().string()));
    if (!bytes)
        return fail<Profile>("the file cannot be read");
    if (kind == 1) {
        auto records = QzpRecords(*bytes);
        if (!records.ok())
            return fail<Profile>(records.why());
        return ParseProfile(records.value());
    }
    return ParseProfile(CsvRecords(*bytes));
}

} // namespace facelot
