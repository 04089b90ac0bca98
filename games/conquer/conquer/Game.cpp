/*
 * Plays the conquest game on one shared state, s_: it deals or claims areas, places armies, trades
 * cards, fights battles and moves armies, for people and computers alike. A person's turn advances
 * click by click, with the selection fields in s_ saying what the next click means, while a
 * computer's turn runs straight through inside endTurn's loop. BoardDisplay passes messages, marks
 * and waits to the view, and code that has waited looks at halted() before it goes on. The End
 * Turn that follows a set-up or a loaded game is only noted in pendingEndTurn_ and runs when the
 * outermost CommandScope closes.
 */
#include "games/conquer/conquer/Game.h"

#include "games/conquer/conquer/SavedGame.h"

#include "games/conquer/map/MapLayoutFile.h"
#include "games/conquer/map/MapModel.h"

#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace conquer {

using platform::numberText;
using platform::plainNumberText;

namespace {

// A number of 0 or more comes with a space in the place of its sign, so the texts before it end
// without one: PLACE and 5 make PLACE 5.
std::string str(int n) { return numberText(n); }
std::string plain(int n) { return plainNumberText(n); }

// str(n) made in place, for the counts rewritten after every battle: an int
// lies below 1e15, where numberText is the digits behind a space for a sign.
class Number {
public:
    explicit Number(int n)
    {
        buf_[0] = ' ';
        const auto r = std::to_chars(buf_ + 1, buf_ + sizeof buf_, n);
        // 12 is read from the space and -12 from its minus sign, which skips the space. Sixteen
        // bytes are enough for the space and the 11 characters of the longest 32-bit int.
        first_ = n < 0 ? 1 : 0;
        size_ = static_cast<int>(r.ptr - buf_) - first_;
    }
    // The view points into buf_, so it is good only while this Number lives. A temporary in the
    // list of a setText call lasts until the call has returned.
    std::string_view text() const { return {buf_ + first_, static_cast<std::size_t>(size_)}; }
    operator std::string_view() const { return text(); }

private:
    char buf_[16];
    int first_ = 0, size_ = 0;
};

void setNumber(std::string& out, int n) { out.assign(Number(n).text()); }

// A text made of the parts in the buffer it already has, so that a caption
// or message rewritten every turn needs no new memory.
void setText(std::string& out, std::initializer_list<std::string_view> parts)
{
    // The buffer is emptied before the parts are read, so no part may be a view of out itself.
    out.clear();
    for (std::string_view part : parts)
        out += part;
}

void addText(std::string& out, std::initializer_list<std::string_view> parts)
{
    for (std::string_view part : parts)
        out += part;
}

// A new text of the parts, sized once.
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string out;
    out.reserve(size);
    addText(out, parts);
    return out;
}

// A neighbour list's areas that lie on the map (1..areaCount), in list order.
std::vector<int> areasOnMap(std::string_view list, int areaCount)
{
    std::vector<int> out;
    const int count = entryCount(list);
    if (count > 0)
        out.reserve(static_cast<std::size_t>(count));
    // Entries count from 1. A number that is not an area of this map is dropped here, so the
    // stored list can be used as indexes into the area tables.
    for (int k = 1; k <= count; ++k)
        if (const int n = entryAt(list, k); n >= 1 && n <= areaCount)
            out.push_back(n);
    return out;
}

// BREAKS pairs: an area outside the region, then the area inside; an odd
// number at the end has no partner and is left out.
std::vector<BreakIn> breakIns(const std::string& text)
{
    std::vector<BreakIn> out;
    const CommaEntries read = commaEntries(text);
    if (!read.numbers)
        return out;
    const std::vector<int>& numbers = *read.numbers;
    out.reserve(numbers.size() / 2);
    // Takes the numbers two by two: 4, 9, 6, 9, 3 gives the pairs 4 into 9 and 6 into 9, and the 3
    // is dropped.
    for (std::size_t k = 0; k + 1 < numbers.size(); k += 2)
        out.push_back({numbers[k], numbers[k + 1]});
    return out;
}

// Shifts armies between two own areas as a computer's move says.
void redeploy(GameState& s, const Redeploy& move)
{
    const auto from = static_cast<std::size_t>(move.from), to = static_cast<std::size_t>(move.to);
    // The sum is taken before either area is written, so no army is made or lost: 7 and 2 with
    // fromKeeps 1 become 1 and 8.
    const int both = s.areaArmies[from] + s.areaArmies[to];
    s.areaArmies[from] = move.fromKeeps;
    s.areaArmies[to] = both - move.fromKeeps;
}

} // namespace

std::string cardText(const GameState& s, int card)
{
    if (card < 1 || card >= kTable)
        return {};
    const auto i = static_cast<std::size_t>(card);
    if (s.cardKind[i] == CardKind::None)
        return s.cardName[i];
    return cardCodeOf(s.cardKind[i]) + s.cardName[i];
}

// Runs the End Turns that a command handed on once the outermost command
// returns, so game after game never nests deeper.
struct Game::CommandScope {
    explicit CommandScope(Game& g) : game(g) { ++game.depth_; }
    ~CommandScope()
    {
        // Only the outermost scope brings the count to 0. drain() raises it again while it plays,
        // so scopes opened during those turns, such as startGame's after a win, do not start a
        // second drain.
        if (--game.depth_ == 0)
            game.drain();
    }
    Game& game;
};

void clearBoard(GameState& s)
{
    // Areas and cards use the same numbers, so one loop leaves the areas without owners and puts
    // the cards back into the pack. -1 means nobody in both tables.
    for (int a = 1; a < kTable; ++a) {
        s.areaOwner[static_cast<std::size_t>(a)] = -1;
        s.areaArmies[static_cast<std::size_t>(a)] = 0;
        s.cardHolder[static_cast<std::size_t>(a)] = -1;
        s.areaMark[static_cast<std::size_t>(a)] = Mark::None;
    }
    s.setsTraded = 0;
    for (int p = 0; p < kPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        s.playerCards[i].clear();
        s.cardCount[i] = 0;
        s.conqueredThisTurn[i] = 0;
        s.playerLost[i] = 0;
        s.attackCount[i] = 0;
        s.attacksLost[i] = 0;
        s.armiesToAdd[i] = 0;
        s.typeChangePending[i] = 0;
    }
}

Game::Game(GameView& view, platform::Random& random) : random_(random), display_(view, s_)
{
    // Owner and holder 0 would mean the first player, so the tables must be set to -1 before
    // anything reads them.
    clearBoard(s_);
}

// ---- what the board shows -------------------------------------------------------

void BoardDisplay::sound(const char* file)
{
    if (s_.settings.soundEnabled == 1)
        view_.playSound(file);
}

void BoardDisplay::paint(int owner, int area)
{
    // An area without an owner has -1 here and keeps the colour it has on the map.
    if (owner >= 0 && owner < kPlayers)
        view_.paintArea(s_.playerColour[static_cast<std::size_t>(owner)], area);
}

void BoardDisplay::showMessage(const std::string& text)
{
    // A changed text also sets resumeFlag to 1. Code that is about to wait must therefore show its
    // text first and set the flag to 0 afterwards, as promptAndWait does.
    if (text != s_.message) {
        s_.message = text;
        s_.resumeFlag = 1;
    }
}

void BoardDisplay::logEvent(int player, const std::string& text)
{
    // Lines for player -1 are logged whatever the settings say; a player's own lines are made only
    // while logEvents is 1.
    std::string line;
    if (player < 0)
        line = joined({" ", text});
    else if (s_.settings.logEvents == 1)
        line = joined({" ", s_.settings.playerNames[static_cast<std::size_t>(player)], ": ", text});
    else
        return;
    // Shown, then moved into the log: one copy fewer per line.
    view_.logLine(line);
    log_.push_back(std::move(line));
}

void BoardDisplay::showTurnName(int player)
{
    if (player < 0 || player >= kPlayers)
        return;
    const auto i = static_cast<std::size_t>(player);
    s_.turnColour = s_.playerPanelColour[i];
    setText(s_.turnName[0], {s_.settings.playerNames[i], "'s turn"});
}

// Modes 1 and 2 open Attack, Fortify and End Turn, 3 shuts Attack alone, and -1 shuts all three;
// another mode leaves the buttons as they are. Mode -1 also empties the help bar and each call
// empties the message, so callers set those texts after this call.
void BoardDisplay::setPhase(int mode, const std::string& caption)
{
    showMessage("");
    s_.turnName[1] = caption;
    if (mode == 1 || mode == 2) {
        s_.attackEnabled = s_.fortifyEnabled = s_.endTurnEnabled = true;
    } else if (mode == 3) {
        s_.attackEnabled = false;
        s_.fortifyEnabled = s_.endTurnEnabled = true;
    } else if (mode == -1) {
        s_.attackEnabled = s_.fortifyEnabled = s_.endTurnEnabled = false;
        s_.helpBar.clear();
    }
}

void BoardDisplay::highlightArea(int n)
{
    // The sign says what to do: 7 marks area 7 white, -7 takes its mark away, and 0 is ignored.
    const int a = n > 0 ? n : -n;
    if (a < 1 || a >= kTable)
        return;
    s_.areaMark[static_cast<std::size_t>(a)] = n > 0 ? Mark::White : Mark::None;
}

void BoardDisplay::clearHighlights()
{
    s_.areaMark = {}; // Mark::None
}

// The cases are tried in this order: after a stop nothing is shown; mode 0 shows the text and goes
// on; a player below 0 shows it as it is and waits; a human's event is shown without a wait;
// another player's event is shown with its areas marked while the view waits up to pauseLimit.
void BoardDisplay::promptAndWait(int player, int mode, const std::string& text, int area1, int area2)
{
    // Once one wait was stopped no later prompt may wait again, so the methods still running can
    // return one after another to the outermost command.
    if (halted_)
        return;
    if (mode == 0) {
        setText(promptText_, {" ", text});
        showMessage(promptText_);
        refresh();
        return;
    }
    if (player < 0) {
        showMessage(text);
        s_.resumeFlag = 0;
        sound("Cnqpau.wav");
        // This prompt also comes up while End Turn is shut, for instance before play starts, so
        // the button goes back to what it was and not simply to open.
        const bool endTurnWas = s_.endTurnEnabled;
        s_.endTurnEnabled = false;
        refresh();
        if (view_.wait(-1) == WaitResult::Stopped)
            halted_ = true;
        // areaClick ignores clicks while resumeFlag is 0, so it must be 1 again however the wait
        // ended.
        s_.resumeFlag = 1;
        s_.endTurnEnabled = endTurnWas;
        refresh();
        return;
    }
    const auto i = static_cast<std::size_t>(player);
    if (s_.settings.playerKinds[i] == PlayerKind::Human) {
        // A human's own battle or placement: shown, never waited on.
        setText(promptText_, {" ", text});
        showMessage(promptText_);
        refresh();
        return;
    }
    // The name shown is that of the player on move; the player given here stands in when nobody is
    // on move.
    showTurnName(s_.playerOnMove >= 0 ? s_.playerOnMove : player);
    if (area1 > 0)
        highlightArea(area1);
    if (area2 > 0)
        highlightArea(area2);
    setText(promptText_, {s_.settings.playerNames[i], ": ", text});
    showMessage(promptText_);
    s_.resumeFlag = 0;
    sound("Cnqpau.wav");
    s_.endTurnEnabled = false;
    refresh();
    if (view_.wait(s_.pauseLimit) == WaitResult::Stopped)
        halted_ = true;
    s_.resumeFlag = 1;
    // Takes back just the marks set for this prompt, so marks on other areas stay.
    if (area1 > 0)
        highlightArea(-area1);
    if (area2 > 0)
        highlightArea(-area2);
    s_.endTurnEnabled = true;
    refresh();
}

