/*
 * Runs the turns of a game on top of Board, and reads and writes its two text formats, the player
 * settings and the saved game. playTurns is the loop: it serves pending requests, steps to the
 * next seat, throws, has the board list the moves and plays a computer seat's choice itself. For a
 * human it returns HumanTurn; playOption then carries out the picked steps, and a further
 * playTurns call goes on from there. The throw, the candidate list, the chosen index and the
 * options per piece belong together, and prepareMoves rebuilds the last three from the first. Both
 * readers check their input into temporary values and report the first mismatch in words, so a
 * refused file leaves the running game as it was.
 */
#include "games/vora/VoraGame.h"

#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>

namespace vora {

namespace {

// Indexed by place 1 to 4; placeText clamps its argument, so the empty entry 0 just keeps the
// index equal to the place.
const char* const kPlaceText[] = {"", "1st", "2nd", "3rd", "LAST"};

// Leaves out untouched on failure, so a caller's initial value survives a refused text.
bool wholeNumberInRange(const std::string& text, int lo, int hi, int& out)
{
    const auto n = platform::wholeNumber(text, 6);
    if (!n || *n < lo || *n > hi)
        return false;
    out = static_cast<int>(*n);
    return true;
}

// Where the first `lines` lines end in raw bytes (after their line end), or
// npos when the text holds fewer.
std::size_t afterLines(std::string_view bytes, int lines)
{
    // i is the start of the line being scanned. For "a\r\nb\n" and two lines it goes 0, 3, 5, and
    // 5 is returned, the offset just past the second line end.
    std::size_t i = 0;
    for (int n = 0; n < lines; ++n) {
        const std::size_t e = bytes.find_first_of("\r\n", i);
        if (e == std::string_view::npos)
            return std::string_view::npos;
        i = e + 1;
        // A CR LF pair is one line end; without this step its LF would be counted as a further,
        // empty line.
        if (bytes[e] == '\r' && i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    return i;
}

// Reads "label, four values" lines of the player settings.
bool fourFlags(const std::string& line, std::array<int, kSeats>& out)
{
    // Item 0 is the label and is skipped, which is why five items are needed for four seats. out
    // may be partly filled when this returns false.
    const auto items = platform::readItems(line);
    if (items.size() < 5)
        return false;
    for (int s = 0; s < kSeats; ++s)
        if (!wholeNumberInRange(items[s + 1], 0, 1, out[s]))
            return false;
    return true;
}

// first is the index of the first type letter: 1 for the settings line, which starts with a label,
// and 0 for the saved game, which has none. As in fourFlags, a failure can leave out partly
// filled.
bool fourTypes(const std::string& line, std::array<PlayerKind, kSeats>& out, std::size_t first)
{
    const auto items = platform::readItems(line);
    if (items.size() < first + kSeats)
        return false;
    for (int s = 0; s < kSeats; ++s) {
        const std::string t = platform::trim(items[first + s]);
        if (t != "H" && t != "C")
            return false;
        out[s] = t == "H" ? PlayerKind::Human : PlayerKind::Computer;
    }
    return true;
}

} // namespace

char kindLetter(PlayerKind kind) { return kind == PlayerKind::Human ? 'H' : 'C'; }

SettingsRead readSettings(std::string_view bytes) { return readSettings(bytes, platform::splitLines(bytes)); }

// Takes the same text twice: lines for checking and values, bytes for the unparsed rest that has
// to be kept exactly. Either settings or a reason comes back, and the line numbers in the reasons
// count from 1.
SettingsRead readSettings(std::string_view bytes, const std::vector<std::string>& lines)
{
    SettingsRead r;
    Settings s;
    // The fixed part is 22 lines: four of player settings, two not examined here, one of six
    // numbers and fifteen grid rows. With 101 tag lines after them the minimum is 123, and the
    // direct indexing below relies on it.
    if (lines.size() < 22 + kTags)
        return {std::nullopt, "it holds " + std::to_string(lines.size()) + " lines, the board needs " +
                                  std::to_string(22 + kTags)};
    auto fail = [&](int line, const std::string& why) {
        return SettingsRead{std::nullopt, "line " + std::to_string(line) + ": " + why};
    };
    const auto l1 = platform::readItems(lines[0]);
    int speed = 0;
    if (l1.size() < 3 || !wholeNumberInRange(l1[2], 0, 1, s.sound))
        return fail(1, "speed and sound expected");
    if (!wholeNumberInRange(l1[1], -99999, 999999, speed))
        return fail(1, "the speed is not a number");
    // A number outside 1 to 30 does not refuse the file but becomes 30: both 0 and 31 give 30,
    // while 12 stays 12.
    s.speed = (speed < 1 || speed > 30) ? 30 : speed;
    if (!fourTypes(lines[1], s.type, 1))
        return fail(2, "four player types H or C expected");
    if (!fourFlags(lines[2], s.enabled))
        return fail(3, "four flags 1 or 0 expected");
    if (!fourFlags(lines[3], s.paused))
        return fail(4, "four flags 1 or 0 expected");
    // The flags have been checked to be 0 or 1, so counting the ones gives the number of seats
    // that play.
    if (std::count(s.enabled.begin(), s.enabled.end(), 1) < 2)
        return fail(3, "at least two players must play");
    const auto l7 = platform::readItems(lines[6]);
    if (l7.size() < 6)
        return fail(7, "six numbers expected");
    // These values are checked but not stored in a field; they reach a rewritten file as part of
    // the tail.
    for (int i = 0; i < 6; ++i) {
        const std::string t = platform::trim(l7[i]);
        if (t.empty() || t.size() > 11 || t.find_first_not_of("-0123456789") != std::string::npos)
            return fail(7, "six numbers expected");
    }
    // Counts how often each square turns up in the grid, to find missing and repeated squares
    // afterwards.
    std::array<int, kSquares> placed{};
    for (int r = 1; r <= 15; ++r) {
        const std::string& line = lines[6 + r];
        for (int c = 1; c <= 15; ++c) {
            std::string cell;
            // Cell c is the two characters at offset 2 * c, so column 1 starts at offset 2 and
            // column 15 at offset 30. A line that ends earlier leaves the cell blank, and the test
            // keeps substr from throwing on a start beyond the end.
            if (static_cast<std::size_t>(2 * c) < line.size())
                cell = line.substr(2 * c, 2);
            const std::string t = platform::trim(cell);
            int sq = 0;
            if (!t.empty() && !wholeNumberInRange(t, 0, kSquares - 1, sq))
                return fail(7 + r, "column " + std::to_string(c) + " holds no square 0 to 91");
            // A blank cell and a written 0 both arrive here as 0, so the grid cannot tell where
            // square 0 lies; its place is set by hand below.
            if (sq == 0)
                continue;
            ++placed[sq];
            s.column[sq] = c;
            s.row[sq] = r;
        }
    }
    // Starts at 1 because square 0 is not counted. A square missing from the grid would have no
    // place, and one given twice would keep just its last cell, so both refuse the file.
    for (int sq = 1; sq < kSquares; ++sq)
        if (placed[sq] != 1)
            return fail(8, "square " + std::to_string(sq) + " is placed " + std::to_string(placed[sq]) +
                               " times on the grid");
    s.column[0] = 1;
    s.row[0] = 7;
    for (int i = 0; i < kTags; ++i) {
        const auto items = platform::readItems(lines[22 + i]);
        if (items.empty() || !tagAgrees(i, items[0]))
            return fail(23 + i, "the tag of member " + std::to_string(i) + " does not fit the board");
        s.tags[i] = items[0];
    }
    const std::size_t tail = afterLines(bytes, 4);
    s.tail = std::string(bytes.substr(tail));
    r.settings = std::move(s);
    return r;
}

// Writes speed, sound, kinds and the two flag lines anew and appends the tail. Changes made to the
// tags, columns or rows of s are not written, since those lines come from the tail.
std::string settingsBytes(const Settings& s)
{
    using platform::Item;
    std::vector<std::string> head;
    head.push_back(platform::writeItems({Item::string("Speed Factor"), Item::number(s.speed), Item::number(s.sound)}));
    std::vector<Item> t{Item::string("Player Type")}, e{Item::string("Player Enabled")}, p{Item::string("Player Pause")};
    for (int i = 0; i < kSeats; ++i) {
        t.push_back(Item::string(std::string(1, kindLetter(s.type[i]))));
        e.push_back(Item::number(s.enabled[i]));
        p.push_back(Item::number(s.paused[i]));
    }
    head.push_back(platform::writeItems(t));
    head.push_back(platform::writeItems(e));
    head.push_back(platform::writeItems(p));
    return platform::joinLines(head) + s.tail;
}

platform::WriteResult writeSettingsFile(const std::filesystem::path& path, const Settings& s)
{
    return platform::writeFileAtomic(path, settingsBytes(s));
}

// Out-of-range places are clamped: 0 gives "1st" and 5 gives "LAST".
std::string placeText(int place) { return kPlaceText[std::clamp(place, 1, 4)]; }

Game::Game()
{
    // The default die reseeds from the clock before a draw and scales it to a face: 0.5 * 6 + 1
    // gives 4. The clamp keeps a draw of exactly 1.0, which would give 7, at 6.
    drawDie_ = [] {
        auto& g = platform::rng();
        g.seedFromClock();
        return std::clamp(static_cast<int>(g.next() * 6) + 1, 1, 6);
    };
}

SeatCaption Game::numbered(int seat) const
{
    return enabled_[seat] ? SeatCaption{} : SeatCaption{SeatCaption::Kind::NotPlaying, 0};
}

void Game::applySettings(const Settings& s)
{
    speed_ = s.speed;
    sound_ = s.sound;
    type_ = s.type;
    enabled_ = s.enabled;
    paused_ = s.paused;
    // The tags go in before the reset, so reset works on the loaded ones; setting them afterwards
    // would overwrite whatever reset had put into them.
    for (int i = 0; i < kTags; ++i)
        board_.setTag(i, s.tags[i]);
    board_.reset();
    playersInGame_ = static_cast<int>(std::count(enabled_.begin(), enabled_.end(), 1));
    for (int seat = 0; seat < kSeats; ++seat) {
        // A human seat is not paused. setKind, setPaused, newGameBoard and applySaved keep the
        // same rule.
        if (type_[seat] == PlayerKind::Human)
            paused_[seat] = 0;
        caption_[seat] = SeatCaption{};
    }
}

// Fills in just the five fields the game can change. The tail, tags and grid of s stay as they
// are, so s should be settings that were read from a file before.
void Game::storeSettings(Settings& s) const
{
    s.speed = speed_;
    s.sound = sound_;
    s.type = type_;
    s.enabled = enabled_;
    s.paused = paused_;
}

std::optional<int> Game::pendingRemoval() const
{
    // A negative value means that no removal is waiting; the code clears it with -99.
    if (pendingRemoval_ < 0)
        return std::nullopt;
    return pendingRemoval_;
}

void Game::setKind(int seat, PlayerKind kind)
{
    type_[seat] = kind;
    if (kind == PlayerKind::Human)
        paused_[seat] = 0;
}

void Game::setKinds(const std::array<PlayerKind, kSeats>& kinds)
{
    for (int s = 0; s < kSeats; ++s)
        setKind(s, kinds[s]);
}

bool Game::setPaused(int seat, bool on)
{
    if (type_[seat] == PlayerKind::Human)
        return false;
    paused_[seat] = on ? 1 : 0;
    return true;
}

void Game::setSpeed(int speed) { speed_ = std::clamp(speed, 1, 30); }

// Ignored while playTurns is running, so that a piece cannot be shifted in the middle of a turn.
// The move goes through movePiece, so it can capture a single opponent piece on the target.
void Game::placePiece(int seat, int piece, int position)
{
    if (!running_)
        board_.movePiece(seat, piece, position);
}

// playTurns steps on before it throws, so the seat after this one plays next: setting 2 lets seat
// 3 throw, and -1 lets seat 0 throw.
void Game::setCurrentPlayer(int seat)
{
    if (!running_ && seat >= -1 && seat < kSeats)
        currentPlayer_ = seat;
}

// Just raises a flag; playTurns serves it at the top of its loop, between turns and not within
// one.
void Game::request(Request r) { requested_[static_cast<int>(r)] = true; }
void Game::cancel(Request r) { requested_[static_cast<int>(r)] = false; }
bool Game::pending(Request r) const { return requested_[static_cast<int>(r)]; }

// Reading clears the flag, so a loaded game is reported once.
bool Game::takeLoadedGame()
{
    const bool was = loadedGame_;
    loadedGame_ = false;
    return was;
}

bool Game::humanCanAct() const
{
    // The test for a seat of 0 or more has to come before type_ is indexed, since currentPlayer_
    // is -1 before the first turn of a new game.
    return !running_ && awaitingHuman_ && currentPlayer_ >= 0 && type_[currentPlayer_] == PlayerKind::Human;
}

// Every cell is two characters wide so that the columns stay under the heading of face 0. Counts
// 3, 0, 12 and 1 of face 6 give "6's    3   .  12   1".
std::string Game::countRow(int face) const
{
    if (face == 0)
        return "      P1  P2  P3  P4";
    std::string out = std::to_string(face) + "'s   ";
    for (int s = 0; s < kSeats; ++s) {
        const int n = countShown_[face][s];
        const std::string t = std::to_string(n);
        out += n == 0 ? " ." : n < 10 ? " " + t : t.substr(0, 2);
        out += s < kSeats - 1 ? "  " : "";
    }
    return out;
}

// Clears the shown counts but not throwCount_, from which throwDice fills a cell again when that
// face is next thrown.
void Game::clearCountCells(int seat)
{
    for (int f = 1; f <= 6; ++f)
        countShown_[f][seat] = 0;
}

// Leaves the current player, the seats' kinds and the enabled flags alone: a seat taken out stays
// out, and a caller that wants seat 0 to begin sets currentPlayer_ to -1 itself.
void Game::newGameBoard()
{
    board_.reset();
    for (int s = 0; s < kSeats; ++s) {
        finishPlace_[s] = 0;
        for (int f = 1; f <= 6; ++f)
            throwCount_[f][s] = 0;
        caption_[s] = numbered(s);
        if (type_[s] == PlayerKind::Human)
            paused_[s] = 0;
    }
    finishedCount_ = 0;
    turnCounter_ = 0;
    loadedGame_ = false;
    awaitingHuman_ = false;
}

// Draws up to ten times to avoid the face this seat has thrown most. That face comes out only when
// all ten draws give it, which for a fair die is about once in 60 million throws.
int Game::throwOneDie(int seat)
{
    int v = 1;
    for (int i = 0; i < 10; ++i) {
        v = std::clamp(drawDie_(), 1, 6);
        if (v != mostFrequent_[seat])
            break;
    }
    return v;
}

// A second die is thrown only after a 6 and a third only after two, so 6, 6, 4 is a throw of 16.
// dice_ holds what can be played, shown_ what the window displays.
void Game::throwDice(TurnView& view)
{
    const int s = currentPlayer_;
    dice_ = {};
    shown_[s] = {0, 0, 0};
    dice_.d[0] = throwOneDie(s);
    shown_[s][0] = dice_.d[0];
    if (dice_.d[0] == 6) {
        dice_.d[1] = throwOneDie(s);
        shown_[s][1] = dice_.d[1];
        if (dice_.d[1] == 6) {
            dice_.d[2] = throwOneDie(s);
            shown_[s][2] = dice_.d[2];
            if (dice_.d[2] == 6) {
                // Three sixes void the throw: dice_ goes back to zeros, which playTurns takes as
                // no move, while shown_ keeps the three sixes on display. The early return also
                // leaves them out of the counts.
                dice_ = {};
                view.changed();
                return;
            }
        }
    }
    view.changed();
    std::string line = "Dice throw : ";
    for (int j = 0; j < 3; ++j)
        line += " " + (shown_[s][j] ? digitText(shown_[s][j]) : std::string()) + " ";
    logAndPause(s, line, 2, view);
    for (int j = 0; j < 3; ++j) {
        const int f = dice_.d[j];
        if (f <= 0)
            continue;
        countShown_[f][s] = ++throwCount_[f][s];
    }
    // The strict comparison lets the lowest face win a tie: after a first throw of 6 and 3 both
    // have count 1 and 3 is noted as the face to avoid.
    int best = 1;
    for (int f = 2; f <= 6; ++f)
        if (throwCount_[f][s] > throwCount_[best][s])
            best = f;
    mostFrequent_[s] = best;
}

// Must run again whenever dice_ or the positions change during a turn, because chosen_ is an index
// into candidates_ and options_ is derived from the same list.
void Game::prepareMoves(int seat)
{
    candidates_ = board_.candidates(seat, dice_);
    chosen_ = board_.choose(seat, candidates_);
    options_ = Board::pieceOptions(candidates_);
}

// Mode 0 does nothing, mode 1 pauses without text, mode 2 writes the text, and mode 3 writes it
// and then pauses for a seat that is not human. In modes 2 and 3 a seat with its pause flag set
// beeps and waits in its own way instead of the automatic pause.
void Game::logAndPause(int seat, const std::string& text, int mode, TurnView& view)
{
    if (mode == 0)
        return;
    if (mode == 1) {
        view.wait(autoPause(), -1);
        return;
    }
    view.moveLine(seat, text);
    if (paused_[seat]) {
        view.sound("beep2.wav");
        view.wait(120, seat);
    } else if (mode == 3 && type_[seat] != PlayerKind::Human) {
        view.wait(autoPause(), -1);
    }
}

void Game::playChosenMove(int seat, TurnView& view)
{
    movePieces(seat, view);
    takeExtraTurn();
}

// Steps the current player back by one so that the increment in playTurns lands on the same seat
// again: 2 becomes 1 and then 2, and 0 becomes -1 and then 0. The flag holds one extra turn,
// however many pieces got home in the move.
void Game::takeExtraTurn()
{
    if (extraTurn_) {
        extraTurn_ = false;
        --currentPlayer_;
    }
}

void Game::movePieces(int seat, TurnView& view)
{
    // choose gives -1 for an empty list, so there may be nothing to play.
    if (chosen_ < 0 || chosen_ >= static_cast<int>(candidates_.size()))
        return;
    // A copy, so the move being played stays the same whatever happens to candidates_ during the
    // view calls and pauses below.
    const Candidate cand = candidates_[chosen_];
    const int total = dice_.total();
    // r counts from 1 because it appears in the log texts; the arrays are indexed with r - 1.
    for (int r = 1; r <= kPieces; ++r) {
        const int old = board_.position(seat, r - 1), to = cand.to[r - 1], steps = cand.steps[r - 1];
        if (old == to)
            continue;
        view.sound("cnqmove.wav");
        // The piece leaves its old square first, stays off the board during the log lines and
        // pauses, and is put down by place and record. position() gives the old value until record
        // has run.
        board_.lift(seat, old);
        std::string line;
        // Track positions end at 57 and yard squares start at 76, so a value above 75 means that
        // the piece is leaving its yard.
        if (old > 75) {
            view.sound("yardOpen.wav");
            line = "Open";
        } else {
            line = type_[seat] == PlayerKind::Human ? "Auto move" : "Move";
        }
        line += " piece " + std::to_string(r) + " by " + std::to_string(steps);
        logAndPause(seat, line, 3, view);
        if (to == kHome) {
            logAndPause(seat, "Piece " + std::to_string(r) + " reached home", 2, view);
            view.sound("ludhome.wav");
            // Reaching home earns another turn; a capture does not.
            extraTurn_ = true;
        }
        view.sound("cnqmove.wav");
        const Capture c = board_.place(seat, to);
        board_.record(seat, r - 1, to);
        if (c.seat >= 0) {
            view.sound("ludcap.wav");
            logAndPause(seat, "Removed player " + std::to_string(c.seat + 1) + " piece " + std::to_string(c.piece + 1),
                        2, view);
        }
        // Takes the dice this piece used off the display; dice_ itself stays whole until the move
        // is over. Steps equal to the total use up everything, and steps up to 6 clear one die of
        // that value.
        auto& d = shown_[seat];
        if (steps == total) {
            d = {0, 0, 0};
        } else if (steps <= 6) {
            for (int j = 0; j < 3; ++j)
                if (d[j] == steps) {
                    d[j] = 0;
                    break;
                }
        } else {
            // More than 6 but less than the total means that several dice went into this piece,
            // and the one making up the rest is shown. With 6, 6, 4 and 12 steps the rest is 4, so
            // the third die stays visible.
            const int rest = total - steps;
            d = {0, 0, 0};
            for (int j = 0; j < 3; ++j)
                if (dice_.d[j] == rest) {
                    d[j] = rest;
                    break;
                }
        }
        view.changed();
    }
}

// Ends a human's turn or prepares the rest of the throw; true means that the turn is over. Until
// then extraTurn_ stays set, so a piece brought home with the first die still earns the extra turn
// after the rest is played.
bool Game::finishHuman(int steps)
{
    const int p = currentPlayer_;
    if (steps == dice_.total()) {
        dice_ = {};
    } else {
        // The new dice must be in place before prepareMoves lists what the rest allows. With 6 and
        // 3 thrown and 6 steps played, the 3 is left to play.
        dice_ = useThrow(dice_, steps);
        shown_[p] = dice_.d;
        prepareMoves(p);
        if (!candidates_.empty())
            return false;
        // Nothing of the rest can be played: the turn ends rather than stall.
        dice_ = {};
    }
    takeExtraTurn();
    return true;
}

// Carries out one option of one piece, both counted from 0. False means either that the call was
// refused or that part of the throw is still to be played; true means that the turn is over and
// playTurns can go on.
bool Game::playOption(int piece, int option, TurnView& view)
{
    const int p = currentPlayer_;
    if (!humanCanAct() || piece < 0 || piece >= kPieces || option < 0 ||
        option >= static_cast<int>(options_[piece].size()))
        return false;
    // Copied because finishHuman may rebuild options_ before this method returns.
    const PieceOption opt = options_[piece][option];
    const int old = board_.position(p, piece);
    view.sound("cnqmove.wav");
    board_.lift(p, old);
    std::string line = "Move";
    if (old > 75) {
        view.sound("yardOpen.wav");
        line = "Open";
    }
    logAndPause(p, line + " piece " + std::to_string(piece + 1) + " by " + std::to_string(opt.steps), 2, view);
    if (opt.to == kHome) {
        logAndPause(p, "Piece " + std::to_string(piece + 1) + " reached home", 2, view);
        view.sound("ludhome.wav");
        extraTurn_ = true;
    }
    view.sound("cnqmove.wav");
    const Capture c = board_.place(p, opt.to);
    // The new position has to be recorded before finishHuman, which lists the moves for the rest
    // of the throw from the board.
    board_.record(p, piece, opt.to);
    if (c.seat >= 0) {
        view.sound("ludcap.wav");
        logAndPause(p, "Removed player " + std::to_string(c.seat + 1) + " piece " + std::to_string(c.piece + 1), 2,
                    view);
    }
    const bool done = finishHuman(opt.steps);
    view.changed();
    return done;
}

// Refused when the seat is already out or when fewer than two seats would remain. The pieces stay
// on the board for now; playTurns clears them once the current player is this seat.
bool Game::removeSeat(int seat)
{
    if (!enabled_[seat] || playersInGame_ <= 2)
        return false;
    --playersInGame_;
    enabled_[seat] = 0;
    caption_[seat] = numbered(seat);
    pendingRemoval_ = seat;
    return true;
}

void Game::bringBack(int seat)
{
    if (enabled_[seat])
        return;
    enabled_[seat] = 1;
    caption_[seat] = numbered(seat);
    // A removal still waiting is called off, or playTurns would clear the pieces of a seat that
    // plays again.
    if (pendingRemoval_ == seat)
        pendingRemoval_ = -99;
    // Done whether or not the removal had been carried out, so the seat comes back with its four
    // pieces in the yard.
    board_.returnPieces(seat);
    clearCountCells(seat);
    finishPlace_[seat] = 0;
    ++playersInGame_;
}

// Runs at the start of a seat's turn, before the throw. The last piece home earns an extra turn,
// so the seat comes up again at once and gets its place there. The test of finishPlace_ keeps it
// from being counted twice.
void Game::checkFinished(TurnView& view)
{
    const int s = currentPlayer_;
    if (!board_.allHome(s) || finishPlace_[s])
        return;
    ++finishedCount_;
    finishPlace_[s] = finishedCount_;
    logAndPause(s, "FINISHED " + placeText(finishedCount_), 2, view);
    caption_[s] = {SeatCaption::Kind::Placed, std::clamp(finishedCount_, 1, 4)};
}

LoopEnd Game::playTurns(TurnView& view)
{
    // Sets running_ for the time of the call and clears it on every way out, an exception
    // included. While it is set, placePiece, setCurrentPlayer and playOption do nothing.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    awaitingHuman_ = false;
    // The flag is cleared before the request is served, so the same request made again during the
    // work stays pending for the next pass.
    auto take = [this](Request r) {
        const bool was = pending(r);
        cancel(r);
        return was;
    };
    for (;;) {
        if (!view.letEventsRun())
            return LoopEnd::Stopped;
        // Saving comes before loading and restarting, so that of several pending requests the save
        // is served while the present game is still in place.
        if (take(Request::Save))
            view.saveNow();
        if (take(Request::Load))
            view.loadNow();
        if (take(Request::Restart)) {
            view.statusLine(-1, "GAME RESTARTED");
            newGameBoard();
            // With -1 the step further down goes to seat 0.
            currentPlayer_ = -1;
            view.changed();
        }
        // Tested before the step to the next seat: a seat removed during its own turn is cleared
        // right after it, another one when the loop has reached and skipped it.
        if (pendingRemoval_ >= 0 && pendingRemoval_ == currentPlayer_) {
            pendingRemoval_ = -99;
            board_.returnPieces(currentPlayer_);
            clearCountCells(currentPlayer_);
            view.changed();
        }
        const int placed = static_cast<int>(std::count_if(finishPlace_.begin(), finishPlace_.end(),
                                                          [](int p) { return p > 0; }));
        // The game ends when at most one playing seat has no place yet: with four seats in and
        // three placed, 4 <= 3 + 1 holds.
        if (playersInGame_ <= placed + 1) {
            // The last seat still racing is the first titled by its number.
            for (int s = 0; s < kSeats; ++s)
                if (caption_[s].kind == SeatCaption::Kind::Numbered || caption_[s].kind == SeatCaption::Kind::Playing) {
                    // Place 4 reads as LAST however many seats play, so in a game of two the
                    // places are 1st and LAST.
                    caption_[s] = {SeatCaption::Kind::Placed, 4};
                    view.moveLine(s, "FINISHED LAST");
                    break;
                }
            view.statusLine(-1, "GAME ENDED IN " + std::to_string(turnCounter_) + " TURNS");
            view.changed();
            if (!view.askRestart())
                return LoopEnd::EndProgram;
            // A restart asked for in the meantime is met by the new game set up here; left
            // pending, it would restart that game at the next call.
            cancel(Request::Restart);
            view.newGameLog();
            view.statusLine(-1, "NEW GAME");
            newGameBoard();
            currentPlayer_ = -1;
            view.changed();
            // The new game is ready but not begun; another playTurns call starts it with seat 0.
            return LoopEnd::NoGame;
        }
        // Counts steps from seat to seat, so a seat that is skipped below adds to the number of
        // turns too.
        ++turnCounter_;
        for (int s = 0; s < kSeats; ++s) {
            shown_[s] = {0, 0, 0};
            diceHeadVisible_[s] = false;
        }
        currentPlayer_ = currentPlayer_ >= kSeats - 1 ? 0 : currentPlayer_ + 1;
        const int s = currentPlayer_;
        if (finishPlace_[s] || !enabled_[s])
            continue;
        checkFinished(view);
        if (finishPlace_[s])
            continue;
        diceHead_[s] = DiceHead::MoveBy;
        throwDice(view);
        diceHeadVisible_[s] = true;
        view.changed();
        // A thrown die is at least 1, so a zero here can only come from three sixes.
        if (dice_.d[0] == 0) {
            logAndPause(s, "Dice throw all 6's - no move", 3, view);
            diceHead_[s] = DiceHead::NoMove;
            view.changed();
            continue;
        }
        prepareMoves(s);
        if (candidates_.empty()) {
            diceHead_[s] = DiceHead::NoMove;
            logAndPause(s, "No move", 3, view);
            continue;
        }
        // A single candidate leaves a human nothing to decide, so autoSingleMove_ may play it for
        // them. Otherwise the loop is left and the player makes the move through playOption.
        if (type_[s] == PlayerKind::Human && candidates_.size() == 1) {
            if (!autoSingleMove_) {
                awaitingHuman_ = true;
                view.humanTurn(s);
                return LoopEnd::HumanTurn;
            }
            playChosenMove(s, view);
            continue;
        }
        // Mode 1 gives a pause with no text before the move.
        logAndPause(s, "", 1, view);
        if (type_[s] != PlayerKind::Computer) {
            awaitingHuman_ = true;
            view.humanTurn(s);
            return LoopEnd::HumanTurn;
        }
        playChosenMove(s, view);
    }
}

// Writes the lines that loadSavedGame expects, in its order: current player, speed and sound,
// kinds, enabled flags, pause flags, four lines of positions and then one line per occupied
// square. The kinds and flags have no label here, unlike those in the settings.
std::string Game::savedGameBytes() const
{
    using platform::Item;
    std::vector<std::string> lines;
    lines.push_back(platform::writeItems({Item::number(currentPlayer_)}));
    lines.push_back(platform::writeItems({Item::number(speed_), Item::number(sound_)}));
    std::vector<Item> t, e, p;
    for (int s = 0; s < kSeats; ++s) {
        t.push_back(Item::string(std::string(1, kindLetter(type_[s]))));
        e.push_back(Item::number(enabled_[s]));
        p.push_back(Item::number(paused_[s]));
    }
    lines.push_back(platform::writeItems(t));
    lines.push_back(platform::writeItems(e));
    lines.push_back(platform::writeItems(p));
    for (int s = 0; s < kSeats; ++s)
        lines.push_back(platform::writeItems({Item::string(board_.positionsText(s))}));
    std::vector<Item> square; // one list for every square line
    // Owner -1 marks an empty square, which gets no line. The ascending order matters, since the
    // reader matches the lines to the squares in turn.
    for (int q = 0; q < kSquares; ++q)
        if (board_.owner(q) != -1) {
            square.clear();
            square.push_back(Item::number(q));
            square.push_back(Item::number(board_.owner(q)));
            square.push_back(Item::number(board_.count(q)));
            square.push_back(Item::string(board_.tag(q)));
            lines.push_back(platform::writeItems(square));
        }
    return platform::joinLines(lines);
}

std::string Game::loadSavedGame(std::string_view bytes) { return loadSavedGame(platform::splitLines(bytes)); }

// Collects a saved game while it is being checked, so that the running game changes only after the
// last check has passed.
struct Game::SavedState {
    int currentPlayer = 0;
    int speed = 0;
    int sound = 0;
    std::array<PlayerKind, kSeats> type{};
    std::array<int, kSeats> enabled{}, paused{};
    std::array<std::array<int, kPieces>, kSeats> positions{};
    Board board;
};

namespace {

// Lines 1 to 5: the player to move, speed and sound, the seats' kinds and flags.
std::string readSavedSettings(const std::vector<std::string>& lines, int& cp, int& sp, int& so,
                              std::array<PlayerKind, kSeats>& ty, std::array<int, kSeats>& en,
                              std::array<int, kSeats>& pa)
{
    auto l1 = platform::readItems(lines[0]);
    if (l1.empty() || !wholeNumberInRange(l1[0], 0, 3, cp))
        return "line 1 holds no player 0 to 3";
    auto l2 = platform::readItems(lines[1]);
    if (l2.size() < 2 || !wholeNumberInRange(l2[0], 1, 30, sp) || !wholeNumberInRange(l2[1], 0, 1, so))
        return "line 2 holds no speed and sound";
    if (!fourTypes(lines[2], ty, 0))
        return "line 3 holds no four player types";
    // The flag lines have no label: read them as a label-less list.
    auto flags = [](const std::string& line, std::array<int, kSeats>& out) {
        // fourFlags skips its first item as a label. The prefix supplies one; without it the four
        // flags would fail its test for five items.
        return fourFlags("\"\"," + line, out);
    };
    if (!flags(lines[3], en) || !flags(lines[4], pa))
        return "lines 4 and 5 hold no four flags";
    if (std::count(en.begin(), en.end(), 1) < 2)
        return "fewer than two players play";
    return {};
}

// Lines 6 to 9: each seat's four positions, on the track or in its own yard,
// never sharing a square with another seat.
std::string readSavedPositions(const std::vector<std::string>& lines,
                               std::array<std::array<int, kPieces>, kSeats>& pos)
{
    // The seat found on each absolute square so far, -1 for none. Positions of two seats cannot be
    // compared directly because each counts from its own start.
    std::array<int, kSquares> seatOn{};
    seatOn.fill(-1);
    for (int s = 0; s < kSeats; ++s) {
        const auto items = platform::readItems(lines[5 + s]);
        const std::string t = items.empty() ? std::string() : items[0];
        // Four two-digit numbers and three commas make 11 characters, as in "76,77,78,79".
        if (t.size() != 11)
            return "line " + std::to_string(6 + s) + " holds no four positions";
        for (int k = 0; k < kPieces; ++k) {
            int v = 0;
            // Piece k stands at offset 3 * k with a comma after it, except the last. Above 57 just
            // the piece's own yard square is accepted: for seat 1 and piece 2, counted from 0,
            // that is 76 + 4 + 2 = 82.
            if ((k < 3 && t[3 * k + 2] != ',') || !wholeNumberInRange(t.substr(3 * k, 2), 1, kSquares - 1, v) ||
                (v > kHome && v != yardSquare(s, k)))
                return "line " + std::to_string(6 + s) + " holds a position off the track";
            pos[s][k] = v;
            const int q = squareOfPosition(s, v);
            // Pieces of one seat may share a square as a block, but two seats may not. It has to
            // be found here, because movePiece would treat a single opponent piece on the square
            // as captured.
            if (seatOn[q] != -1 && seatOn[q] != s)
                return "two players stand on square " + std::to_string(q);
            seatOn[q] = s;
        }
    }
    return {};
}

// From line 10: one line for every occupied square of b, in square order,
// agreeing with the pieces on it; its tag is taken into b. Nothing may follow.
std::string readSavedSquares(const std::vector<std::string>& lines, Board& b)
{
    std::size_t next = 9;
    for (int q = 0; q < kSquares; ++q) {
        if (b.owner(q) == -1)
            continue;
        if (next >= lines.size())
            return "the square lines end early";
        const auto items = platform::readItems(lines[next]);
        int sq = 0, ow = 0, ct = 0;
        if (items.size() < 4 || !wholeNumberInRange(items[0], 0, kSquares - 1, sq) || !wholeNumberInRange(items[1], 0, 3, ow) ||
            !wholeNumberInRange(items[2], 1, 4, ct))
            return "line " + std::to_string(next + 1) + " is not a square line";
        if (sq != q || ow != b.owner(q) || ct != b.count(q))
            return "line " + std::to_string(next + 1) + " does not match the pieces' positions";
        const std::string& tag = items[3];
        // tagAgrees runs first, so the fixed offsets after it are used on a tag it has accepted.
        // The eight position characters must equal the board's own, and the two before them must
        // be owner and count: two pieces of seat 2 need "22" there.
        if (!tagAgrees(q, tag) || tag.compare(3, 8, b.tag(q), 3, 8) != 0 || tag[1] != digitText(ow)[0] ||
            tag[2] != digitText(ct)[0])
            return "line " + std::to_string(next + 1) + " holds a tag that does not fit the square";
        b.setTag(q, tag);
        ++next;
    }
    // Blank lines at the end are accepted; any other text refuses the file.
    for (; next < lines.size(); ++next)
        if (!platform::trim(lines[next]).empty())
            return "line " + std::to_string(next + 1) + " is one square line too many";
    return {};
}

} // namespace

// Returns an empty string on success and otherwise the reason, with the game unchanged.
std::string Game::loadSavedGame(const std::vector<std::string>& lines)
{
    // The first nine lines are indexed without a further test in the two readers below.
    if (lines.size() < 9)
        return "the file is too short";
    SavedState saved;
    std::string error = readSavedSettings(lines, saved.currentPlayer, saved.speed, saved.sound, saved.type,
                                          saved.enabled, saved.paused);
    if (error.empty())
        error = readSavedPositions(lines, saved.positions);
    if (!error.empty())
        return error;
    // Starts from a copy of the current board, which brings its tags along, and sets the pieces up
    // on the copy. The square lines can be checked only after that, since they are compared with
    // the counts and owners the moves produce.
    saved.board = board_;
    saved.board.reset();
    for (int s = 0; s < kSeats; ++s)
        for (int k = 0; k < kPieces; ++k)
            saved.board.movePiece(s, k, saved.positions[s][k]);
    error = readSavedSquares(lines, saved.board);
    if (!error.empty())
        return error;
    applySaved(saved);
    return {};
}

// The whole file has been checked: the game becomes the saved one.
void Game::applySaved(const SavedState& saved)
{
    const Board& b = saved.board;
    const auto& en = saved.enabled;
    board_ = b;
    // Clears places, counters and a waiting human turn. Finish places are not in the file, so a
    // seat with its four pieces home gets one again from checkFinished when its turn comes.
    newGameBoard();
    // newGameBoard has just reset the board, so the saved one has to be put in after it.
    board_ = b;
    // The loop steps on from this seat, so with 2 saved, seat 3 throws next.
    currentPlayer_ = saved.currentPlayer;
    speed_ = saved.speed;
    sound_ = saved.sound;
    type_ = saved.type;
    enabled_ = en;
    paused_ = saved.paused;
    playersInGame_ = static_cast<int>(std::count(en.begin(), en.end(), 1));
    for (int s = 0; s < kSeats; ++s) {
        if (!enabled_[s]) {
            // A seat whose removal was still pending when saved leaves the board.
            board_.returnPieces(s);
            caption_[s] = {SeatCaption::Kind::NotPlaying, 0};
        } else {
            caption_[s] = {SeatCaption::Kind::Playing, 0};
        }
        if (type_[s] == PlayerKind::Human)
            paused_[s] = 0;
        shown_[s] = {0, 0, 0};
        diceHeadVisible_[s] = false;
    }
    // The throw and the move lists belong to the game just replaced; the next turn makes new ones.
    dice_ = {};
    candidates_.clear();
    chosen_ = -1;
    options_ = {};
    pendingRemoval_ = -99;
    requested_ = {};
    extraTurn_ = false;
    // Set after newGameBoard, which clears this flag.
    loadedGame_ = true;
}

} // namespace vora
