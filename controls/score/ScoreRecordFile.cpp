/*
 * Keeps one record per game in a file of fixed-size slots, each a two-byte length followed by a
 * text: the 16-byte key, a comma and eight scrambled counters. The free functions are pure: they
 * take the file's bytes and return new bytes, or nothing when there is no change to make. The
 * ScoreRecordFile methods wrap them: normalise the name, resolve the path, lock, load, check the
 * whole file for damage, then replace it in one write. A damaged file stops an operation before
 * any record is touched, and its problem and whole slots stay in the object. RestoreGoodRecords
 * uses those slots, so it has to follow on the same object, once the damaged file has been moved
 * away.
 */
#include "controls/score/ScoreRecordFile.h"

#include "controls/common/XorHexText.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One slot as found in the file: its raw bytes (padded to the slot size, so an
// untouched slot is copied along exactly) and its record text.
struct Slot {
    std::string raw;
    std::string text;
};

// A last slot cut short still becomes a full one: two slots and 5 bytes give three slots, the
// third padded with zeros.
std::vector<Slot> readSlots(std::string_view bytes)
{
    std::vector<Slot> slots;
    slots.reserve((bytes.size() + kScoreSlotSize - 1) / kScoreSlotSize);
    for (std::size_t start = 0; start < bytes.size(); start += kScoreSlotSize) {
        Slot slot;
        slot.raw = bytes.substr(start, kScoreSlotSize);
        slot.raw.resize(kScoreSlotSize, '\0');
        // Low byte first: 0x2C 0x01 is 300. The casts keep a byte above 0x7F from turning
        // negative, and the padding above makes both bytes exist even in a one-byte rest.
        const std::size_t length = static_cast<unsigned char>(slot.raw[0])
            | (static_cast<std::size_t>(static_cast<unsigned char>(slot.raw[1])) << 8);
        // A length beyond the slot, or beyond the end of the file, is bounded:
        // the text never reaches into the next slot.
        const std::size_t available = bytes.size() - start > 2 ? bytes.size() - start - 2 : 0;
        slot.text = slot.raw.substr(2, std::min({length, kScoreMaxText, available}));
        slots.push_back(std::move(slot));
    }
    return slots;
}

// The counterpart of readSlots: length low byte first, text, zeros to the end. Text beyond
// kScoreMaxText is cut, and the stored length is that of the cut text.
std::string slotBytes(std::string_view text)
{
    std::string raw(kScoreSlotSize, '\0');
    const std::size_t n = std::min(text.size(), kScoreMaxText);
    raw[0] = static_cast<char>(n & 0xFF);
    raw[1] = static_cast<char>((n >> 8) & 0xFF);
    raw.replace(2, n, text.substr(0, n));
    return raw;
}

// Writes only `raw`; a change to a slot's `text` alone never reaches the file.
std::string joinSlots(const std::vector<Slot>& slots)
{
    std::string bytes;
    bytes.reserve(slots.size() * kScoreSlotSize);
    for (const Slot& s : slots)
        bytes += s.raw;
    return bytes;
}

// Decoded before upper-casing and encoded again after, so toUpper works on characters and the
// result has the file's one byte per character.
std::string upperCp1252(std::string_view bytes)
{
    return platform::toCp1252(platform::toUpper(platform::fromCp1252(bytes)));
}

// `key16` must already be in the form scoreKeyOf gives, upper case and padded to 16 bytes; only
// the slot's side is upper-cased here. An empty slot is shorter than a key and matches nothing.
bool slotMatches(const Slot& slot, std::string_view key16)
{
    return slot.text.size() >= kScoreKeyLength
        && upperCp1252(std::string_view(slot.text).substr(0, kScoreKeyLength)) == key16;
}

// The first match wins where a key occurs twice, so updates and lookups agree on the same slot.
int findSlot(const std::vector<Slot>& slots, std::string_view key16)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slotMatches(slots[i], key16))
            return static_cast<int>(i);
    return -1;
}

// Only lengthens; a text already long enough comes back uncut.
std::string padTo(std::string text, std::size_t length)
{
    if (text.size() < length)
        text.append(length - text.size(), ' ');
    return text;
}