bool BoardDisplay::askYesNo(const std::string& question)
{
    // Cleared so that a Y pressed before the question cannot answer it. A click on the message
    // also ends the wait but leaves lastKey at 0, which counts as no, as does a stopped wait.
    s_.lastKey = 0;
    promptAndWait(-1, 1, question);
    return !halted_ && platform::asciiUpper(s_.lastKey) == 'Y';
}

void BoardDisplay::messageClicked()
{
    showMessage("");
    s_.resumeFlag = 1;
}

void BoardDisplay::keyReleased(char key)
{
    // The key is stored whatever it is, but only the space bar, Y and N let a waiting prompt go
    // on.
    s_.lastKey = platform::asciiUpper(key);
    if (key == ' ' || s_.lastKey == 'Y' || s_.lastKey == 'N') {
        showMessage("");
        s_.resumeFlag = 1;
    }
}

void BoardDisplay::clearLog()
{
    log_.clear();
    view_.clearLog();
}

// ---- map ----------------------------------------------------------------

void Game::loadMapLayout(const LayoutFile& file, double factorX, double factorY)
{
    const MapModel& map = file.map;
    // Both counts are held within the file limits here, since later loops use them as bounds for
    // the tables. They must be set before the areas are read, because areasOnMap drops neighbours
    // above areaCount.
    s_.areaCount = std::clamp(map.areaCount, 0, kMaxFileAreas);
    s_.regionCount = std::clamp(map.regionCount, 0, kMaxFileRegions);
    s_.mapPicturePath = file.head.picture;
    s_.mapColour1 = colourOf(map.playerColours[0]);
    s_.mapColour2 = colourOf(map.playerColours[1]);
    s_.mapColour3 = colourOf(map.playerColours[2]);
    s_.mapNeutralColour = colourOf(map.playerColours[3]);
    // Runs over the whole table and not just the regions in use, so nothing of a map loaded before
    // stays in the higher slots. The loop over the areas does the same.
    for (int r = 0; r < kTable; ++r) {
        const auto i = static_cast<std::size_t>(r);
        s_.regionNames[i] = map.regions[i].name;
        s_.regionSize[i] = file.regionSizes[i];
        s_.regionBonus[i] = map.regions[i].armies;
        s_.regionColour[i] = colourOf(map.regions[i].colour);
        // The two factors scale the label positions of regions and areas and nothing else in the
        // layout.
        s_.regionLeft[i] = map.regions[i].left * factorX;
        s_.regionTop[i] = map.regions[i].top * factorY;
        s_.regionBreaks[i] = breakIns(file.breaks[i]);
    }
    for (int a = 0; a < kTable; ++a) {
        const auto i = static_cast<std::size_t>(a);
        const Area& area = map.areas[i];
        s_.areaNames[i] = area.name;
        s_.areaRegion[i] = area.region;
        s_.areaNeighbours[i] = areasOnMap(area.neighbours, s_.areaCount);
        s_.areaFillCorner[i] = area.fillCorner;
        s_.areaLeft[i] = area.left * factorX;
        s_.areaTop[i] = area.top * factorY;
        s_.areaBridges[i] = entries(file.bridges[i]);
        // The reader refuses a chain it cannot hold; one given here unread
        // reads as none.
        s_.areaBlitz[i] = commaEntries(file.blitz[i]).numbers;
        // A map made before cards were given reads every card as a gun.
        s_.cardKind[i] = area.card == CardKind::None ? CardKind::Gun : area.card;
        s_.cardName[i] = area.name;
    }
    const auto n = static_cast<std::size_t>(s_.areaCount);
    // Cards 1 to areaCount carry the number of their area and two wild cards follow: 42 areas make
    // 44 cards, with 43 and 44 wild. The wild slots are written after the loop, which would
    // otherwise give them an ordinary kind.
    s_.cardTotal = s_.areaCount + 2;
    s_.areaNames[n + 1] = "WILD CARD 1";
    s_.areaNames[n + 2] = "WILD CARD 2";
    for (std::size_t w : {n + 1, n + 2}) {
        s_.cardKind[w] = CardKind::Wild;
        s_.cardName[w] = w == n + 1 ? "WILD CARD1" : "WILD CARD2";
    }
    s_.cardHolder[n + 1] = -1;
    s_.cardHolder[n + 2] = -1;
}

// ---- cards -----------------------------------------------------------------

CardKind cardKindOf(const GameState& s, int card)
{
    if (card < 1 || card >= kTable)
        return CardKind::None;
    return s.cardKind[static_cast<std::size_t>(card)];
}

// A set is three of one kind, three different kinds, or anything with a wild card. Two alike with
// a third, different card that is not wild is none.
bool isSet(CardKind k1, CardKind k2, CardKind k3)
{
    if (k1 == k2 && k2 == k3)
        return true;
    if (k1 == CardKind::Wild || k2 == CardKind::Wild || k3 == CardKind::Wild)
        return true;
    return k1 != k2 && k2 != k3 && k1 != k3;
}

int CardPack::draw()
{
    // Ten random tries find a card quickly while many are free. After that the lowest free number
    // is taken, so the search ends even with one card left; 0 means that all are held.
    for (int t = 0; t < 10; ++t) {
        const int c = dice_.draw(s_.cardTotal);
        if (s_.cardHolder[static_cast<std::size_t>(c)] == -1)
            return c;
    }
    for (int c = 1; c <= s_.cardTotal; ++c)
        if (s_.cardHolder[static_cast<std::size_t>(c)] == -1)
            return c;
    return 0;
}

void CardPack::addToHand(int card, int player)
{
    if (card < 1 || card > s_.cardTotal || player < 0 || player >= kPlayers)
        return;
    const auto p = static_cast<std::size_t>(player);
    // The hand's list, the card's holder and the hand's count describe the same thing and must
    // agree, so they are written together. The order of the list is what the slots of a trade
    // refer to.
    s_.playerCards[p].push_back(card);
    s_.cardHolder[static_cast<std::size_t>(card)] = player;
    s_.cardCount[p] = static_cast<int>(s_.playerCards[p].size());
}

int CardPack::tradeValue(CardKind k1, CardKind k2, CardKind k3) const
{
    const int wild = (k1 == CardKind::Wild) + (k2 == CardKind::Wild) + (k3 == CardKind::Wild);
    auto kindValue = [&](CardKind k) {
        const int i = static_cast<int>(k);
        return i >= 1 && i <= 3 ? s_.settings.cardArmies[static_cast<std::size_t>(i)] : 0;
    };
    // The value of three different kinds, and of a set with two or three wild cards. It is
    // replaced below only when the cards that are not wild are all of one kind.
    int v = s_.settings.cardArmies[4];
    if (wild == 0) {
        // In a set without a wild card two equal kinds mean three, so comparing the first two is
        // enough.
        if (k1 == k2)
            v = kindValue(k1);
    } else if (wild == 1) {
        CardKind a = CardKind::None, b = CardKind::None;
        // Puts the two cards that are not wild into a and then b; None in a shows that it is still
        // free. A wild card with two guns counts as three guns.
        for (CardKind k : {k1, k2, k3})
            if (k != CardKind::Wild)
                (a == CardKind::None ? a : b) = k;
        if (a == b)
            v = kindValue(a);
    }
    // setsTraded already includes this set, so the first trade reads setValues[1]. Above eight,
    // each further set adds setValues[9]: with 20 in slot 8 and 5 in slot 9, the tenth set brings
    // 20 + 2 * 5 = 30.
    const int s = s_.setsTraded;
    int setValue = 0;
    if (s >= 1 && s <= 8)
        setValue = s_.settings.setValues[static_cast<std::size_t>(s)];
    else if (s > 8)
        setValue = s_.settings.setValues[8] + (s - 8) * s_.settings.setValues[9];
    return v + setValue;
}

// Call it after setsTraded has gone up and tradeText_ holds the start of the log line: the value
// depends on the first, and the armies received are appended to the second.
void Game::addTradeArmies(int player, CardKind k1, CardKind k2, CardKind k3)
{
    const int value = cards_.tradeValue(k1, k2, k3);
    s_.armiesToAdd[static_cast<std::size_t>(player)] += value;
    tradeText_ += " : armies received =" + str(value);
}

void Game::tradeBonus(int player, const std::vector<int>& cards, bool withSound)
{
    // Stops at the first traded card whose area the player owns, so a trade brings two bonus
    // armies at most. Wild cards have numbers above areaCount and are passed over.
    for (int c : cards) {
        if (c >= 1 && c <= s_.areaCount && s_.areaOwner[static_cast<std::size_t>(c)] == player) {
            s_.areaArmies[static_cast<std::size_t>(c)] += 2;
            display_.logEvent(player, "gets two bonus armies for area " + s_.areaNames[static_cast<std::size_t>(c)]);
            if (withSound)
                display_.sound("Cnqtrade.wav");
            return;
        }
    }
}

void CardPack::returnTraded(int player, const std::vector<int>& cards)
{
    for (int c : cards)
        s_.cardHolder[static_cast<std::size_t>(c)] = -1;
    // The rest of the hand is built again from cardHolder, so it comes back in number order and
    // old slots no longer fit: 30, 4, 17, 12, 9 after trading the first three is 9, 12.
    const auto p = static_cast<std::size_t>(player);
    s_.playerCards[p].clear();
    s_.cardCount[p] = 0;
    for (int c = 1; c <= s_.cardTotal; ++c)
        if (s_.cardHolder[static_cast<std::size_t>(c)] == player)
            addToHand(c, player);
}

void Game::tradePress(const std::vector<int>& marked)
{
    CommandScope scope(*this);
    const int p = s_.playerOnMove;
    if (p < 0 || !s_.tradeEnabled || s_.unplayable)
        return;
    const auto pi = static_cast<std::size_t>(p);
    tradeText_.clear();
    if (s_.cardCount[pi] <= 2) {
        display_.showMessage(s_.settings.playerNames[pi] + " has nothing to trade");
        display_.sound("Cnqerr2.wav");
        display_.refresh();
        return;
    }
    std::vector<int> slots;
    // A hand of exactly three needs no marks. In a longer one, rows outside the hand and repeats
    // are dropped before the count: marks 1, 1, 2 and 5 in a hand of five leave two cards and are
    // refused.
    if (s_.cardCount[pi] == 3) {
        slots = {0, 1, 2};
    } else {
        for (int m : marked)
            if (m >= 0 && m < s_.cardCount[pi] && std::find(slots.begin(), slots.end(), m) == slots.end())
                slots.push_back(m);
        std::sort(slots.begin(), slots.end());
        if (slots.size() != 3) {
            display_.showMessage("Select 3 Cards");
            display_.sound("Cnqerr2.wav");
            display_.refresh();
            return;
        }
    }
    // The card numbers are read before returnTraded rebuilds the hand, after which the same slots
    // would name other cards.
    std::vector<int> cards;
    for (int slot : slots)
        cards.push_back(s_.playerCards[pi][static_cast<std::size_t>(slot)]);
    if (!isSet(cardKindOf(s_, cards[0]), cardKindOf(s_, cards[1]), cardKindOf(s_, cards[2]))) {
        display_.showMessage("Cannot select two of same kind");
        display_.sound("Cnqerr2.wav");
        display_.refresh();
        return;
    }
    // Counted before addTradeArmies, which values the set by its number in the game.
    ++s_.setsTraded;
    tradeText_ = "Set Num=" + str(s_.setsTraded) + " - cards traded: " + str(slots[0]) + "," + str(slots[1]) + "," +
                 str(slots[2]);
    addTradeArmies(p, cardKindOf(s_, cards[0]), cardKindOf(s_, cards[1]), cardKindOf(s_, cards[2]));
    display_.logEvent(p, tradeText_);
    tradeBonus(p, cards, true);
    cards_.returnTraded(p, cards);
    updateCounts();
    // updateCounts may have announced a winner and set up the next game, so nothing more may be
    // written for the old one.
    if (s_.gameOver)
        return;
    // Must come before the next line, since it sets both placing fields to -1. With placePlayer
    // set, areaClick sends the following clicks to placeClick.
    resetSelection();
    s_.placingFlag = s_.placePlayer = p;
    display_.setPhase(1, "PLACE" + str(s_.armiesToAdd[pi]) + " ARMIES");
    display_.showHelpBar("left-click on the area where you want to place army");
    display_.logEvent(p, "has now " + str(s_.armiesToAdd[pi]) + " armies to place");
    s_.tradeEnabled = false;
    display_.refresh();
}

