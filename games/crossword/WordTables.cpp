#include "games/crossword/WordTables.h"

#include "platform/text.h"

#include <algorithm>
#include <cstdio>

namespace crossword {

namespace {

bool acceptable(const std::string& w)
{
    if (w.size() < 3 || w.size() > static_cast<std::size_t>(kLongestWordLength))
        return false;
    return std::all_of(w.begin(), w.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

std::string zeroPad(long long v, int digits)
{
    std::string s = std::to_string(v);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<std::size_t>(digits) - s.size(), '0');
    return s;
}

} // namespace

void WordTables::setWords(const std::vector<std::string>& lines)
{
    for (auto& t : tables_)
        t.words().clear();
    letters_.fill(0);
    total_ = 0;
    for (const std::string& line : lines) {
        std::string w = upper(line);
        if (!acceptable(w))
            continue;
        for (char ch : w)
            ++letters_[static_cast<std::size_t>(ch - 'A')];
        tables_[w.size()].words().push_back(std::move(w));
        ++total_;
    }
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
        for (std::size_t i = 0; i < words.size(); ++i)
            for (char ch : words[i])
                sc[i] += letters_[static_cast<std::size_t>(ch - 'A')];
    }
}

std::string WordTables::load(const std::filesystem::path& path, std::string_view packedKey)
{
    // A large custom list is welcome: the line limit is only a guard against
    // reading a file that is plainly no word list.
    auto read = wordlists::readWordList(path, packedKey, 50'000'000);
    if (!read.ok())
        return read.error;
    setWords(read.words);
    return {};
}

std::string WordTables::readDictionary(const std::filesystem::path& path, std::string_view packedKey)
{
    auto read = wordlists::readWordList(path, packedKey, 50'000'000);
    if (!read.ok())
        return read.error;
    if (!read.packed)
        return "not a packed dictionary";
    for (const std::string& w : read.words) {
        if (!acceptable(w))
            continue;
        tables_[w.size()].words().push_back(w);
        ++total_;
    }
    sortAndScore();
    return {};
}

int WordTables::count(int length) const
{
    if (length < 0 || length > kLongestWordLength)
        return 0;
    return tables_[static_cast<std::size_t>(length)].count();
}

const std::string& WordTables::word(int length, int index) const
{
    return tables_.at(static_cast<std::size_t>(length)).slot(index);
}

long long WordTables::score(int length, int index) const
{
    return scores_.at(static_cast<std::size_t>(length)).at(static_cast<std::size_t>(index - 1));
}

int WordTables::findWordIndex(int length, std::string_view word) const
{
    if (length < 0 || length > kLongestWordLength)
        return -1;
    if (word.empty())
        return length == 0 ? 0 : -1;
    return tables_[static_cast<std::size_t>(length)].LookUpWord(word);
}

std::vector<std::string> WordTables::letterLines() const
{
    std::vector<std::string> out;
    for (int i = 0; i < 26; ++i)
        out.push_back(zeroPad(letters_[static_cast<std::size_t>(i)], 6) + static_cast<char>('A' + i));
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
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out + " Words";
}

} // namespace crossword