std::string recordText(std::string_view key16, const ScoreCounters& c, std::string_view key)
{
    std::string text(key16);
    for (std::int16_t v : c.values) {
        // Two appends: GCC's -O3 reads `"," + std::string` as an overlapping
        // copy (a false -Wrestrict report).
        text += ',';
        text += EncodeCounter(v, key);
    }
    // The blanks at the end are filler, which both readers strip before they split the counters.
    return padTo(std::move(text), kScoreRecordLength);
}

std::int16_t bump(std::int16_t v)
{
    // Counters are 16-bit and wrap from 32767 to -32768.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v) + 1u);
}

// The file's bytes under the lock. A missing file reads as empty.
enum class Load { Ok, Missing, Failed };
Load loadFile(const fs::path& path, std::string& bytes)
{
    // The path is already looked up. A file that opens is there; only one
    // that does not is asked after, so a present file costs one open.
    if (auto read = platform::readNamedBytes(path)) {
        bytes = std::move(*read);
        return Load::Ok;
    }
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        bytes.clear();
        return Load::Missing;
    }
    // The path exists but could not be read. Told apart from Missing, as a caller treats a missing
    // file as empty and may write over it.
    return Load::Failed;
}

// Why no lock could be had: where the folder cannot be written to (or is
// missing), no other program is to blame.
bool folderWritable(const fs::path& path)
{
    // A bare file name has no parent path and stands in the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return ::access(folder.c_str(), W_OK) == 0;
}

ScoreStatus lockFailure(const fs::path& path)
{
    return folderWritable(path) ? ScoreStatus::Busy : ScoreStatus::CannotWrite;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// A counter as the writer scrambles it: hex pairs (" 0".."FF") that stand for
// a decimal number, right-aligned with blanks, within 16 bits. Decoded once
// on the stack: every slot of every file read is checked this way.
bool wholeCounter(std::string_view field, std::string_view key)
{
    // The upper bound also protects the buffer below: two characters decode to one byte, so
    // `decoded` holds at most kScoreSlotSize of them.
    if (field.empty() || field.size() % 2 != 0 || field.size() > 2 * kScoreSlotSize)
        return false;
    // Only the first character of a pair may be blank, as in " 7"; the second has to be a digit.
    for (std::size_t i = 0; i < field.size(); i += 2)
        if ((field[i] != ' ' && !isHexDigit(field[i])) || !isHexDigit(field[i + 1]))
            return false;
    char decoded[kScoreSlotSize];
    XorHexDecodeTo(decoded, field, key);
    const std::string_view text(decoded, field.size() / 2);
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    const bool negative = text[i] == '-';
    // Steps over the sign and refuses a "-" with nothing after it.
    if (negative && ++i == text.size())
        return false;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
        // Stops long inputs before `value` could overflow. Something like 99999 passes here and is
        // refused by the range check at the end.
        if (value > 100000)
            return false;
    }
    if (negative)
        value = -value;
    return value >= -32768 && value <= 32767;
}

// A record: the 16-byte key, a comma, then eight whole counters between
// commas, blanks after the last.
bool wholeRecord(std::string_view text, std::string_view key)
{
    if (text.size() <= kScoreKeyLength || text[kScoreKeyLength] != ',')
        return false;
    std::string_view rest = text.substr(kScoreKeyLength + 1);
    // Cannot eat into a counter, whose last character is a hex digit and never a blank.
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    if (rest.empty())
        return false;
    int fields = 0;
    for (;;) {
        const std::size_t comma = rest.find(',');
        // The count is tested first, so a ninth field is refused unread. Without a further comma
        // substr takes the whole rest, and that last field must be the eighth.
        if (++fields > 8 || !wholeCounter(rest.substr(0, comma), key))
            return false;
        if (comma == std::string_view::npos)
            return fields == 8;
        rest.remove_prefix(comma + 1);
    }
}

std::string slotName(std::size_t number) { return "slot " + std::to_string(number); }

} // namespace

