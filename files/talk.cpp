/*
 * Routes questions through one shared pointer to the installed Talk. It starts at a silent base
 * object that answers as Escape would, so callers work before setTalk has run.
 */
#include "files/talk.h"

namespace files {

namespace {
Talk silent;
// Never null: setTalk turns null into silent, so talk() needs no test.
Talk* current = &silent;
} // namespace

Answer escapeAnswer(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::RetryCancel:
    case Buttons::YesNoCancel: return Answer::Cancel;
    }
    return Answer::Cancel;
}

Answer Talk::ask(const Question& q) { return escapeAnswer(q.buttons); }
std::optional<std::string> Talk::password(const std::string&, const std::string&) { return std::nullopt; }
std::string Talk::chooseFolder(const std::string&) { return {}; }

Talk& talk() { return *current; }
void setTalk(Talk* t) { current = t ? t : &silent; }

void tell(const std::string& text, const std::string& title)
{
    talk().ask({text, title, Buttons::Ok, Icon::None, 1});
}

} // namespace files
