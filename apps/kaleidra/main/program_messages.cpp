/*
 * Both boxes go through platform::msgBox with the shared title and no icon; the question turns
 * every answer but Yes into false, so callers see two outcomes.
 */
#include "apps/kaleidra/main/program_messages.h"

#include "platform/dialogs.h"

namespace kaleidra {

void tell(QWidget* parent, const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kProgramTitle, platform::MsgIcon::None, 1, parent);
}

bool askSaveFirst(QWidget* parent)
{
    return platform::msgBox(QStringLiteral("Do you wish to save image changes first?"), platform::MsgButtons::YesNo,
                            kProgramTitle, platform::MsgIcon::None, 1, parent) == platform::MsgResult::Yes;
}

} // namespace kaleidra