void Game::computerTrade(int player)
{
    const auto pi = static_cast<std::size_t>(player);
    const auto picks = computer_.setChoice(player);
    if (!picks)
        return;
    ++s_.setsTraded;
    tradeText_ = "Set# =" + str(s_.setsTraded) + " : cards traded = " + str((*picks)[0]) + "," + str((*picks)[1]) +
                 "," + str((*picks)[2]);
    std::vector<int> cards;
    // The picks count the cards of the hand from 1, the list from 0.
    for (int pick : *picks)
        cards.push_back(s_.playerCards[pi][static_cast<std::size_t>(pick - 1)]);
    addTradeArmies(player, cardKindOf(s_, cards[0]), cardKindOf(s_, cards[1]), cardKindOf(s_, cards[2]));
    display_.logEvent(player, tradeText_);
    // A stop during this wait does not cut the trade short: the bonus and the return of the cards
    // still follow, so armies and hands agree, and computerTurn then ends the turn.
    display_.promptAndWait(player, s_.settings.pauseTrade, tradeText_);
    tradeBonus(player, cards, false);
    updateCounts();
    cards_.returnTraded(player, cards);
    display_.logEvent(player, "has now " + str(s_.armiesToAdd[pi]) + " armies to place");
}

// ---- counts and end of game -------------------------------------------------

void Game::updateCounts()
{
    // Rewrites the captions and counts from the board, then looks for players without armies. When
    // one player is left it announces the win, waits, and sets up the next game before it returns,
    // so it should be a caller's last step or be followed by a test of gameOver.
    const int c = s_.settings.playerCount;
    // gameOver speaks only for the latest call: it is cleared here and set again if this call ends
    // a game, so callers must read it straight after.
    s_.gameOver = 0;
    for (int p = 0; p < c; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // A player who has lost keeps the caption LOST.
        if (s_.playerLost[i] == 0)
            setText(s_.panelCaption[i], {Number(s_.armiesToAdd[i]), " armies,", Number(s_.cardCount[i]), " cards"});
    }
    // Nothing below moves an army before the last use of these.
    const Territories::Holdings held = board_.holdings();
    // countText has five groups of three from slot 1: armies in 1 to 3, areas in 4 to 6, whole
    // regions in 7 to 9, attacks in 10 to 12 and attacks lost in 13 to 15. The areas of player
    // index 1 are in slot 5.
    for (int p = 0; p < kPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (p < c)
            setNumber(s_.countText[i + 1], held.armies[i]);
        else
            s_.countText[i + 1].clear();
        setNumber(s_.countText[i + 4], p < c ? held.areas[i] : 0);
        int whole = 0;
        if (p < c) {
            // Plain pointers: regions run 1..regionCount, within the tables.
            const int* size = s_.regionSize.data();
            const int* heldIn = held.regionAreas[i].data();
            // A region without areas would match with 0 held of 0, so its size must be above 0 to
            // count as whole.
            for (int r = 1; r <= s_.regionCount; ++r)
                whole += size[r] > 0 && heldIn[r] == size[r];
        }
        if (whole > 0)
            setNumber(s_.countText[i + 7], whole);
        else
            s_.countText[i + 7].clear();
        setNumber(s_.countText[i + 10], s_.attackCount[i]);
        setNumber(s_.countText[i + 13], s_.attacksLost[i]);
    }
    // Counts the players who cannot win: those without armies and, in a game of three, a neutral
    // one that still has some.
    int out = 0;
    for (int p = 0; p < c; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // During manual set-up areas are handed round by shift-clicks and a player may own none
        // for a while, so nobody is counted out then.
        if (s_.manualSetUp != 1 && held.armies[i] == 0) {
            if (s_.playerLost[i] == 0) {
                s_.playerLost[i] = 1;
                s_.panelCaption[i] = "LOST";
                s_.panelEnabled[i] = false;
            }
            ++out;
        } else if (s_.settings.playerKinds[i] == PlayerKind::Neutral && c == 3) {
            ++out;
        }
    }
    // Two players need one out, three need two. With a neutral third player the count starts at 1,
    // so the first of the other two to lose ends the game.
    if (out < 1 || (out == 1 && c == 3)) {
        display_.refresh();
        return;
    }
    int winner = -1;
    for (int p = 0; p < c; ++p)
        if (s_.playerLost[static_cast<std::size_t>(p)] == 0 &&
            s_.settings.playerKinds[static_cast<std::size_t>(p)] != PlayerKind::Neutral)
            winner = p;
    if (winner < 0) {
        display_.refresh();
        return;
    }
    const auto w = static_cast<std::size_t>(winner);
    const std::string text = s_.settings.playerNames[w] + " has won: END OF GAME";
    display_.showHelpBar("");
    display_.logEvent(-1, text);
    s_.turnColour = s_.playerPanelColour[w];
    s_.turnName[0] = s_.settings.playerNames[w];
    s_.turnName[1] = "WON";
    s_.pauseLimit = kPauseForever;
    if (s_.settings.playerKinds[w] != PlayerKind::Computer)
        display_.sound("Cnqwon.wav");
    // While endingGame_ is set, endWithoutNextGame can end the wait below and ask for no next
    // game. The request is cleared first, so an older one cannot count.
    endingGame_ = true;
    skipNextGame_ = false;
    display_.promptAndWait(-1, 1, text);
    // After a stop or such a request the finished board stays as it is, and gameOver still tells
    // the callers to return.
    if (display_.halted() || skipNextGame_) {
        endingGame_ = skipNextGame_ = false;
        s_.gameOver = 1;
        return;
    }
    display_.clearLog();
    // Sets up the next game inside the command that won this one. Its first End Turn is only
    // noted, and drain() runs it once that command has returned.
    startGame();
    endingGame_ = false;
    // Set after startGame, whose own updateCounts calls clear it. The callers still running belong
    // to the finished game and must return without touching the new one.
    s_.gameOver = 1;
}

// Called when a computer's placement plan finds no frontier. unplayable then makes area clicks,
// Trade, Attack, Fortify and End Turn return at once, until startGame or loadSavedGame clears it.
void Game::mapUnplayable()
{
    display_.messageBox("Map not logically correct");
    s_.unplayable = 1;
    resetSelection();
    display_.setPhase(-1, "GAME ENDED");
    s_.tradeEnabled = false;
    display_.showHelpBar("This map cannot be played on: click New to start another game");
    display_.logEvent(-1, "Map not logically correct: game ended");
    display_.refresh();
}

void Game::endWithoutNextGame()
{
    if (!endingGame_)
        return;
    // Set before the answer, so that updateCounts finds the request when its wait ends.
    skipNextGame_ = true;
    display_.answer();
}

// ---- game start -------------------------------------------------------------

void Game::resetGameState()
{
    for (int p = 0; p < kPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        s_.panelCaption[i] = "player" + str(p + 1) + " Cards";
        s_.panelEnabled[i] = true;
        s_.typeItalic[i] = false;
    }
    if (s_.settings.thirdNeutral == 1)
        s_.playerColour[2] = s_.playerPanelColour[2] = s_.mapNeutralColour;
    // The order of the extra placements with a neutral third player, read by turnStep from 1 to 4:
    // player 0, the neutral, player 1, the neutral. Slot 0 is not used.
    s_.turnOrder = {0, 0, 2, 1, 2};
    s_.turnStep = 1;
    clearBoard(s_);
    s_.turnName = {};
    s_.files.savedGameFile.clear();
    s_.lastConqueredArea = -1;
    s_.moveFrom = s_.moveTo = -1;
    s_.movesMade = 0;
    s_.attackSource = -1;
}

void Game::showPlayerPanels()
{
    auto typeName = [&](int p) {
        return s_.settings.playerKinds[static_cast<std::size_t>(p)] == PlayerKind::Computer ? "Computer" : "Human";
    };
    s_.typeCaption[0] = typeName(0);
    s_.typeCaption[1] = typeName(1);
    s_.typeEnabled = {true, true, false};
    s_.typeCaption[2].clear();
    if (s_.settings.playerCount == 3) {
        s_.typeCaption[2] = typeName(2);
        s_.typeEnabled[2] = true;
        // With typeEnabled off, typeLabelClick refuses the neutral player, so its kind cannot be
        // changed by a click.
        if (s_.settings.thirdNeutral == 1 || s_.settings.playerKinds[2] == PlayerKind::Neutral) {
            s_.typeEnabled[2] = false;
            s_.typeCaption[2] = "Neutral";
        }
    }
    for (int i = 10; i <= 15; ++i)
        s_.countText[static_cast<std::size_t>(i)].clear();
    if (s_.settings.thirdNeutral == 1 && s_.settings.playerCount == 3)
        s_.panelEnabled[2] = false;
    for (int p = 0; p < kPlayers; ++p) {
        const auto i = static_cast<std::size_t>(p);
        s_.panelCaption[i] = str(s_.armiesToAdd[i]) + " armies," + str(s_.cardCount[i]) + " cards";
    }
    // Written after the loop above, which fills the captions of all three panels.
    if (s_.settings.playerCount == 2)
        s_.panelCaption[2] = "NO PLAYER";
}

// Logged for player -1, so the header appears even when the players' events are not logged.
void Game::writeLogHeader()
{
    display_.logEvent(-1, "EVENT LOG @ " + dateLineNow());
    display_.logEvent(-1, "Profile File = " + s_.files.profileFile);
    display_.logEvent(-1, "Map Layout File = " + s_.mapPicturePath);
    display_.logEvent(-1, "Total Players = " + str(s_.settings.playerCount));
    for (int i = 1; i <= s_.settings.playerCount; ++i)
        display_.logEvent(-1, "Player" + str(i) + " = " + s_.settings.playerNames[static_cast<std::size_t>(i - 1)]);
    display_.logEvent(-1, "First Deal =" + str(s_.settings.initialArmies));
    display_.logEvent(-1, "Additional Army Placement per turn =" + str(s_.settings.extraArmies));
    if (s_.settings.extraTurns > 0)
        display_.logEvent(-1, "Number of turns =" + str(s_.settings.extraTurns));
    display_.logEvent(-1, "Neutral Army (Y=1/N=0) =" + str(s_.settings.thirdNeutral));
    display_.logEvent(-1, "Initial Deal Random (Y=1/N=0) =" + str(s_.settings.dealRandomly));
    display_.logEvent(-1, "Many Moves Per Turn (Y=1/N=0) =" + str(s_.settings.multiMoves));
    for (int i = 0; i < s_.settings.playerCount; ++i)
        display_.logEvent(-1, "Play Level for player" + str(i + 1) + " = " + str(s_.settings.playerLevel[static_cast<std::size_t>(i)]));
}

