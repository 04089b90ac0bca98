#include "games/words/versewright/PoemCompiler.h"

#include "games/wordlists/PhoneticCode.h"
#include "games/words/versewright/Profiles.h"
#include "platform/text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace versewright {
namespace {

// `heading` is in ASCII capitals, and no other character has an ASCII capital,
// so the line matches as it would in capitals without being turned into them.
bool isHeading(std::string_view line, std::string_view heading)
{
    return platform::equalsAsciiNoCase(line, heading);
}

std::string twoDigits(const std::string& part)
{
    if (const auto n = platform::wholeNumber(part, 9))
        return platform::formatNumber(static_cast<double>(*n), "00");
    return part;
}

struct CompileFailure {};

// The most keyword lines a profile may hold.
constexpr std::size_t kMaxKeywordLines = 25;

// The highest keyword number a verse or rhyme line may name (the words chosen
// in one pass are kept for keywords 0 to this; those past the profile's
// keywords stay empty).
constexpr int kMaxKeyword = 100;

} // namespace

std::string CompileResult::message() const
{
    switch (kind) {
    case Kind::Ok:
        return {};
    case Kind::BadFormat:
        return "Profile does not appear to be in correct format";
    case Kind::ReadError:
        return "Error in reading profile";
    case Kind::NoWords:
        return "Keyword" + platform::numberText(keyword) + " has no words";
    case Kind::CompileError:
        return "Error in compiling poems";
    }
    return {};
}

ParseStatus ParseProfile(std::string_view profileText, ParsedProfile& out)
{
    out = ParsedProfile{};
    const auto lines = textLineViews(profileText);
    if (lines.size() < 4)
        return ParseStatus::ReadError;
    out.title = lines[3];
    std::size_t i = 5;
    bool verses = false;
    for (; i < lines.size(); ++i) {
        if (isHeading(lines[i], "VERSES")) {
            verses = true;
            ++i;
            break;
        }
        if (lines[i].find_first_not_of(' ') == std::string_view::npos)
            continue; // blanks only
        if (out.keywordLines.size() == kMaxKeywordLines)
            return ParseStatus::ReadError;
        out.keywordLines.emplace_back(lines[i]);
    }
    bool rhymes = false;
    if (verses) {
        for (; i < lines.size(); ++i) {
            if (isHeading(lines[i], "RHYMES")) {
                rhymes = true;
                ++i;
                break;
            }
            if (out.verseLines.size() == 15)
                return ParseStatus::ReadError;
            out.verseLines.emplace_back(lines[i]);
        }
    }
    if (rhymes) {
        for (; i < lines.size(); ++i) {
            if (lines[i].find_first_not_of(' ') == std::string_view::npos)
                continue;
            if (out.rhymeLines.size() == 15)
                return ParseStatus::ReadError;
            out.rhymeLines.emplace_back(lines[i]);
        }
    }
    if (out.keywordLines.empty() || out.verseLines.empty())
        return ParseStatus::BadFormat;
    return ParseStatus::Ok;
}

int RandomIndex(int n, platform::Random& rng)
{
    rng.seedFromClock();
    float v = static_cast<float>(rng.next()) * static_cast<float>(n) + 1.0f;
    if (v > static_cast<float>(n))
        v = 1.0f;
    return static_cast<int>(platform::roundHalfEven(v));
}

std::optional<std::string> RhymeKey(std::string_view word)
{
    std::string w(word);
    if (!w.empty() && w.front() == '*')
        w.erase(0, 1);
    if (const auto blank = w.find(' '); blank != std::string::npos)
        w = w.substr(blank + 1);
    return phonetic::PhoneticCode(std::string(w.rbegin(), w.rend()));
}

namespace {

// The place (from 1) of the first of `count` words whose rhyme number
// (numberAt(i), none when the word has no sound code) is nearest `word`'s,
// or none when one of them or `word` has no sound code.
template<class NumberAt>
std::optional<int> closestOf(std::string_view word, std::size_t count, NumberAt numberAt)
{
    const auto targetKey = RhymeKey(word);
    if (!targetKey)
        return std::nullopt;
    const double target = platform::leadingNumber(*targetKey);
    int best = 1;
    long long bestDistance = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> number = numberAt(i);
        if (!number)
            return std::nullopt;
        const long long distance = platform::roundHalfEven(std::fabs(target - *number));
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i) + 1;
        }
    }
    return best;
}

