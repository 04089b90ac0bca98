// A talk for tests: records every question and gives scripted answers
// (Escape's answer when the script runs out).
#pragma once

#include "files/talk.h"

#include <deque>
#include <string>
#include <vector>

namespace files {

struct RecordingTalk : Talk {
    std::vector<Question> asked;
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> passwords;
    std::vector<std::string> passwordPrompts;
    std::deque<std::string> folders;
    std::vector<std::string> folderTitles;
    int pumps = 0;
    std::vector<bool> pointer;

    Answer ask(const Question& q) override
    {
        asked.push_back(q);
        if (answers.empty())
            return escapeAnswer(q.buttons);
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> password(const std::string& prompt, const std::string&) override
    {
        passwordPrompts.push_back(prompt);
        if (passwords.empty())
            return std::nullopt;
        auto p = passwords.front();
        passwords.pop_front();
        return p;
    }
    std::string chooseFolder(const std::string& title) override
    {
        folderTitles.push_back(title);
        if (folders.empty())
            return {};
        auto f = folders.front();
        folders.pop_front();
        return f;
    }
    void busyPointer(bool busy) override { pointer.push_back(busy); }
    void pumpEvents() override { ++pumps; }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> t;
        for (const auto& q : asked)
            t.push_back(q.text);
        return t;
    }
};

struct ScopedTalk {
    explicit ScopedTalk(Talk& t) { setTalk(&t); }
    ~ScopedTalk() { setTalk(nullptr); }
};

} // namespace files
