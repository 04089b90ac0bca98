// The state and rules of one letter-tile game window, shared by both games:
// the board, the selection, word entry and scoring, bonus tiles, falls and
// drops, the letter swap, the words-made list, word statistics and hints.
// Rules says which game it is; each difference between the games is tested
// where it acts. No widgets: the window mirrors this state and turns its
// events into calls. Where a step shows a fall or a drop, or plays a sound,
// the game calls its GameView, which may pace the step and repaint.
//
// The labels (the scores, the word's score, the tiles left) are kept as
// values the window words; a blank score counts 0.
#pragma once

#include "games/wordlists/WordTable.h"
#include "games/wordtiles/common/Board.h"
#include "games/wordtiles/common/Letters.h"
#include "games/wordtiles/common/Options.h"
#include "games/wordtiles/common/WordSearch.h"

#include <array>
#include <filesystem>
#include <optional>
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
// longest word; and how often each letter was used.
struct WordStats {
    std::array<std::string, 17> text;
    std::array<long long, 27> lettersUsed{}; // letters of the words made, A at 1
    int value(int i) const;
    void raise(int i);
};

// The tiles-left label: blank (between games), the pool's size, or "NONE"
// once a drop found the pool empty.
struct TilesLeft {
    enum class Kind { Blank, Count, NoneLeft };
    Kind kind = Kind::Blank;
    std::size_t count = 0;
    bool operator==(const TilesLeft&) const = default;
    std::string text() const;
};

// The labels of the score panel and the word line's score.
struct Labels {
    std::optional<int> score;                // blank: none, counting 0
    std::optional<long long> computerScore;  // Lexitrail, against the computer
    TilesLeft tilesLeft;
    std::optional<int> wordScore;            // of the word being built
};

// The options one game is played with, as the window sets them.
struct PlaySettings {
    int level = 2;
    bool testMode = false;     // any word counts as found
    int dropDelay = 0;         // the pace of falls and drops
    bool animation = false;
    bool computerGame = false; // Lexitrail
    std::string presetLetters; // "x": no top-ten offer
};

// The counters of a game in progress.
struct Counters {
    int bonusTiles = 0;
    int redTiles = 0;          // Lexitrail
    int redTilesCleared = 0;   // Lexitrail
    int redClockSeconds = 0;   // Lexitrail
    long long lastRedTrigger = 0; // Lexitrail
    int redTileThreshold = 500;   // Lexitrail
    int hintsUsed = 0;
};

// How a chain of tiles is shown: lit with its arrows (a hint or the
// computer's word), taken as the selection, or dimmed back to plain faces
// with lit letters and no arrows.
enum class PathShow { Lit, Taken, Dimmed };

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

    // --- words made and statistics ---
    void addWordsMadeRow(const std::string& word, int score, bool computer, int bonusKind);
    void recordWordStats(const std::string& word, int slot);

    // --- hints ---
    int hintCost() const;
    // Takes the hint's cost; false (with the message) when the score is too low.
    bool payForHint();

    int scoreValue() const;
    void setScore(int score);

    // --- what the window shows ---
    const Board& board() const { return board_; }
    const Selection& path() const { return path_; }
    bool traceMode() const { return traceMode_; }
    const wordlists::WordTable& words() const { return words_; }
    // The word list the maintenance window edits in place.
    wordlists::WordTable& wordTable() { return words_; }
    const Shares& shares() const { return shares_; }
    const PlaySettings& settings() const { return settings_; }
    const Counters& counters() const { return counters_; }
    bool computerMoving() const { return computerMoving_; } // Lexitrail
    bool redTimersHeld() const { return redTimersHeld_; }   // Lexitrail
    const Labels& labels() const { return labels_; }
    const std::vector<WordsMadeRow>& wordsMade() const { return wordsMade_; } // newest first
    const WordStats& stats() const { return stats_; }

    // --- the window's commands ---
    void setSettings(const PlaySettings& settings) { settings_ = settings; }
    void setDropDelay(int delay) { settings_.dropDelay = delay; }
    void setPresetLetters(std::string letters) { settings_.presetLetters = std::move(letters); }
    void setRedTimersHeld(bool held) { redTimersHeld_ = held; }
    void setComputerMoving(bool moving) { computerMoving_ = moving; }
    void setRedTileThreshold(int threshold) { counters_.redTileThreshold = threshold; }
    void clearBoard() { board_.clear(); } // every tile hidden, between games
    // Blanks the scores, the tiles left and the word line, between games.
    void clearLabels();
    void countHint() { ++counters_.hintsUsed; }
    // The statistics' hints line takes the count (blank for none).
    void showHintsInStats();
    void showPath(const std::vector<int>& tiles, PathShow how);
    // Lexitrail: a plain tile turns red, lowering the threshold for the next.
    void turnRed(int tile);
    void countRedSecond() { ++counters_.redClockSeconds; }
    void setLastRedTrigger(long long value) { counters_.lastRedTrigger = value; }
    void addComputerScore(int score);

    // --- setting up a position by hand ---
    void setBoard(Board board) { board_ = std::move(board); }
    void setCounters(const Counters& counters) { counters_ = counters; }

private:
    void startPath(int tile);
    void appendToPath(int tile);
    void dropLastOfPath();

    std::string wordTried_;
    WordPrompt wordPrompt_ = WordPrompt::None;
    Board board_;
    Selection path_;
    bool traceMode_ = false;
    wordlists::WordTable words_;
    Shares shares_{};
    LetterBag bag_{};
    PlaySettings settings_;
    Counters counters_;
    bool computerMoving_ = false; // Lexitrail
    bool redTimersHeld_ = true;   // Lexitrail
    Labels labels_;
    std::vector<WordsMadeRow> wordsMade_;
    WordStats stats_;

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
