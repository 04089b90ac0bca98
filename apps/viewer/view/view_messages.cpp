/*
 * Hands the view window's notices and questions to the file services' talk, and words the failure
 * message.
 */
#include "apps/viewer/view/view_messages.h"


namespace viewer {

void tell(const std::string& text, const std::string& title)
{
    files::tell(text, title);
}

bool yesNo(const std::string& text, const std::string& title, int defaultButton, files::Icon icon)
{
    files::Question q;
    q.text = text;
    q.title = title;
    q.buttons = files::Buttons::YesNo;
    q.defaultButton = defaultButton;
    q.icon = icon;
    return files::talk().ask(q) == files::Answer::Yes;
}

// `why` always has the third line, so an empty reason leaves the message ending in a line break.
std::string cannotShowMessage(const std::string& what, const std::string& path, const std::string& why)
{
    return what + ":\r\n" + path + "\r\n" + why;
}

} // namespace viewer