// Goes on after the first problem: the whole slots behind a bad one are still collected for
// RestoreGoodRecords. Empty input has no slots and no problem.
ScoreFileCheck checkScoreFile(std::string_view bytes, std::string_view scrambleKey)
{
    ScoreFileCheck out;
    std::size_t number = 0;
    for (std::size_t start = 0; start < bytes.size(); start += kScoreSlotSize) {
        // Slots are numbered from 1 in the messages.
        ++number;
        const std::size_t left = bytes.size() - start;
        // Only the first problem is told, so only its words are made.
        const bool tell = out.problem.empty();
        bool whole = true;
        std::string why;
        if (left < 2) {
            whole = false;
            if (tell)
                why = "the file ends inside the length of " + slotName(number);
        } else {
            const std::size_t length = static_cast<unsigned char>(bytes[start])
                | (static_cast<std::size_t>(static_cast<unsigned char>(bytes[start + 1])) << 8);
            // An empty slot is no damage, but it is not collected either, so a restored file comes
            // out without it.
            if (length == 0)
                continue;
            // Tested before the end of the file, so an impossible length is named as such even in
            // the last slot. `left - 2` below cannot wrap, since left < 2 has been dealt with.
            if (length > kScoreMaxText) {
                whole = false;
                if (tell)
                    why = slotName(number) + " gives a length of " + std::to_string(length)
                        + " bytes, more than a slot holds";
            } else if (length > left - 2) {
                whole = false;
                if (tell)
                    why = slotName(number) + " is cut short by the end of the file";
            } else if (!wholeRecord(bytes.substr(start + 2, length), scrambleKey)) {
                whole = false;
                if (tell)
                    why = slotName(number) + " does not hold a score record";
            }
        }
        if (whole) {
            // The last slot may hold its whole text and still end early; padding gives it the full
            // size that joined slots need.
            std::string raw(bytes.substr(start, kScoreSlotSize));
            raw.resize(kScoreSlotSize, '\0');
            out.wholeSlots.push_back(std::move(raw));
        } else if (out.problem.empty()) {
            out.problem = std::move(why);
        }
    }
    return out;
}

ScoreOp scoreOpFromWord(std::string_view word)
{
    const std::string w = platform::toUpper(word);
    if (w == "LOST")
        return ScoreOp::Lost;
    if (w == "DRAWN")
        return ScoreOp::Drawn;
    if (w == "RESET")
        return ScoreOp::Reset;
    if (w == "CLEAR")
        return ScoreOp::Clear;
    // Any word not listed above, the empty one included, counts as a win.
    return ScoreOp::Won;
}

std::string EncodeCounter(std::int16_t value, std::string_view key)
{
    // 7 becomes "  7" and -5 becomes " -5"; longer numbers keep their length, so a field's width
    // varies and the commas are needed to part the counters.
    std::string text = std::to_string(value);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return XorHexEncodeText(text, key);
}

// More lenient than wholeCounter: a leading "+" is accepted, reading stops at the first character
// that is no digit, and a field without digits gives 0. Only a number outside 16 bits gives
// nothing.
std::optional<std::int16_t> DecodeCounter(std::string_view field, std::string_view key)
{
    const std::string text = XorHexDecodeText(field, key);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > 100000)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

std::string scoreKeyOf(std::string_view name)
{
    // Encoded before the cut below, so 16 counts whole characters, one byte each. "chess" becomes
    // "CHESS" and 11 blanks; names alike in their first 16 characters share one record.
    std::string key = platform::toCp1252(platform::toUpper(name));
    key.resize(std::min(key.size(), kScoreKeyLength));
    return padTo(std::move(key), kScoreKeyLength);
}

std::string zeroScoreRecord(std::string_view key16, std::string_view scrambleKey)
{
    return recordText(key16, ScoreCounters{}, scrambleKey);
}

