#include "controls/combolist/ComboListParts.h"

#include "controls/combolist/ComboEditBox.h"
#include "controls/combolist/ComboItems.h"
#include "controls/combolist/ComboListMenu.h"
#include "platform/qt_text.h"

namespace controls {

QString ComboListParts::record(int number) const { return platform::qs(items_.record(number)); }

QLineEdit* ComboListParts::editBox() const { return parts_.editBox; }

QMenu* ComboListParts::rightClickMenu() const { return menu_.menu(); }

} // namespace controls
