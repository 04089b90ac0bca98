// The state and rules of one letter-tile game window, shared by both games:
// the board, the selection, word entry and scoring, bonus tiles, falls and
// drops, the letter swap, the words-made list, word statistics and hints.
// Rules says which game it is; each difference between the games is tested
// where it acts. No widgets: the window mirrors this state and turns its
// events into calls. Where a step shows a fall or a drop, or plays a sound,
// the game calls its GameView, which may pace the step and repaint.
//
// Labels that the rules read back as numbers (the score, the word being
// built) are kept as the texts the window shows; an empty score counts 0.
#pragma once

#include "games/wordlists/WordTable.h"
#include "games/wordtiles/common/Board.h"
#include "games/wordtiles/common/Letters.h"
#include "games/wordtiles/common/Options.h"
#include "games/wordtiles/common/WordSearch.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace wordtiles {

struct Rules {
    bool lexitrail = true; // red tiles, computer, automatic refill; false: Lettrove
    static Rules Lexitrail() { return {true}; }
    static Rules Lettrove() { return {false}; }
};

// Mouse buttons as the box button reports them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The chain of chosen tiles, in the order of choice.
struct Selection {
    std::vector<int> tiles;
    std::string letters;
    int count() const { return static_cast<int>(tiles.size()); }
    bool empty() const { return tiles.empty(); }
    int last() const { return tiles.empty() ? 0 : tiles.back(); }
};

// One row of the words-made list.
struct WordsMadeRow {
    int number = 0;
    int score = 0;
    std::string word;
    bool computer = false;
    int bonusKind = kPlain; // highest bonus kind of a player's word
};

// The word statistics: texts 1..8 the player's, 9..16 the computer's, each
// a number with one leading blank (empty counts 0), 8 and 16 a blank and the
// longest word.
struct WordStats {
    std::array<std::string, 17> text;
    int value(int i) const;
    void raise(int i);
};

struct WordScoreResult {
    int score = 0;
    int steps = 0;        // how often the multiplier rose
    int kind = kPlain;    // the highest bonus kind met (the row colour)
};

// What a game shows and sounds; a game without a view does neither.
class GameView {
public:
    virtual ~GameView() = default;
    virtual void playsound(const std::string& /*name*/) {}
    // The status line with the warning picture.
    virtual void showWarningLine(const std::string& /*text*/) {}
    // The status line without the picture.
    virtual void showStatus(const std::string& /*text*/) {}
    // The shown tiles of places `from` .. from+count-1 of `column` fall one
    // place. Called, when animation is on, after they were hidden and before
    // their letters move down.
    virtual void columnFall(int /*column*/, int /*from*/, int /*count*/) {}
    // Drop tile `dropTile` slides over `column` (when it stands elsewhere)
    // and falls to `place`; called before its letter lands.
    virtual void dropMove(int /*dropTile*/, int /*column*/, int /*place*/) {}
    // The line that marks the column being filled.
    virtual void markDropColumn(int /*column*/, bool /*shown*/) {}
    // Tiles, drop row or labels changed.
    virtual void refresh() {}
};

class Game {
public:
    // The line above the YES button: the letters picked (or a word a
    // dialog or the computer put there), or a prompt.
    enum class WordPrompt { None, YourMove, ComputerMove };
    const std::string& wordTried() const { return wordTried_; }
    WordPrompt wordPrompt() const { return wordPrompt_; }
    void setWordTried(std::string word)
    {
        wordTried_ = std::move(word);
        wordPrompt_ = WordPrompt::None;
    }
    // Shows "Your move" or "Computer move..." on the line.
    void showWordPrompt(WordPrompt prompt);

    explicit Game(Rules rules);

    Rules rules() const { return rules_; }
    void setView(GameView* view) { view_ = view ? view : &silent_; }
    GameView& view() { return *view_; }
    void setDraw(Draw draw) { draw_ = std::move(draw); }
    int draw(int n) const { return draw_(n); }

