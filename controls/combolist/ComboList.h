// ComboList: an owner-drawn list of items, each a line of text in its own
// font and colour with an optional picture from an ImageList and a data
// value. Mode 0 shows the rows beside a scroll bar; Mode 1 is a drop-down
// combo (an edit box and a drop button under which the rows drop).
//
// Positions and sizes are twips (15 per pixel) unless pixels are named.
// Rows are painted into the list area's retained image only when an
// operation asks for it (add, remove, update, sort, scroll, drop-down); the
// highlight band inverts a row, so inverting it twice restores it. A repaint
// keeps the pixel lines of the image that would come out the same and
// paints only the others, and the window redraws only what changed (a line
// added to a full log costs that line and a scroll).
//
// Members that the host can misuse throw ComboListError with the runtime's
// error number (13 type mismatch, 91 no image list, 11 division by zero,
// 380 invalid value, 481 no picture, 35600 no such image). Event handlers
// never let one escape. Hosts number items from 0; counts are plain ints.
//
// Where hosts need the list to behave differently (the right-click menu,
// what TopIndex means, the first item's picture, data sorts, input gating),
// each host sets its Behaviour; the control itself knows no host.
//
// The list owns its parts: the look (ComboListLook) keeps the font, colour,
// grid, border and height properties; the layout (ComboListLayout) places
// the constituents and drops the rows down; parts() is the read-only view of
// them that hosts drawing around the list and tests use.
#pragma once

#include "controls/combolist/ComboItems.h"
#include "controls/combolist/ComboListArea.h"
#include "controls/combolist/ComboListError.h"
#include "controls/combolist/ComboListLayout.h"
#include "controls/combolist/ComboListLook.h"
#include "controls/combolist/ComboListParts.h"
#include "controls/common/ControlEvents.h"
#include "platform/colour.h"

#include <QImage>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QScrollBar;

namespace platform {
class PropertyBag;
}

namespace controls {

class ImageList;
class ComboDropButton;
class ComboEditBox;
class ComboListMenu;

// The list's items and what can be read of them without the window: the
// count, an item's text and data, and the searches. Hosts number items from 0.
class ComboListContents {
public:
    int ListCount() const { return items_.count(); }
    QString List(int it) const;
    std::optional<double> GetItemData(int i) const;
    void SwapItemTextandData();
    // Host index of the first item whose text matches the Like pattern, -1
    // when none, nullopt when there is nothing to search. sdir 1 scans from
    // the last item down to index it; other sdir values from it upwards.
    // casen 1 compares with regard to case.
    std::optional<int> FindItemText(int sdir, int it, const QString& ftext, int casen = 0) const;
    std::optional<int> FindItemData(int sdir, int it, double fvalue) const;
    // FindItemText numbering items from 1: 0 when none matches.
    std::optional<int> Find(int sdir, int it, const QString& ftext, int casen = 0) const;

protected:
    ComboItems& items() { return items_; }
    const ComboItems& items() const { return items_; }

private:
    ComboItems items_;
};

class ComboList : public QWidget, public ComboListContents {
    Q_OBJECT

public:
    // The settings in which hosts differ. The defaults give the full control:
    // an optional right-click menu, a 0-based TopIndex, data sorts.
    struct Behaviour {
        // When a right-button release over the list opens the Clear and Sort
        // menu instead of selecting: never; while the RightClickMenu property
        // is on (the property and its bag key exist only then); always.
        enum class Menu { Never, OnRightClickMenu, Always };
        Menu menu = Menu::OnRightClickMenu;
        // The menu offers "Sort descending" before "Sort ascending".
        bool descendingFirstMenu = false;
        // The menu's Clear hides the emptied list instead of only erasing it.
        bool clearHidesList = false;
        // What an assigned TopIndex means: no such property (nor bag key); a
        // 0-based index; a 1-based item number; the same, with -1 showing
        // the last page.
        enum class TopIndex { Absent, Index, ItemNumber, ItemNumberOrLastPage };
        TopIndex topIndex = TopIndex::Index;
        // The first item added without a picture number takes picture 1;
        // false keeps the number given (-1).
        bool firstPictureIsOne = true;
        // SortWhat other than 0 sorts by the data fields; false sorts by text.
        bool sortWhatSortsByData = true;
        // Releases over the list do nothing until a range of rows was painted.
        bool releasesNeedPaintedRows = false;
        // Enabled also enables the list area: while it is False the list
        // takes no clicks or keys.
        bool enabledGatesList = false;
    };

    explicit ComboList(QWidget* parent = nullptr);
    ComboList(QWidget* parent, const Behaviour& behaviour);
    ~ComboList() override;

    const Behaviour& behaviour() const { return behaviour_; }
    // Set before the saved settings are read: TopIndex and RightClickMenu
    // are read and written only where the behaviour has them. Turning one
    // of them off returns it to its default.
    void setBehaviour(const Behaviour& behaviour);

    // What Additem resolved for the picture number and colour it stored.
    struct Resolved {
        int picture = -1;
        qint32 color = -1;
    };

