/*
 * Turns a word into digits by splitting its cleaned text into letter groups, longest first, and
 * taking a code for each from a fixed table. PhoneticCode() gets its text from normalisedWord(),
 * asks findRow() for each candidate and picks one of the row's codes by the group's place in the
 * word. Silent groups stay in the code list as -1 until the digits are joined, because they decide
 * which equal codes are neighbours.
 */
#include "games/wordlists/PhoneticCode.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace phonetic {
namespace {

// The characters removed before coding (a blank first, one backslash).
constexpr std::string_view kStrip = " `1234567890-=\\~!@#$%^&*()_+|';:.>,</?[{]}";

// A code of -1 is silent and adds no digit, while a two-digit code such as 43 adds two. The start
// code applies to a group that opens the word, whatever follows it.
struct Row {
    std::string_view groups; // comma-separated letter groups
    int start, beforeVowel, other;
};

// Searched in order; the first row holding a group is its only row.
constexpr std::array<Row, 66> kTable{{
    {"AI,AJ,AY", 0, 1, -1}, {"AU", 0, 7, -1}, {"A", 0, -1, -1}, {"B", 7, 7, 7},
    {"CHS", 5, 54, 54}, {"CH", 5, 5, 5}, {"CK", 5, 5, 5}, {"CZ,CS,CSZ,CZS", 4, 4, 4},
    {"C", 4, 4, 4}, {"DRZ,DRS", 4, 4, 4}, {"DS,DSH,DSZ", 4, 4, 4}, {"DZ,DZH,DZS", 4, 4, 4},
    {"D,DT", 3, 3, 3}, {"EI,EJ,EY", 0, 1, -1}, {"EU", 1, 1, -1}, {"E", 0, -1, -1},
    {"FB", 7, 7, 7}, {"F", 7, 7, 7}, {"G", 5, 5, 5}, {"H", 5, 5, -1},
    {"IA,IE,IO,IU", 1, -1, -1}, {"I", 0, -1, -1}, {"J", 1, -1, -1}, {"KS", 5, 54, 54},
    {"KH", 5, 5, 5}, {"K", 5, 5, 5}, {"L", 8, 8, 8}, {"MN", -1, 66, 66},
    {"M", 6, 6, 6}, {"NM", -1, 66, 66}, {"N", 6, 6, 6}, {"OI,OJ,OY", 0, 1, -1},
    {"O", 0, -1, -1}, {"P,PF,PH", 7, 7, 7}, {"Q", 5, 5, 5}, {"RZ,RS", 4, 4, 4},
    {"R", 9, 9, 9}, {"SCHTSCH,SCHTSH,SCHTCH", 2, 4, 4}, {"SCH", 4, 4, 4},
    {"SHTCH,SHCH,SHTSH", 2, 4, 4}, {"SHT,SCHT,SCHD", 2, 43, 43}, {"SH", 4, 4, 4},
    {"STCH,STSCH,SC", 2, 4, 4}, {"STRZ,STRS,STSH", 2, 4, 4}, {"ST", 2, 43, 43},
    {"SZCZ,SZCS", 2, 4, 4}, {"SZT,SHD,SZD,SD", 2, 43, 43}, {"SZ", 4, 4, 4},
    {"S", 4, 4, 4}, {"TCH,TTCH,TTSCH", 4, 4, 4}, {"TH", 3, 3, 3}, {"TRZ,TRS", 4, 4, 4},
    {"TSCH,TSH", 4, 4, 4}, {"TS,TTS,TTSZ,TC", 4, 4, 4}, {"TZ,TTZ,TZS,TSZ", 4, 4, 4},
    {"T", 3, 3, 3}, {"UI,UJ,UY", 0, 1, -1}, {"U,UE", 0, -1, -1}, {"V", 7, 7, 7},
    {"W", 7, 7, 7}, {"X", 5, 54, 54}, {"Y", 1, -1, -1}, {"ZDZ,ZDZH,ZHDZH", 2, 4, 4},
    {"ZD,ZHD", 2, 43, 43}, {"ZH,ZS,ZSCH,ZSH", 4, 4, 4}, {"Z", 4, 4, 4},
}};

// Every group of the table with the row that holds it first, so that a
// lookup costs one hash rather than a scan of the whole table (the coder
// tries up to seven lengths at every letter).
const std::unordered_map<std::string_view, const Row*>& groupRows()
{
    static const auto rows = [] {
        // The keys and row pointers refer into kTable, which lives as long as the program, so no
        // text is copied.
        std::unordered_map<std::string_view, const Row*> map;
        for (const Row& row : kTable) {
            std::string_view rest = row.groups;
            while (!rest.empty()) {
                const auto comma = rest.find(',');
                map.emplace(rest.substr(0, comma), &row); // keeps an earlier row's claim
                // Leaving here matters: npos + 1 wraps to 0, so remove_prefix would drop nothing
                // and the loop would never end.
                if (comma == std::string_view::npos)
                    break;
                rest.remove_prefix(comma + 1);
            }
        }
        return map;
    }();
    return rows;
}

const Row* findRow(std::string_view group)
{
    const auto& rows = groupRows();
    const auto found = rows.find(group);
    return found == rows.end() ? nullptr : found->second;
}

// J and Y count as vowels too. Only upper case is known here, which normalisedWord() provides.
bool isVowel(char c)
{
    return std::string_view("AEIOUJY").find(c) != std::string_view::npos;
}

} // namespace

std::string normalisedWord(std::string_view word)
{
    const std::string upper = platform::toUpper(platform::trim(word));
    std::string out;
    for (char c : upper)
        if (kStrip.find(c) == std::string_view::npos)
            out += c;
    return out;
}

std::optional<std::string> PhoneticCode(std::string_view word)
{
    const std::string w = normalisedWord(word);
    if (w.empty())
        return std::nullopt;
    std::vector<int> codes;
    std::size_t i = 0;
    while (i < w.size()) {
        bool matched = false;
        // Seven is the length of the longest group, SCHTSCH; a longer one in the table would need
        // a higher bound here. Trying long before short makes TS one group with code 4 instead of
        // T and S with 3 and 4.
        for (std::size_t len = std::min<std::size_t>(7, w.size() - i); len >= 1; --len) {
            const std::string_view candidate = std::string_view(w).substr(i, len);
            const Row* row = findRow(candidate);
            if (!row)
                continue;
            int code;
            if (i == 0) {
                code = row->start;
            } else {
                const std::size_t next = i + candidate.size();
                code = next < w.size() && isVowel(w[next]) ? row->beforeVowel : row->other;
            }
            codes.push_back(code);
            i += candidate.size();
            matched = true;
            break;
        }
        // Each letter A to Z has a group of its own, so only other characters get here; they add
        // no code, not even a silent one.
        if (!matched)
            ++i;
    }
    // A run of equal codes keeps only its last member.
    for (std::size_t k = 1; k < codes.size(); ++k)
        if (codes[k] == codes[k - 1])
            codes[k - 1] = -1;
    std::string text;
    for (int code : codes)
        if (code != -1)
            text += std::to_string(code);
    // The cut may fall inside a two-digit code and leave just its first digit.
    if (text.size() > 6)
        text.resize(6);
    while (text.size() < 6)
        text += '0';
    return text;
}

} // namespace phonetic
