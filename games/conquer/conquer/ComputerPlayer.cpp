/*
 * Decides a computer player's moves by reading the game state and the board, and returns them as
 * records without changing either. Most choices add up points per candidate area and keep the
 * highest sum; strict comparisons in area order let the lowest-numbered area win a tie. Placement
 * leans on the attack choice: the area that would attack best attracts extra armies. Break-ins,
 * blitzes and gatherings are scans that resume where the last call stopped, so the caller should
 * apply one move before asking for the next. Scans keep references to the player object, which in
 * turn refers to the state and board, so those must outlive them.
 */
#include "games/conquer/conquer/ComputerPlayer.h"

#include "games/conquer/map/MapModel.h"

#include "platform/text.h"

#include <algorithm>

namespace conquer {

// Returned by value: a scan that stores the result keeps the counts of that moment, even after
// later battles change the board.
Table<int> ComputerPlayer::regionsHeld(int player) const
{
    return board_.regionAreasOf(player);
}

// Interpolates between the two limits: level 0 gives the upper one, level 4 the lower one, so a
// higher level accepts weaker attacks. With limits 20 and 100, level 3 gives 100 - 80 * 3 / 4 =
// 40.
int ComputerPlayer::attackLimit(int player) const
{
    const double hi = s_.settings.levelLimits[1], lo = s_.settings.levelLimits[0];
    return static_cast<int>(
        platform::roundHalfEven(hi - (hi - lo) * s_.settings.playerLevel[static_cast<std::size_t>(player)] / 4.0));
}

// Splits the armies to add in proportion to the scores. The shares may total less than the player
// has, and the caller has to put the remainder on `best`.
PlacementPlan ComputerPlayer::placement(int player) const
{
    const int n = s_.areaCount;
    // Candidates: own areas with enemy neighbours, by how many (-1: none).
    std::vector<int> frontier(static_cast<std::size_t>(n) + 1, -1);
    bool any = false;
    for (int a = 1; a <= n; ++a) {
        if (s_.areaOwner[static_cast<std::size_t>(a)] != player)
            continue;
        const int foreign = board_.foreignNeighbourCount(a, player);
        if (foreign > 0) {
            frontier[static_cast<std::size_t>(a)] = foreign;
            any = true;
        }
    }
    PlacementPlan plan;
    if (!any) {
        // Told apart from a plan whose `best` is 0, so the caller can see that the player has no
        // enemy neighbour at all.
        plan.noFrontier = true;
        return plan;
    }
    const std::vector<int> scores = placementScores(player, frontier);
    int sum = 0, best = 0, bestScore = -1;
    for (int a = 1; a <= n; ++a) {
        sum += scores[static_cast<std::size_t>(a)];
        if (scores[static_cast<std::size_t>(a)] > bestScore) {
            bestScore = scores[static_cast<std::size_t>(a)];
            best = a;
        }
    }
    // Also keeps the division by `sum` below from dividing by zero.
    if (sum == 0)
        return plan;
    plan.best = best;
    const int toPlace = s_.armiesToAdd[static_cast<std::size_t>(player)];
    int placed = 0;
    for (int a = 1; a <= n; ++a) {
        if (scores[static_cast<std::size_t>(a)] <= 0)
            continue;
        // Taking off 0.4 makes a share round up only when its fraction is above about 0.9, which
        // leaves most remainders to `best`. With 5 armies and scores 52 and 2, the shares are 4.81
        // - 0.4, rounded to 4, and 0.19 - 0.4, rounded to 0; the fifth army is left for `best`.
        int k = static_cast<int>(
            platform::roundHalfEven(static_cast<double>(toPlace) * scores[static_cast<std::size_t>(a)] / sum - 0.4));
        // Rounding many small shares up can promise more than there is.
        k = std::min(k, toPlace - placed);
        if (k > 0) {
            plan.shares.push_back({a, k});
            placed += k;
        }
    }
    return plan;
}

// Runs eight independent passes that add points to the candidates. `score` holds the enemy
// neighbour counts from placement(), with -1 for an area that is no candidate; the result is a
// separate vector, indexed by area, with slot 0 unused.
std::vector<int> ComputerPlayer::placementScores(int player, const std::vector<int>& score) const
{
    const int n = s_.areaCount;
    const auto pi = static_cast<std::size_t>(player);
    const Table<int> held = regionsHeld(player);
    auto candidate = [&](int a) { return score[static_cast<std::size_t>(a)] != -1; };
    auto armies = [&](int a) { return s_.areaArmies[static_cast<std::size_t>(a)]; };
    // Only each area's sum of tokens and whether it has any count.
    std::vector<int> sums(static_cast<std::size_t>(n) + 1, 0), tokens(static_cast<std::size_t>(n) + 1, 0);
    auto add = [&](int a, int token) {
        sums[static_cast<std::size_t>(a)] += token;
        ++tokens[static_cast<std::size_t>(a)];
    };
    // Levels above 2 weigh the passes differently: more for the area to attack from, less for
    // areas that are surrounded.
    const bool attacking = s_.settings.playerLevel[pi] > 2;

    // 1: occupy a region that lacks one or two areas.
    int token = 90;
    for (int a = 1; a <= n; ++a) {
        if (!candidate(a))
            continue;
        const int r = s_.areaRegion[static_cast<std::size_t>(a)];
        const int lack = s_.regionSize[static_cast<std::size_t>(r)] - held[static_cast<std::size_t>(r)];
        if (lack == 2)
            token = 50;
        if (lack == 1 || lack == 2)
            add(a, token);
    }
    // 2: an area whose neighbours are all enemies.
    token = attacking ? 30 : 50;
    for (int a = 1; a <= n; ++a) {
        // The count of enemy neighbours equals the count of neighbours only when none of them is
        // the player's own.
        if (!candidate(a) || score[static_cast<std::size_t>(a)] != static_cast<int>(board_.neighbours(a).size()))
            continue;
        if (armies(a) == 1)
            token = 50;
        add(a, token);
    }
    // 3: two or fewer armies.
    for (int a = 1; a <= n; ++a)
        if (candidate(a) && armies(a) < 3)
            add(a, 2);
    // 4: the area to attack from, while armies are being placed.
    if (s_.placingFlag != -1) {
        // The attack is judged on the armies now on the board; those still to be placed are not
        // counted in.
        const AttackChoice choice = chooseAttack(player);
        // `from` stays -1 when no attack is possible, so it is tested before it is used as an
        // index. The score must be strictly above the limit.
        if (choice.from >= 1 && attackLimit(player) < choice.bestScore)
            add(choice.from, attacking ? 54 : 14);
    }
    // 5: bridged areas.
    for (int a = 1; a <= n; ++a) {
        if (!candidate(a) || s_.areaBridges[static_cast<std::size_t>(a)].empty())
            continue;
        if (armies(a) < 2)
            add(a, 2);
        for (int b : s_.areaBridges[static_cast<std::size_t>(a)]) {
            // Bridge ends are checked against the area range before they index the owner table.
            if (b < 1 || b > n || s_.areaOwner[static_cast<std::size_t>(b)] == player)
                continue;
            add(a, 1);
            // An enemy across the bridge counts double when it leads by at least four armies: 6
            // against 2 adds 2 points in all, 5 against 2 only 1.
            if (armies(b) - armies(a) > 3)
                add(a, 1);
        }
    }
    // 6: surrounded by a large enemy army (one running total over the pass).
    int total = 0;
    for (int a = 1; a <= n; ++a) {
        if (!candidate(a))
            continue;
        for (int b : board_.neighbours(a))
            if (s_.areaOwner[static_cast<std::size_t>(b)] != player)
                total += armies(b);
        // The test for armies comes before the division, so an empty area cannot divide by zero.
        if (total > 0 && armies(a) > 0 && static_cast<double>(total) / armies(a) > 4)
            add(a, attacking ? 1 : 10);
    }
    // 7: the area where the player is least.
    int least = -1;
    for (int a = 1; a <= n; ++a)
        if (candidate(a) && (least == -1 || armies(a) < armies(least)))
            least = a;
    if (least != -1)
        add(least, 2);
    // 8: every candidate gets at least one placement.
    for (int a = 1; a <= n; ++a)
        if (candidate(a) && tokens[static_cast<std::size_t>(a)] == 0)
            add(a, 1);

    // The pass for the attacking area adds points without checking that it is a candidate, so sums
    // outside the frontier are cleared before they can draw armies.
    for (int a = 1; a <= n; ++a)
        if (!candidate(a))
            sums[static_cast<std::size_t>(a)] = 0;
    return sums;
}

// Scores each pair of an own area with more than one army and a weaker enemy neighbour. With no
// such pair the result keeps its defaults: score -1, count 0 and areas -1. Otherwise the best
// score is at least 2, since the lead is at least 1 and a final point is added.
ComputerPlayer::AttackChoice ComputerPlayer::chooseAttack(int player) const
{
    AttackChoice out;
    const Table<int> held = regionsHeld(player);
    const int n = s_.areaCount;
    // Plain pointers into the tables: areas and their neighbours lie in
    // 1..areaCount and regions in 0..kTable - 1, as the map loads.
    const int* owner = s_.areaOwner.data();
    const int* armies = s_.areaArmies.data();
    const int* region = s_.areaRegion.data();
    const int* size = s_.regionSize.data();
    const int* heldIn = held.data();
    const std::vector<int>* neighbours = s_.areaNeighbours.data();
    const std::vector<int>* bridges = s_.areaBridges.data();
    const int lastConquered = s_.lastConqueredArea;
    // Scoring changes nothing, so each target is scored as it is found.
    for (int f = 1; f <= n; ++f) {
        const int af = armies[f];
        if (owner[f] != player || af <= 1)
            continue;
        for (int t : ints(neighbours[f])) {
            const int o = owner[t];
            const int at = armies[t];
            // A negative owner marks an unclaimed area, which is no target. Equal strength is not
            // enough either: the attacker must have strictly more armies.
            if (o == player || o < 0 || at >= af)
                continue;
            ++out.candidateCount;
            const int r = region[t];
            // What the player still lacks of the target's region. The target itself is among the
            // lacking areas, so 1 means that taking it completes the region.
            const int lack = size[r] - heldIn[r];
            int score = 0;
            if (lack == 1)
                score += 99;
            if (lack == 2)
                score += 25;
            // A target with bridges is worth 10 points for each, or 20 for a bridge that leads
            // back to the attacking area.
            for (int e : ints(bridges[t]))
                score += e == f ? 20 : 10;
            if (at == 1 && af > 2)
                score += 25;
            // An empty target gets a fixed ratio of 99, which avoids dividing by zero and earns
            // both ratio bonuses below.
            const double ratio = at > 0 ? static_cast<double>(af) / at : 99;
            if (ratio > 2)
                score += 25;
            if (ratio > 5 || af - at > 25)
                score += 99;
            // The lead itself counts, capped at 99 so that a huge army cannot drown the other
            // criteria. For example, 10 armies against 1, where the target completes a region
            // without bridges and was not the last conquest, score 99 + 25 + 25 + 99 + 9 + 1 =
            // 258.
            score += af - at < 99 ? af - at : 99;
            if (t == lastConquered)
                score += 71;
            score += 1;
            // Strictly greater, so the first pair found keeps its place on a tie.
            if (score > out.bestScore) {
                out.bestScore = score;
                out.from = f;
                out.to = t;
            }
        }
    }
    return out;
}

ComputerPlayer::BreakIns::BreakIns(const ComputerPlayer& computer, int player)
    : computer_(computer), player_(player), held_(computer.regionsHeld(player))
{
}

// Continues from the region where the last call stopped. The holdings come from the start of the
// scan, but owners and armies are read afresh, so the result depends on the battles fought in
// between.
std::optional<BreakInMove> ComputerPlayer::BreakIns::next()
{
    const GameState& s = computer_.s_;
    const auto pi = static_cast<std::size_t>(player_);
    for (; region_ <= s.regionCount; ++region_) {
        const int r = region_;
        if (held_[static_cast<std::size_t>(r)] > 0)
            continue;
        for (const auto [outside, inside] : s.regionBreaks[static_cast<std::size_t>(r)]) {
            if (outside < 1 || outside > s.areaCount || inside < 1 || inside > s.areaCount)
                continue;
            if (s.areaOwner[static_cast<std::size_t>(outside)] != player_)
                continue;
            // All armies still to add are credited to the outside area, because the move places
            // them there before it attacks. With 3 armies outside, 5 to add and 6 inside, the
            // advantage is 2.
            const int advantage = s.areaArmies[static_cast<std::size_t>(outside)] + s.armiesToAdd[pi] -
                                  s.areaArmies[static_cast<std::size_t>(inside)];
            if (advantage > best_) {
                outside_ = outside;
                inside_ = inside;
                best_ = s.areaArmies[static_cast<std::size_t>(outside)];
            }
        }
        // `outside_` is -1 until a pair has been accepted, so this test must come first to keep -1
        // from reaching the neighbour check.
        if (outside_ == -1 || !computer_.board_.adjacent(outside_, inside_))
            continue;
        // The return skips the loop's own increment; without this line the next call would look at
        // the same region again.
        ++region_;
        return BreakInMove{r, outside_, inside_};
    }
    return std::nullopt;
}

ComputerPlayer::Blitzes::Blitzes(const ComputerPlayer& computer, int player)
    : computer_(computer), player_(player), held_(computer.regionsHeld(player))
{
}

// Looks for the next region of which the player held exactly one area when the scan began, and
// follows the chain the map gives for that area. Owners along the path are not tested here;
// pressAttack() turns down a target the player already has.
std::optional<BlitzMove> ComputerPlayer::Blitzes::next()
{
    const GameState& s = computer_.s_;
    for (; region_ <= s.regionCount; ++region_) {
        const int r = region_;
        if (held_[static_cast<std::size_t>(r)] != 1)
            continue;
        int start = -1;
        for (int a = 1; a <= s.areaCount && start == -1; ++a)
            if (s.areaOwner[static_cast<std::size_t>(a)] == player_ && s.areaRegion[static_cast<std::size_t>(a)] == r)
                start = a;
        if (start == -1)
            continue;
        const std::optional<std::vector<int>>& chain = s.areaBlitz[static_cast<std::size_t>(start)];
        // The map need not define a chain for an area; such a region is passed over.
        if (!chain)
            continue;
        BlitzMove move{r, start, {}, true};
        int m = start;
        for (int o : *chain) {
            // Each link must touch the one before it, not the start. If the chain from 4 is 5, 7,
            // 9 and 7 does not touch 9, the path is 5, 7 and `wholeChain` is false. A break at the
            // first link returns a move with an empty path.
            if (o < 1 || o > s.areaCount || !computer_.board_.adjacent(m, o)) {
                move.wholeChain = false;
                break;
            }
            move.path.push_back(o);
            m = o;
        }
        ++region_;
        return move;
    }
    return std::nullopt;
}

// Meant to be asked again after each battle: it yields nothing once the attacker is down to one
// army, the attacking area has changed hands or the target is the player's. Both areas must be
// valid indices, as they are not checked.
std::optional<Attack> ComputerPlayer::pressAttack(int player, int from, int to) const
{
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    if (s_.areaArmies[f] > 1 && s_.areaOwner[f] == player && s_.areaOwner[t] != player)
        return Attack{from, to};
    return std::nullopt;
}

std::optional<Redeploy> ComputerPlayer::advance(int from, int to) const
{
    // At least four armies between them are required, so that with two staying behind the
    // conquered area also has two or more. From 3 and 1 both end with 2; with a sum of 3 nothing
    // moves.
    if (s_.areaArmies[static_cast<std::size_t>(from)] + s_.areaArmies[static_cast<std::size_t>(to)] > 3)
        return Redeploy{from, to, 2};
    return std::nullopt;
}

// Returns the first worthwhile move, trying frontier areas before interior ones. First a frontier
// area draws on its strongest interior neighbour, or evens out with its strongest own neighbour if
// it has no interior one. Failing that, an interior area in an incomplete region is strengthened
// from its strongest interior neighbour.
std::optional<Redeploy> ComputerPlayer::fortify(int player) const
{
    const Table<int> held = regionsHeld(player);
    const int n = s_.areaCount;
    std::vector<int> border(static_cast<std::size_t>(n) + 1, -1);
    for (int a = 1; a <= n; ++a)
        if (s_.areaOwner[static_cast<std::size_t>(a)] == player) {
            const int foreign = board_.foreignNeighbourCount(a, player);
            if (foreign > 0)
                border[static_cast<std::size_t>(a)] = foreign;
        }
    auto armies = [&](int a) { return s_.areaArmies[static_cast<std::size_t>(a)]; };
    // The own neighbour with most armies, and the interior one with most.
    auto strongest = [&](int area, int& own, int& interior) {
        // Both results are set to -1 on each call, since the callers pass uninitialised variables
        // and test for -1 afterwards.
        own = interior = -1;
        for (int b : board_.neighbours(area)) {
            if (s_.areaOwner[static_cast<std::size_t>(b)] != player)
                continue;
            if (own == -1 || armies(b) > armies(own))
                own = b;
            if (border[static_cast<std::size_t>(b)] == -1 && (interior == -1 || armies(b) > armies(interior)))
                interior = b;
        }
    };
    // The pair found and the armies each keeps after the move.
    int x = -1, y = -1, newX = 0, newY = 0;
    for (int i = 1; i <= n && x == -1; ++i) {
        if (s_.areaOwner[static_cast<std::size_t>(i)] != player || border[static_cast<std::size_t>(i)] == -1)
            continue;
        int own, interior;
        strongest(i, own, interior);
        if (interior != -1) {
            // An interior neighbour gives up all but two armies: 7 beside a frontier area with 3
            // become 2 and 8. If it has two or fewer, this frontier area is passed over without
            // trying its other own neighbours.
            if (armies(interior) > 2) {
                x = interior;
                y = i;
                newX = 2;
                newY = armies(i) + armies(interior) - 2;
            }
        } else if (own != -1 && armies(own) > 2) {
            // Two frontier areas are levelled instead, and only if the change exceeds two armies.
            // For 9 and 2 the half is 5.5, rounded to 6; the neighbour would change by 3, so the
            // move goes ahead and leaves it with 5.
            const int e = static_cast<int>(platform::roundHalfEven((armies(own) + armies(i)) / 2.0));
            if (std::abs(armies(own) - e) > 2) {
                x = own;
                y = i;
                newY = e;
                newX = armies(own) + armies(i) - e;
            }
        }
    }
    for (int f = 1; f <= n && x == -1; ++f) {
        if (s_.areaOwner[static_cast<std::size_t>(f)] != player || border[static_cast<std::size_t>(f)] != -1)
            continue;
        // An interior area of a region the player holds completely needs no reinforcement. The
        // range test guards the lookup in the region table.
        const int r = s_.areaRegion[static_cast<std::size_t>(f)];
        if (r >= 0 && r < kTable && held[static_cast<std::size_t>(r)] == s_.regionSize[static_cast<std::size_t>(r)])
            continue;
        int own, interior;
        strongest(f, own, interior);
        if (interior == -1 || armies(interior) <= 2)
            continue;
        const int e = static_cast<int>(platform::roundHalfEven((armies(interior) + armies(f)) / 2.0));
        // A smaller change is enough here than on the frontier: 6 beside 1 gives 3.5, rounded to
        // 4, a change of 2, so the areas end with 4 in `f` and 3 in its neighbour.
        if (std::abs(armies(interior) - e) > 1) {
            x = interior;
            y = f;
            newY = e;
            newX = armies(interior) + armies(f) - e;
        }
    }
    if (x == -1 || newX == armies(x))
        return std::nullopt;
    // The armies go from the area that loses some.
    if (newX < armies(x))
        return Redeploy{x, y, newX};
    return Redeploy{y, x, newY};
}

// True for an own area that can give armies away: it has more than the one that must stay, and no
// foreign neighbour that it would be left bare against.
bool ComputerPlayer::contributes(int player, int area) const
{
    return s_.areaOwner[static_cast<std::size_t>(area)] == player && s_.areaArmies[static_cast<std::size_t>(area)] > 1 &&
           !board_.hasForeignNeighbour(area, player);
}

// Builds the groups once, when the scan begins; next() later weighs them with the armies then on
// the board.
ComputerPlayer::Gatherings::Gatherings(const ComputerPlayer& computer, int player)
    : computer_(computer), player_(player)
{
    const GameState& s = computer.s_;
    const Territories& board = computer.board_;
    for (int e = 1; e <= s.areaCount; ++e) {
        if (s.areaOwner[static_cast<std::size_t>(e)] == player)
            continue;
        for (int o : board.neighbours(e)) {
            if (s.areaOwner[static_cast<std::size_t>(o)] != player)
                continue;
            // A border area facing several enemies gets one group, under the lowest-numbered
            // enemy. The test compares the second entry, so it relies on connectedAreas() listing
            // its starting area first.
            const bool taken = std::any_of(groups_.begin(), groups_.end(),
                                           [&](const std::vector<int>& g) { return g.size() > 1 && g[1] == o; });
            if (taken)
                continue;
            const auto g = board.connectedAreas(player, o);
            // A border area with no own area connected to it has nothing to draw on and forms no
            // group.
            if (g.size() > 1) {
                std::vector<int> group{e};
                group.insert(group.end(), g.begin(), g.end());
                groups_.push_back(group);
            }
        }
    }
    done_.assign(groups_.size(), false);
}

// Picks the unused group with the highest total of enemy armies, border armies and spare armies
// behind the border. Groups may share areas, so the totals are worked out anew on each round: an
// area already drained to one army no longer contributes.
std::optional<Gathering> ComputerPlayer::Gatherings::next()
{
    const GameState& s = computer_.s_;
    auto armies = [&](int a) { return s.areaArmies[static_cast<std::size_t>(a)]; };
    for (; round_ <= groups_.size(); ++round_) {
        int best = -9999, chosen = -1, chosenSum = 0;
        for (std::size_t g = 0; g < groups_.size(); ++g) {
            if (done_[g])
                continue;
            int sum = 0;
            for (std::size_t k = 2; k < groups_[g].size(); ++k)
                if (computer_.contributes(player_, groups_[g][k]))
                    sum += armies(groups_[g][k]) - 1;
            const int score = armies(groups_[g][0]) + armies(groups_[g][1]) + sum;
            if (score > best) {
                best = score;
                chosen = static_cast<int>(g);
                chosenSum = sum;
            }
        }
        if (chosen < 0) {
            // Puts the counter past the end, so later calls return nothing without searching
            // again.
            round_ = groups_.size() + 1;
            return std::nullopt;
        }
        const auto& g = groups_[static_cast<std::size_t>(chosen)];
        // Marked before the sum is tested, so a group with nothing to give is not chosen again in
        // the next round.
        done_[static_cast<std::size_t>(chosen)] = true;
        if (chosenSum == 0)
            continue;
        Gathering out{g[1], {}};
        for (std::size_t i = 2; i < g.size(); ++i)
            if (computer_.contributes(player_, g[i]))
                out.sources.push_back(g[i]);
        ++round_;
        return out;
    }
    return std::nullopt;
}

// Tries three things in order: block another player, complete an own region, and otherwise take
// the free area with the highest score. Blocking comes first and so wins over completing. Nothing
// is returned only when no area is free.
std::optional<Claim> ComputerPlayer::claim(int player) const
{
    const auto regionAreas = board_.holdings().regionAreas;
    const int n = s_.areaCount;
    const auto pi = static_cast<std::size_t>(player);
    auto free = [&](int a) { return s_.areaOwner[static_cast<std::size_t>(a)] == -1; };
    // Blocking: the last free area of a region that one other player holds otherwise.
    for (int a = 1; a <= n; ++a) {
        if (!free(a))
            continue;
        const auto r = static_cast<std::size_t>(s_.areaRegion[static_cast<std::size_t>(a)]);
        // A negative region becomes a very large number in the unsigned cast, so this one
        // comparison rejects both ends of the range.
        if (r >= static_cast<std::size_t>(kTable) || regionAreas[pi][r] > 0)
            continue;
        int others = 0;
        for (int q = 0; q < kPlayers; ++q)
            if (q != player)
                others += regionAreas[static_cast<std::size_t>(q)][r];
        // Passes only if this is the region's last free area. In a region of 4, a single rival
        // with 3 leads to a block below; two rivals with 2 and 1 get this far, but neither is one
        // short.
        if (s_.regionSize[r] - others != 1)
            continue;
        for (int q = 0; q < s_.settings.playerCount; ++q)
            if (s_.regionSize[r] - regionAreas[static_cast<std::size_t>(q)][r] == 1)
                return Claim{a};
    }
    std::vector<int> score(static_cast<std::size_t>(n) + 1, 0);
    std::vector<bool> coded(static_cast<std::size_t>(n) + 1, false);
    for (int a = 1; a <= n; ++a) {
        if (!free(a))
            continue;
        const auto r = static_cast<std::size_t>(s_.areaRegion[static_cast<std::size_t>(a)]);
        int occupied = 0;
        for (int q = 0; q < kPlayers; ++q)
            occupied += r < static_cast<std::size_t>(kTable) ? regionAreas[static_cast<std::size_t>(q)][r] : 0;
        // A region in which nobody has an area yet is the strongest single reason to claim. An
        // area whose region lies outside the table also counts as untouched.
        if (occupied == 0) {
            score[static_cast<std::size_t>(a)] += 99;
            coded[static_cast<std::size_t>(a)] = true;
        }
    }
    // Completing: the last area the player lacks of a region.
    for (int a = 1; a <= n; ++a) {
        if (!free(a))
            continue;
        const auto r = static_cast<std::size_t>(s_.areaRegion[static_cast<std::size_t>(a)]);
        if (r < static_cast<std::size_t>(kTable) && s_.regionSize[r] - regionAreas[pi][r] == 1)
            return Claim{a};
    }
    int best = -1, chosen = -1;
    for (int a = 1; a <= n; ++a) {
        if (!free(a))
            continue;
        const auto ai = static_cast<std::size_t>(a);
        int notHeld = 0, held = 0;
        for (int b : board_.neighbours(a))
            (s_.areaOwner[static_cast<std::size_t>(b)] == player ? held : notHeld) += 1;
        // Free neighbours count as not held, just like those of other players.
        if (notHeld >= 1) {
            score[ai] += 19;
            coded[ai] = true;
        }
        if (!s_.areaBridges[ai].empty()) {
            score[ai] += 40;
            coded[ai] = true;
        }
        if (held == 0) {
            score[ai] += 25;
            coded[ai] = true;
        }
        // The single point is for an area no rule has marked: its region is already entered, it
        // has no bridge, and its neighbours are all the player's. At the other end, a bridged area
        // in an untouched region with no own neighbour reaches 99 + 19 + 40 + 25 = 183.
        if (!coded[ai])
            score[ai] += 1;
        if (score[ai] > best) {
            best = score[ai];
            chosen = a;
        }
    }
    if (chosen != -1)
        return Claim{chosen};
    return std::nullopt;
}

namespace {

// Hand positions by kind: [1] guns, [2] horses, [3] soldiers; a wild card
// stands in each.
using KindGroups = std::array<std::vector<int>, 4>;

// Wild cards are added in a second pass and so stand behind the real cards of each group: picks
// from the front spare them, picks from the back use them first. Gun, horse, wild, gun gives guns
// 1, 4, 3, horses 2, 3 and soldiers 3.
KindGroups kindGroups(const std::vector<CardKind>& kind)
{
    KindGroups groups;
    const int n = static_cast<int>(kind.size()) - 1;
    for (int i = 1; i <= n; ++i) {
        const int k = static_cast<int>(kind[static_cast<std::size_t>(i)]);
        if (k >= 1 && k <= 3)
            groups[static_cast<std::size_t>(k)].push_back(i);
    }
    for (int i = 1; i <= n; ++i)
        if (kind[static_cast<std::size_t>(i)] == CardKind::Wild)
            for (int k = 1; k <= 3; ++k)
                groups[static_cast<std::size_t>(k)].push_back(i);
    return groups;
}

// The first of each kind.
HandPicks firstOfEachKind(const KindGroups& groups)
{
    // An empty group leaves -1, and one wild card may fill several places; callers must run the
    // result through `usable`, which rejects both.
    HandPicks t{};
    for (int k = 1; k <= 3; ++k)
        t[static_cast<std::size_t>(k - 1)] =
            groups[static_cast<std::size_t>(k)].empty() ? -1 : groups[static_cast<std::size_t>(k)][0];
    return t;
}

// A group of three or more led by its first card of an own area, with the
// group's last two other cards.
std::optional<HandPicks> ownLedGroupOfThree(const KindGroups& groups, const auto& ownArea, const auto& usable)
{
    for (int k = 1; k <= 3; ++k) {
        const auto& g = groups[static_cast<std::size_t>(k)];
        if (g.size() < 3)
            continue;
        const auto first = std::find_if(g.begin(), g.end(), ownArea);
        if (first == g.end())
            continue;
        int third = -1, second = -1;
        // Searching from the back takes wild cards first. A position occurs once in a group, so
        // three entries leave two others to find: with group 1, 4, 3 led by 1, the picks are 1, 4,
        // 3.
        for (auto it = g.rbegin(); it != g.rend(); ++it)
            if (*it != *first) {
                third = *it;
                break;
            }
        for (auto it = g.rbegin(); it != g.rend(); ++it)
            if (*it != *first && *it != third) {
                second = *it;
                break;
            }
        if (usable(HandPicks{*first, second, third}))
            return HandPicks{*first, second, third};
    }
    return std::nullopt;
}

// The first group of three or more.
std::optional<HandPicks> firstGroupOfThree(const KindGroups& groups, const auto& usable)
{
    for (int k = 1; k <= 3; ++k) {
        const auto& g = groups[static_cast<std::size_t>(k)];
        if (g.size() >= 3 && usable(HandPicks{g[0], g[1], g[2]}))
            return HandPicks{g[0], g[1], g[2]};
    }
    return std::nullopt;
}

// One of each kind, led by the first card of an own area in a kind's group.
std::optional<HandPicks> ownLedOneOfEach(const KindGroups& groups, const auto& ownArea, const auto& usable)
{
    for (int l = 1; l <= 3; ++l) {
        const auto& g = groups[static_cast<std::size_t>(l)];
        const auto first = std::find_if(g.begin(), g.end(), ownArea);
        if (first == g.end())
            continue;
        HandPicks t = firstOfEachKind(groups);
        // The leader takes its own kind's place at the front.
        HandPicks led{*first, -1, -1};
        int slot = 1;
        // The other two kinds keep their order behind the leader. If horses are led by 4 and the
        // first cards are 1, 2 and 5, the picks are 4, 1, 5.
        for (int k = 1; k <= 3; ++k)
            if (k != l)
                led[static_cast<std::size_t>(slot++)] = t[static_cast<std::size_t>(k - 1)];
        if (usable(led))
            return led;
    }
    return std::nullopt;
}

} // namespace

// Tries groups of one kind before one of each, and within both prefers picks led by a card of an
// own area. The first usable choice is returned. Positions count from 1, so the local vectors have
// an unused slot 0.
std::optional<HandPicks> ComputerPlayer::setChoice(int player) const
{
    const auto pi = static_cast<std::size_t>(player);
    const int n = s_.cardCount[pi];
    if (n < 3)
        return std::nullopt;
    std::vector<int> card(static_cast<std::size_t>(n) + 1);
    std::vector<CardKind> kind(static_cast<std::size_t>(n) + 1, CardKind::None);
    for (int i = 1; i <= n; ++i) {
        card[static_cast<std::size_t>(i)] = s_.playerCards[pi][static_cast<std::size_t>(i - 1)];
        kind[static_cast<std::size_t>(i)] = cardKindOf(s_, card[static_cast<std::size_t>(i)]);
    }
    // With exactly three cards there is nothing to choose: either the whole hand is a set or there
    // is no trade.
    if (n == 3) {
        if (!isSet(kind[1], kind[2], kind[3]))
            return std::nullopt;
        return HandPicks{1, 2, 3};
    }
    const auto ownArea = [&](int pos) {
        const int c = card[static_cast<std::size_t>(pos)];
        // A card's number doubles as its area's number; one outside the area range never counts as
        // own.
        return c >= 1 && c <= s_.areaCount && s_.areaOwner[static_cast<std::size_t>(c)] == player;
    };
    // Three different hand positions that make a set.
    const auto usable = [&](const HandPicks& t) {
        // Positions are tested before the lookup, because -1 stands for a missing card and must
        // not become an index. The distinctness test stops a wild card from being used twice.
        if (t[0] < 1 || t[1] < 1 || t[2] < 1 || t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
            return false;
        return isSet(kind[static_cast<std::size_t>(t[0])], kind[static_cast<std::size_t>(t[1])],
                     kind[static_cast<std::size_t>(t[2])]);
    };
    const KindGroups groups = kindGroups(kind);
    if (auto picks = ownLedGroupOfThree(groups, ownArea, usable))
        return picks;
    if (auto picks = firstGroupOfThree(groups, usable))
        return picks;
    if (auto picks = ownLedOneOfEach(groups, ownArea, usable))
        return picks;
    if (const HandPicks t = firstOfEachKind(groups); usable(t))
        return t;
    return std::nullopt;
}

// Moves armies only if the conquered area still has a foreign neighbour. If the area behind it has
// none, all but one go forward; if both are exposed, the armies are split evenly.
std::optional<Redeploy> ComputerPlayer::followUp(int from, int to, int owner) const
{
    const bool fForeign = board_.hasForeignNeighbour(from, owner);
    const bool tForeign = board_.hasForeignNeighbour(to, owner);
    if (!fForeign && tForeign)
        return Redeploy{from, to, 1};
    if (fForeign && tForeign) {
        const int sum = s_.areaArmies[static_cast<std::size_t>(from)] + s_.areaArmies[static_cast<std::size_t>(to)];
        // The area behind keeps the rounded half, so an odd sum may favour either side: of 7 it
        // keeps 4, of 5 it keeps 2.
        return Redeploy{from, to, static_cast<int>(platform::roundHalfEven(sum / 2.0))};
    }
    return std::nullopt;
}

} // namespace conquer
