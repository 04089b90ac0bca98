// How the file and archive routines talk to the user without knowing any
// window: message boxes, the password box, the folder picker, the busy
// pointer and letting pending window events run. The program installs the
// dialog-backed implementation from files/qt (installDialogTalk); tests
// install a recording one. Without either, questions get their Escape answer
// (Cancel, else No, else OK) and nothing is shown.
#pragma once

#include <optional>
#include <string>

namespace files {

enum class Answer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };
enum class Buttons { Ok, YesNo, RetryCancel, YesNoCancel };
enum class Icon { None, Critical, Question, Exclamation };

struct Question {
    std::string text;   // lines joined by CR LF
    std::string title;  // empty: the program's name
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 1;
};

class Talk {
public:
    virtual ~Talk() = default;
    virtual Answer ask(const Question& q);
    // A masked password box; nullopt when cancelled.
    virtual std::optional<std::string> password(const std::string& prompt, const std::string& title);
    // The folder picker; empty when cancelled.
    virtual std::string chooseFolder(const std::string& title);
    virtual void busyPointer(bool /*busy*/) {}
    // Lets pending window events run once (no loop).
    virtual void pumpEvents() {}
};

Talk& talk();
// Installs `t` (not owned); nullptr restores the silent default.
void setTalk(Talk* t);

// The answer Escape gives for a set of buttons.
Answer escapeAnswer(Buttons b);

// Message box with an OK button.
void tell(const std::string& text, const std::string& title = {});

} // namespace files