std::optional<double> rhymeNumber(std::string_view word)
{
    const auto key = RhymeKey(word);
    return key ? std::optional<double>(platform::leadingNumber(*key)) : std::nullopt;
}

} // namespace

std::optional<int> ClosestRhyme(const std::vector<std::string>& group, std::string_view word)
{
    return closestOf(word, group.size(), [&](std::size_t i) { return rhymeNumber(group[i]); });
}

std::string rhymePairs(const std::vector<std::string>& rhymeLines)
{
    std::string joined;
    for (const auto& line : rhymeLines)
        joined += line + ",";
    const auto parts = platform::split(joined, ",");
    std::string pairs;
    for (std::size_t i = 0; i + 2 <= parts.size(); i += 2)
        pairs += twoDigits(platform::trim(parts[i])) + "," + twoDigits(platform::trim(parts[i + 1])) + "/";
    return pairs;
}

namespace {

// Each keyword line's words (the parts after its name); empty groups are
// reported by the caller before anything is drawn.
std::vector<std::vector<std::string>> keywordGroups(const ParsedProfile& profile)
{
    const int keywordCount = static_cast<int>(profile.keywordLines.size());
    std::vector<std::vector<std::string>> groups(static_cast<std::size_t>(keywordCount));
    for (int k = 0; k < keywordCount; ++k) {
        const auto parts = platform::split(profile.keywordLines[static_cast<std::size_t>(k)], ",");
        for (std::size_t p = 1; p < parts.size(); ++p)
            groups[static_cast<std::size_t>(k)].push_back(platform::trim(parts[p]));
    }
    return groups;
}

// Each verse's keyword numbers, read once for every pass; a part that is
// no keyword number fails the compile when a poem first needs it.
std::vector<std::vector<std::optional<int>>> verseSlotsOf(const ParsedProfile& profile)
{
    const std::size_t verseCount = profile.verseLines.size();
    std::vector<std::vector<std::optional<int>>> verseSlots(verseCount);
    for (std::size_t v = 0; v < verseCount; ++v)
        for (const auto& part : platform::split(profile.verseLines[v], ","))
            verseSlots[v].push_back(
                platform::leadingNumberInRange<int>(part, 0, kMaxKeyword, platform::Rounding::HalfEven).value);
    return verseSlots;
}

// The draw of one word per keyword for each pass: what is left of each group,
// the rhyme pairs that tie a keyword's word to another's, and the words the
// current pass has chosen.
class WordDraw {
public:
    WordDraw(const std::vector<std::vector<std::string>>& groups, std::string pairs)
        : groups_(groups), pairs_(std::move(pairs)), left_(groups.size()), rhymeNumbers_(groups.size()),
          chosen_(kMaxKeyword + 1)
    {
        for (std::size_t k = 0; k < groups_.size(); ++k) {
            auto& order = left_[k];
            order.resize(groups_[k].size());
            for (std::size_t n = 0; n < order.size(); ++n)
                order[n] = static_cast<std::uint32_t>(n);
        }
    }

