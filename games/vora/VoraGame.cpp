#include "games/vora/VoraGame.h"

#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>

namespace vora {

namespace {

const char* const kPlaceText[] = {"", "1st", "2nd", "3rd", "LAST"};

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
    std::size_t i = 0;
    for (int n = 0; n < lines; ++n) {
        const std::size_t e = bytes.find_first_of("\r\n", i);
        if (e == std::string_view::npos)
            return std::string_view::npos;
        i = e + 1;
        if (bytes[e] == '\r' && i < bytes.size() && bytes[i] == '\n')
            ++i;
    }
    return i;
}

// Reads "label, four values" lines of the player settings.
bool fourFlags(const std::string& line, std::array<int, kSeats>& out)
{
    const auto items = platform::readItems(line);
    if (items.size() < 5)
        return false;
    for (int s = 0; s < kSeats; ++s)
        if (!wholeNumberInRange(items[s + 1], 0, 1, out[s]))
            return false;
    return true;
}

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

SettingsRead readSettings(std::string_view bytes, const std::vector<std::string>& lines)
{
    SettingsRead r;
    Settings s;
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
    s.speed = (speed < 1 || speed > 30) ? 30 : speed;
    if (!fourTypes(lines[1], s.type, 1))
        return fail(2, "four player types H or C expected");
    if (!fourFlags(lines[2], s.enabled))
        return fail(3, "four flags 1 or 0 expected");
    if (!fourFlags(lines[3], s.paused))
        return fail(4, "four flags 1 or 0 expected");
    if (std::count(s.enabled.begin(), s.enabled.end(), 1) < 2)
        return fail(3, "at least two players must play");
    const auto l7 = platform::readItems(lines[6]);
    if (l7.size() < 6)
        return fail(7, "six numbers expected");
    for (int i = 0; i < 6; ++i) {
        const std::string t = platform::trim(l7[i]);
        if (t.empty() || t.size() > 11 || t.find_first_not_of("-0123456789") != std::string::npos)
            return fail(7, "six numbers expected");
    }
    std::array<int, kSquares> placed{};
    for (int r = 1; r <= 15; ++r) {
        const std::string& line = lines[6 + r];
        for (int c = 1; c <= 15; ++c) {
            std::string cell;
            if (static_cast<std::size_t>(2 * c) < line.size())
                cell = line.substr(2 * c, 2);
            const std::string t = platform::trim(cell);
            int sq = 0;
            if (!t.empty() && !wholeNumberInRange(t, 0, kSquares - 1, sq))
                return fail(7 + r, "column " + std::to_string(c) + " holds no square 0 to 91");
            if (sq == 0)
                continue;
            ++placed[sq];
            s.column[sq] = c;
            s.row[sq] = r;
        }
    }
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

Game::Game()
{
    drawDie = [] {
        auto& g = platform::rng();
        g.seedFromClock();
        return std::clamp(static_cast<int>(g.next() * 6) + 1, 1, 6);
    };
    for (auto& row : countCell)
        row.fill(" .");
    for (int s = 0; s < kSeats; ++s)
        frameCaption[s] = "PLAYER " + std::to_string(s + 1);
}

void Game::applySettings(const Settings& s)
{
    speed = s.speed;
    sound = s.sound;
    type = s.type;
    enabled = s.enabled;
    paused = s.paused;
    for (int i = 0; i < kTags; ++i)
        board.setTag(i, s.tags[i]);
    board.reset();
    playersInGame = static_cast<int>(std::count(enabled.begin(), enabled.end(), 1));
    for (int seat = 0; seat < kSeats; ++seat) {
        if (type[seat] == PlayerKind::Human)
            paused[seat] = 0;
        frameCaption[seat] = "PLAYER " + std::to_string(seat + 1);
    }
}

void Game::storeSettings(Settings& s) const
{
    s.speed = speed;
    s.sound = sound;
    s.type = type;
    s.enabled = enabled;
    s.paused = paused;
}

bool Game::humanCanAct() const
{
    return !running_ && awaitingHuman_ && currentPlayer >= 0 && type[currentPlayer] == PlayerKind::Human;
}

std::string Game::countRow(int face) const
{
    if (face == 0)
        return "      P1  P2  P3  P4";
    std::string out = std::to_string(face) + "'s   ";
    for (int s = 0; s < kSeats; ++s)
        out += countCell[face][s] + (s < kSeats - 1 ? "  " : "");
    return out;
}

void Game::clearCountCells(int seat)
{
    for (int f = 1; f <= 6; ++f)
        countCell[f][seat] = " .";
}

void Game::newGameBoard()
{
    board.reset();
    for (int s = 0; s < kSeats; ++s) {
        finishPlace[s] = 0;
        for (int f = 1; f <= 6; ++f)
            throwCount[f][s] = 0;
        frameCaption[s] = enabled[s] ? "PLAYER " + std::to_string(s + 1) : "NOT PLAYING";
        if (type[s] == PlayerKind::Human)
            paused[s] = 0;
    }
    finishedCount = 0;
    turnCounter = 0;
    loadedGame = false;
    awaitingHuman_ = false;
}

int Game::throwOneDie(int seat)
{
    int v = 1;
    for (int i = 0; i < 10; ++i) {
        v = std::clamp(drawDie(), 1, 6);
        if (v != mostFrequent[seat])
            break;
    }
    return v;
}

void Game::throwDice(TurnView& view)
{
    const int s = currentPlayer;
    dice = {};
    shown[s] = {0, 0, 0};
    dice.d[0] = throwOneDie(s);
    shown[s][0] = dice.d[0];
    if (dice.d[0] == 6) {
        dice.d[1] = throwOneDie(s);
        shown[s][1] = dice.d[1];
        if (dice.d[1] == 6) {
            dice.d[2] = throwOneDie(s);
            shown[s][2] = dice.d[2];
            if (dice.d[2] == 6) {
                dice = {};
                view.changed();
                return;
            }
        }
    }
    view.changed();
    std::string line = "Dice throw : ";
    for (int j = 0; j < 3; ++j)
        line += " " + (shown[s][j] ? digitText(shown[s][j]) : std::string()) + " ";
    logAndPause(s, line, 2, view);
    for (int j = 0; j < 3; ++j) {
        const int f = dice.d[j];
        if (f <= 0)
            continue;
        const int n = ++throwCount[f][s];
        const std::string t = std::to_string(n);
        countCell[f][s] = n < 10 ? " " + t : t.substr(0, 2);
    }
    int best = 1;
    for (int f = 2; f <= 6; ++f)
        if (throwCount[f][s] > throwCount[best][s])
            best = f;
    mostFrequent[s] = best;
}

void Game::prepareMoves(int seat)
{
    candidates = board.candidates(seat, dice);
    chosen = board.choose(seat, candidates);
    options = Board::pieceOptions(candidates);
}

void Game::logAndPause(int seat, const std::string& text, int mode, TurnView& view)
{
    if (mode == 0)
        return;
    if (mode == 1) {
        view.wait(autoPause(), -1);
        return;
    }
    view.moveLine(seat, text);
    if (paused[seat]) {
        view.sound("beep2.wav");
        view.wait(120, seat);
    } else if (mode == 3 && type[seat] != PlayerKind::Human) {
        view.wait(autoPause(), -1);
    }
}

void Game::playChosenMove(int seat, TurnView& view)
{
    if (chosen < 0 || chosen >= static_cast<int>(candidates.size()))
        return;
    const Candidate cand = candidates[chosen];
    const int total = dice.total();
    for (int r = 1; r <= kPieces; ++r) {
        const int old = board.position(seat, r - 1), to = cand.to[r - 1], steps = cand.steps[r - 1];
        if (old == to)
            continue;
        currentPiece = r - 1;
        view.sound("cnqmove.wav");
        board.lift(seat, old);
        std::string line;
        if (old > 75) {
            view.sound("yardOpen.wav");
            line = "Open";
        } else {
            line = type[seat] == PlayerKind::Human ? "Auto move" : "Move";
        }
        line += " piece " + std::to_string(r) + " by " + std::to_string(steps);
        logAndPause(seat, line, 3, view);
        if (to == kHome) {
            logAndPause(seat, "Piece " + std::to_string(r) + " reached home", 2, view);
            view.sound("ludhome.wav");
            extraTurn = true;
        }
        view.sound("cnqmove.wav");
        const Capture c = board.place(seat, to);
        board.record(seat, r - 1, to);
        if (c.seat >= 0) {
            view.sound("ludcap.wav");
            logAndPause(seat, "Removed player " + std::to_string(c.seat + 1) + " piece " + std::to_string(c.piece + 1),
                        2, view);
        }
        auto& d = shown[seat];
        if (steps == total) {
            d = {0, 0, 0};
        } else if (steps <= 6) {
            for (int j = 0; j < 3; ++j)
                if (d[j] == steps) {
                    d[j] = 0;
                    break;
                }
        } else {
            const int rest = total - steps;
            d = {0, 0, 0};
            for (int j = 0; j < 3; ++j)
                if (dice.d[j] == rest) {
                    d[j] = rest;
                    break;
                }
        }
        view.changed();
    }
}

bool Game::finishHuman(int steps)
{
    const int p = currentPlayer;
    if (steps == dice.total()) {
        dice = {};
    } else {
        dice = useThrow(dice, steps);
        shown[p] = dice.d;
        prepareMoves(p);
        if (!candidates.empty())
            return false;
        // Nothing of the rest can be played: the turn ends rather than stall.
        dice = {};
    }
    if (extraTurn) {
        extraTurn = false;
        --currentPlayer;
    }
    return true;
}

bool Game::playOption(int piece, int option, TurnView& view)
{
    const int p = currentPlayer;
    if (!humanCanAct() || piece < 0 || piece >= kPieces || option < 0 ||
        option >= static_cast<int>(options[piece].size()))
        return false;
    const PieceOption opt = options[piece][option];
    currentPiece = piece;
    const int old = board.position(p, piece);
    view.sound("cnqmove.wav");
    board.lift(p, old);
    std::string line = "Move";
    if (old > 75) {
        view.sound("yardOpen.wav");
        line = "Open";
    }
    logAndPause(p, line + " piece " + std::to_string(piece + 1) + " by " + std::to_string(opt.steps), 2, view);
    if (opt.to == kHome) {
        logAndPause(p, "Piece " + std::to_string(piece + 1) + " reached home", 2, view);
        view.sound("ludhome.wav");
        extraTurn = true;
    }
    view.sound("cnqmove.wav");
    const Capture c = board.place(p, opt.to);
    board.record(p, piece, opt.to);
    if (c.seat >= 0) {
        view.sound("ludcap.wav");
        logAndPause(p, "Removed player " + std::to_string(c.seat + 1) + " piece " + std::to_string(c.piece + 1), 2,
                    view);
    }
    const bool done = finishHuman(opt.steps);
    view.changed();
    return done;
}

bool Game::removeSeat(int seat)
{
    if (!enabled[seat] || playersInGame <= 2)
        return false;
    --playersInGame;
    enabled[seat] = 0;
    frameCaption[seat] = "NOT PLAYING";
    pendingRemoval = seat;
    return true;
}

void Game::bringBack(int seat)
{
    if (enabled[seat])
        return;
    enabled[seat] = 1;
    frameCaption[seat] = "PLAYER " + std::to_string(seat + 1);
    if (pendingRemoval == seat)
        pendingRemoval = -99;
    board.returnPieces(seat);
    clearCountCells(seat);
    finishPlace[seat] = 0;
    ++playersInGame;
}

void Game::checkFinished(TurnView& view)
{
    const int s = currentPlayer;
    if (!board.allHome(s) || finishPlace[s])
        return;
    ++finishedCount;
    finishPlace[s] = finishedCount;
    const std::string place = kPlaceText[std::clamp(finishedCount, 1, 4)];
    logAndPause(s, "FINISHED " + place, 2, view);
    frameCaption[s] = place + " = Player " + std::to_string(s + 1);
}

LoopEnd Game::playTurns(TurnView& view)
{
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(running_);
    awaitingHuman_ = false;
    for (;;) {
        if (!view.letEventsRun())
            return LoopEnd::Stopped;
        if (saveRequest) {
            saveRequest = false;
            view.saveNow();
        }
        if (loadRequest) {
            loadRequest = false;
            view.loadNow();
        }
        if (restartRequest) {
            restartRequest = false;
            view.statusLine(-1, "GAME RESTARTED");
            newGameBoard();
            currentPlayer = -1;
            view.changed();
        }
        if (pendingRemoval >= 0 && pendingRemoval == currentPlayer) {
            pendingRemoval = -99;
            board.returnPieces(currentPlayer);
            clearCountCells(currentPlayer);
            view.changed();
        }
        const int placed = static_cast<int>(std::count_if(finishPlace.begin(), finishPlace.end(),
                                                          [](int p) { return p > 0; }));
        if (playersInGame <= placed + 1) {
            for (int s = 0; s < kSeats; ++s)
                if (!frameCaption[s].empty() && frameCaption[s][0] == 'P') {
                    frameCaption[s] = "LAST = Player " + std::to_string(s + 1);
                    view.moveLine(s, "FINISHED LAST");
                    break;
                }
            view.statusLine(-1, "GAME ENDED IN " + std::to_string(turnCounter) + " TURNS");
            view.changed();
            if (!view.askRestart())
                return LoopEnd::EndProgram;
            restartRequest = false;
            view.newGameLog();
            view.statusLine(-1, "NEW GAME");
            newGameBoard();
            currentPlayer = -1;
            view.changed();
            return LoopEnd::NoGame;
        }
        ++turnCounter;
        for (int s = 0; s < kSeats; ++s) {
            shown[s] = {0, 0, 0};
            diceHeadVisible[s] = false;
        }
        currentPlayer = currentPlayer >= kSeats - 1 ? 0 : currentPlayer + 1;
        const int s = currentPlayer;
        if (finishPlace[s] || !enabled[s])
            continue;
        checkFinished(view);
        if (finishPlace[s])
            continue;
        diceHead[s] = "move by";
        throwDice(view);
        diceHeadVisible[s] = true;
        view.changed();
        if (dice.d[0] == 0) {
            logAndPause(s, "Dice throw all 6's - no move", 3, view);
            diceHead[s] = "no move";
            view.changed();
            continue;
        }
        prepareMoves(s);
        if (candidates.empty()) {
            diceHead[s] = "no move";
            logAndPause(s, "No move", 3, view);
            continue;
        }
        if (type[s] == PlayerKind::Human && candidates.size() == 1) {
            if (!autoSingleMove) {
                awaitingHuman_ = true;
                view.humanTurn(s);
                return LoopEnd::HumanTurn;
            }
            playChosenMove(s, view);
            if (extraTurn) {
                extraTurn = false;
                --currentPlayer;
            }
            continue;
        }
        logAndPause(s, "", 1, view);
        if (type[s] != PlayerKind::Computer) {
            awaitingHuman_ = true;
            view.humanTurn(s);
            return LoopEnd::HumanTurn;
        }
        playChosenMove(s, view);
        if (extraTurn) {
            extraTurn = false;
            --currentPlayer;
        }
    }
}

std::string Game::savedGameBytes() const
{
    using platform::Item;
    std::vector<std::string> lines;
    lines.push_back(platform::writeItems({Item::number(currentPlayer)}));
    lines.push_back(platform::writeItems({Item::number(speed), Item::number(sound)}));
    std::vector<Item> t, e, p;
    for (int s = 0; s < kSeats; ++s) {
        t.push_back(Item::string(std::string(1, kindLetter(type[s]))));
        e.push_back(Item::number(enabled[s]));
        p.push_back(Item::number(paused[s]));
    }
    lines.push_back(platform::writeItems(t));
    lines.push_back(platform::writeItems(e));
    lines.push_back(platform::writeItems(p));
    for (int s = 0; s < kSeats; ++s)
        lines.push_back(platform::writeItems({Item::string(board.positionsText(s))}));
    std::vector<Item> square; // one list for every square line
    for (int q = 0; q < kSquares; ++q)
        if (board.owner(q) != -1) {
            square.clear();
            square.push_back(Item::number(q));
            square.push_back(Item::number(board.owner(q)));
            square.push_back(Item::number(board.count(q)));
            square.push_back(Item::string(board.tag(q)));
            lines.push_back(platform::writeItems(square));
        }
    return platform::joinLines(lines);
}

std::string Game::loadSavedGame(std::string_view bytes) { return loadSavedGame(platform::splitLines(bytes)); }

std::string Game::loadSavedGame(const std::vector<std::string>& lines)
{
    if (lines.size() < 9)
        return "the file is too short";
    int cp = 0, sp = 0, so = 0;
    auto l1 = platform::readItems(lines[0]);
    if (l1.empty() || !wholeNumberInRange(l1[0], 0, 3, cp))
        return "line 1 holds no player 0 to 3";
    auto l2 = platform::readItems(lines[1]);
    if (l2.size() < 2 || !wholeNumberInRange(l2[0], 1, 30, sp) || !wholeNumberInRange(l2[1], 0, 1, so))
        return "line 2 holds no speed and sound";
    std::array<PlayerKind, kSeats> ty{};
    std::array<int, kSeats> en{}, pa{};
    if (!fourTypes(lines[2], ty, 0))
        return "line 3 holds no four player types";
    // The flag lines have no label: read them as a label-less list.
    auto flags = [](const std::string& line, std::array<int, kSeats>& out) {
        return fourFlags("\"\"," + line, out);
    };
    if (!flags(lines[3], en) || !flags(lines[4], pa))
        return "lines 4 and 5 hold no four flags";
    if (std::count(en.begin(), en.end(), 1) < 2)
        return "fewer than two players play";
    std::array<std::array<int, kPieces>, kSeats> pos{};
    std::array<int, kSquares> seatOn{};
    seatOn.fill(-1);
    for (int s = 0; s < kSeats; ++s) {
        const auto items = platform::readItems(lines[5 + s]);
        const std::string t = items.empty() ? std::string() : items[0];
        if (t.size() != 11)
            return "line " + std::to_string(6 + s) + " holds no four positions";
        for (int k = 0; k < kPieces; ++k) {
            int v = 0;
            if ((k < 3 && t[3 * k + 2] != ',') || !wholeNumberInRange(t.substr(3 * k, 2), 1, kSquares - 1, v) ||
                (v > kHome && v != yardSquare(s, k)))
                return "line " + std::to_string(6 + s) + " holds a position off the track";
            pos[s][k] = v;
            const int q = squareOfPosition(s, v);
            if (seatOn[q] != -1 && seatOn[q] != s)
                return "two players stand on square " + std::to_string(q);
            seatOn[q] = s;
        }
    }
    Board b = board;
    b.reset();
    for (int s = 0; s < kSeats; ++s)
        for (int k = 0; k < kPieces; ++k)
            b.movePiece(s, k, pos[s][k]);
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
        if (!tagAgrees(q, tag) || tag.compare(3, 8, b.tag(q), 3, 8) != 0 || tag[1] != digitText(ow)[0] ||
            tag[2] != digitText(ct)[0])
            return "line " + std::to_string(next + 1) + " holds a tag that does not fit the square";
        b.setTag(q, tag);
        ++next;
    }
    for (; next < lines.size(); ++next)
        if (!platform::trim(lines[next]).empty())
            return "line " + std::to_string(next + 1) + " is one square line too many";
    // Checked: now apply.
    board = b;
    newGameBoard();
    board = b;
    currentPlayer = cp;
    speed = sp;
    sound = so;
    type = ty;
    enabled = en;
    paused = pa;
    playersInGame = static_cast<int>(std::count(en.begin(), en.end(), 1));
    for (int s = 0; s < kSeats; ++s) {
        if (!enabled[s]) {
            // A seat whose removal was still pending when saved leaves the board.
            board.returnPieces(s);
            frameCaption[s] = "NOT PLAYING";
        } else {
            frameCaption[s] = "PLAYING";
        }
        if (type[s] == PlayerKind::Human)
            paused[s] = 0;
        shown[s] = {0, 0, 0};
        diceHeadVisible[s] = false;
    }
    dice = {};
    candidates.clear();
    chosen = -1;
    options = {};
    pendingRemoval = -99;
    saveRequest = restartRequest = loadRequest = false;
    extraTurn = false;
    loadedGame = true;
    return {};
}

} // namespace vora