void Game::dealAreasEqually(int armies)
{
    const int n = s_.areaCount;
    if (s_.settings.playerCount == 3) {
        // The third player gets what rounding leaves: 14 areas give k = 5, so the players hold 5,
        // 5 and 4. The shuffle decides which areas they are.
        const int k = static_cast<int>(platform::roundHalfEven(n / 3.0));
        dice_.shuffleAreas(1, n);
        for (int i = 1; i <= n; ++i) {
            const int a = dice_.shuffled(i);
            s_.areaOwner[static_cast<std::size_t>(a)] = i <= k ? 0 : (i <= 2 * k ? 1 : 2);
        }
    } else if (s_.settings.playerCount == 2) {
        // Player 0 gets the whole map first, and half of it, taken in shuffled order, then goes to
        // player 1. Halves round to the even number: 43 areas give player 1 22, and 41 give 20.
        for (int a = 1; a <= n; ++a)
            s_.areaOwner[static_cast<std::size_t>(a)] = 0;
        dice_.shuffleAreas(1, n);
        const int half = static_cast<int>(platform::roundHalfEven(n / 2.0));
        for (int i = 1; i <= half; ++i)
            s_.areaOwner[static_cast<std::size_t>(dice_.shuffled(i))] = 1;
    } else {
        return;
    }
    for (int a = 1; a <= n; ++a) {
        s_.areaArmies[static_cast<std::size_t>(a)] = armies;
        display_.paint(s_.areaOwner[static_cast<std::size_t>(a)], a);
    }
    display_.refresh();
}

void Game::startGame()
{
    CommandScope scope(*this);
    // The map's colours are set before resetGameState, which replaces the third with the neutral
    // colour when the third player is neutral.
    s_.playerColour[0] = s_.playerPanelColour[0] = s_.mapColour1;
    s_.playerColour[1] = s_.playerPanelColour[1] = s_.mapColour2;
    s_.playerColour[2] = s_.playerPanelColour[2] = s_.mapColour3;
    s_.neutralColour = s_.mapNeutralColour;
    resetGameState();
    s_.unplayable = 0;
    s_.playerOnMove = -1;
    writeLogHeader();
    // 1 stands for manual set-up, -1 for a random deal and 0 for choosing areas by turns. While it
    // is not -1, and outside manual set-up, a click on an area without an owner claims it.
    s_.setupMode = s_.manualSetUp == 1 ? 1 : (s_.settings.dealRandomly == 1 ? -1 : 0);
    showPlayerPanels();
    display_.reloadMap();
    display_.setPhase(-1, "");
    s_.tradeEnabled = false;

    // Manual set-up starts from an equal deal, which the clicks then change. Play begins when
    // endTurn finds manualSetUp still at 1 and clears it.
    if (s_.manualSetUp == 1) {
        resetSelection();
        dealAreasEqually(s_.settings.initialArmies);
        display_.showHelpBar("left/right-click to add/remove army, shift-click to occupy, click End-Turn to start play");
        display_.showMessage("");
        display_.showTurnName(0);
        s_.endTurnEnabled = true;
        display_.refresh();
        return;
    }
    if (s_.settings.dealRandomly == 1) {
        // The neutral player joins whatever the player count was. This has to come before the
        // deal, which splits the map by playerCount, and the panels are shown again for the new
        // player.
        if (s_.settings.thirdNeutral == 1) {
            s_.settings.playerCount = 3;
            s_.settings.playerKinds[2] = PlayerKind::Neutral;
            s_.settings.playerNames[2] = "NEUTRAL";
            s_.playerColour[2] = s_.playerPanelColour[2] = s_.mapNeutralColour;
            showPlayerPanels();
        }
        dealAreasEqually(s_.settings.initialArmies);
        updateCounts();
        if (s_.settings.extraTurns > 0)
            beginExtraPlacement();
        else
            startPlay();
        display_.refresh();
        return;
    }
    display_.logEvent(-1, "Start initialisation of armies");
    resetSelection();
    // Areas are chosen by turns: all start without an owner, and continueOccupation is done when
    // areasOf(-1) reaches 0.
    for (int a = 1; a <= s_.areaCount; ++a) {
        s_.areaOwner[static_cast<std::size_t>(a)] = -1;
        s_.areaArmies[static_cast<std::size_t>(a)] = 0;
    }
    s_.areasOccupied = 0;
    s_.playerOnMove = 0;
    s_.setupMode = 0;
    continueOccupation();
    display_.refresh();
}

void Game::restartGame()
{
    CommandScope scope(*this);
    display_.clearLog();
    // Makes startPlay go on without its click-to-start prompt; startPlay then sets it back to 0.
    s_.skipStartPrompt = 1;
    startGame();
}

void Game::loadSavedGame(const GameStatus& status, const std::string& pathRef)
{
    CommandScope scope(*this);
    const std::string path = pathRef; // the reset below may clear the caller's text
    // The colours come from the saved game, not from the map's neutral one.
    const auto colours = s_.playerColour;
    const auto panels = s_.playerPanelColour;
    resetGameState();
    s_.playerColour = colours;
    s_.playerPanelColour = panels;
    s_.unplayable = 0;
    s_.gameOver = 0;
    s_.manualSetUp = 0;
    s_.setupMode = -1;
    s_.extraPlacePlayer = -1;
    // The bounds here and for the cards below come from the map now loaded, so the saved game's
    // map must be in place before this call.
    for (int a = 1; a <= s_.areaCount; ++a) {
        const auto i = static_cast<std::size_t>(a);
        s_.areaOwner[i] = status.owner[i];
        s_.areaArmies[i] = status.armies[i];
    }
    s_.armiesToAdd = status.armiesToAdd;
    s_.setsTraded = status.setsTraded;
    for (int c = 1; c <= s_.cardTotal; ++c)
        s_.cardHolder[static_cast<std::size_t>(c)] = -1;
    for (int p = 0; p < kPlayers; ++p)
        for (int c : status.hands[static_cast<std::size_t>(p)])
            cards_.addToHand(c, p);
    showPlayerPanels();
    // Set after resetGameState, which empties it.
    s_.files.savedGameFile = path;
    updateCounts();
    resetSelection();
    // The End Turn noted at the end steps on before it plays, so the move starts one player
    // earlier: a stored 1 gives 0 here, and the turn then goes to player index 1.
    s_.playerOnMove = status.playerOnMove - 1;
    s_.turnName = {};
    display_.logEvent(-1, "Loaded Saved Game from " + path);
    display_.reloadMap();
    // Painted after reloadMap, so that the owners' colours lie on the picture just loaded.
    for (int a = 1; a <= s_.areaCount; ++a)
        if (s_.areaOwner[static_cast<std::size_t>(a)] >= 0)
            display_.paint(s_.areaOwner[static_cast<std::size_t>(a)], a);
    writeLogHeader();
    display_.showHelpBar("");
    display_.promptAndWait(-1, 1, "New game loaded from " + path + ", click here to continue");
    if (display_.halted())
        return;
    pendingEndTurn_ = true;
}

void Game::startPlay()
{
    resetSelection();
    int computers = 0;
    bool neutral = false;
    for (int p = 0; p < s_.settings.playerCount; ++p) {
        computers += s_.settings.playerKinds[static_cast<std::size_t>(p)] == PlayerKind::Computer;
        neutral = neutral || s_.settings.playerKinds[static_cast<std::size_t>(p)] == PlayerKind::Neutral;
    }
    const bool allComputers = !neutral && computers == s_.settings.playerCount;
    const std::string prompt =
        allComputers ? "ALL COMPUTER PLAY - CLICK HERE TO START PLAY" : "CLICK HERE TO START PLAY";
    s_.playerOnMove = 0;
    display_.showTurnName(0);
    // endTurn steps to the next player before it plays, so -1 makes player 0 the first to move.
    s_.playerOnMove = -1;
    if (s_.skipStartPrompt != 1)
        display_.promptAndWait(-1, 1, prompt);
    s_.skipStartPrompt = 0;
    pendingEndTurn_ = true;
}

// Area selection: computers claim until a human must click or every area is held.
void Game::continueOccupation()
{
    while (!display_.halted() && !s_.unplayable) {
        if (board_.areasOf(-1) == 0) {
            occupationComplete();
            return;
        }
        const int p = s_.playerOnMove;
        const auto i = static_cast<std::size_t>(p);
        display_.showTurnName(p);
        s_.turnName[1] = "SELECT AREA";
        display_.showHelpBar("left-click on the area that you want to occupy");
        s_.setupMode = p;
        s_.conqueredThisTurn[i] = 0;
        display_.refresh();
        // A person chooses by clicking: the method returns here, and occupyArea calls it again
        // after the click.
        if (s_.settings.playerKinds[i] != PlayerKind::Computer)
            return;
        // Claims for the player on move, so the move is passed on only after the claim and the
        // test for a full map.
        computerClaim(p);
        ++s_.areasOccupied;
        if (board_.areasOf(-1) == 0) {
            occupationComplete();
            return;
        }
        s_.playerOnMove = (p + 1) % s_.settings.playerCount;
    }
}

void Game::occupyArea(int area)
{
    const int p = s_.playerOnMove;
    if (p < 0)
        return;
    claimArea(p, area);
    ++s_.areasOccupied;
    if (board_.areasOf(-1) == 0) {
        occupationComplete();
        return;
    }
    // With three players the choice goes 0, 1, 2 and back to 0.
    s_.playerOnMove = (p + 1) % s_.settings.playerCount;
    continueOccupation();
}

void Game::claimArea(int player, int area)
{
    const auto a = static_cast<std::size_t>(area);
    s_.areaArmies[a] = s_.settings.initialArmies;
    display_.logEvent(player, "Initialised army at " + s_.areaNames[a]);
    s_.areaOwner[a] = player;
    display_.paint(player, area);
}

void Game::occupationComplete()
{
    // Ends the choosing: from here a click can no longer claim an area.
    s_.setupMode = -1;
    s_.selectionReset = -1;
    updateCounts();
    if (s_.gameOver)
        return;
    display_.logEvent(-1, "Initialisation complete");
    display_.showMessage("initialisation complete");
    s_.playerOnMove = 0;
    display_.showTurnName(0);
    if (s_.settings.extraTurns >= 1) {
        beginExtraPlacement();
        return;
    }
    s_.playerOnMove = -1;
    pendingEndTurn_ = true;
    display_.refresh();
}

// Additional-army turns: Player#1, Player#2, Player#3 in turn (with a neutral
// Player#3: Player#1, the neutral placed by Player#1, Player#2, the neutral
// placed by Player#2), for extraTurns rounds.
void Game::beginExtraPlacement()
{
    s_.playerOnMove = 0;
    for (auto& n : s_.armiesToAdd)
        n = s_.settings.extraArmies;
    display_.setPhase(-1, "");
    s_.turnCounter = 1;
    s_.turnStep = 1;
    s_.extraPlacePlayer = 0;
    continueExtraPlacement();
}

