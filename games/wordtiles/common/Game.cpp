/*
 * Plays one window's letter-tile game by moving letters, kinds and looks between fixed board
 * places and telling a view when to repaint, sound or pace a step. A pick or pointer move changes
 * the path, and the path's letters become the word line and its score. Entering that word looks it
 * up, scores it, takes its tiles off, may place a bonus tile and, in Lexitrail, lets drop tiles
 * refill the columns from the pool. The board, path, labels and counters are shared by these
 * steps, so their order matters: scoring reads the tiles before falls overwrite them, and the live
 * neighbour lists are refreshed after tiles are hidden or shown.
 */
#include "games/wordtiles/common/Game.h"

#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace wordtiles {

namespace {

// The sign always takes one character, so 7 gives " 7" and -7 gives "-7".
std::string blankNumber(long long n)
{
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n);
}

// Null for plain and red tiles, which makes statusTextFor leave out the phrase about the word
// score.
const char* kindWord(int kind)
{
    switch (kind) {
    case kDouble: return "double";
    case kTriple: return "triple";
    case kQuadruple: return "quadruple";
    default: return nullptr;
    }
}

void makePlain(Tile& t)
{
    t.kind = kPlain;
    t.look = Look::Normal;
    t.arrow = Arrow::None;
}

// The number a label shows. The game writes only ints there, so a value past
// int can only be a count that ran over: it is held at int's limit.
int labelNumber(const std::string& text)
{
    return platform::numberHeldInRange<int>(platform::leadingNumber(text));
}

} // namespace

int WordStats::value(int i) const
{
    return labelNumber(text.at(static_cast<std::size_t>(i)));
}

void WordStats::raise(int i)
{
    // The sum is made in long long, so a count already at int's limit stays there instead of
    // overflowing.
    text.at(static_cast<std::size_t>(i)) = blankNumber(std::min<long long>(value(i) + 1LL, std::numeric_limits<int>::max()));
}

int redTileThresholdFor(int level)
{
    switch (level) {
    case 1: return 1000;
    case 3: return 300;
    default: return 500;
    }
}

Game::Game(Rules rules) : rules_(rules)
{
    // The bag is filled from the default shares here, so there are letters to deal even before a
    // word list is loaded.
    settings_.dropDelay = rules.lexitrail ? 250 : 0;
    shares_ = defaultLetterShares();
    bag_ = bagFromShares(shares_);
    if (!rules_.lexitrail)
        for (int i = 1; i <= 8; ++i)
            stats_.text[static_cast<std::size_t>(i)] = " 0";
}

std::string TilesLeft::text() const
{
    switch (kind) {
    case Kind::Blank: return {};
    case Kind::Count: return std::to_string(count);
    case Kind::NoneLeft: return "NONE";
    }
    return {};
}

int Game::scoreValue() const
{
    return labels_.score.value_or(0);
}

void Game::setScore(int score)
{
    labels_.score = score;
}

void Game::addComputerScore(int score)
{
    // The score is widened before the addition, so the sum is made in long long; a blank total
    // counts as 0.
    labels_.computerScore = static_cast<long long>(score) + labels_.computerScore.value_or(0);
}

void Game::clearLabels()
{
    labels_.score.reset();
    setWordTried({});
    labels_.computerScore.reset();
    labels_.tilesLeft = {};
}

// Text 6 belongs to the hints alone: recordWordStats writes the entries around it and leaves it as
// it is.
void Game::showHintsInStats()
{
    const int n = counters_.hintsUsed;
    stats_.text[6] = n > 0 ? " " + std::to_string(n) : std::string();
}

void Game::turnRed(int tile)
{
    Tile& t = board_.tile(tile);
    t.kind = kRed;
    t.look = Look::Normal;
    ++counters_.redTiles;
    --counters_.redTileThreshold;
}

// Lit puts each arrow on the tile before the current one, so the last tile gets none from this
// call. Taken replaces path_ and marks the tiles but leaves looks and the word line alone. Its
// list must not be path_'s own, because path_ is emptied before the list is read.
void Game::showPath(const std::vector<int>& tiles, PathShow how)
{
    if (how == PathShow::Taken)
        path_ = {};
    int previous = 0;
    for (const int t : tiles) {
        Tile& tile = board_.tile(t);
        switch (how) {
        case PathShow::Lit:
            tile.look = Look::Lit;
            if (previous)
                setDirectionIcon(previous, t, previous);
            break;
        case PathShow::Taken:
            tile.marked = true;
            path_.tiles.push_back(t);
            path_.letters.push_back(tile.letter);
            break;
        case PathShow::Dimmed:
            tile.look = Look::PlainLitLetter;
            tile.arrow = Arrow::None;
            break;
        }
        previous = t;
    }
}

