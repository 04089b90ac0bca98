// The program's options: the settings file "Quadrix.cfg" (retry limit, rule
// order, colour scheme and puzzle file), the colour schemes of the Colors
// menu and the rule order the Rules command asks for. A damaged settings
// file is kept aside and replaced by one with what could be read; a file
// that cannot be written is told of once. Loading a scheme sets the engine's
// colours from it, or back to their defaults when it cannot be read.
#pragma once

#include "platform/colour.h"

#include <array>
#include <string>
#include <vector>

class SudokuSession;

class SudokuOptions {
public:
    static constexpr int SchemeCount = 18;
    struct Scheme { const char* caption; const char* file; };
    static const std::array<Scheme, SchemeCount> Schemes;

    explicit SudokuOptions(SudokuSession& session) : session_(session) {}

    // Reads the settings into the engine; names the puzzle file to use.
    void load();
    void save();
    // True when the scheme file `name` was read; the engine's colours follow.
    bool loadScheme(const std::string& name);
    const std::string& schemeFileName() const { return schemeFileName_; }
    const std::array<platform::Colour, 14>& colourTable() const { return colourTable_; }
    // The Rules command: asks until the answer is empty, 0 or a valid order.
    void askRuleOrder();

private:
    void write(const std::vector<std::string>& lines);

    SudokuSession& session_;
    std::string schemeFileName_;
    std::array<platform::Colour, 14> colourTable_{};
    bool settingsLeftAlone_ = false;      // a damaged "Quadrix.cfg" that could not be moved aside
    bool settingsNotWrittenTold_ = false; // the user knows the settings cannot be saved
};
