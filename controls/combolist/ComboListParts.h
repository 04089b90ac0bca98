// A read-only view of the picture list's constituents and row state, for
// hosts that draw around the list and for tests that drive it as a user
// would. The list owns everything it shows; the view lives as long as it.
#pragma once

#include "controls/combolist/ComboListArea.h"

#include <QString>

class QImage;
class QLineEdit;
class QMenu;
class QScrollBar;
class QWidget;

namespace controls {

class ComboItems;
class ComboListMenu;

class ComboListParts {
public:
    ComboListParts(const ComboItems& items, const ComboViewState& view, const ComboConstituents& constituents,
                   const ComboListMenu& menu)
        : items_(items), view_(view), parts_(constituents), menu_(menu)
    {
    }

    const ComboViewState& viewState() const { return view_; }
    QString record(int number) const; // the ItemRecord of item `number` (from 1)
    const QImage& listAreaImage() const { return parts_.listArea->image(); }
    ComboListArea* listArea() const { return parts_.listArea; }
    QLineEdit* editBox() const;
    QWidget* dropButton() const { return parts_.dropButton; }
    QScrollBar* scrollBar() const { return parts_.scrollBar; }
    QMenu* rightClickMenu() const;

private:
    const ComboItems& items_;
    const ComboViewState& view_;
    ComboConstituents parts_;
    const ComboListMenu& menu_;
};

} // namespace controls
