/*
 * Looks at the disk first, so the question appears only when something of non-zero size is there;
 * any reply but Yes refuses.
 */
#include "controls/common/OverwriteQuestion.h"

#include "platform/dialogs.h"

#include <QFileInfo>

bool OverwriteQuestion(const QString& path, QWidget* parent)
{
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        return true;
    return platform::msgBox(QStringLiteral("OverWrite file: ") + path + QStringLiteral(" ?"),
                            platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1, parent) ==
           platform::MsgResult::Yes;
}