// ---------------------------------------------------------------- start

bool Game::loadLevelWordList(const std::filesystem::path& path, std::string_view packedKey, std::string* error)
{
    view_->showStatus("Reading Dictionary...");
    auto read = wordlists::readWordList(path, packedKey);
    if (!read.ok()) {
        if (error)
            *error = read.error;
        return false;
    }
    // The shares are worked out before anything is stored, so a failed read or a list without
    // characters leaves the old table, shares and bag in use. It must also come before the words
    // are moved into the table.
    auto newShares = computeShares(read.words, draw_);
    if (!newShares) {
        if (error)
            *error = "holds no character";
        return false;
    }
    words_ = wordlists::WordTable(std::move(read.words));
    shares_ = *newShares;
    bag_ = bagFromShares(shares_);
    return true;
}

// The order is fixed by what each step reads: the layout decides which places are used, fillBoard
// deals from the mixed bag, and resetGameCounters then takes the pool's size for the tiles-left
// label. redTileThreshold is not reset and keeps the value last set or lowered.
void Game::startGame(const GameOptions& options)
{
    settings_.level = options.level;
    settings_.animation = options.animation;
    board_.layOut(options.square ? Arrangement::Square : Arrangement::Staggered);
    if (rules_.lexitrail)
        shuffleLetterBag(bag_, draw_);
    else
        mixLetterBagInPairs(bag_, draw_);
    fillBoard(board_, bag_, settings_.presetLetters);
    counters_.bonusTiles = 0;
    counters_.redTiles = 0;
    board_.buildNeighbours();
    resetGameCounters();
    labels_.wordScore.reset();
    // Must follow resetGameCounters, whose setWordTried call would wipe the prompt again.
    showWordPrompt(WordPrompt::YourMove);
    redTimersHeld_ = false;
    counters_.redClockSeconds = 0;
    counters_.lastRedTrigger = 0;
    computerMoving_ = false;
    settings_.computerGame = rules_.lexitrail && options.computerGame;
    // Set after the deal, so fillBoard above still worked with the earlier preset.
    if (settings_.computerGame)
        settings_.presetLetters = "x";
    labels_.score.reset();
    labels_.computerScore.reset();
    view_->refresh();
}

void Game::resetGameCounters()
{
    labels_.score.reset();
    setWordTried({});
    labels_.tilesLeft = {TilesLeft::Kind::Count, board_.pool().size()};
    wordsMade_.clear();
    counters_.bonusTiles = 0;
    counters_.redTiles = 0;
    counters_.hintsUsed = 0;
    counters_.redTilesCleared = 0;
    path_ = {};
    traceMode_ = false;
    // All texts become blank, then Lettrove puts zeros in the player's eight. Only Lettrove
    // restarts the letter counts; in Lexitrail they run on from game to game.
    for (auto& t : stats_.text)
        t.clear();
    if (!rules_.lexitrail) {
        for (int i = 1; i <= 8; ++i)
            stats_.text[static_cast<std::size_t>(i)] = " 0";
        stats_.lettersUsed.fill(0);
    }
}

void Game::showTilesLeft()
{
    labels_.tilesLeft = board_.pool().empty() ? TilesLeft{TilesLeft::Kind::NoneLeft, 0}
                                       : TilesLeft{TilesLeft::Kind::Count, board_.pool().size()};
}

// ---------------------------------------------------------------- selection

void Game::restoreTileColour(int tile)
{
    Tile& t = board_.tile(tile);
    t.look = Look::Normal;
    t.arrow = Arrow::None;
}

// The marks and looks are undone through path_.tiles, so this has to happen before path_ is
// emptied.
void Game::clearSelection()
{
    for (const int t : path_.tiles) {
        restoreTileColour(t);
        board_.tile(t).marked = false;
    }
    path_ = {};
    setWordTried({});
    labels_.wordScore.reset();
    traceMode_ = false;
}

