// The guess-the-word game: a secret five-letter word drawn from the word
// list, its first letter given; five tries, each marked letter by letter as
// in place, elsewhere in the word or absent. No widgets here.
#pragma once

#include "platform/files.h"
#include "platform/random.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace blankfill {

enum class Verdict { Absent, Elsewhere, InPlace };

struct RowScore {
    std::array<Verdict, 5> verdicts{};
    int inPlace = 0;
};

// Letters in place are marked first; then each other letter of the try takes
// the first still unmatched occurrence in the secret word, so a letter is
// never marked elsewhere for a place it already holds (BBXXX against ABBEY:
// elsewhere, in place, absent, absent, absent).
RowScore ScoreGuessRow(std::string_view row, std::string_view secret);

// What a draw found in the word list.
enum class ListState {
    Ok,
    Missing,  // the file is missing or cannot be read
    TooSmall, // fewer than two words of five letters A..Z
};

enum class SubmitResult { Incomplete, NextTry, Won, Lost };

// The outcome of an Add Word answer.
enum class AddCheck {
    Cancelled, // empty answer
    NotAWord,  // not five letters A..Z
    Duplicate, // the word is already a line of the list
    Added,
    WriteFailed,
};

class BlankfillGame {
public:
    static constexpr int kRows = 5;

    // With `reseed` each draw first mixes the clock into the generator.
    explicit BlankfillGame(platform::Random& random, bool reseed = false) : rng_(random), reseed_(reseed) {}

    // Reads every line of the list, counts its words (lines of five letters
    // A..Z; other lines are never drawn) and draws one, at most 100 times,
    // until its first letter differs from the previous secret word's. The
    // secret word is left as it was when the list is missing or too small.
    ListState PickRandomWord(const std::filesystem::path& list);
    // A draw, then a fresh game; false (and no game) when nothing was drawn.
    ListState newGame(const std::filesystem::path& list);

    const std::string& secret() const { return secret_; }
    int wordCount() const { return wordCount_; }
    bool playing() const { return playing_; }
    int row() const { return row_; }
    int column() const { return column_; }
    // The box of the current row and column, 0..24.
    int currentBox() const { return (row_ - 1) * 5 + column_; }
    char letter(int column) const { return letters_[static_cast<std::size_t>(column)]; }
    const RowScore& lastScore() const { return score_; }

    void typeLetter(char letter); // A..Z (a..z taken as upper case)
    void moveLeft();
    void moveRight();
    void clearLetter();
    SubmitResult submitRow();

    // Checks `answer` against the list and appends it. `duplicateLine` gets
    // the line as it stands in the file for a duplicate; `written`, when
    // given, why the append failed.
    AddCheck addWord(const std::filesystem::path& list, std::string_view answer, std::string* duplicateLine,
                     platform::WriteResult* written = nullptr);

    // Starts a fresh game on the current secret word (tests set one).
    void startGameWith(const std::string& secret);

private:
    platform::Random& rng_;
    bool reseed_;
    std::string secret_ = "     ";
    int wordCount_ = 0;
    int row_ = 1;
    int column_ = 0;
    std::array<char, 5> letters_{' ', ' ', ' ', ' ', ' '};
    bool playing_ = false;
    RowScore score_;
};

} // namespace blankfill
