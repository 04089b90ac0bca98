/*
 * Keeps one word table and one score list per word length, with letter counts shared by the
 * scoring. A packed list goes into the tables at once, while a plain one is only counted and its
 * bytes are parked in pending_. The accessors for words, counts and scores call build() first,
 * which splits the parked bytes through setWords(). sortAndScore() ends every fill, because the
 * binary search needs sorted words and each score must sit at the same position as its word.
 */
#include "games/crossword/WordTables.h"

#include "games/wordlists/PackedDictionary.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace crossword {

namespace {

// A word of the tables, before or after it is put in capitals.
bool acceptable(std::string_view w)
{
    // These limits keep later indexing in range: the size picks one of the 21 tables, and a letter
    // in capitals gives 0 to 25 in letters_.
    if (w.size() < 3 || w.size() > static_cast<std::size_t>(kLongestWordLength))
        return false;
    return std::all_of(w.begin(), w.end(), [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); });
}

// In place: the word keeps its own storage.
void upper(std::string& s)
{
    for (char& ch : s)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
}

std::string zeroPad(long long v, int digits)
{
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

} // namespace

void WordTables::setWords(std::vector<std::string> lines)
{
    // Dropped first, so bytes of an earlier list can't be split later over the words set here.
    pending_.reset();
    for (auto& t : tables_)
        t.words().clear();
    letters_.fill(0);
    total_ = 0;
    std::array<std::size_t, kLongestWordLength + 1> perLength{};
    for (std::string& w : lines) {
        upper(w);
        if (acceptable(w))
            ++perLength[w.size()];
        else
            w.clear(); // an empty line is never a word, so it marks a refused one
    }
    for (std::size_t len = 0; len < tables_.size(); ++len)
        tables_[len].words().reserve(perLength[len]);
    for (std::string& w : lines) {
        if (w.empty())
            continue;
        // Counted before the move below, after which the contents of w can't be relied on.
        for (char ch : w)
            ++letters_[static_cast<std::size_t>(ch - 'A')];
        tables_[w.size()].words().push_back(std::move(w));
        ++total_;
    }
    // Scoring has to wait until here, since a score depends on the letter counts of the whole
    // list.
    sortAndScore();
}

void WordTables::sortAndScore()
{
    for (std::size_t len = 0; len < tables_.size(); ++len) {
        auto& words = tables_[len].words();
        // The shipped lists come sorted: checking costs a pass, sorting again
        // was most of the program's start-up.
        if (!std::is_sorted(words.begin(), words.end()))
            std::sort(words.begin(), words.end());
        auto& sc = scores_[len];
        sc.assign(words.size(), 0);
        // A repeated letter counts each time. With only CAB and ABA loaded, A = 3, B = 2 and C =
        // 1, so CAB scores 1 + 3 + 2 = 6 and ABA scores 3 + 2 + 3 = 8.
        for (std::size_t i = 0; i < words.size(); ++i)
            for (char ch : words[i])
                sc[i] += letters_[static_cast<std::size_t>(ch - 'A')];
    }
}

std::string WordTables::load(const std::filesystem::path& path, std::string_view packedKey)
{
    // A large custom list is welcome: the line limit is only a guard against
    // reading a file that is plainly no word list.
    constexpr long long kMaxLines = 50'000'000;
    auto bytes = platform::readBytes(path);
    if (!bytes)
        return "cannot be read";
    const std::string_view all(*bytes);
    // Only the first line decides whether the file is packed; without a line end, the whole
    // content is that line.
    if (wordlists::looksPacked(all.substr(0, all.find_first_of("\r\n")), packedKey)) {
        auto read = wordlists::readWordList(path, packedKey, static_cast<int>(kMaxLines));
        // Both error returns here come before setWords(), which is what keeps the old tables on
        // failure.
        if (!read.ok())
            return read.error;
        setWords(std::move(read.words));
        return {};
    }
    // Counted line by line as the tables will split it (CR LF, LF or CR; a
    // last line without an end kept), by the same test of each word.
    long long lines = 0, accepted = 0;
    platform::forEachRawLine(all, [&](std::string_view line) {
        ++lines;
        if (acceptable(line))
            ++accepted;
    });
    if (lines > kMaxLines)
        return "more than " + std::to_string(kMaxLines) + " lines";
    // The order matters: setWords() zeroes total_ and resets pending_, so both are filled in after
    // it.
    setWords({});
    total_ = accepted;
    pending_ = std::move(*bytes);
    return {};
}

void WordTables::build() const
{
    if (!pending_)
        return;
    auto& self = const_cast<WordTables&>(*this);
    // pending_ still has a value after the move; setWords() resets it, so later calls return at
    // once. The total comes out as load() counted it, because both use acceptable(), which takes
    // either case.
    const std::string bytes = std::move(*self.pending_);
    self.setWords(wordlists::splitRawLines(bytes));
}

std::string WordTables::readDictionary(const std::filesystem::path& path, std::string_view packedKey)
{
    auto read = wordlists::readWordList(path, packedKey, 50'000'000);
    if (!read.ok())
        return read.error;
    if (!read.packed)
        return "not a packed dictionary";
    // A waiting plain list must be split before words are added, or a later build() would clear
    // the additions.
    build();
    for (const std::string& w : read.words) {
        if (!acceptable(w))
            continue;
        tables_[w.size()].words().push_back(w);
        ++total_;
    }
    // New words go at the end of their tables, so order and scores are redone; indexes obtained
    // earlier may now name other words.
    sortAndScore();
    return {};
}

int WordTables::count(int length) const
{
    build();
    if (length < 0 || length > kLongestWordLength)
        return 0;
    return tables_[static_cast<std::size_t>(length)].count();
}

const std::string& WordTables::word(int length, int index) const
{
    build();
    return tables_.at(static_cast<std::size_t>(length)).slot(index);
}

long long WordTables::score(int length, int index) const
{
    build();
    // Words are numbered from 1 and scores stored from 0. An index of 0 or less turns into a huge
    // unsigned value, and at() throws.
    return scores_.at(static_cast<std::size_t>(length)).at(static_cast<std::size_t>(index - 1));
}

int WordTables::findWordIndex(int length, std::string_view word) const
{
    build();
    if (length < 0 || length > kLongestWordLength)
        return -1;
    // The empty word is settled here and never reaches the binary search.
    if (word.empty())
        return length == 0 ? 0 : -1;
    return tables_[static_cast<std::size_t>(length)].LookUpWord(word);
}

std::vector<std::string> WordTables::letterLines() const
{
    build();
    std::vector<std::string> out;
    for (int i = 0; i < 26; ++i)
        out.push_back(zeroPad(letters_[static_cast<std::size_t>(i)], 6) + static_cast<char>('A' + i));
    // The padded count leads each line, so text order puts rarer letters first: "000007B" comes
    // before "000012A". Equal counts fall back to the letter.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> WordTables::lengthLines() const
{
    std::vector<std::string> out;
    for (int len = 0; len <= kLongestWordLength; ++len)
        out.push_back(zeroPad(count(len), 6) + "len=" + zeroPad(len, 4));
    std::sort(out.begin(), out.end());
    return out;
}

std::string wordTotalText(long long total)
{
    std::string digits = std::to_string(total);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where a multiple of three digits remains. For 12345, n - i is 3 at i = 2,
        // giving "12,345"; the i > 0 test keeps 987 from starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out + " Words";
}

} // namespace crossword