// Overwrites path_ without unmarking its old tiles, so callers either have an empty path or call
// clearSelection first.
void Game::startPath(int tile)
{
    Tile& t = board_.tile(tile);
    t.marked = true;
    t.look = Look::Selected;
    t.arrow = Arrow::None;
    path_.tiles.reserve(kTileCount); // a path passes each tile once at most
    path_.tiles.assign(1, tile);
    path_.letters.assign(1, t.letter);
}

void Game::appendToPath(int tile)
{
    // The arrow goes on the tile that is still last; after the push, last() would already be the
    // new tile. The path must not be empty.
    setDirectionIcon(path_.last(), tile, path_.last());
    Tile& t = board_.tile(tile);
    path_.tiles.push_back(tile);
    path_.letters.push_back(t.letter);
    t.marked = true;
    t.look = Look::Selected;
}

void Game::dropLastOfPath()
{
    const int last = path_.last();
    board_.tile(last).marked = false;
    restoreTileColour(last);
    path_.tiles.pop_back();
    path_.letters.pop_back();
}

// Called after every change of the path by a pick or a trace step. The button also sets the mode:
// a right release starts tracing and a left one ends it.
void Game::showWordTried(int button)
{
    setWordTried(path_.letters);
    labels_.wordScore = wordScore(path_.tiles).score;
    traceMode_ = button == kRightButton;
}

// A pick starts a path, takes the last tile off again, extends the path to an unmarked live
// neighbour, or else starts afresh at the picked tile. Picking an earlier tile of the path
// therefore restarts it there.
bool Game::pick(int tile, int button, bool shiftOnly)
{
    if (shiftOnly) {
        swapLetters(tile);
        view_->refresh();
        return false;
    }
    // The right release that ends a trace leaves the path as it is, so the caller can enter the
    // word just traced.
    if (button == kRightButton && traceMode_) {
        traceMode_ = false;
        return true;
    }
    if (path_.empty()) {
        startPath(tile);
    } else if (tile == path_.last()) {
        dropLastOfPath();
    } else if (!board_.tile(tile).marked && board_.isNeighbour(path_.last(), tile)) {
        appendToPath(tile);
    } else {
        clearSelection();
        startPath(tile);
    }
    showWordTried(button);
    view_->playsound("beep3.wav");
    view_->refresh();
    return false;
}

void Game::pointerMoved(int tile)
{
    view_->showStatus(statusTextFor(tile));
    if (!traceMode_ || tile == path_.last())
        return;
    if (!board_.tile(tile).marked) {
        // A tile joins a traced chain only when it touches the last one, as
        // a pick would require.
        if (path_.empty() || !board_.isNeighbour(path_.last(), tile))
            return;
        appendToPath(tile);
    } else {
        // Moving onto any marked tile takes off just the last one. With path 1, 2, 3, moving back
        // to 2 drops 3 and makes 2 the last; moving to 1 also drops only 3, and the next move
        // event on 1 drops 2.
        dropLastOfPath();
    }
    showWordTried(kRightButton);
    view_->refresh();
}

std::string Game::statusTextFor(int tile) const
{
    const Tile& t = board_.tile(tile);
    std::string text = "Letter ";
    text += t.letter;
    text += " - score = ";
    text += std::to_string(letterValue(t.letter));
    if (const char* kind = kindWord(t.kind)) {
        text += ", will give ";
        text += kind;
        text += " word score";
    }
    return text;
}

// For tile 10 the line begins with "index= 10, seq= 10" and gives row 2 and column 2; the live
// neighbours follow, first as numbers and then as letters.
std::string Game::diagnosticLine(int tile) const
{
    const Tile& t = board_.tile(tile);
    std::string line = "index=" + blankNumber(tile) + ", seq=" + blankNumber(tile) + "<" + t.letter +
                       "> row=" + blankNumber(tileRow(tile)) + ", col=" + blankNumber(tileColumn(tile)) +
                       ", Neibors=" + board_.live(tile).text();
    for (const int j : board_.live(tile).entries)
        line += std::string(1, board_.tile(j).letter) + ",";
    line += ", value=" + blankNumber(letterValue(t.letter)) + ", maskcolor=" + blankNumber(t.kind);
    if (rules_.lexitrail)
        line += std::string(", tag= ") + (t.marked ? "X" : "");
    return line;
}

