// Engine-internal guards and helpers shared by the engine's source files.
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "platform/text.h"

#include <string>

namespace sudoku {

// Entered by every command: refuses while the window's events run inside a
// running command, and starts a fresh outermost command with the stop
// request cleared.
class SudokuEngine::Command {
public:
    explicit Command(SudokuEngine& e) : e_(e), ok_(e.inView_ == 0)
    {
        if (!ok_) return;
        if (e_.depth_++ == 0) {
            e_.stopped_ = false;
            e_.rules_.forgetSingles();
        }
    }
    ~Command()
    {
        if (ok_) --e_.depth_;
    }
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    explicit operator bool() const { return ok_; }

private:
    SudokuEngine& e_;
    bool ok_;
};


// A number as the log and the captions write it: a blank in the sign place.
using platform::numberText;

// Marks the time the window's code runs on behalf of the engine.
class InView {
public:
    explicit InView(int& counter) : counter_(counter) { ++counter_; }
    ~InView() { --counter_; }
    InView(const InView&) = delete;
    InView& operator=(const InView&) = delete;

private:
    int& counter_;
};

} // namespace sudoku