void Game::continueExtraPlacement()
{
    while (!display_.halted() && !s_.unplayable) {
        const int p = s_.playerOnMove;
        const auto pi = static_cast<std::size_t>(p);
        // In a neutral step p is 2, so the armies and the areas are the neutral's own, while
        // placer names the player who acts for it: 0 in step 2 and 1 in step 4. The placer's kind
        // decides whether a click is awaited.
        const bool neutralStep = s_.settings.thirdNeutral == 1 && s_.settings.playerCount == 3 && p == 2;
        int placer = p;
        if (s_.settings.thirdNeutral == 1 && s_.settings.playerCount == 3)
            placer = s_.turnStep == 2 ? 0 : (s_.turnStep == 4 ? 1 : p);
        // While this equals playerOnMove, areaClick hands clicks to placeExtraArmies.
        s_.extraPlacePlayer = p;
        const int n = s_.armiesToAdd[pi];
        s_.turnName[1] = "Turn#" + str(s_.turnCounter) + " of" + str(s_.settings.extraTurns);
        if (s_.settings.playerKinds[static_cast<std::size_t>(placer)] != PlayerKind::Computer) {
            display_.showTurnName(placer);
            if (neutralStep) {
                s_.turnColour = s_.neutralColour;
                display_.showMessage(s_.settings.playerNames[static_cast<std::size_t>(placer)] + " to place" + str(n) + " Neutral armies");
            } else {
                display_.showMessage(s_.settings.playerNames[pi] + " to place" + str(n) + " armies");
                display_.logEvent(p, "to place" + str(n) + " initial armies");
            }
            display_.showHelpBar("left-click on the area where you want to place army");
            display_.refresh();
            return;
        }
        placeComputerArmies(p);
        // placeComputerArmies can end in a stop or in an unplayable map, and no further placement
        // may follow either.
        if (display_.halted() || s_.unplayable)
            return;
        s_.turnName[1].clear();
        display_.clearHighlights();
        if (!nextExtraPlacement())
            return;
    }
}

bool Game::nextExtraPlacement()
{
    updateCounts();
    if (s_.gameOver)
        return false;
    bool over = false;
    if (s_.settings.thirdNeutral == 1 && s_.settings.playerCount == 3) {
        // Four steps make a round with a neutral player. The fifth starts the next round or, after
        // the last, ends the placing.
        if (++s_.turnStep == 5) {
            if (s_.turnCounter >= s_.settings.extraTurns)
                over = true;
            else {
                s_.turnStep = 1;
                ++s_.turnCounter;
            }
        }
        if (!over) {
            s_.playerOnMove = s_.turnOrder[static_cast<std::size_t>(s_.turnStep)];
            // The neutral gets armies twice a round, so each time it is half the number, rounded
            // to even: 7 gives 3.5 and so 4, 5 gives 2.5 and so 2.
            s_.armiesToAdd[static_cast<std::size_t>(s_.playerOnMove)] =
                s_.playerOnMove == 2 ? static_cast<int>(platform::roundHalfEven(s_.settings.extraArmies / 2.0)) : s_.settings.extraArmies;
        }
    } else {
        // Over once the last player has placed in the last round: two players and three turns make
        // six placements.
        if (s_.playerOnMove == s_.settings.playerCount - 1 && s_.turnCounter >= s_.settings.extraTurns) {
            over = true;
        } else {
            if (++s_.playerOnMove >= s_.settings.playerCount) {
                s_.playerOnMove = 0;
                ++s_.turnCounter;
            }
            s_.armiesToAdd[static_cast<std::size_t>(s_.playerOnMove)] = s_.settings.extraArmies;
        }
    }
    if (!over)
        return true;
    // The next turn adds its armies to this number, so what is left from placing must go.
    for (auto& n : s_.armiesToAdd)
        n = 0;
    resetSelection();
    s_.playerOnMove = -1;
    pendingEndTurn_ = true;
    display_.refresh();
    return false;
}

void Game::placeExtraArmies(int area)
{
    const int p = s_.playerOnMove;
    const auto a = static_cast<std::size_t>(area);
    // In a neutral step p is 2, so only the neutral's areas are accepted, whoever clicks.
    if (s_.areaOwner[a] != p) {
        display_.sound("Cnqerr2.wav");
        return;
    }
    display_.sound("Cnqplace.wav");
    s_.tradeEnabled = false;
    // One click puts all armies of the step on one area.
    const int n = s_.armiesToAdd[static_cast<std::size_t>(p)];
    s_.areaArmies[a] += n;
    s_.armiesToAdd[static_cast<std::size_t>(p)] = 0;
    display_.logEvent(p, "placed" + str(n) + " army at " + s_.areaNames[a] + " : total=" + str(s_.areaArmies[a]));
    if (nextExtraPlacement())
        continueExtraPlacement();
    display_.refresh();
}

void Game::manualSetUpClick(int button, int shift, int area)
{
    const auto a = static_cast<std::size_t>(area);
    // A shift-click hands the area to the next player; after the last comes player 0 again.
    if (shift == 1) {
        int owner = s_.areaOwner[a] + 1;
        if (owner > s_.settings.playerCount - 1)
            owner = 0;
        display_.paint(owner, area);
        s_.areaOwner[a] = owner;
    } else if (shift == 0) {
        int n = s_.areaArmies[a];
        if (button == 1)
            ++n;
        else if (button == 2)
            --n;
        // An area keeps at least one army: a click that would take the last is ignored.
        if (n <= 0)
            return;
        s_.areaArmies[a] = n;
    } else {
        return;
    }
    updateCounts();
}

void Game::resetSelection()
{
    // These fields say what the next click on an area means: placing, attacking, occupying or
    // moving. A new mode clears them all before it sets its own, since areaClick acts on the first
    // one it finds set.
    s_.placingFlag = -1;
    s_.placePlayer = -1;
    s_.extraPlacePlayer = -1;
    s_.selectionReset = -1;
    s_.attackingPlayer = -1;
    s_.occupyingPlayer = -1;
    s_.movingPlayer = -1;
    display_.clearHighlights();
}

// ---- turns ------------------------------------------------------------------

void Game::drain()
{
    ++depth_;
    while (pendingEndTurn_ && !display_.halted()) {
        // Cleared before the turn runs, since a game that ends in it may note an End Turn for the
        // next game, which this loop then picks up.
        pendingEndTurn_ = false;
        endTurn();
    }
    --depth_;
}

void Game::endTurnPress()
{
    CommandScope scope(*this);
    if (!s_.endTurnEnabled && s_.manualSetUp != 1)
        return;
    endTurn();
}

void Game::applyTypeChanges()
{
    for (int p = 0; p < s_.settings.playerCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        // Carries out the changes typeLabelClick noted for the player on move. endTurn calls this
        // between turns, so a player's kind stays the same through the turn in which the change
        // was asked for.
        if (s_.typeChangePending[i] != 1)
            continue;
        s_.typeItalic[i] = false;
        if (s_.settings.playerKinds[i] == PlayerKind::Computer) {
            s_.settings.playerKinds[i] = PlayerKind::Human;
            s_.typeCaption[i] = "Human";
            display_.logEvent(p, "SET TO HUMAN PLAYER");
        } else {
            s_.settings.playerKinds[i] = PlayerKind::Computer;
            s_.typeCaption[i] = "Computer";
            display_.logEvent(p, "SET TO COMPUTER PLAYER");
        }
        s_.typeChangePending[i] = 0;
    }
}

// Ends the turn and plays the next ones. Computers' turns follow one another in the loop; it
// returns when a person is to move, whose clicks carry the turn on, or when play was stopped, is
// over or cannot go on.
void Game::endTurn()
{
    display_.sound("Cnqeturn.wav");
    s_.resumeFlag = 1;
    if (s_.unplayable)
        return;
    if (s_.manualSetUp == 1) {
        // Set-up can end only when each area has an owner; otherwise the game stays in set-up.
        if (board_.areasOf(-1) > 0) {
            display_.showHelpBar("set the map first");
            display_.refresh();
            return;
        }
        s_.manualSetUp = 0;
        s_.setupMode = -1;
        s_.playerOnMove = -1;
    }
    display_.clearHighlights();
    for (int turns = 0; turns < 100000 && !display_.halted(); ++turns) {
        display_.showMessage("");
        s_.tradeEnabled = false;
        // Players who lost in the last turn are marked here, before the next player is chosen, so
        // the step below can pass them over.
        updateCounts();
        if (s_.gameOver || display_.halted())
            return;
        resetSelection();
        const int previous = s_.playerOnMove;
        if (previous >= 0 && s_.settings.playerKinds[static_cast<std::size_t>(previous)] == PlayerKind::Computer &&
            s_.pauseEveryMove == 1) {
            display_.promptAndWait(-1, -1, "PRESS SPACEBAR TO CONTINUE");
            if (display_.halted())
                return;
        }
        // Goes to the next player who can move. With a neutral player 2 the turn passes from 1
        // over 2 to 0, and from -1, before the first turn, it goes to 0.
        int p = s_.playerOnMove;
        for (int tries = 0; tries < kPlayers; ++tries) {
            p = p + 1 > s_.settings.playerCount - 1 ? 0 : p + 1;
            const auto i = static_cast<std::size_t>(p);
            if (s_.settings.playerKinds[i] != PlayerKind::Neutral && s_.playerLost[i] != 1)
                break;
        }
        s_.playerOnMove = p;
        const auto pi = static_cast<std::size_t>(p);
        s_.moveFrom = s_.moveTo = -1;
        s_.movesMade = 0;
        // Comes after the step to the next player and before the kind of that player is read
        // below, so a change counts from this turn on.
        applyTypeChanges();
        display_.showTurnName(p);
        display_.logEvent(p, " START TURN");
        if (s_.cardCount[pi] > 2)
            s_.tradeEnabled = true;
        // The card for conquests is given when the player's turn comes round again, one card
        // however many areas were taken. An area won in defence counts too, since attackerOverrun
        // raises the same number.
        if (s_.conqueredThisTurn[pi] > 0) {
            const int c = cards_.draw();
            if (c > 0) {
                cards_.addToHand(c, p);
                display_.logEvent(p, " Area Card given : " + cardText(s_, c));
            } else {
                // The pack is empty: no card this time, and play goes on.
                display_.messageBox("NO AREA CARDS LEFT - end of game");
            }
            s_.conqueredThisTurn[pi] = 0;
            if (s_.cardCount[pi] > 2)
                s_.tradeEnabled = true;
        }
        if (s_.settings.playerKinds[pi] != PlayerKind::Computer) {
            humanTurn(p);
            return;
        }
        if (!computerTurn(p))
            return;
    }
}

void Game::humanTurn(int p)
{
    const auto pi = static_cast<std::size_t>(p);
    addTurnArmies(p);
    s_.conqueredThisTurn[pi] = 0;
    workText_.clear();
    // Five or more cards must be traded before placing: all buttons but Trade are shut, and
    // tradePress opens the placing. The armies of the turn are already counted and the trade adds
    // to them.
    if (s_.cardCount[pi] < 5) {
        s_.placePlayer = s_.placingFlag = p;
        display_.setPhase(1, "PLACE" + plain(s_.armiesToAdd[pi]) + " ARMIES");
        display_.showHelpBar("left-click on the area where you want to place army");
        updateCounts();
    } else {
        resetSelection();
        display_.setPhase(-1, "");
        s_.tradeEnabled = true;
        display_.showMessage("trade your Area Cards now");
        s_.turnName[1] = "TRADE CARDS";
        display_.showHelpBar("select Area Cards and click TRADE button to trade");
    }
    display_.refresh();
}