Arrow Game::arrowBetween(int previous, int next) const
{
    // A step of one column changes the number by 8 and a step of one row by 1, so 10 to 17 is +7,
    // one right and one up. The difference alone is tested, so the tiles must touch: 8 to 9 would
    // give Down although 9 heads the next column.
    if (board_.arrangement() == Arrangement::Square) {
        switch (next - previous) {
        case -1: return Arrow::Up;
        case +1: return Arrow::Down;
        case -8: return Arrow::Left;
        case +8: return Arrow::Right;
        case -9: return Arrow::TopLeft;
        case +7: return Arrow::TopRight;
        case -7: return Arrow::BottomLeft;
        case +9: return Arrow::BottomRight;
        default: return Arrow::None;
        }
    }
    const int pc = tileColumn(previous), pr = tileRow(previous);
    const int nc = tileColumn(next), nr = tileRow(next);
    if (nc == pc && nr == pr - 1)
        return Arrow::Up;
    if (nc == pc && nr == pr + 1)
        return Arrow::Down;
    // An odd column stands half a tile lower, so its side neighbours are in the same row (upwards)
    // and the next row (downwards): from tile 2, 10 is TopRight and 11 BottomRight. From an even
    // column they are the row before and the same row: from 10, 1 is TopLeft and 2 BottomLeft.
    const bool shifted = pc % 2 == 1;
    const int dr = nr - pr;
    if (nc == pc + 1) {
        if (shifted)
            return dr == 0 ? Arrow::TopRight : dr == 1 ? Arrow::BottomRight : Arrow::None;
        return dr == -1 ? Arrow::TopRight : dr == 0 ? Arrow::BottomRight : Arrow::None;
    }
    if (nc == pc - 1) {
        if (shifted)
            return dr == 0 ? Arrow::TopLeft : dr == 1 ? Arrow::BottomLeft : Arrow::None;
        return dr == -1 ? Arrow::TopLeft : dr == 0 ? Arrow::BottomLeft : Arrow::None;
    }
    return Arrow::None;
}

void Game::setDirectionIcon(int previous, int next, int target)
{
    const Arrow a = arrowBetween(previous, next);
    // Tiles that do not touch give None, and the target then keeps the arrow it had.
    if (a != Arrow::None)
        board_.tile(target).arrow = a;
}

// ---------------------------------------------------------------- word entry

WordScoreResult Game::wordScore(const std::vector<int>& tiles) const
{
    WordScoreResult r;
    std::string word;
    for (const int t : tiles) {
        const Tile& tile = board_.tile(t);
        word += tile.letter;
        if (tile.kind > r.kind && tile.kind != kRed) {
            r.kind = tile.kind;
            ++r.steps;
        }
    }
    r.score = LetterSum(word) * r.kind;
    return r;
}

void Game::showWordPrompt(WordPrompt prompt)
{
    // Written straight to wordTried_, since setWordTried would set the prompt back to None. As the
    // prompt shares the word's string, enterWord needs wordPrompt_ to tell "Your move" from a
    // picked word.
    wordTried_ = prompt == WordPrompt::YourMove       ? "Your move"
                 : prompt == WordPrompt::ComputerMove ? "Computer move..."
                                                      : "";
    wordPrompt_ = prompt;
}