std::optional<ScoreCounters> parseScoreRecord(std::string_view text, std::string_view scrambleKey)
{
    // Fields are taken after the 16-character key, so a "," inside a game name
    // never shifts the counters.
    if (text.size() <= kScoreKeyLength || text[kScoreKeyLength] != ',')
        return std::nullopt;
    std::string rest(text.substr(kScoreKeyLength + 1));
    while (!rest.empty() && rest.back() == ' ')
        rest.pop_back();
    const std::vector<std::string> fields = platform::split(rest, ",");
    // Further fields are ignored here; wholeRecord is the one that insists on exactly eight.
    if (fields.size() < 8)
        return std::nullopt;
    ScoreCounters c;
    for (std::size_t i = 0; i < 8; ++i) {
        auto v = DecodeCounter(fields[i], scrambleKey);
        if (!v)
            return std::nullopt;
        c.values[i] = *v;
    }
    return c;
}

// Nothing is returned when the game already has a record, so its counters survive a repeated add.
// New records go to the end.
std::optional<std::string> addScoreRecord(std::string_view bytes, std::string_view key16, std::string_view scrambleKey)
{
    std::vector<Slot> slots = readSlots(bytes);
    if (findSlot(slots, key16) >= 0)
        return std::nullopt;
    // The text may stay empty, as joinSlots reads only the raw bytes.
    slots.push_back({slotBytes(zeroScoreRecord(key16, scrambleKey)), {}});
    return joinSlots(slots);
}

std::optional<std::string> updateScoreRecord(std::string_view bytes, std::string_view key16, ScoreOp op,
                                             std::string_view scrambleKey)
{
    std::vector<Slot> slots = readSlots(bytes);
    const int at = findSlot(slots, key16);
    if (at < 0)
        return std::nullopt;

    ScoreCounters c;
    // Clear needs no old values: `c` starts with eight zeros and is written as it is.
    if (op != ScoreOp::Clear) {
        // The file read whole, so the game's slot holds a whole record.
        c = parseScoreRecord(slots[at].text, scrambleKey).value_or(ScoreCounters{});
        auto& v = c.values;
        switch (op) {
        case ScoreOp::Reset:
            // The totals in 4 to 7 stay, so a reset ends this run without losing the history.
            v[0] = v[1] = v[2] = v[3] = 0;
            break;
        case ScoreOp::Won:
            // Each result raises four counters, played and its own kind, for the run and for all
            // games. A win turns 3,1,0,2 and 10,4,1,5 into 4,2,0,2 and 11,5,1,5.
            v[1] = bump(v[1]), v[0] = bump(v[0]), v[5] = bump(v[5]), v[4] = bump(v[4]);
            break;
        case ScoreOp::Drawn:
            v[2] = bump(v[2]), v[0] = bump(v[0]), v[6] = bump(v[6]), v[4] = bump(v[4]);
            break;
        case ScoreOp::Lost:
            v[3] = bump(v[3]), v[0] = bump(v[0]), v[7] = bump(v[7]), v[4] = bump(v[4]);
            break;
        case ScoreOp::Clear:
            break;
        }
    }
    // The record goes back into its own slot, so the order in the file is kept and the other slots
    // are copied byte for byte.
    slots[at].raw = slotBytes(recordText(key16, c, scrambleKey));
    return joinSlots(slots);
}

std::optional<ScoreCounters> lookupScoreRecord(std::string_view bytes, std::string_view key16,
                                               std::string_view scrambleKey)
{
    const std::vector<Slot> slots = readSlots(bytes);
    const int at = findSlot(slots, key16);
    if (at < 0)
        return std::nullopt;
    // The file read whole, so the game's slot holds a whole record.
    return parseScoreRecord(slots[at].text, scrambleKey).value_or(ScoreCounters{});
}

// `bytes` is what now stands at the path, possibly with records newer than the rescued ones; those
// win over a rescued slot of the same key. Nothing is returned when no slot is to be added.
std::optional<std::string> restoreScoreRecords(std::string_view bytes, const std::vector<std::string>& wholeSlots)
{
    const std::vector<Slot> there = readSlots(bytes);
    std::vector<Slot> slots = there;
    for (const std::string& raw : wholeSlots) {
        // front() relies on each entry being non-empty, which holds for the full-size slots
        // checkScoreFile collects.
        Slot kept = readSlots(raw).front();
        if (findSlot(there, upperCp1252(std::string_view(kept.text).substr(0, kScoreKeyLength))) < 0)
            slots.push_back(std::move(kept));
    }
    if (slots.size() == there.size())
        return std::nullopt;
    return joinSlots(slots);
}