    // Chooses a word for every keyword in turn; false when one has none left
    // (the pass then makes no poem). Throws CompileFailure on a bad rhyme pair.
    bool drawPass(platform::Random& rng)
    {
        const int keywordCount = static_cast<int>(groups_.size());
        for (int k = 1; k <= keywordCount; ++k)
            chosen_[static_cast<std::size_t>(k)] = {};
        for (int k = 1; k <= keywordCount; ++k) {
            auto& order = left_[static_cast<std::size_t>(k - 1)];
            const int c = static_cast<int>(order.size());
            if (c == 0)
                return false;
            int i = RandomIndex(c, rng);
            const std::string& key = keys()[static_cast<std::size_t>(k)];
            if (const auto at = pairs_.find(key); at != std::string::npos && c > 1) {
                const auto partner = platform::leadingNumberInRange<int>(pairs_.substr(at + key.size(), 2), 0,
                                                                         kMaxKeyword, platform::Rounding::HalfEven);
                if (!partner)
                    throw CompileFailure{};
                const auto slot = static_cast<std::size_t>(*partner);
                const auto closest = closestRhyme(static_cast<std::size_t>(k - 1), chosen_[slot]);
                if (!closest)
                    throw CompileFailure{};
                i = *closest;
            }
            const std::string& w = groups_[static_cast<std::size_t>(k - 1)][order[static_cast<std::size_t>(i - 1)]];
            if (!w.empty() && w.front() == '*') {
                chosen_[static_cast<std::size_t>(k)] = std::string_view(w).substr(1);
            } else {
                chosen_[static_cast<std::size_t>(k)] = w;
                order.erase(order.begin() + (i - 1));
            }
        }
        return true;
    }

    // The word the pass chose for keyword `slot` (empty past the profile's keywords).
    std::string_view chosen(std::size_t slot) const { return chosen_[slot]; }

private:
    // Each keyword's key in the rhyme pairs ("01," for keyword 1), the same
    // for every profile, so made once.
    static const std::vector<std::string>& keys()
    {
        static const std::vector<std::string> made = [] {
            std::vector<std::string> k(kMaxKeywordLines + 1);
            for (std::size_t n = 1; n <= kMaxKeywordLines; ++n)
                k[n] = twoDigits(std::to_string(n)) + ",";
            return k;
        }();
        return made;
    }

    std::optional<int> closestRhyme(std::size_t k, std::string_view word)
    {
        auto& numbers = rhymeNumbers_[k];
        if (numbers.empty())
            for (const std::string& w : groups_[k])
                numbers.push_back(rhymeNumber(w));
        const auto& order = left_[k];
        return closestOf(word, order.size(), [&](std::size_t i) { return numbers[order[i]]; });
    }

    const std::vector<std::vector<std::string>>& groups_;
    const std::string pairs_;
    // The words of each keyword not drawn yet, by their place in its group:
    // a draw takes out a number rather than moving the words behind it.
    std::vector<std::vector<std::uint32_t>> left_;
    // Each word's rhyme number, made when its group first looks for a rhyme.
    std::vector<std::vector<std::optional<double>>> rhymeNumbers_;
    // Views of the group's words, which stay in place; only 1..keywordCount
    // are ever written.
    std::vector<std::string_view> chosen_;
};

// A poem's heading with its line ends; those of every poem a compile can
// make (passes, then as many again from the shuffle) are made once.
std::string_view heading(int poem)
{
    static const std::vector<std::string> made = [] {
        std::vector<std::string> h(2 * kMaxPasses + 1);
        for (int n = 1; n <= 2 * kMaxPasses; ++n)
            h[static_cast<std::size_t>(n)] = "\r\nPoem Number" + platform::numberText(n) + "\r\n";
        return h;
    }();
    return made.at(static_cast<std::size_t>(poem));
}

void appendHeading(std::string& output, int poem)
{
    output += heading(poem);
}

// The poem's verse lines into `output`, each recorded in `written` (start,
// length); `linesSize` grows by what they take with their line ends. The
// title leads the first line.
void writeVerses(std::string& output, const std::string& title,
                 const std::vector<std::vector<std::optional<int>>>& verseSlots, const WordDraw& draw,
                 std::vector<std::pair<std::size_t, std::size_t>>& written, std::size_t& linesSize)
{
    bool firstLine = true;
    for (const auto& slots : verseSlots) {
        // The line is made in the output, then trimmed of blanks there and
        // its first character put in capitals.
        const std::size_t start = output.size();
        if (firstLine)
            output += title;
        firstLine = false;
        for (const auto& m : slots) {
            if (!m)
                throw CompileFailure{};
            output += ' ';
            output += draw.chosen(static_cast<std::size_t>(*m));
        }
        if (const auto first = output.find_first_not_of(' ', start); first != std::string::npos) {
            output.resize(output.find_last_not_of(' ') + 1);
            output.erase(start, first - start);
            char& lead = output[start];
            if (lead >= 'a' && lead <= 'z')
                lead = static_cast<char>(lead - 'a' + 'A');
            else if (static_cast<unsigned char>(lead) >= 0x80)
                output.replace(start, 1, platform::toUpper(std::string_view(output).substr(start, 1)));
        } else {
            output.resize(start);
        }
        written.emplace_back(start, output.size() - start);
        linesSize += output.size() - start + 2;
        output += "\r\n";
    }
}

// The shuffle: as many poems again from the lines written. Each verse keeps
// the numbers of its lines not yet drawn, in order, so a draw takes out a
// number rather than moving the texts behind it. Returns the poems in all.
int shuffleVerses(std::string& output, const std::vector<std::pair<std::size_t, std::size_t>>& written,
                  std::size_t verseCount, int poems, std::size_t linesSize, platform::Random& rng)
{
    const int writtenPoems = poems;
    std::vector<std::vector<std::uint16_t>> lines(verseCount);
    for (std::size_t v = 0; v < verseCount; ++v)
        for (int n = 0; n < writtenPoems; ++n)
            lines[v].push_back(static_cast<std::uint16_t>(n));
    // The shuffle writes the same lines again under as many headings.
    std::size_t more = linesSize;
    for (int n = poems + 1; n <= 2 * poems && verseCount > 0; ++n)
        more += heading(n).size();
    output.reserve(output.size() + more);
    while (verseCount > 0 && !lines[0].empty()) {
        appendHeading(output, ++poems);
        for (std::size_t v = 0; v < verseCount; ++v) {
            auto& order = lines[v];
            const int i = RandomIndex(static_cast<int>(order.size()), rng);
            const auto& [at, length] = written[order[static_cast<std::size_t>(i - 1)] * verseCount + v];
            output.append(output, at, length);
            output += "\r\n";
            order.erase(order.begin() + (i - 1));
        }
    }
    return poems;
}

} // namespace