Game::Entry Game::enterWord()
{
    if (rules_.lexitrail && computerMoving_)
        return Entry::Ignored;
    // A copy, because the word line is cleared below while the word is still needed for the list
    // and the statistics.
    const std::string word = wordTried_;
    if (rules_.lexitrail && settings_.computerGame && (word.empty() || wordPrompt_ == WordPrompt::YourMove))
        return Entry::Pass;
    if (word.size() < 2)
        return Entry::Ignored;
    // Test mode skips the lookup. A word not found returns before any tile, score or path has
    // changed, so the player can go on from the same selection.
    if (!settings_.testMode && words_.LookUpWord(word) <= 0) {
        view_->playsound("err3.wav");
        if (rules_.lexitrail)
            view_->showWarningLine(word + " not in dictionary");
        else
            view_->showStatus(word + " not in dictionary");
        return Entry::NotFound;
    }
    // Held until the refill is done; the early returns above leave the flag untouched.
    redTimersHeld_ = true;
    const std::vector<int> tiles = path_.tiles;
    if (rules_.lexitrail) {
        for (const int t : tiles) {
            if (board_.tile(t).kind == kRed) {
                board_.tile(t).kind = kPlain;
                --counters_.redTiles;
                ++counters_.redTilesCleared;
            }
        }
    }
    // The score must be taken before the removal, as falling letters and kinds overwrite these
    // places.
    const WordScoreResult scored = wordScore(tiles);
    removeWordTiles(tiles);
    // Lowered before a new bonus tile is considered, because placeBonusTile does nothing while
    // more than three are counted.
    counters_.bonusTiles = std::max(0, counters_.bonusTiles - scored.steps);
    if (word.size() > 5)
        view_->playsound("cnqwon.wav");
    setScore(scoreValue() + scored.score);
    // The word length that earns a double tile: 4, 5 and 6 for levels 1, 2 and 3, with level 0
    // treated as level 2. At level 2, five letters give a double, six a triple and seven or more a
    // quadruple.
    const int t = settings_.level == 0 ? 5 : settings_.level + 3;
    const int length = static_cast<int>(word.size());
    if (length >= t + 2)
        placeBonusTile(kQuadruple);
    else if (length == t + 1)
        placeBonusTile(kTriple);
    else if (length == t)
        placeBonusTile(kDouble);
    board_.refreshNeighbourLists();
    // The path is dropped without clearSelection, since its places are now hidden or hold letters
    // that fell into them.
    path_ = {};
    setWordTried({});
    labels_.wordScore.reset();
    traceMode_ = false;
    addWordsMadeRow(word, scored.score, false, scored.kind);
    recordWordStats(word, 0);
    view_->refresh();
    if (rules_.lexitrail)
        refillEmptyColumns();
    redTimersHeld_ = false;
    view_->refresh();
    return Entry::Made;
}

void Game::removeWordTiles(const std::vector<int>& tiles)
{
    std::vector<int> ordered = tiles;
    // Rising numbers take each column from the top down, so a fall moves only letters above the
    // tiles still to be removed. With 3 and 5, removing 3 leaves 5 in place; removing 5 first
    // would shift the letter of 3 to 4, and the wrong letter would go next. The tiles must be
    // distinct for the same reason.
    std::sort(ordered.begin(), ordered.end());
    for (const int t : ordered) {
        const int r = tileRow(t);
        // Nothing stands above row 1, so the place is only hidden; its old letter, kind and mark
        // stay until a drop overwrites them.
        if (r == 1)
            board_.tile(t).shown = false;
        else
            removeTileFromColumn(r, tileColumn(t));
        view_->playsound("beep4.wav");
    }
}

void Game::placeBonusTile(int kind)
{
    if (counters_.bonusTiles > 3 || (rules_.lexitrail && settings_.computerGame))
        return;
    std::vector<int> plain;
    for (int t = 1; t <= kTileCount; ++t)
        if (board_.tile(t).shown && board_.tile(t).kind == kPlain)
            plain.push_back(t);
    if (plain.empty())
        return;
    // The draw is used as a number from 1 to the list's size; the clamp keeps the index in range
    // whatever a function given to setDraw returns.
    const int r = std::clamp(draw_(static_cast<int>(plain.size())), 1, static_cast<int>(plain.size()));
    Tile& tile = board_.tile(plain[static_cast<std::size_t>(r - 1)]);
    tile.kind = kind;
    tile.look = Look::Normal;
    ++counters_.bonusTiles;
}

// ---------------------------------------------------------------- falls and drops

void Game::removeTileFromColumn(int row, int column)
{
    makePlain(board_.tile(slotTile(column, row)));
    int empty = 0;
    for (int p = 1; p <= row; ++p) {
        Tile& t = board_.at(column, p);
        if (!t.shown)
            ++empty;
        t.shown = false;
    }
    // The topmost place that held a tile, which ends up empty. Removing row 5 with place 1 empty
    // gives empty 1, j 2 and above 3: places 2 to 4 fall to 3 to 5 and place 2 stays hidden.
    const int j = empty + 1;
    const int above = row - 1 - empty;
    if (settings_.animation && above > 0)
        view_->columnFall(column, j, above);
    // From the bottom up, so each place is copied down before it is overwritten. If the removed
    // tile was the topmost, the loop does nothing and its place stays hidden.
    for (int p = row; p >= j + 1; --p) {
        Tile& to = board_.at(column, p);
        const Tile& from = board_.at(column, p - 1);
        to.letter = from.letter;
        to.kind = from.kind;
        to.look = from.look;
        to.arrow = Arrow::None;
        to.marked = false;
        to.shown = true;
    }
    view_->refresh();
}