ScoreRecordFile::ScoreRecordFile(fs::path file, std::string scrambleKey)
    : file_(std::move(file)), key_(std::move(scrambleKey))
{
    // The scramble cannot work without a key; an empty one means "not set".
    if (key_.empty())
        key_ = std::string(ScrambleKeys::kDefaultScoreKey);
}

// A relative name is looked up against the current folder at every call, so the operations resolve
// once and use that path throughout.
fs::path ScoreRecordFile::resolvedPath() const
{
    if (file_.is_absolute())
        return platform::findFile(file_.parent_path(), file_.filename().string());
    return platform::resolvePath(platform::currentFolder(), file_.string());
}

ScoreStatus ScoreRecordFile::AddRecord(std::string& name)
{
    const std::string key16 = scoreKeyOf(name);
    // The caller's name comes back as the key itself: upper case, cut or padded to 16 characters.
    name = platform::fromCp1252(key16);
    const fs::path path = resolvedPath();
    // Held until the method returns. Reading, changing and rewriting must be one step, or a record
    // another program writes in between would be lost.
    platform::FileLock lock(platform::FileLock::Found{path});
    std::string bytes;
    if (const ScoreStatus status = readLocked(lock, path, bytes); status != ScoreStatus::Ok)
        return status;
    const std::optional<std::string> added = addScoreRecord(bytes, key16, key_);
    // A missing file was read as empty bytes, so this write also creates it, with the new record
    // as its only slot.
    return added ? rewrite(path, *added) : ScoreStatus::Ok;
}

ScoreStatus ScoreRecordFile::DeleteRecord(std::string& name)
{
    const std::string key16 = scoreKeyOf(name);
    name = platform::fromCp1252(key16);
    const fs::path path = resolvedPath();
    std::error_code ec;
    // Asked before locking, so deleting from a file that does not exist neither waits for the lock
    // nor creates anything.
    if (!fs::exists(path, ec))
        return ScoreStatus::Ok; // nothing to delete
    platform::FileLock lock(platform::FileLock::Found{path});
    std::string bytes;
    if (const ScoreStatus status = readLocked(lock, path, bytes); status != ScoreStatus::Ok)
        return status;
    if (bytes.empty())
        return ScoreStatus::Ok;
    std::vector<Slot> slots = readSlots(bytes);
    // Removes every slot of the key, not just the first, and keeps the others in their order.
    const auto kept = std::stable_partition(slots.begin(), slots.end(),
                                            [&](const Slot& s) { return !slotMatches(s, key16); });
    if (kept == slots.end())
        return ScoreStatus::Ok;
    slots.erase(kept, slots.end());
    return rewrite(path, joinSlots(slots));
}

ScoreStatus ScoreRecordFile::UpdateRecord(std::string& name, ScoreOp op)
{
    std::string normal = platform::toCp1252(platform::toUpper(name));
    // Pads but does not cut, so the caller keeps a long name whole while only its first 16
    // characters form the key: "NAUGHTS AND CROSSES" looks for "NAUGHTS AND CROS".
    normal = padTo(std::move(normal), kScoreKeyLength);
    name = platform::fromCp1252(normal);
    const std::string key16 = normal.substr(0, kScoreKeyLength);

    const fs::path path = resolvedPath();
    platform::FileLock lock(platform::FileLock::Found{path});
    std::string bytes;
    bool missing = false;
    if (const ScoreStatus status = readLocked(lock, path, bytes, &missing); status != ScoreStatus::Ok)
        return status;
    if (missing) {
        // Done under the lock, so it cannot replace a file another program has just made. An empty
        // file holds no record, hence NotFound.
        platform::writeAtomic(path, {});
        return ScoreStatus::NotFound;
    }
    const std::optional<std::string> updated = updateScoreRecord(bytes, key16, op, key_);
    if (!updated)
        return ScoreStatus::NotFound;
    // A record that stays as it was (the reset at every start of a session
    // that played nothing) is not rewritten: a rewrite waits for the disk.
    if (*updated == bytes)
        return ScoreStatus::Ok;
    return rewrite(path, *updated);
}

