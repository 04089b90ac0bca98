// A window stand-in for engine tests: records what the engine shows and lets
// a test script the user's answers.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sudoku::test {

struct TestView : SudokuView {
    std::vector<std::pair<int, std::string>> log;
    std::vector<std::string> messages;
    std::vector<int> progress;
    int clears = 0;
    int waits = 0;
    int endWaits = 0;
    int saves = 0;
    int manualChoices = 0;
    bool manualTab = false;
    std::vector<bool> freezes;
    std::vector<std::string> patternsOffered;
    std::optional<std::string> pattern;
    // Runs when the engine waits for Next Step; returns what the wait returns.
    std::function<bool()> onWait;
    std::function<void()> onEvents;
    // What processEvents() reports: false once the window is closing.
    bool windowOpen = true;

    void addLogLine(int colour, std::string_view text) override { log.emplace_back(colour, std::string(text)); }
    void clearLogAndHints() override
    {
        ++clears;
        log.clear();
    }
    bool processEvents() override
    {
        if (onEvents) onEvents();
        return windowOpen;
    }
    bool waitForNextStep() override
    {
        ++waits;
        return onWait ? onWait() : false;
    }
    void endWait() override { ++endWaits; }
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void setProgress(int value) override { progress.push_back(value); }
    bool manualTabShowing() const override { return manualTab; }
    void showManualChoices() override { ++manualChoices; }
    void saveSettings() override { ++saves; }
    void freezeGrid(bool frozen) override { freezes.push_back(frozen); }
    std::optional<std::string> askBlankPattern(const std::string& initial) override
    {
        patternsOffered.push_back(initial);
        return pattern;
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& [colour, text] : log) out.push_back(text);
        return out;
    }
    bool logged(const std::string& text) const
    {
        for (const auto& [colour, t] : log)
            if (t == text) return true;
        return false;
    }
};

// Puts an 81-character puzzle ("1"-"9" given, anything else blank) on the
// grid with given marks and the given cells' own digit as candidates.
inline void putPuzzle(SudokuEngine& engine, std::string_view cells)
{
    SudokuGrid* grid = engine.editGrid();
    grid->clear();
    for (int cell = 1; cell <= 81; ++cell) {
        const char c = cells[static_cast<std::size_t>(cell - 1)];
        if (c >= '1' && c <= '9') {
            grid->setValue(cell, c - '0');
            grid->setGiven(cell, true);
            grid->setCandidates(cell, bit(c - '0'));
        }
    }
}

// A grid of cells with only the listed candidate texts (no values, no givens).
inline void putCandidates(SudokuEngine& engine, const std::vector<std::pair<int, const char*>>& cells)
{
    SudokuGrid* grid = engine.editGrid();
    grid->clear();
    for (const auto& [cell, text] : cells) grid->setCandidateText(cell, text);
}

// The placements after which solves give up; the rule order stays.
inline void setRetryLimit(SudokuEngine& engine, int limit)
{
    SolveSettings s = engine.settings();
    s.retryLimit = limit;
    engine.setSettings(s);
}

inline std::string gridValues(const SudokuEngine& engine)
{
    return engine.grid().snapshot();
}

} // namespace sudoku::test
