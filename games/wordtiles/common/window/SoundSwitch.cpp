#include "games/wordtiles/common/window/SoundSwitch.h"

#include <QPushButton>

namespace wordtiles {

SoundSwitch::SoundSwitch(QWidget* parent, bool lexitrail)
{
    // Lexitrail's button first reads "Off"; every caption after is the same in both.
    button_ = new QPushButton(lexitrail ? QStringLiteral("Sound is Off") : QStringLiteral("Sound is off"), parent);
    button_->setGeometry(330, 412, 186, 26);
    button_->setToolTip(QStringLiteral("Turn sound on/off"));
}

void SoundSwitch::set(bool on)
{
    on_ = on;
    button_->setText(on ? QStringLiteral("Sound is on") : QStringLiteral("Sound is off"));
}

} // namespace wordtiles
