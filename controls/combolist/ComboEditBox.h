// The picture list's edit box (Text1) and the selection it shows: choosing
// an item puts its text in the box and keeps its index. The index reads 0
// before anything was chosen and -1 once the chosen item was removed; it
// stays on its item when items above it come or go or the list is sorted.
#pragma once

#include <QLineEdit>
#include <functional>

namespace controls {

class ComboEditBox : public QLineEdit {
public:
    // `keyDown` hears each key pressed in the box before the box takes it.
    ComboEditBox(QWidget* parent, std::function<void(int keyCode, int shift)> keyDown);

    // The selected index as ListIndex reads it.
    double listIndex() const { return selectedIndex_ == kNoSelection ? 0 : selectedIndex_; }
    // The selected item's number (from 1) in a list of `count` items, 0 for none.
    int selectedNumber(int count) const;
    void select(int number, const QString& text);
    // The selected item went: an empty box and index -1.
    void dropSelection();
    // Nothing was ever selected (index reads 0), as in a new list.
    void forgetSelection() { selectedIndex_ = kNoSelection; }
    // The selected item moved by `by` places, or now stands at `number`.
    void moveSelection(int by) { selectedIndex_ += by; }
    void setSelectedNumber(int number) { selectedIndex_ = number - 1; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kNoSelection = -2147483647 - 1; // empty tag: reads 0
    std::function<void(int, int)> keyDown_;
    int selectedIndex_ = kNoSelection;
};

} // namespace controls