ScoreStatus ScoreRecordFile::LookupRecord(std::string& name, ScoreCounters& out)
{
    std::string normal = platform::toCp1252(platform::toUpper(name));
    // Cuts but does not pad: "chess" comes back as "CHESS", without the blanks AddRecord and
    // UpdateRecord append. The padded form is used only for the search.
    normal.resize(std::min(normal.size(), kScoreKeyLength));
    name = platform::fromCp1252(normal);
    const std::string key16 = padTo(normal, kScoreKeyLength);

    const fs::path path = resolvedPath();
    // Every rewrite replaces the file whole, so reading needs no lock; only
    // making the missing file does, lest it replace one just written.
    std::string bytes;
    Load load = loadFile(path, bytes);
    if (load == Load::Missing) {
        platform::FileLock lock(platform::FileLock::Found{path});
        if (!lock.locked())
            return folderWritable(path) ? ScoreStatus::Busy : ScoreStatus::NotFound;
        // Another program may have made the file between the first look and the lock, so it is
        // read again before an empty one is written.
        load = loadFile(path, bytes);
        if (load == Load::Missing) {
            platform::writeAtomic(path, {});
            return ScoreStatus::NotFound;
        }
    }
    if (load == Load::Failed)
        return ScoreStatus::CannotRead;
    if (damaged(bytes))
        return ScoreStatus::Damaged;
    const std::optional<ScoreCounters> found = lookupScoreRecord(bytes, key16, key_);
    if (!found)
        return ScoreStatus::NotFound;
    // Set only on success; with any other status the caller's counters stay as they were.
    out = *found;
    return ScoreStatus::Ok;
}

// The common start of the locked operations. Ok also covers a missing file, with `bytes` empty; a
// caller that must tell the two apart passes `missing`.
ScoreStatus ScoreRecordFile::readLocked(const platform::FileLock& lock, const fs::path& path, std::string& bytes,
                                        bool* missing)
{
    if (!lock.locked()) {
        const ScoreStatus status = lockFailure(path);
        // Cleared for Busy, so that no older reason is shown with it.
        writeProblem_ = status == ScoreStatus::CannotWrite ? "its folder cannot be written" : "";
        return status;
    }
    const Load load = loadFile(path, bytes);
    if (load == Load::Failed)
        return ScoreStatus::CannotRead;
    if (missing)
        *missing = load == Load::Missing;
    return damaged(bytes) ? ScoreStatus::Damaged : ScoreStatus::Ok;
}

// Call only with the lock held and with bytes derived from what was read under that same lock.
ScoreStatus ScoreRecordFile::rewrite(const fs::path& path, std::string_view bytes)
{
    const platform::WriteResult written = platform::writeFileAtomic(path, bytes);
    writeProblem_ = written.reason();
    return written ? ScoreStatus::Ok : ScoreStatus::CannotWrite;
}

// More than a question: on damage it stores the problem and the whole slots. On a sound file it
// leaves them alone, so the slots survive the reading of the fresh file in RestoreGoodRecords.
bool ScoreRecordFile::damaged(std::string_view bytes)
{
    ScoreFileCheck check = checkScoreFile(bytes, key_);
    if (check.problem.empty())
        return false;
    problem_ = std::move(check.problem);
    wholeSlots_ = std::move(check.wholeSlots);
    return true;
}

ScoreStatus ScoreRecordFile::RestoreGoodRecords()
{
    const fs::path path = resolvedPath();
    platform::FileLock lock(platform::FileLock::Found{path});
    std::string bytes;
    // The file now at the path is checked like any other; if it is damaged too, its own slots
    // replace the stored ones and nothing is written.
    if (const ScoreStatus status = readLocked(lock, path, bytes); status != ScoreStatus::Ok)
        return status;
    const std::optional<std::string> restored = restoreScoreRecords(bytes, wholeSlots_);
    // Dropped before the write, so a second call has nothing to add, whether or not the rewrite
    // succeeds.
    wholeSlots_.clear();
    return restored ? rewrite(path, *restored) : ScoreStatus::Ok;
}