// Plays a whole computer turn in a fixed order: trade, break into a region, blitz, place what is
// left, attack, then move. False tells endTurn to leave its loop, because play was stopped, the
// game is over or the map is unplayable.
bool Game::computerTurn(int p)
{
    const auto pi = static_cast<std::size_t>(p);
    auto stop = [&] { return display_.halted() || s_.unplayable || s_.gameOver; };
    display_.setPhase(-1, "");
    addTurnArmies(p);
    s_.conqueredThisTurn[pi] = 0;
    s_.turnName[1] = "TRADE CARDS";
    computerTrade(p);
    updateCounts();
    if (stop())
        return false;
    s_.turnName[1] = "ATTACK";
    computerBreakIn(p);
    if (stop())
        return false;
    computerBlitz(p);
    if (stop())
        return false;
    // A break-in or a blitz may already have placed all the armies.
    if (s_.armiesToAdd[pi] > 0) {
        s_.turnName[1] = "PLACE ARMIES";
        placeComputerArmies(p);
        if (stop())
            return false;
        updateCounts();
        if (stop())
            return false;
    }
    s_.turnName[1] = "ATTACK";
    display_.refresh();
    for (int battles = 0; battles < 100000; ++battles) {
        const ComputerPlayer::AttackChoice choice = computer_.chooseAttack(p);
        if (choice.bestScore == -1)
            break;
        // With two or more cards in hand the attack counts as 101, whatever it scored. Below the
        // limit the attacks end, unless there is just one candidate, which is still fought.
        const int best = s_.cardCount[pi] >= 2 ? 101 : choice.bestScore;
        if (best < computer_.attackLimit(p) && choice.candidateCount != 1)
            break;
        resolveBattle(choice.from, choice.to);
        if (stop())
            return false;
    }
    s_.turnName[1] = s_.settings.multiMoves == 1 ? "MULTI-MOVE ARMIES" : "MOVE ARMIES";
    display_.refresh();
    if (s_.settings.multiMoves == 1)
        computerGather(p);
    // Without multiMoves there is one move at most. With it the moves go on until computerFortify
    // finds none and leaves movesMade at 0.
    for (int moves = 0; moves < 10000; ++moves) {
        updateCounts();
        if (stop())
            return false;
        computerFortify(p);
        if (display_.halted())
            return false;
        if (s_.movesMade == 0 || s_.settings.multiMoves != 1)
            break;
    }
    return true;
}

void Game::addTurnArmies(int player)
{
    const auto pi = static_cast<std::size_t>(player);
    const Territories::Holdings all = board_.holdings();
    const int n = all.areas[pi];
    // A third of the areas held, rounded down, but at least 3: 14 areas give 4, and 8 areas give
    // 3.
    const int armies = std::max(3, n / 3);
    int bonus = 0;
    const Table<int>& held = all.regionAreas[pi];
    for (int r = 1; r <= s_.regionCount; ++r)
        if (s_.regionSize[static_cast<std::size_t>(r)] > 0 &&
            held[static_cast<std::size_t>(r)] == s_.regionSize[static_cast<std::size_t>(r)])
            bonus = s_.regionBonus[static_cast<std::size_t>(r)];
    s_.armiesToAdd[pi] += armies + bonus;
    setText(s_.panelCaption[pi], {plain(s_.armiesToAdd[pi]), " armies,", plain(s_.cardCount[pi]), " cards"});
}

// ---- the computer's moves -----------------------------------------------------

void Game::computerClaim(int player)
{
    const auto claim = computer_.claim(player);
    if (!claim)
        return;
    const int a = claim->area;
    claimArea(s_.playerOnMove, a);
    display_.promptAndWait(player, s_.settings.pausePlace, " initialised army at " + s_.areaNames[static_cast<std::size_t>(a)], a,
                  -1);
    display_.refresh();
}

void Game::placeComputerArmies(int player)
{
    const PlacementPlan plan = computer_.placement(player);
    // A plan without a frontier ends the game as unplayable; a plan with no best area places
    // nothing.
    if (plan.noFrontier) {
        mapUnplayable();
        return;
    }
    if (plan.best == 0)
        return;
    const auto pi = static_cast<std::size_t>(player);
    const std::string w = player == 2 && s_.turnStep == 4 ? " Neutral army at " : " army at ";
    auto place = [&](const Placement& placement) {
        const auto a = static_cast<std::size_t>(placement.area);
        const std::string& name = s_.areaNames[a];
        display_.logEvent(player, "placed" + str(placement.armies) + w + name);
        s_.areaArmies[a] += placement.armies;
        display_.promptAndWait(player, s_.settings.pausePlace, " placed" + str(placement.armies) + w + name, placement.area, -1);
    };
    // The planned shares come first and the rest goes to the best area: with 7 armies and shares
    // of 3 and 2, the last 2 go there. After a stop no more are placed.
    int placed = 0;
    for (const Placement& share : plan.shares) {
        if (display_.halted())
            break;
        place(share);
        placed += share.armies;
    }
    s_.armiesToAdd[pi] -= placed;
    if (s_.armiesToAdd[pi] > 0 && !display_.halted())
        place({plan.best, s_.armiesToAdd[pi]});
    s_.armiesToAdd[pi] = 0;
    display_.refresh();
}

void Game::computerBreakIn(int player)
{
    const auto pi = static_cast<std::size_t>(player);
    auto breakIns = computer_.breakIns(player);
    while (const auto move = breakIns.next()) {
        const int n = move->outside, a = move->inside;
        const std::string& name = s_.areaNames[static_cast<std::size_t>(n)];
        s_.turnName[1] = "BREAK-PLACE ARMIES";
        display_.logEvent(player, "attack attack from area " + name + " for region " +
                             s_.regionNames[static_cast<std::size_t>(move->region)]);
        // The first break-in takes all the armies still to be placed. If it fails, the next one
        // finds 0 here and attacks with what already stands there.
        const int k = s_.armiesToAdd[pi];
        s_.areaArmies[static_cast<std::size_t>(n)] += k;
        s_.armiesToAdd[pi] = 0;
        if (k > 0) {
            display_.logEvent(player, "placed" + str(k) + " armies at " + name + " : total=" +
                                 str(s_.areaArmies[static_cast<std::size_t>(n)]));
            display_.promptAndWait(player, s_.settings.pausePlace, " placed" + str(k) + " armies at " + name, n, -1);
        }
        s_.turnName[1] = "BREAK-ATTACK";
        display_.refresh();
        // pressAttack gives the next battle of the same pair, or nothing when the attack should
        // end. Each battle may stop play or end the game, so both are checked before the next.
        while (const auto attack = computer_.pressAttack(player, n, a)) {
            resolveBattle(attack->from, attack->to);
            if (display_.halted() || s_.gameOver)
                return;
        }
        // One area taken is enough: the armies move forward and the method ends. Otherwise the
        // next break-in is tried.
        if (s_.areaOwner[static_cast<std::size_t>(a)] == player) {
            if (const auto forward = computer_.advance(n, a))
                redeploy(s_, *forward);
            display_.refresh();
            return;
        }
    }
}

void Game::computerBlitz(int player)
{
    const auto pi = static_cast<std::size_t>(player);
    auto blitzes = computer_.blitzes(player);
    while (const auto move = blitzes.next()) {
        const int i = move->start;
        // All the armies left go to the start of the first chain; later chains find 0.
        const int k = s_.armiesToAdd[pi];
        s_.areaArmies[static_cast<std::size_t>(i)] += k;
        s_.armiesToAdd[pi] = 0;
        const std::string& name = s_.areaNames[static_cast<std::size_t>(i)];
        if (k > 0) {
            s_.turnName[1] = "BLITZ-PLACE";
            display_.promptAndWait(player, s_.settings.pausePlace, " placed" + str(k) + " armies at " + name, i, -1);
            display_.logEvent(player, "placed" + str(k) + " armies at " + name + " : total=" +
                                 str(s_.areaArmies[static_cast<std::size_t>(i)]));
        }
        s_.turnName[1] = "BLITZ-ATTACK";
        display_.logEvent(player, "attack from area " + name + " for region " + s_.regionNames[static_cast<std::size_t>(move->region)]);
        display_.refresh();
        // m is where the chain has got to, and each area taken is the base for the next attack: a
        // path of 5 and 8 from area 3 attacks 5 from 3, then 8 from 5.
        int m = i;
        for (int o : move->path) {
            const auto mi = static_cast<std::size_t>(m), oi = static_cast<std::size_t>(o);
            while (const auto attack = computer_.pressAttack(player, m, o)) {
                resolveBattle(attack->from, attack->to);
                if (display_.halted() || s_.gameOver)
                    return;
            }
            // The chain is broken when an area holds out, and no other blitz is tried this turn.
            if (s_.areaOwner[oi] != player)
                return;
            const auto forward = computer_.advance(m, o);
            if (!forward)
                return;
            const int before = s_.areaArmies[oi];
            redeploy(s_, *forward);
            // Logged only when armies really went forward.
            if (s_.areaArmies[oi] > before)
                display_.logEvent(s_.playerOnMove, "moved" + str(s_.areaArmies[oi] - before) + " armies from " + s_.areaNames[mi] +
                                              " to " + s_.areaNames[oi] + " : total=" + str(s_.areaArmies[oi]));
            m = o;
        }
        // Only after a move with wholeChain set may another blitz follow.
        if (!move->wholeChain)
            return;
    }
}

void Game::computerFortify(int player)
{
    // computerTurn reads this after the call: 0 means that no move was found and ends its loop.
    s_.movesMade = 0;
    const auto move = computer_.fortify(player);
    if (!move)
        return;
    const auto from = static_cast<std::size_t>(move->from), to = static_cast<std::size_t>(move->to);
    // Worked out before redeploy changes the source.
    const int k = s_.areaArmies[from] - move->fromKeeps;
    redeploy(s_, *move);
    s_.movesMade = 1;
    display_.highlightArea(move->from);
    display_.highlightArea(move->to);
    const std::string& fromName = s_.areaNames[from];
    const std::string& toName = s_.areaNames[to];
    display_.logEvent(player, "moved" + str(k) + " armies from " + fromName + " to " + toName + " : total=" + str(s_.areaArmies[to]));
    display_.promptAndWait(player, s_.settings.pauseMove, " moved" + str(k) + " army from " + fromName + " to " + toName, move->from,
                  move->to);
    display_.clearHighlights();
    display_.refresh();
}

void Game::computerGather(int player)
{
    auto gatherings = computer_.gatherings(player);
    while (!display_.halted()) {
        const auto gathering = gatherings.next();
        if (!gathering)
            return;
        const auto border = static_cast<std::size_t>(gathering->border);
        s_.areaMark[border] = Mark::Grey;
        int k = 0;
        for (int source : gathering->sources) {
            // Each source keeps one army: sources with 4 and 6 send 3 + 5 = 8 to the border area.
            k += s_.areaArmies[static_cast<std::size_t>(source)] - 1;
            s_.areaArmies[static_cast<std::size_t>(source)] = 1;
            display_.highlightArea(source);
        }
        s_.areaArmies[border] += k;
        const std::string& name = s_.areaNames[border];
        display_.logEvent(player, "moved" + str(k) + " armies towards " + name + " : total=" + str(s_.areaArmies[border]));
        display_.promptAndWait(player, s_.settings.pauseMove, " moved" + str(k) + " army towards " + name);
        display_.clearHighlights();
        display_.refresh();
    }
}

// ---- clicks -----------------------------------------------------------------

