// The picture list's look: the list font, the colours, the grid, the border,
// the row and drop-down heights, and whether a row too wide for the list
// shows its whole text as a tooltip. It keeps these stored properties (the
// font on the widget that draws the rows), sets the row style and the row
// metrics they drive, and after each change tells the list what to redo
// before the property's key is announced. Heights are twips.
//
// setRowHeight throws ComboListError 13 for a value that is not a number, 6
// for one past an int and 11 for 0; the stored value is kept all the same.
#pragma once

#include "controls/combolist/ComboListArea.h"
#include "platform/colour.h"

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace platform {
class PropertyBag;
}

namespace controls {

class ComboListLook {
public:
    // What the list redoes after a change, before it announces `key`.
    enum class Effect {
        None,
        Replace,  // the border moved the constituents: place them and redraw the frame
        Recolour, // a new ground: recolour the constituents and erase the drawing
    };
    using Changed = std::function<void(Effect effect, const char* key)>;

    // `rows` is the widget whose font the rows are drawn in.
    ComboListLook(QWidget& rows, ComboViewState& view, ComboRowStyle& style, Changed changed);

    QString Fontname() const;
    void setFontname(const QString& name);
    double FontSize() const;
    // Sizes of 0 or below leave the size as it is (the key is announced all the same).
    void setFontSize(double points);
    platform::Colour forecolor() const { return foreColour_; }
    void setForecolor(platform::Colour c);
    platform::Colour BackColor() const { return backColour_; }
    void setBackColor(platform::Colour c);
    platform::Colour GridColor() const { return style_.gridColour; }
    void setGridColor(platform::Colour c);
    bool GridLines() const { return view_.gridOn == 1; }
    void setGridLines(bool on);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    int DrawStyle() const { return style_.drawStyle; }
    void setDrawStyle(int style);
    QVariant RowHeight() const { return rowHeight_; }
    // Fits as many whole rows as the drop-down height holds.
    void setRowHeight(const QVariant& twips);
    int DropDownHeight() const { return dropDownHeight_; }
    void setDropDownHeight(int twips);
    // Whether a row too wide for the list shows its whole text as the list's
    // tooltip (the tooltip text itself is the control's to set).
    bool ToolTip() const { return toolTip_; }
    void setToolTipFlag(bool on);

    // Loads the look's saved settings straight into the state (no effects,
    // no announcements); writes them under the same keys and defaults.
    void read(const platform::PropertyBag& bag);
    void write(platform::PropertyBag& bag) const;

private:
    QWidget& rows_;
    ComboViewState& view_;
    ComboRowStyle& style_;
    Changed changed_;

    bool toolTip_ = false;
    int borderStyle_ = 0;
    int dropDownHeight_ = 0;
    platform::Colour backColour_;
    platform::Colour foreColour_;
    QVariant rowHeight_ = 0;
};

} // namespace controls
