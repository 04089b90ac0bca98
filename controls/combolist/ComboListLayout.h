// Where the picture list's constituents lie and how tall the control
// stands: laid out for the presentation (Mode), again after each resize, and
// with the rows dropped down under the edit box or folded away. Places are
// twips; a border (BorderStyle 1) insets every constituent 2 pixels.
//
// The control's width gives the widths (the scroll bar and drop button keep
// theirs); the drop-down height gives the rows' height. applyMode throws
// ComboListError 380 when the control is too narrow for the presentation,
// after the steps before the check were applied.
#pragma once

#include "controls/combolist/ComboListArea.h"

#include <QSize>
#include <functional>

class QWidget;

namespace controls {

class ComboItems;
class ComboListLook;

class ComboListLayout {
public:
    // `control` is the widget the constituents lie on; `relaidOut` runs at
    // the end of each layout that a new size caused.
    ComboListLayout(QWidget& control, const ComboConstituents& parts, const ComboItems& items, ComboViewState& view,
                    ComboRowStyle& style, const ComboListLook& look, std::function<void()> relaidOut);

    // Lays everything out for the control's present size.
    void layOut();
    // layOut when the size differs from the one last laid out.
    void fitToSize();
    // Applies the present places to the constituents.
    void place();
    void applyMode(int mode);
    // The control's height in twips, laid out again if that changed its size.
    void setControlHeight(int twips);
    // The rows and their scroll bar take the drop-down height.
    void fitRowsToDropHeight();

    bool rowsShown() const;
    void hideRows();
    // Grows the control by the drop-down height and shows the rows under the
    // edit box (without painting them).
    void dropRowsDown();
    // The drop button's drop-down: the rows shown, raised over what lies
    // below the control, focused, and painted from the first item when the
    // combo shows no page yet.
    void openDropDown();
    // Folds the rows away; the control is the edit box's height again.
    void closeDropDown();

private:
    void resizeLayout();

    QWidget& control_;
    ComboConstituents parts_;
    const ComboItems& items_;
    ComboViewState& view_;
    ComboRowStyle& style_;
    const ComboListLook& look_;
    std::function<void()> relaidOut_;

    ComboPlace editPlace_{0, 0, 2145, 252};
    ComboPlace dropPlace_{2130, 0, 510, 510};
    ComboPlace scrollPlace_{2208, 240, 300, 2295};
    QSize laidOutSize_;
};

} // namespace controls