void Game::areaClick(int area, int button, int shift)
{
    CommandScope scope(*this);
    // resumeFlag is 0 while a prompt waits, so a click cannot change the board under a waiting
    // command.
    if (area < 1 || area > s_.areaCount || s_.resumeFlag == 0 || s_.unplayable || display_.halted())
        return;
    const auto a = static_cast<std::size_t>(area);
    // The order decides what a click means when more than one test could hold: claiming comes
    // first, then manual set-up, extra placing, attacking, placing, occupying and moving.
    if (s_.areaOwner[a] == -1 && s_.setupMode != -1 && s_.manualSetUp != 1) {
        occupyArea(area);
    } else if (s_.manualSetUp == 1 && (shift == 0 || shift == 1)) {
        manualSetUpClick(button, shift, area);
    } else if (s_.extraPlacePlayer != -1 && s_.extraPlacePlayer == s_.playerOnMove) {
        placeExtraArmies(area);
    } else if (s_.attackingPlayer != -1) {
        attackClick(button, area);
    } else if (s_.placePlayer != -1 && s_.placePlayer == s_.playerOnMove) {
        placeClick(button, shift, area);
    } else if (s_.occupyingPlayer != -1) {
        occupyClick(shift, area);
    } else if (s_.movingPlayer != -1) {
        moveClick(button, shift, area);
    }
    display_.refresh();
}

void Game::placeClick(int /*button*/, int shift, int area)
{
    const int p = s_.playerOnMove;
    const auto pi = static_cast<std::size_t>(p);
    const auto a = static_cast<std::size_t>(area);
    if (s_.areaOwner[a] != p || s_.armiesToAdd[pi] <= 0) {
        display_.sound("Cnqerr2.wav");
        return;
    }
    display_.sound("Cnqplace.wav");
    s_.tradeEnabled = false;
    // A shift-click places all that are left, a plain click one.
    const int n = shift == 1 ? s_.armiesToAdd[pi] : 1;
    s_.areaArmies[a] += n;
    s_.armiesToAdd[pi] -= n;
    display_.logEvent(p, "placed" + str(n) + " army at " + s_.areaNames[a] + " : total=" + str(s_.areaArmies[a]));
    updateCounts();
    if (s_.gameOver)
        return;
    // The last army placed leads straight into attacking, with no source chosen yet.
    if (s_.armiesToAdd[pi] == 0) {
        s_.turnName[1] = "all armies placed";
        resetSelection();
        display_.setPhase(2, "ATTACK");
        display_.showHelpBar("left-click/right-click on the area to attack from/to");
        s_.attackingPlayer = p;
        s_.attackSource = -1;
        display_.logEvent(p, "in ATTACK MODE");
    } else {
        display_.showTurnName(p);
        s_.turnName[1] = "PLACE REMAINING" + str(s_.armiesToAdd[pi]) + " ARMIES";
    }
}

void Game::attackPress()
{
    const int p = s_.playerOnMove;
    if (p < 0 || !s_.attackEnabled || s_.unplayable)
        return;
    const auto pi = static_cast<std::size_t>(p);
    // A hand of five or more has to be traded before attacking. Otherwise the press also gives up
    // occupying an area just taken, since resetSelection clears that mode.
    if (s_.cardCount[pi] < 5) {
        resetSelection();
        s_.attackingPlayer = p;
        s_.attackSource = -1;
        display_.setPhase(2, "ATTACK");
        display_.showHelpBar("left-click/right-click on the area to attack from/to");
        display_.sound("Cnqatt.wav");
        display_.logEvent(p, "in ATTACK MODE");
        s_.tradeEnabled = false;
    } else {
        display_.showMessage(s_.settings.playerNames[pi] + " trade you Cards first");
        display_.sound("Cnqerr2.wav");
    }
    display_.refresh();
}

void Game::chooseAttackSource(int area)
{
    const int p = s_.areaOwner[static_cast<std::size_t>(area)];
    const auto targets = board_.foreignNeighbours(area, p);
    std::string list;
    for (int t : targets)
        list += s_.areaNames[static_cast<std::size_t>(t)] + ", ";
    display_.clearHighlights();
    for (int t : targets)
        display_.highlightArea(t);
    // One army has to stay behind and three dice are the most: 2 armies roll one die, 3 roll two,
    // 4 or more roll three. Callers have checked that the area has at least 2.
    s_.attackDice = std::min(3, s_.areaArmies[static_cast<std::size_t>(area)] - 1);
    s_.attackSource = area;
    display_.showMessage("Attack " + list + " from " + s_.areaNames[static_cast<std::size_t>(area)] + " : roll" +
                str(s_.attackDice) + " dice");
    display_.highlightArea(area);
    s_.tradeEnabled = false;
}

void Game::attackClick(int button, int area)
{
    const int p = s_.playerOnMove;
    const auto a = static_cast<std::size_t>(area);
    const bool own = s_.areaOwner[a] == p;
    // Button 2 attacks the clicked area from the chosen source. Any other button chooses the
    // source or, on the area already chosen, changes the number of dice.
    if (button == 2) {
        if (own || s_.attackSource < 1) {
            display_.sound("Cnqerr2.wav");
            return;
        }
        const int src = s_.attackSource;
        // Earlier battles may have worn the source down to one army since it was chosen, so it is
        // tested again before each attack.
        if (s_.areaArmies[static_cast<std::size_t>(src)] < 2 || s_.areaOwner[static_cast<std::size_t>(src)] != p) {
            display_.showMessage("");
            display_.sound("Cnqerr2.wav");
            return;
        }
        const auto targets = board_.foreignNeighbours(src, p);
        if (targets.empty()) {
            display_.showMessage("");
            display_.sound("Cnqerr2.wav");
            return;
        }
        if (std::find(targets.begin(), targets.end(), area) == targets.end()) {
            display_.sound("Cnqerr2.wav");
            return;
        }
        resolveBattle(src, area);
        return;
    }
    if (s_.areaArmies[a] < 2) {
        display_.sound("Cnqerr2.wav");
        return;
    }
    if (!own || !board_.hasForeignNeighbour(area, p)) {
        display_.showMessage("");
        display_.sound("Cnqerr2.wav");
        return;
    }
    if (s_.attackSource == area) {
        // Each further click on the source takes one die off, and after one die it goes back to
        // the most: with 5 armies 3, 2, 1, then 3 again.
        if (--s_.attackDice < 1)
            s_.attackDice = std::min(3, s_.areaArmies[a] - 1);
        std::string list;
        for (int t : board_.foreignNeighbours(area, p))
            list += s_.areaNames[static_cast<std::size_t>(t)] + ", ";
        display_.showMessage("Attack " + list + " from " + s_.areaNames[a] + " : roll" + str(s_.attackDice) + " dice");
        return;
    }
    chooseAttackSource(area);
}

void Game::occupyClick(int shift, int area)
{
    const int p = s_.occupyingPlayer;
    if (area == s_.occupyTo) {
        const auto from = static_cast<std::size_t>(s_.occupyFrom);
        const auto to = static_cast<std::size_t>(s_.occupyTo);
        int f = s_.areaArmies[from], t = s_.areaArmies[to];
        // With 6 armies behind and 3 in the taken area, a plain click makes it 5 and 4, while a
        // shift-click leaves 2 behind and makes it 2 and 7.
        if (shift == 1) {
            if (f - 1 > 1) {
                t = f + t - 2;
                f = 2;
            }
        } else {
            --f;
            ++t;
        }
        if (f <= 0) {
            // The last army cannot leave the source; nothing was written yet, so the click changes
            // nothing.
            display_.sound("Cnqerr2.wav");
            return;
        }
        s_.areaArmies[from] = f;
        s_.areaArmies[to] = t;
        // With one army left behind there is nothing more to bring in, so the clicks mean
        // attacking again.
        if (f == 1) {
            s_.occupyingPlayer = -1;
            s_.attackingPlayer = p;
            s_.turnName[1] = "ATTACK";
        }
        return;
    }
    const auto a = static_cast<std::size_t>(area);
    // A click on another own area that can attack ends the occupying and makes that area the new
    // source.
    if (s_.areaArmies[a] >= 2 && s_.areaOwner[a] == p && board_.hasForeignNeighbour(area, p)) {
        chooseAttackSource(area);
        s_.occupyingPlayer = -1;
        s_.attackingPlayer = p;
        s_.turnName[1] = "ATTACK";
        return;
    }
    if (s_.areaArmies[a] >= 2 && s_.areaOwner[a] == p)
        display_.showMessage("");
    display_.sound("Cnqerr2.wav");
}

void Game::fortifyPress()
{
    const int p = s_.playerOnMove;
    if (p < 0 || !s_.fortifyEnabled || s_.unplayable)
        return;
    resetSelection();
    s_.movingPlayer = p;
    // Both fields are set once a pair was chosen this turn, and endTurn sets them back to -1.
    // Without multiMoves that pair is the only one of the turn.
    if (s_.moveFrom != -1 && s_.moveTo != -1 && s_.settings.multiMoves == 0) {
        display_.showMessage("Only one move allowed");
        display_.sound("Cnqerr2.wav");
        display_.refresh();
        return;
    }
    // A move needs an own area with more than one army, since one always stays.
    bool spare = false;
    for (int a = 1; a <= s_.areaCount; ++a)
        spare = spare || (s_.areaOwner[static_cast<std::size_t>(a)] == p && s_.areaArmies[static_cast<std::size_t>(a)] > 1);
    if (board_.totalArmies(p) < 2 || !spare) {
        display_.showMessage("No armies to move");
        display_.sound("Cnqerr2.wav");
        display_.refresh();
        return;
    }
    display_.setPhase(3, s_.settings.multiMoves == 1 ? "MULTI-MOVE ARMIES" : "MOVE ARMIES");
    s_.moveCandidates.fill(0);
    s_.moveFrom = s_.moveTo = -1;
    s_.movesMade = 0;
    display_.showHelpBar("Click areas to move armies between");
    display_.clearHighlights();
    s_.tradeEnabled = false;
    display_.refresh();
}

void Game::moveClick(int button, int shift, int area)
{
    const int p = s_.playerOnMove;
    const auto a = static_cast<std::size_t>(area);
    const bool own = s_.areaOwner[a] == p;
    // Moves armies between the chosen pair, seen from the clicked area c, with o as the other one.
    // Button 1 brings armies from o into c, and button 2 sends one from c to o.
    auto transfer = [&](int c) {
        const int o = c == s_.moveFrom ? s_.moveTo : s_.moveFrom;
        const auto ci = static_cast<std::size_t>(c), oi = static_cast<std::size_t>(o);
        display_.sound("Cnqmove.wav");
        s_.tradeEnabled = false;
        if (button == 1) {
            if (s_.areaArmies[oi] <= 1) {
                display_.sound("Cnqerr2.wav");
                return;
            }
            int k = 1;
            // A shift-click leaves two behind: 6 armies in the other area send 4.
            if (shift == 1 && s_.areaArmies[oi] - 1 > 1)
                k = s_.areaArmies[oi] - 2;
            s_.areaArmies[ci] += k;
            s_.areaArmies[oi] -= k;
            s_.movesMade = 1;
            display_.logEvent(p, "moved" + str(k) + " armies from " + s_.areaNames[oi] + " to " + s_.areaNames[ci] +
                            " : total=" + str(s_.areaArmies[ci]));
        } else if (button == 2) {
            if (s_.areaArmies[ci] <= 1) {
                display_.sound("Cnqerr2.wav");
                return;
            }
            --s_.areaArmies[ci];
            ++s_.areaArmies[oi];
            s_.movesMade = 1;
            display_.logEvent(p, "moved 1 army from " + s_.areaNames[ci] + " to " + s_.areaNames[oi] + " : total=" +
                            str(s_.areaArmies[oi]));
        }
    };
    // A click on an own area outside the pair drops the old choice, and the second pass takes the
    // same click as the first area of a new pair.
    for (int pass = 0; pass < 2; ++pass) {
        if (s_.moveFrom == -1) {
            if (!own || s_.areaArmies[a] <= 1) {
                display_.sound("Cnqerr2.wav");
                return;
            }
            std::vector<int> partners;
            // With multiMoves the partners come from connectedAreas; otherwise only own areas
            // directly next to this one will do.
            if (s_.settings.multiMoves == 1) {
                for (int c : board_.connectedAreas(p, area))
                    if (c != area)
                        partners.push_back(c);
            } else {
                for (int n : board_.neighbours(area))
                    if (s_.areaOwner[static_cast<std::size_t>(n)] == p && n != area)
                        partners.push_back(n);
            }
            if (partners.empty()) {
                display_.sound("Cnqerr2.wav");
                return;
            }
            s_.moveCandidates.fill(0);
            for (int c : partners) {
                s_.moveCandidates[static_cast<std::size_t>(c)] = 1;
                display_.highlightArea(c);
            }
            s_.moveFrom = area;
            display_.showMessage("Click another area to move armies to/from " + s_.areaNames[a]);
            s_.areaMark[a] = Mark::Grey;
            return;
        }
        if (s_.moveTo == -1) {
            if (!own) {
                display_.sound("Cnqerr2.wav");
                return;
            }
            // The click on a candidate fixes the pair and already makes the first transfer. The
            // marks of the other candidates go, so only the pair stays marked.
            if (s_.moveCandidates[a] == 1) {
                s_.moveTo = area;
                for (int c = 1; c <= s_.areaCount; ++c)
                    if (c != area && s_.moveCandidates[static_cast<std::size_t>(c)] == 1)
                        display_.highlightArea(-c);
                display_.highlightArea(area);
                display_.showMessage("Move armies between " + s_.areaNames[static_cast<std::size_t>(s_.moveFrom)] + " and " +
                            s_.areaNames[a]);
                transfer(area);
                return;
            }
            display_.clearHighlights();
            s_.moveFrom = s_.moveTo = -1;
            continue;
        }
        if (area == s_.moveFrom || area == s_.moveTo) {
            transfer(area);
            return;
        }
        // Without multiMoves the pair stays fixed for the turn, and other areas are refused.
        if (!own || s_.settings.multiMoves != 1) {
            display_.sound("Cnqerr2.wav");
            return;
        }
        display_.clearHighlights();
        s_.moveFrom = s_.moveTo = -1;
    }
}

