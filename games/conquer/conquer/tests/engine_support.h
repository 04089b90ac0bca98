// What the engine tests share: a view that records what the board would show
// and answers every wait at once, small maps built through the real layout
// writer and reader, and a game set up on them.
#pragma once

#include "games/conquer/conquer/Game.h"
#include "games/conquer/conquer/Profile.h"

#include "games/conquer/map/MapLayoutFile.h"

#include <deque>
#include <stdexcept>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace conquer::test {

class RecordingView : public GameView {
public:
    std::vector<std::string> lines, sounds, boxes;
    std::vector<int> painted;
    int waits = 0;
    // Called at each wait; may set the key that answers it or halt.
    std::function<WaitResult(long passes)> onWait;
    std::function<void(const std::string&)> onLine;
    Game* game = nullptr;
    std::deque<char> keys; // keys released while successive user prompts wait

    void logLine(const std::string& line) override
    {
        lines.push_back(line);
        if (onLine)
            onLine(line);
    }
    void clearLog() override { lines.clear(); }
    void playSound(const std::string& file) override { sounds.push_back(file); }
    void paintArea(platform::Colour, int area) override { painted.push_back(area); }
    void reloadMap() override { painted.clear(); }
    void showState() override {}
    WaitResult wait(long passes) override
    {
        ++waits;
        if (passes < 0 && !keys.empty() && game) {
            game->display().keyReleased(keys.front());
            keys.pop_front();
        }
        return onWait ? onWait(passes) : WaitResult::Answered;
    }
    void messageBox(const std::string& text) override { boxes.push_back(text); }

    bool logged(const std::string& part) const
    {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// Every attack of three dice on one army wins: the attacker's three dice
// of 6, then the defender's one die of 1.
inline std::function<int(int)> attackerWins()
{
    auto calls = std::make_shared<int>(0);
    return [calls](int) { return (*calls)++ % 4 < 3 ? 6 : 1; };
}

struct Link {
    int a, b;
};

// A map of `regions` (each a list of area numbers) linked by `links`, read
// back through the layout writer and reader as the game reads its files.
inline LayoutFile makeMap(const std::vector<std::vector<int>>& regions, const std::vector<Link>& links,
                          const std::vector<std::string>& cards = {})
{
    MapModel map;
    map.title = "TEST";
    map.picture = "TEST.png";
    int n = 0;
    for (const auto& r : regions)
        n += static_cast<int>(r.size());
    map.areaCount = n;
    map.regionCount = static_cast<int>(regions.size());
    for (int r = 1; r <= map.regionCount; ++r) {
        auto& region = map.regions[static_cast<std::size_t>(r)];
        region.name = "Region" + std::to_string(r);
        region.armies = r;
        region.colour = {(40 * r) % 256, 100, 200};
        for (int a : regions[static_cast<std::size_t>(r - 1)])
            map.areas[static_cast<std::size_t>(a)].region = r;
    }
    std::vector<std::vector<int>> adj(static_cast<std::size_t>(n) + 1);
    for (const Link& l : links) {
        adj[static_cast<std::size_t>(l.a)].push_back(l.b);
        adj[static_cast<std::size_t>(l.b)].push_back(l.a);
    }
    for (int a = 1; a <= n; ++a) {
        auto& area = map.areas[static_cast<std::size_t>(a)];
        area.name = "Area" + std::to_string(a);
        std::string list = twoDigitText(static_cast<int>(adj[static_cast<std::size_t>(a)].size()));
        for (int b : adj[static_cast<std::size_t>(a)])
            list += twoDigitText(b);
        area.neighbours = list;
        const std::string code =
            cards.empty() ? std::to_string(1 + (a - 1) % 3) : cards[static_cast<std::size_t>(a - 1)];
        area.card = cardKindOfCode(code);
        area.left = 10.0 * a;
        area.top = 5.0 * a;
    }
    WriteOptions options;
    options.dateLine = "01-02-2030 10:11:12";
    const auto text = writeMapLayout(map, options);
    if (!text.ok)
        throw std::runtime_error("map not written: " + text.error);
    const auto read = readMapLayout(layoutBytes(text.lines));
    if (!read)
        throw std::runtime_error("map not read: " + read.error);
    return *read.value;
}

// Two regions of three areas: 1-2-3 all linked, 4-5-6 all linked, and the
// bridge 3-4 between them.
inline LayoutFile smallMap()
{
    return makeMap({{1, 2, 3}, {4, 5, 6}}, {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 5}, {5, 6}, {4, 6}});
}

// A profile of the given types, as the files spell them (names P1..P3),
// nothing paused, sound off.
inline Profile testProfile(const std::vector<std::string>& types)
{
    Profile p = defaultProfile();
    p.playerCount = static_cast<int>(types.size());
    for (std::size_t i = 0; i < 3; ++i) {
        p.names[i] = "P" + std::to_string(i + 1);
        p.types[i] = i < types.size() ? playerKindFromCode(types[i], static_cast<int>(i)).value() : PlayerKind::Computer;
    }
    p.pauses = {0, 0, 0, 0};
    p.sound = 1;
    p.extraArmies = 0;
    p.extraTurns = 0;
    return p;
}

struct Fixture {
    RecordingView view;
    platform::Random random{1234};
    Game game{view, random};

    Fixture() { view.game = &game; }

    GameState& s() { return game.state(); }

    void load(const LayoutFile& file, const Profile& profile)
    {
        game.loadMapLayout(file);
        game.setup().chooseProfile(profile);
        GameFiles files = game.setup().files();
        files.profileFile = "TEST.cpr";
        game.setup().setFiles(std::move(files));
    }

    // Owners and armies by area (1..N), no game flow run.
    void board(const std::vector<int>& owners, const std::vector<int>& armies)
    {
        clearBoard(s());
        for (std::size_t i = 0; i < owners.size(); ++i) {
            s().areaOwner[i + 1] = owners[i];
            s().areaArmies[i + 1] = armies[i];
        }
        s().playerColour = {1, 2, 3};
    }

    // Pack plus hands makes every card exactly once.
    bool cardsWhole() const
    {
        const GameState& st = game.state();
        int held = 0, pack = 0;
        for (int c = 1; c <= st.cardTotal; ++c) {
            const int h = st.cardHolder[static_cast<std::size_t>(c)];
            if (h == -1)
                ++pack;
            else if (h < 0 || h > 2)
                return false;
        }
        for (int p = 0; p < 3; ++p) {
            const auto& hand = st.playerCards[static_cast<std::size_t>(p)];
            if (static_cast<int>(hand.size()) != st.cardCount[static_cast<std::size_t>(p)])
                return false;
            for (int c : hand)
                if (st.cardHolder[static_cast<std::size_t>(c)] != p)
                    return false;
            held += static_cast<int>(hand.size());
        }
        return held + pack == st.cardTotal;
    }
};

} // namespace conquer::test
