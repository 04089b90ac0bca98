/*
 * Keeps a command's name and number as the Redo record and builds the menu caption with it, while
 * the text form is put together on request through numberText.
 */
#include "apps/kaleidra/engine/action_record.h"

namespace kaleidra {

std::string RedoRecord::text() const { return name + "," + ActionRecord::numberText(number); }

std::string ActionRecord::numberText(int number)
{
    const std::string digits = std::to_string(number);
    return number >= 0 ? " " + digits : digits;
}

bool ActionRecord::record(std::string_view name, int number)
{
    if (name == kUnrecordedAction)
        return false;
    // "mnuKill" gives the caption "Redo - Kill"; a name of three letters or fewer leaves nothing
    // after the dash.
    last_ = RedoRecord{std::string(name), number};
    // The three-letter prefix (mnu, dnu) is not shown.
    caption_ = "Redo - " + std::string(name.size() > 3 ? name.substr(3) : std::string_view{});
    return true;
}

} // namespace kaleidra
