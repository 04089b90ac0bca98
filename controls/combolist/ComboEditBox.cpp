/*
 * Holds the chosen item's index beside its text, so the list can shift or restate the selection
 * while items move without touching what the box shows.
 */
#include "controls/combolist/ComboEditBox.h"

#include "platform/keys.h"

#include <QKeyEvent>

namespace controls {

ComboEditBox::ComboEditBox(QWidget* parent, std::function<void(int, int)> keyDown)
    : QLineEdit(parent), keyDown_(std::move(keyDown))
{
}

int ComboEditBox::selectedNumber(int count) const
{
    if (selectedIndex_ == kNoSelection)
        return 0;
    // Widened first, so adding 1 cannot overflow; an index past `count` reads as 0.
    const long long n = static_cast<long long>(selectedIndex_) + 1;
    return n >= 1 && n <= count ? static_cast<int>(n) : 0;
}

void ComboEditBox::select(int number, const QString& text)
{
    setText(text);
    selectedIndex_ = number - 1;
}

void ComboEditBox::dropSelection()
{
    setText(QString());
    selectedIndex_ = -1;
}

void ComboEditBox::keyPressEvent(QKeyEvent* event)
{
    keyDown_(platform::virtualKeyCode(event->key(), event->modifiers()), platform::shiftMask(event->modifiers()));
    QLineEdit::keyPressEvent(event);
}

} // namespace controls
