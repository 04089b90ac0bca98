// The message box that a question recorded by ScriptedDialogs shows outside
// the tests, built and shown offscreen, so that a window test can look at it
// as the user would see it (its title, its width).
#pragma once

#include "platform/dialogs.h"

#include <QMessageBox>
#include <memory>

namespace testsupport {

inline std::unique_ptr<QMessageBox> shownMessageBox(const platform::ScriptedDialogs::Asked& asked)
{
    platform::MessageRequest request;
    request.text = asked.text;
    request.title = asked.title;
    request.buttons = asked.buttons;
    request.icon = asked.icon;
    request.defaultButton = asked.defaultButton;
    auto box = platform::makeMessageBox(request);
    box->show();
    return box;
}

} // namespace testsupport