    // --- start of a game ---
    // Reads the list into the word table and rebuilds the shares and the
    // bag. False, with a reason, when it cannot be read, holds more than
    // 250,000 lines or no character at all.
    bool loadLevelWordList(const std::filesystem::path& path, std::string_view packedKey, std::string* error);
    // Lays out, deals and links the board for the options and resets the
    // counters of one game.
    void startGame(const GameOptions& options);
    void resetGameCounters();
    // The tiles-left text for the pool: its size, or "NONE" when empty.
    void showTilesLeft();

    // --- selection ---
    // A mouse release on a tile. True when the word is to be entered (a
    // right release in trace mode), which the caller then does.
    bool pick(int tile, int button, bool shiftOnly);
    // The pointer over a tile: the status line and, in trace mode, a step.
    void pointerMoved(int tile);
    void clearSelection();
    void showWordTried(int button);
    std::string statusTextFor(int tile) const;
    std::string diagnosticLine(int tile) const;
    // The arrow from `previous` to `next` for this board's arrangement.
    Arrow arrowBetween(int previous, int next) const;
    void setDirectionIcon(int previous, int next, int target);
    void restoreTileColour(int tile);
    void makeTilePlain(int tile);

    // --- word entry ---
    enum class Entry { Ignored, Pass, NotFound, Made };
    // The YES button: looks the word of WordTried up and, when found, scores
    // it, takes its tiles off and refills (Lexitrail). Pass: the player
    // passes to the computer, which the caller then asks to move.
    Entry enterWord();
    WordScoreResult wordScore(const std::vector<int>& tiles) const;
    void removeWordTiles(const std::vector<int>& tiles);
    // Turns a drawn shown plain tile into a bonus tile, unless four are
    // counted or (Lexitrail) the game is against the computer; with no shown
    // plain tile none is placed.
    void placeBonusTile(int kind);

    // --- falls, drops, swap ---
    void removeTileFromColumn(int row, int column);
    // False (and "err3") when the column has no empty place.
    bool dropIntoColumn(int column);
    void refillEmptyColumns();
    void swapLetters(int tile);
    int wordsMadeCount() const { return static_cast<int>(wordsMade.size()); }

    // --- words made and statistics ---
    void addWordsMadeRow(const std::string& word, int score, bool computer, int bonusKind);
    void recordWordStats(const std::string& word, int slot);

    // --- hints ---
    int hintCost() const;
    // Takes the hint's cost; false (with the message) when the score is too low.
    bool payForHint();

    int scoreValue() const;
    void setScore(int score);

    // --- state, mirrored by the window ---
    Board board;
    Selection path;
    bool traceMode = false;
    wordlists::WordTable words;
    Shares shares{};
    LetterBag bag{};
    int level = 2;
    bool testMode = false;
    int dropDelay = 0;
    bool animation = false;
    bool computerGame = false;    // Lexitrail
    bool computerMoving = false;  // Lexitrail
    bool redTimersHeld = true;    // Lexitrail
    std::string presetLetters;
    std::string yourScore;  // YourScore / TotScore
    std::string compScore;
    std::string tilesLeft;
    std::string currScore;
    int bonusTileCount = 0;
    int redTileCount = 0;        // Lexitrail
    int redTilesCleared = 0;     // Lexitrail
    int redClockSeconds = 0;     // Lexitrail
    long long lastRedTrigger = 0;// Lexitrail
    int redTileThreshold = 500;  // Lexitrail
    int hintsUsed = 0;
    std::vector<WordsMadeRow> wordsMade; // newest first
    WordStats stats;
    std::array<long long, 27> lettersUsed{};

private:
    std::string wordTried_;
    WordPrompt wordPrompt_ = WordPrompt::None;
    void startPath(int tile);
    void appendToPath(int tile);
    void dropLastOfPath();

    Rules rules_;
    GameView silent_;
    GameView* view_ = &silent_;
    Draw draw_ = clockDraw;
};

// Adds the end-of-game bonus, 100 less 10 for each shown tile (none with
// more than 8 left, nor in a game against the computer), to the score shown
// and returns the new score.
int addEndBonus(Game& game);

// Red tiles follow the word list's level: the threshold per level 1..3, the
// custom list using level 2's.
int redTileThresholdFor(int level);

} // namespace wordtiles