void Game::typeLabelClick(int player)
{
    CommandScope scope(*this);
    if (player < 0 || player >= s_.settings.playerCount || !s_.typeEnabled[static_cast<std::size_t>(player)])
        return;
    if (s_.selectionReset != -1 || (s_.placingFlag == -1 && s_.placePlayer != -1))
        return;
    const auto i = static_cast<std::size_t>(player);
    display_.sound("Cnqmenu.wav");
    // For the player on move the change is only noted, and a second click takes it back; endTurn
    // carries it out. Another player's kind changes at once.
    if (player == s_.playerOnMove) {
        if (s_.typeChangePending[i] == 1) {
            s_.typeItalic[i] = false;
            s_.typeChangePending[i] = 0;
            display_.showHelpBar("");
        } else {
            s_.typeItalic[i] = true;
            s_.typeChangePending[i] = 1;
            const bool computer = s_.settings.playerKinds[i] == PlayerKind::Computer;
            display_.showHelpBar("Player type of " + s_.settings.playerNames[i] + " will change from " +
                        (computer ? "COMPUTER" : "HUMAN") + " to " + (computer ? "HUMAN" : "COMPUTER") +
                        "  at the end of turn");
        }
    } else {
        display_.clearHighlights();
        if (s_.settings.playerKinds[i] != PlayerKind::Computer) {
            s_.settings.playerKinds[i] = PlayerKind::Computer;
            s_.typeCaption[i] = "Computer";
            display_.logEvent(player, "SET TO COMPUTER PLAYER");
        } else {
            s_.settings.playerKinds[i] = PlayerKind::Human;
            s_.typeCaption[i] = "Human";
            display_.logEvent(player, "SET TO HUMAN PLAYER");
        }
    }
    display_.refresh();
}

void Game::regionSummary(int region)
{
    if (region < 1 || region > s_.regionCount)
        return;
    std::array<int, kPlayers> armies{};
    // Adds up the region's armies by owner; areas without an owner are left out.
    for (int a = 1; a <= s_.areaCount; ++a) {
        const int o = s_.areaOwner[static_cast<std::size_t>(a)];
        if (s_.areaRegion[static_cast<std::size_t>(a)] == region && o >= 0 && o < kPlayers)
            armies[static_cast<std::size_t>(o)] += s_.areaArmies[static_cast<std::size_t>(a)];
    }
    std::string text = "In " + s_.regionNames[static_cast<std::size_t>(region)] + ": " + s_.settings.playerNames[0] + " =" +
                       plain(armies[0]) + " armies, " + s_.settings.playerNames[1] + " =" + plain(armies[1]) + " armies";
    if (s_.settings.playerCount == 3)
        text += ", " + s_.settings.playerNames[2] + " =" + plain(armies[2]) + " armies";
    display_.showMessage(text);
    display_.refresh();
}

// ---- battles ----------------------------------------------------------------

Game::BattleLosses Game::rollBattle(int from, int to)
{
    const auto pi = static_cast<std::size_t>(s_.playerOnMove);
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    // A computer's dice are counted anew from its armies for each battle, and a computer of level
    // 0 always rolls one. A person's number is the one set by clicking the source.
    if (s_.settings.playerKinds[pi] == PlayerKind::Computer) {
        s_.attackDice = std::min(3, s_.areaArmies[f] - 1);
        if (s_.settings.playerLevel[pi] == 0)
            s_.attackDice = 1;
    }
    BattleLosses out;
    out.attackDice = std::clamp(s_.attackDice, 1, 3);
    out.defendDice = s_.areaArmies[t] >= 2 ? 2 : 1;
    std::array<int, 4> att{}, def{};
    dice_.roll(out.attackDice);
    for (int i = 1; i <= out.attackDice; ++i)
        att[static_cast<std::size_t>(i)] = dice_.highest(i);
    dice_.roll(out.defendDice);
    for (int i = 1; i <= out.defendDice; ++i)
        def[static_cast<std::size_t>(i)] = dice_.highest(i);
    // The highest dice meet, then the second highest, and a tie costs the attacker: 6 and 3
    // against 5 and 3 cost each side one army.
    for (int i = 1; i <= std::min(out.attackDice, out.defendDice); ++i)
        (att[static_cast<std::size_t>(i)] > def[static_cast<std::size_t>(i)] ? out.defender : out.attacker) += 1;
    return out;
}

// Fights one battle: rolls, takes off the losses, hands over an area left empty, then reports and
// counts. Clicks and the computer's attacks both come through here.
void Game::resolveBattle(int from, int to)
{
    const int p = s_.playerOnMove;
    const auto pi = static_cast<std::size_t>(p);
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    const BattleLosses lost = rollBattle(from, to);
    const int attacker = std::max(0, s_.areaArmies[f] - lost.attacker);
    const int defender = std::max(0, s_.areaArmies[t] - lost.defender);
    ++s_.attackCount[pi];
    if (lost.attacker > 0)
        ++s_.attacksLost[pi];
    setText(workText_, {s_.areaNames[f], " attacked ", s_.areaNames[t]});
    // At most two pairs of dice are compared, so equal losses mean one army each.
    if (lost.attacker == lost.defender) {
        addText(workText_, {": both lost", Number(lost.attacker), " armies each"});
    } else {
        if (lost.attacker > 0)
            addText(workText_, {": attacker lost", Number(lost.attacker), " armies"});
        if (lost.defender > 0)
            addText(workText_, {": defender lost", Number(lost.defender), " armies"});
    }
    s_.areaArmies[f] = attacker;
    s_.areaArmies[t] = defender;
    // An area is about to change hands, so the old marks and the chosen source no longer fit.
    if (attacker == 0 || defender == 0) {
        display_.clearHighlights();
        s_.attackSource = -1;
    }
    int moved = 0;
    if (attacker == 0)
        attackerOverrun(from, to, lost.defendDice);
    else if (defender == 0)
        moved = occupyConquered(from, to, lost.attackDice);
    // Logged only now, because attackerOverrun and occupyConquered add their part to workText_.
    display_.logEvent(p, workText_);
    setText(battleText_, {" ", workText_});
    display_.promptAndWait(p, s_.settings.pauseAttack, battleText_, from, to);
    // The armies a computer sent after its conquest are logged after the battle itself, which is
    // why occupyConquered only returns their number.
    if (moved > 0)
        display_.logEvent(p, "moved" + str(moved) + " armies from " + s_.areaNames[f] + " to " + s_.areaNames[t] +
                        " : total=" + str(s_.areaArmies[t]));
    // Comes last, since it may end the game and set up the next one in the same state.
    updateCounts();
}

void Game::attackerOverrun(int from, int to, int defendDice)
{
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    // One of seven sounds, numbered 0 to 6. The number comes from random_ and not from dice_, so a
    // fixed dice source is not used up by sounds.
    display_.sound(("Cnqocc" + std::to_string(random_.below(7)) + ".wav").c_str());
    int owner = s_.areaOwner[t];
    if (owner >= 0 && s_.settings.playerKinds[static_cast<std::size_t>(owner)] == PlayerKind::Neutral)
        owner = 2;
    display_.paint(owner, from);
    s_.areaOwner[f] = owner;
    // The roles are turned round: the defender's armies move from the attacked area into the one
    // the attack came from.
    moveInto(to, from, defendDice);
    if (owner >= 0)
        ++s_.conqueredThisTurn[static_cast<std::size_t>(owner)];
    addText(workText_, {", ", s_.areaNames[f], " lost"});
}

int Game::occupyConquered(int from, int to, int attackDice)
{
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    display_.sound(("Cnqocc" + std::to_string(random_.below(7)) + ".wav").c_str());
    s_.lastConqueredArea = to;
    const int owner = s_.areaOwner[f];
    display_.paint(owner, to);
    s_.areaOwner[t] = owner;
    moveInto(from, to, attackDice);
    ++s_.conqueredThisTurn[static_cast<std::size_t>(owner)];
    addText(workText_, {", ", s_.areaNames[t], " occupied"});
    const PlayerKind kind = s_.settings.playerKinds[static_cast<std::size_t>(owner)];
    // A person with armies to spare may bring more in: the clicks go to occupyClick until one army
    // is left behind. With just one there the attack mode simply goes on.
    if (kind == PlayerKind::Human && s_.areaArmies[f] > 1) {
        resetSelection();
        s_.occupyingPlayer = owner;
        s_.occupyFrom = from;
        s_.occupyTo = to;
        s_.turnName[1] = "OCCUPY " + s_.areaNames[t];
        display_.showHelpBar("left-click on the occupied area or click ATTACK button to attack again");
        return 0;
    }
    if (kind != PlayerKind::Computer)
        return 0;
    const auto followUp = computer_.followUp(from, to, owner);
    if (!followUp)
        return 0;
    const int before = s_.areaArmies[t];
    redeploy(s_, *followUp);
    // The armies sent on top of those that moveInto brought in.
    return s_.areaArmies[t] - before;
}

void Game::moveInto(int source, int taken, int dice)
{
    const auto s = static_cast<std::size_t>(source), t = static_cast<std::size_t>(taken);
    const int before = s_.areaArmies[s];
    int into = dice;
    // As many armies move in as dice were thrown, but one stays: three dice and 3 armies left send
    // 2. The losses must be taken off the source before.
    if (before - into < 1)
        into = before - 1;
    // Set and not added, because the taken area has just lost its last army.
    s_.areaArmies[t] = into;
    s_.areaArmies[s] = before - into;
}

} // namespace conquer
