/*
 * Draws a secret word from the list file, keeps the try being typed and scores it on submit.
 * newGame() draws and hands over to startGameWith(), after which typing and moving change the
 * letters at the current column until submitRow() accepts a full row. The score of that row stays
 * readable after the state has moved on to the next one. Adding a word works on the file and the
 * word count only and does not touch the game in progress.
 */
#include "games/words/blankfill/BlankfillGame.h"

#include "games/wordlists/PlainWordList.h"
#include "platform/text.h"

#include <algorithm>

namespace blankfill {

RowScore ScoreGuessRow(std::string_view row, std::string_view secret)
{
    RowScore out;
    std::string work(secret.substr(0, 5));
    // A short secret is padded to five places. The same % sign later marks places already used up,
    // which works because typed letters are limited to A..Z.
    work.resize(5, '%');
    std::array<bool, 5> done{};
    for (std::size_t i = 0; i < 5 && i < row.size(); ++i) {
        if (row[i] == work[i]) {
            out.verdicts[i] = Verdict::InPlace;
            ++out.inPlace;
            work[i] = '%';
            done[i] = true;
        }
    }
    // Needs the first pass complete. For BBXXX against ABBEY the work text is now A%BEY; the first
    // B finds position 2 and turns it into A%%EY, so no further B could match.
    for (std::size_t i = 0; i < 5 && i < row.size(); ++i) {
        if (done[i])
            continue;
        const auto p = work.find(row[i]);
        if (p == std::string::npos || row[i] == '%') {
            out.verdicts[i] = Verdict::Absent;
        } else {
            out.verdicts[i] = Verdict::Elsewhere;
            work[p] = '%';
        }
    }
    return out;
}

ListState BlankfillGame::PickRandomWord(const std::filesystem::path& list)
{
    const wordlists::PlainListRead read = wordlists::readPlainLines(list);
    if (!read.ok)
        return ListState::Missing;
    // The pointers refer into read.lines, which must stay unchanged until the chosen word has been
    // copied.
    std::vector<const std::string*> words;
    for (const auto& line : read.lines)
        if (wordlists::isUpperWord(line, 5))
            words.push_back(&line);
    // Set before the size check, so a list that is too small still leaves a correct count for
    // addWord() to raise.
    wordCount_ = static_cast<int>(words.size());
    if (words.size() < 2)
        return ListState::TooSmall;
    // The secret starts as spaces, so the first draw accepts any word.
    const char previous = secret_.empty() ? ' ' : secret_[0];
    const int n = static_cast<int>(words.size());
    // If all words share one initial, the loop runs out and the last draw stands, possibly the
    // same word again.
    for (int draw = 0; draw < 100; ++draw) {
        if (reseed_)
            rng_.seedFromClock();
        // With n = 4 and a random value of 0.6, 2.4 is cut to 2 and gives draw 3, index 2. The cap
        // keeps a value of 1.0 inside the list.
        const int d = std::min(static_cast<int>(n * rng_.next()) + 1, n);
        secret_ = *words[static_cast<std::size_t>(d - 1)];
        if (secret_[0] != previous)
            break;
    }
    return ListState::Ok;
}

ListState BlankfillGame::newGame(const std::filesystem::path& list)
{
    const ListState state = PickRandomWord(list);
    if (state != ListState::Ok) {
        playing_ = false;
        return state;
    }
    startGameWith(secret_);
    return state;
}

void BlankfillGame::startGameWith(const std::string& secret)
{
    secret_ = secret;
    row_ = 1;
    column_ = 1;
    letters_.fill(' ');
    letters_[0] = secret_.empty() ? ' ' : secret_[0];
    playing_ = true;
    score_ = RowScore{};
}

void BlankfillGame::typeLetter(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (!playing_ || letter < 'A' || letter > 'Z')
        return;
    letters_[static_cast<std::size_t>(column_)] = letter;
    column_ = (column_ + 1) % 5;
}

// Adding 4 steps one to the left without going negative: column 0 becomes 4.
void BlankfillGame::moveLeft() { column_ = (column_ + 4) % 5; }
void BlankfillGame::moveRight() { column_ = (column_ + 1) % 5; }
void BlankfillGame::clearLetter() { letters_[static_cast<std::size_t>(column_)] = ' '; }

SubmitResult BlankfillGame::submitRow()
{
    for (int i = 0; i < 5; ++i) {
        if (letters_[static_cast<std::size_t>(i)] == ' ') {
            column_ = i;
            return SubmitResult::Incomplete;
        }
    }
    score_ = ScoreGuessRow(std::string_view(letters_.data(), 5), secret_);
    if (score_.inPlace == 5) {
        playing_ = false;
        return SubmitResult::Won;
    }
    // The row advances before the caller sees the result, so the scored row is then row() - 1.
    // Only the first row gets a given letter; later ones start blank at column 0.
    if (row_ < kRows) {
        ++row_;
        column_ = 0;
        letters_.fill(' ');
        return SubmitResult::NextTry;
    }
    playing_ = false;
    return SubmitResult::Lost;
}

AddCheck BlankfillGame::addWord(const std::filesystem::path& list, std::string_view answer,
                                std::string* duplicateLine, platform::WriteResult* written)
{
    if (answer.empty())
        return AddCheck::Cancelled;
    const std::string word = platform::toUpper(answer);
    if (!wordlists::isUpperWord(word, 5))
        return AddCheck::NotAWord;
    const wordlists::PlainListRead read = wordlists::readPlainLines(list);
    for (const auto& line : read.lines) {
        // Only the first five characters are compared, so a longer line beginning with the word
        // also blocks it. The comparison is exact in case, and an empty line is harmless to
        // substr.
        if (line.substr(0, 5) == word) {
            if (duplicateLine)
                *duplicateLine = line;
            return AddCheck::Duplicate;
        }
    }
    if (const platform::WriteResult added = wordlists::appendPlainWord(list, word); !added) {
        if (written)
            *written = added;
        return AddCheck::WriteFailed;
    }
    ++wordCount_;
    return AddCheck::Added;
}

} // namespace blankfill