    // The stored Enabled property (saved; False on a new list). It takes no
    // input away unless the behaviour gates the list on it; Qt's own enabled
    // state is a separate thing.
    bool Enabled() const { return enabled_; }
    void setEnabledFlag(bool on);
    // Appends (itemx 0 or below, except -1 which inserts first in a non-empty
    // list) or inserts before index itemx (1..ListCount-1); itemx at or past
    // ListCount adds nothing. ipic < 1 takes the last item's picture (1 for
    // the first item); itemColor -1 the last item's colour (the control's
    // fore colour for the first). Throws when DrawStyle 1 cannot fetch the
    // new appended item's picture; then nothing is added.
    Resolved Additem(const QString& s, int itemx = 0, int ipic = -1, const QString& itemFont = {},
                     qint32 itemColor = -1);
    // The selection stays on its item: removing an item above it moves the
    // index up; removing the selected item clears the edit box and makes
    // ListIndex -1. Inserts and sorts keep the selection on its item too.
    void RemoveItem(int it);
    ImageList* PictureList() const { return style_.pictures; }
    void setPictureList(ImageList* list);
    // The font, colours, grid, border and heights (ComboListLook.h).
    ComboListLook& look() { return look_; }
    const ComboListLook& look() const { return look_; }
    int Mode() const { return mode_; }
    // Applies the presentation; throws 380 when the control is too narrow.
    void setMode(int mode);
    // SortWhat other than 0 sorts by the data fields, compared as text.
    void SortDescending(int SortWhat = 0);
    void SortAscending(int SortWhat = 0);
    void ShowItem(int ItemNumber);
    void UpdateIcon(int it, const QVariant& ipic);
    // it -1 means the item added last. Throws 13 for a value that is not a number.
    void SetItemData(int it, const QVariant& valuex);
    void setList(int it, const QVariant& value);
    // The edit box's text; assigning only stores the value (it is not saved).
    QString Text() const;
    void setText(const QVariant& value);
    // The selected index: 0 before anything was selected, -1 once the
    // selected item was removed. Assigning only stores the value.
    double ListIndex() const;
    void setListIndex(const QVariant& value);
    void UpdateText(int it, const QString& s);
    void UpdateFont(int it, const QString& font);
    void UpdateForeColor(int it, qint32 fc);
    void UpdateItemData(int it, const QVariant& itd);
    void Clear();
    QVariant TopIndex() const { return topIndex_; }
    void setTopIndex(const QVariant& value);
    bool RightClickMenu() const { return rightClickMenu_; }
    void setRightClickMenu(bool on);

    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;

    // Inspection, for hosts that draw around the control and for tests.
    const ComboListParts& parts() const { return *parts_; }

signals:
    // One value each; mouse positions in twips.
    void MouseMove(const MouseEvent& event);
    void KeyDown(const KeyEvent& event);
    void KeyPress(const KeyPressEvent& event);
    void KeyUp(const KeyEvent& event);
    void Click();
    void MouseDown(const MouseEvent& event);
    void MouseUp(const MouseEvent& event);
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool hasTopIndex() const { return behaviour_.topIndex != Behaviour::TopIndex::Absent; }
    bool hasRightClickMenuProperty() const { return behaviour_.menu == Behaviour::Menu::OnRightClickMenu; }
    void applyListGate();
    void changed(const char* key);
    void lookChanged(ComboListLook::Effect effect, const char* key);

    // The row metrics the first item's font gives.
    void establishRowMetrics();

    // Input.
    void listAreaReleased(int button, int shift, double x, double y);
    void listAreaKey(int keyCode, int shift);
    void listAreaMoved(double y);
    void listAreaFocusLost();
    void dropButtonReleased();
    void scrolled(int value);
    void step(int s, int keyCode, int shift);
    bool setScrollValue(int value);
    void runRightClickMenu(const QPoint& at);
    void select(int number);

    void sort(bool ascending, int sortWhat);
    int effectiveTopItem() const { return view_.topItem == -1 ? 1 : view_.topItem; }

    Behaviour behaviour_;

    ComboViewState view_;
    ComboRowStyle style_;

    // Constituents.
    ComboListArea* listArea_ = nullptr;     // Picture1
    ComboEditBox* editBox_ = nullptr;       // Text1
    ComboDropButton* dropButton_ = nullptr; // command1
    QScrollBar* scrollBar_ = nullptr;       // VScroll1
    std::unique_ptr<ComboListMenu> menu_;   // RightClickx
    ComboListLook look_;                          // the look properties
    std::unique_ptr<const ComboListParts> parts_; // what hosts and tests inspect
    std::unique_ptr<ComboListLayout> layout_;     // where the constituents lie

    // Working state.
    std::string currentItemFont_;
    int lastAddedIndex_ = 0;

    // Stored properties.
    bool enabled_ = false;
    bool rightClickMenu_ = false;
    int mode_ = 0;
    QVariant topIndex_ = 0;
    QVariant list_ = 0;
    QVariant text_ = 0;
    QVariant listIndex_ = 0;
    int listCountSlot_ = 0;
};

} // namespace controls