bool Game::dropIntoColumn(int column)
{
    if (board_.at(column, 1).shown) {
        view_->playsound("err3.wav");
        return false;
    }
    view_->markDropColumn(column, true);
    // At least 1, as place 1 was just found hidden. A Staggered board's odd columns have only
    // seven places to count.
    int n = 0;
    for (int p = 1; p <= board_.lastRow(column); ++p)
        n += board_.at(column, p).shown ? 0 : 1;
    std::vector<int> list;
    list.reserve(8);
    // The column's own drop tile goes first and is not tested here; refillEmptyColumns checks that
    // it is shown before calling. Then the unbroken run of shown drop tiles to the left is taken,
    // and after it the run to the right, until the empty places are covered. Column 4 with five
    // empty places and a full drop row takes 4, 3, 2, 1, 5.
    list.push_back(column);
    for (int l = column - 1; l >= 1 && static_cast<int>(list.size()) < n && board_.drop(l).shown; --l)
        list.push_back(l);
    for (int l = column + 1; l <= 8 && static_cast<int>(list.size()) < n && board_.drop(l).shown; ++l)
        list.push_back(l);
    if (static_cast<int>(list.size()) > n)
        list.resize(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < list.size(); ++k) {
        const int l = list[k];
        // The first drop tile lands in the lowest empty place and the others stack on it: with n =
        // 3 they go to places 3, 2 and 1.
        const int place = n - static_cast<int>(k);
        view_->dropMove(l, column, place);
        view_->playsound("click.wav");
        Tile& tile = board_.at(column, place);
        // Every field is set, because a hidden place may still carry the kind, look or mark of the
        // tile that left it.
        tile.letter = board_.drop(l).letter;
        tile.shown = true;
        tile.marked = false;
        tile.kind = kPlain;
        tile.look = Look::Normal;
        tile.arrow = Arrow::None;
        board_.drop(l).shown = false;
        view_->refresh();
    }
    // Once the label says NONE the drop row is no longer refilled. Otherwise hidden drop tiles are
    // filled from the left, and the first empty draw ends the loop with the rest still hidden.
    if (labels_.tilesLeft.kind != TilesLeft::Kind::NoneLeft) {
        for (int l = 1; l <= 8; ++l) {
            if (board_.drop(l).shown)
                continue;
            const char letter = drawPoolLetter(board_);
            if (!letter)
                break;
            board_.drop(l).letter = letter;
            board_.drop(l).shown = true;
        }
    }
    // Against the computer the pool is topped up with 100 letters from the reshuffled bag, whose
    // slots count from 1. One call draws at most eight, so keeping at least eight covers the next
    // refill. It comes before showTilesLeft, so the label includes the new letters.
    if (rules_.lexitrail && settings_.computerGame && board_.pool().size() < 8) {
        shuffleLetterBag(bag_, draw_);
        for (int slot = 1; slot <= 100; ++slot)
            board_.pool().push_back(bag_[static_cast<std::size_t>(slot)]);
    }
    showTilesLeft();
    board_.refreshNeighbourLists();
    view_->markDropColumn(column, false);
    view_->refresh();
    return true;
}

void Game::refillEmptyColumns()
{
    // One pass, with each column tested after the drops before it. A drop may use up neighbouring
    // drop tiles, so a later column can find its own one gone when the pool gives no more.
    for (int c = 1; c <= 8; ++c)
        if (board_.drop(c).shown && !board_.at(c, 1).shown)
            dropIntoColumn(c);
}

