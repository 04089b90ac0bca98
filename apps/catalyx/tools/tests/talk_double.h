// A scripted Talk and a Progress that stops on a chosen poll, for the tool
// engines' tests.
#pragma once

#include "apps/catalyx/engine/file_actions.h"
#include "apps/catalyx/engine/work.h"

#include <deque>
#include <string>
#include <vector>

namespace catalyx::testing {

struct ScriptTalk : Talk {
    std::deque<int> answers;  // kYes, kNo, kCancel in order; kNo when none is left
    std::vector<std::string> questions, notices;
    int ask(const std::string& text, bool, const std::string&) override
    {
        questions.push_back(text);
        if (answers.empty())
            return kNo;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    void notice(const std::string& text) override { notices.push_back(text); }
};

// keepGoing() answers false from its `stopAt`-th call on (0: never).
struct StopAfter : Progress {
    int stopAt = 0, calls = 0;
    bool keepGoing() override { return stopAt == 0 || ++calls < stopAt; }
};

} // namespace catalyx::testing
