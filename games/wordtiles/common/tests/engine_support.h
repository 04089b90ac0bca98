// Small fixtures for the engine tests: games on hand-built boards and draws
// that follow a script.
#pragma once

#include "games/wordtiles/common/Game.h"

#include <deque>
#include <string>
#include <vector>

namespace testwt {

// Draws the given numbers in turn (each limited to 1..n), then 1 for ever.
struct ScriptedDraw {
    std::shared_ptr<std::deque<int>> next = std::make_shared<std::deque<int>>();
    explicit ScriptedDraw(std::initializer_list<int> values = {}) { next->assign(values); }
    int operator()(int n) const
    {
        if (next->empty())
            return 1;
        const int v = next->front();
        next->pop_front();
        return std::max(1, std::min(v, n));
    }
};

// Records what a game shows and sounds.
struct RecordingView : wordtiles::GameView {
    std::vector<std::string> sounds;
    std::vector<std::string> warnings;
    std::vector<std::string> statuses;
    std::vector<std::vector<int>> falls;  // column, from, count
    std::vector<std::vector<int>> drops;  // drop tile, column, place
    void playsound(const std::string& name) override { sounds.push_back(name); }
    void showWarningLine(const std::string& text) override { warnings.push_back(text); }
    void showStatus(const std::string& text) override { statuses.push_back(text); }
    void columnFall(int column, int from, int count) override { falls.push_back({column, from, count}); }
    void dropMove(int dropTile, int column, int place) override { drops.push_back({dropTile, column, place}); }
    int count(const std::string& sound) const
    {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
};

// Changes the game's board by hand, as a test sets up a position.
template <class Edit>
void editBoard(wordtiles::Game& game, Edit edit)
{
    wordtiles::Board board = game.board();
    edit(board);
    game.setBoard(std::move(board));
}

// Sets the game's counters by hand, as a test sets up a position.
template <class Edit>
void editCounters(wordtiles::Game& game, Edit edit)
{
    wordtiles::Counters counters = game.counters();
    edit(counters);
    game.setCounters(counters);
}

// Sets the game's options by hand.
template <class Edit>
void editSettings(wordtiles::Game& game, Edit edit)
{
    wordtiles::PlaySettings settings = game.settings();
    edit(settings);
    game.setSettings(settings);
}

// A game whose board shows `letters` column by column (tile 1 first; a
// blank hides the tile), with the given word list and a scripted draw.
inline void setBoard(wordtiles::Game& game, wordtiles::Arrangement arrangement, const std::string& letters)
{
    editBoard(game, [&](wordtiles::Board& board) {
        board.layOut(arrangement);
        for (int t = 1; t <= wordtiles::kTileCount; ++t) {
            auto& tile = board.tile(t);
            const char ch = t <= static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(t - 1)] : 'Q';
            tile.letter = ch == ' ' ? 'Q' : ch;
            tile.kind = wordtiles::kPlain;
            if (ch == ' ')
                tile.shown = false;
        }
        board.buildNeighbours();
        board.refreshNeighbourLists();
    });
    game.setRedTimersHeld(false);
}

// 64 letters of columns given as 8 strings of 8, top to bottom.
inline std::string columns(std::initializer_list<std::string> cols)
{
    std::string s;
    for (const auto& c : cols)
        s += c;
    return s;
}

} // namespace testwt
