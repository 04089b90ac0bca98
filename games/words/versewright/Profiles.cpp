#include "games/words/versewright/Profiles.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace versewright {
namespace {

// How often `c` is in `text`, found a stretch at a time rather than byte by byte.
std::size_t occurrences(std::string_view text, char c)
{
    std::size_t n = 0;
    for (auto at = text.find(c); at != std::string_view::npos; at = text.find(c, at + 1))
        ++n;
    return n;
}

// True when every byte is printable ASCII (0x20..0x7E), eight bytes a test:
// such a line is text as it is, and needs no closer look.
bool printableAscii(std::string_view s)
{
    constexpr std::uint64_t ones = 0x0101010101010101, high = 0x8080808080808080;
    std::uint64_t bad = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t x;
        std::memcpy(&x, s.data() + i, sizeof x);
        bad |= ((x - ones * 0x20) & ~x) | ((x + ones * (0x7F - 0x7E)) | x); // a byte under 0x20, or over 0x7E
    }
    for (; i < s.size(); ++i)
        bad |= s[i] < 0x20 || s[i] > 0x7E ? high : 0;
    return (bad & high) == 0;
}

} // namespace

std::vector<std::string_view> textLineViews(std::string_view text)
{
    std::vector<std::string_view> lines;
    lines.reserve(occurrences(text, '\n') + 1);
    std::size_t start = 0;
    while (true) {
        const auto lf = text.find('\n', start);
        std::string_view line = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos)
            break;
        start = lf + 1;
    }
    return lines;
}

std::vector<std::string> textLines(std::string_view text)
{
    const auto views = textLineViews(text);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string joinText(const std::vector<std::string>& lines)
{
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            out += "\r\n";
        out += lines[i];
    }
    return out;
}

std::string ProfileLine(std::string_view profileText)
{
    // Each line kept takes its bytes and a ";" for the line break after it
    // (one or two bytes), so the line is never longer than the text and a
    // last ";": written in place, then cut to what was written.
    std::string out(profileText.size() + 1, '\0');
    char* to = out.data();
    const char* const end = profileText.data() + profileText.size();
    const char* from = profileText.data();
    for (std::size_t i = 0;; ++i) {
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
        const bool followed = lf != nullptr;
        std::size_t length = static_cast<std::size_t>((followed ? lf : end) - from);
        if (length > 0 && from[length - 1] == '\r')
            --length;
        // The number is always kept, and so are an empty title and its
        // heading that lines follow, so that a read never shifts the lines
        // after them; the empty piece after the text's last line break is no
        // line of its own (a short profile line read back would otherwise
        // gain an empty field).
        const bool keptEmpty = i == 1 || (i <= 3 && followed);
        if (i >= 1 && (length > 0 || keptEmpty)) {
            std::memcpy(to, from, length);
            to += length;
            *to++ = ';';
        }
        if (!followed)
            break;
        from = lf + 1;
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
    return out;
}

std::string profileTextOfLine(std::string_view line)
{
    // The fields between ";"s: the first (the number) always, then every
    // field a ";" follows; the text after the last ";" is no field of its own.
    // Each field is its bytes and a line end for the ";" after it (one byte
    // more), and a number without a ";" takes a line end of its own: written
    // in place at the most that can take, then cut to what was written.
    static constexpr std::string_view heading = "PROFILE NUMBER\r\n";
    std::string text(heading.size() + line.size() + occurrences(line, ';') + 2, '\0');
    char* to = text.data();
    std::memcpy(to, heading.data(), heading.size());
    to += heading.size();
    const char* const end = line.data() + line.size();
    const char* from = line.data();
    for (bool first = true;; first = false) {
        const auto* semicolon = static_cast<const char*>(std::memchr(from, ';', static_cast<std::size_t>(end - from)));
        if (!semicolon && !first)
            break;
        const std::size_t length = static_cast<std::size_t>((semicolon ? semicolon : end) - from);
        std::memcpy(to, from, length);
        to += length;
        *to++ = '\r';
        *to++ = '\n';
        if (!semicolon)
            break;
        from = semicolon + 1;
    }
    text.resize(static_cast<std::size_t>(to - text.data()));
    return text;
}

std::string newProfileText()
{
    std::string text;
    for (const char* line : {"PROFILE NUMBER", "", "TITLE", "", "KEYWORDS", "", "VERSES", "", "RHYMES", ""})
        text += std::string(line) + "\r\n";
    return text;
}

std::optional<ProfilesFile> readProfilesFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = platform::readBytes(path);
    if (!bytes)
        return std::nullopt;
    return readProfilesBytes(*bytes);
}

ProfilesFile readProfilesBytes(std::string_view bytes)
{
    const std::vector<std::string> lines = platform::splitLines(bytes);
    ProfilesFile file;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t last = line.find_last_not_of(' ');
        if (last == std::string::npos)
            continue; // blanks only
        // Every profile line the program writes ends with ";" and holds text
        // (a TAB typed into a profile included).
        std::string withTabs;
        if (line.find('\t') != std::string::npos) {
            withTabs = line;
            std::replace(withTabs.begin(), withTabs.end(), '\t', ' ');
        }
        const std::string& shown = withTabs.empty() ? line : withTabs;
        const bool text = (withTabs.empty() && printableAscii(line)) || platform::printableText(shown, shown.size()) == shown;
        const char* wrong = !text                                                 ? " holds characters that are not text"
                            : line[last] != ';'                                   ? " is not a whole profile line"
                                                                                   : nullptr;
        if (wrong) {
            if (file.damage.empty())
                file.damage = "line " + std::to_string(i + 1) + wrong;
            continue;
        }
        if (file.texts.empty())
            file.firstNumber = line.substr(0, line.find(';')); // the first field
        file.texts.push_back(profileTextOfLine(line));
    }
    file.goodProfiles = file.texts.size();
    if (file.texts.empty())
        file.texts.emplace_back();
    return file;
}

int profileWithSemicolon(const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].find(';') != std::string::npos)
            return static_cast<int>(i) + 1;
    return 0;
}

std::string profilesBytes(const std::vector<std::string>& texts, bool spaced)
{
    std::vector<std::string> lines;
    for (const auto& text : texts) {
        lines.push_back(ProfileLine(text));
        if (spaced)
            lines.emplace_back();
    }
    return platform::joinLines(lines);
}

ProfileSet::ProfileSet(std::vector<std::string> texts) : texts_(std::move(texts))
{
    if (texts_.empty())
        texts_.emplace_back();
}

void ProfileSet::setText(int number, std::string text)
{
    texts_.at(static_cast<std::size_t>(number - 1)) = std::move(text);
}

void ProfileSet::add()
{
    texts_.push_back(newProfileText());
    current_ = count();
}

void ProfileSet::removeCurrent()
{
    if (count() == 1) {
        texts_[0].clear();
        current_ = 1;
        return;
    }
    texts_.erase(texts_.begin() + (current_ - 1));
    if (current_ > count())
        current_ = count();
}

bool ProfileSet::find(int number)
{
    if (number < 1 || number > count())
        return false;
    current_ = number;
    return true;
}

void ProfileSet::next()
{
    current_ = current_ >= count() ? 1 : current_ + 1;
}

void ProfileSet::previous()
{
    current_ = current_ <= 1 ? count() : current_ - 1;
}

} // namespace versewright