CompileResult CompilePoems(std::string_view profileText, std::string_view profileNumber, platform::Random& rng)
{
    CompileResult result;
    ParsedProfile profile;
    switch (ParseProfile(profileText, profile)) {
    case ParseStatus::ReadError:
        result.kind = CompileResult::Kind::ReadError;
        return result;
    case ParseStatus::BadFormat:
        result.kind = CompileResult::Kind::BadFormat;
        return result;
    case ParseStatus::Ok:
        break;
    }
    const std::vector<std::vector<std::string>> groups = keywordGroups(profile);
    for (std::size_t k = 0; k < groups.size(); ++k)
        if (groups[k].empty()) {
            result.kind = CompileResult::Kind::NoWords;
            result.keyword = static_cast<int>(k) + 1;
            return result;
        }
    const std::size_t verseCount = profile.verseLines.size();
    // Where each poem's verse lines are in `output` (start, length), poem by
    // poem: the shuffle copies them from there rather than from copies of its
    // own. It grows as poems are made: most profiles make far fewer than the
    // most passes, and memory kept for them all would only be touched anew.
    std::vector<std::pair<std::size_t, std::size_t>> written;
    WordDraw draw(groups, rhymePairs(profile.rhymeLines));
    const auto verseSlots = verseSlotsOf(profile);
    std::string output = "PROFILE NUMBER " + std::string(profileNumber) + "\r\n";
    int poems = 0;
    std::size_t linesSize = 0;  // the verse lines written, each with its line end
    try {
        for (int pass = 0; pass < kMaxPasses && draw.drawPass(rng); ++pass) {
            appendHeading(output, ++poems);
            writeVerses(output, profile.title, verseSlots, draw, written, linesSize);
        }
        poems = shuffleVerses(output, written, verseCount, poems, linesSize, rng);
    } catch (const CompileFailure&) {
        result.kind = CompileResult::Kind::CompileError;
        return result;
    }
    result.output = std::move(output);
    result.poems = poems;
    return result;
}

} // namespace versewright
