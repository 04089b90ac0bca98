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
    std::string out;
    out.reserve(profileText.size());
    std::size_t start = 0;
    for (std::size_t i = 0;; ++i) {
        const auto lf = profileText.find('\n', start);
        std::string_view line = profileText.substr(start, lf == std::string_view::npos ? lf : lf - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The number is always kept, and so are an empty title and its
        // heading that lines follow, so that a read never shifts the lines
        // after them; the empty piece after the text's last line break is no
        // line of its own (a short profile line read back would otherwise
        // gain an empty field).
        const bool followed = lf != std::string_view::npos;
        const bool keptEmpty = i == 1 || (i <= 3 && followed);
        if (i >= 1 && (!line.empty() || keptEmpty)) {
            out += line;
            out += ';';
        }
        if (!followed)
            break;
        start = lf + 1;
    }
    return out;
}

std::string profileTextOfLine(std::string_view line)
{
    // The fields between ";"s: the first (the number) always, then every
    // field a ";" follows; the text after the last ";" is no field of its own.
    // Made once at its full length: each field grows the text by a line end.
    std::string text;
    text.reserve(line.size() + 2 * occurrences(line, ';') + 22);
    text += "PROFILE NUMBER\r\n";
    std::size_t end = line.find(';');
    text += line.substr(0, end);
    text += "\r\n";
    while (end != std::string_view::npos) {
        const std::size_t start = end + 1;
        end = line.find(';', start);
        if (end == std::string_view::npos)
            break;
        text += line.substr(start, end - start);
        text += "\r\n";
    }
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