// The first call picks a tile and the second, on a live neighbour, swaps with it. A longer path or
// a tile that does not touch starts again at the new tile, and the same tile twice cancels.
void Game::swapLetters(int tile)
{
    auto startSwapPath = [&] { startPath(tile); };
    if (path_.count() > 1) {
        clearSelection();
        startSwapPath();
        return;
    }
    if (path_.empty()) {
        startSwapPath();
        return;
    }
    const int q = path_.last();
    if (tile == q) {
        clearSelection();
        return;
    }
    if (!board_.isNeighbour(q, tile)) {
        view_->playsound("err3.wav");
        clearSelection();
        startSwapPath();
        return;
    }
    // Against the computer only the minimum is waived; the 10 points are still taken, so a score
    // of 4 becomes -6.
    const bool free = rules_.lexitrail && settings_.computerGame;
    if (!free && scoreValue() < 10) {
        view_->playsound("err3.wav");
        view_->showWarningLine("You should have at least 10 points to swap letters");
        clearSelection();
        return;
    }
    board_.tile(tile).look = Look::Selected;
    view_->playsound("click.wav");
    setScore(scoreValue() - 10);
    // Only the letters change places. The second tile also turns plain, while the first keeps its
    // kind and gets its normal look back from clearSelection.
    std::swap(board_.tile(q).letter, board_.tile(tile).letter);
    makePlain(board_.tile(tile));
    clearSelection();
    if (!rules_.lexitrail)
        view_->playsound("click.wav");
}

// ---------------------------------------------------------------- words_ made, statistics

void Game::addWordsMadeRow(const std::string& word, int score, bool computer, int bonusKind)
{
    WordsMadeRow row;
    // Counted before the insertion, so the first word is number 1; rows go in at the front and the
    // newest comes first.
    row.number = static_cast<int>(wordsMade_.size()) + 1;
    row.score = score;
    row.word = word;
    row.computer = computer;
    row.bonusKind = computer ? kPlain : bonusKind;
    wordsMade_.insert(wordsMade_.begin(), row);
}

// The slot is 0 for the player and 8 for the computer. Counting from it, 1 is the number of words,
// 2 to 4 the words of that length, 5 the longer ones, 7 the greatest length and 8 that word. A
// six-letter computer word raises texts 9 and 13 and may replace 15 and 16.
void Game::recordWordStats(const std::string& word, int slot)
{
    if (!rules_.lexitrail)
        slot = 0;
    const int length = static_cast<int>(word.size());
    stats_.raise(slot + 1);
    if (length >= 2 && length <= 4)
        stats_.raise(slot + length);
    else if (length >= 5)
        stats_.raise(slot + 5);
    // A word as long as the record replaces it, so the latest of equal length is shown.
    if (length >= stats_.value(slot + 7)) {
        stats_.text[static_cast<std::size_t>(slot + 7)] = blankNumber(length);
        stats_.text[static_cast<std::size_t>(slot + 8)] = " " + word;
    }
    // Letters of both sides go into the same counts; characters outside A to Z are passed over.
    for (const char ch : word)
        if (ch >= 'A' && ch <= 'Z')
            ++stats_.lettersUsed[static_cast<std::size_t>(ch - 'A' + 1)];
}

// ---------------------------------------------------------------- hints

int Game::hintCost() const
{
    switch (settings_.level) {
    case 1: return 10;
    case 3: return 20;
    default: return 15;
    }
}

bool Game::payForHint()
{
    const int cost = hintCost();
    const int s = scoreValue();
    if (s < cost && !settings_.testMode) {
        view_->playsound("err3.wav");
        view_->showWarningLine("your score must be at least " + std::to_string(cost) + " to get a hint");
        return false;
    }
    view_->playsound("cnqmenu.wav");
    // On success the red timers stay held when this returns, and the caller has to release them.
    // The hint is not counted here either; countHint does that.
    redTimersHeld_ = true;
    // The limit at 0 matters only in test mode, where a hint may cost more than the score.
    setScore(std::max(0, s - cost));
    return true;
}

// ---------------------------------------------------------------- game end

int addEndBonus(Game& game)
{
    // Ten tiles stand for no bonus, since 100 - 10 * 10 is 0; a game against the computer keeps
    // this value. Otherwise 3 shown tiles add 70 and 8 add 20.
    int left = 10;
    if (!(game.rules().lexitrail && game.settings().computerGame)) {
        int shown = 0;
        // Stops at the ninth shown tile, as any number above 8 has the same result. Drop tiles are
        // not counted.
        for (int t = 1; t <= kTileCount && shown <= 8; ++t)
            shown += game.board().tile(t).shown ? 1 : 0;
        left = shown > 8 ? 10 : shown;
    }
    const int score = game.scoreValue() + 100 - 10 * left;
    game.setScore(score);
    return score;
}

} // namespace wordtiles
