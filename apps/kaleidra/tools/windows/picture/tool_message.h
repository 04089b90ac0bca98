// The tool windows' plain message: the text with OK only, no title or icon,
// over the window that gives it.
#pragma once

#include <QString>

#include "platform/dialogs.h"

class QWidget;

namespace kaleidra {

inline void tell(const QString& text, QWidget* parent)
{
    platform::msgBox(text, platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, parent);
}

} // namespace kaleidra
