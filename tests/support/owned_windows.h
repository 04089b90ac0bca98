// Whether the windows and questions a program opens belong to its program
// window: on a desktop that places windows itself (Wayland), only a window
// with a parent is kept with that parent, so each second window, help
// window and box must have the program window above it.
#pragma once

#include "platform/dialogs.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// True when `window` is `program` or has it among its parents' windows.
inline bool belongsTo(const QWidget* window, const QWidget* program)
{
    for (const QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == program)
            return true;
    return false;
}

// The titles (else object names) of the shown top-level windows, menus and
// tips aside, that do not belong to `program`.
inline QStringList strayWindows(const QWidget& program)
{
    QStringList out;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top == &program)
            continue;
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip)
            continue;
        if (!belongsTo(top, &program))
            out << (top->windowTitle().isEmpty() ? top->objectName() : top->windowTitle());
    }
    return out;
}

// The questions (their texts, else titles) asked without `program` or one of
// its windows as parent.
inline QStringList strayQuestions(const platform::ScriptedDialogs& dialogs, const QWidget& program)
{
    QStringList out;
    for (const platform::ScriptedDialogs::Asked& a : dialogs.asked())
        if (!belongsTo(a.owner.data(), &program))
            out << (a.text.isEmpty() ? a.title : a.text);
    return out;
}

} // namespace testsupport
