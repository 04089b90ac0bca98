// Whether the windows and questions a program opens belong to its program
// window: on a desktop that places windows itself (Wayland), only a window
// with a parent is kept with that parent, so each second window, help
// window and box must have the program window above it.
#pragma once

#include "platform/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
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

// What opens a window: help, about, rules, instructions, options.
inline bool opensAWindow(QString text)
{
    text.remove(QLatin1Char('&'));
    static const QRegularExpression opener(QStringLiteral("^\\s*(help|about|rules|instructions|how to play|options|"
                                                          "contents|\\?)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return opener.match(text).hasMatch();
}

inline void collectActions(const QMenu* menu, bool underHelp, QList<QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isEnabled())
            continue;
        if (a->menu())
            collectActions(a->menu(), underHelp, out);
        else if (underHelp || opensAWindow(a->text()))
            out << a;
    }
}

// The menu items that open windows: every item of a Help menu, and those
// elsewhere whose text says they do.
inline QList<QAction*> openingActions(QWidget& program)
{
    QList<QAction*> out;
    for (const QMenuBar* bar : program.findChildren<QMenuBar*>()) {
        for (QAction* top : bar->actions()) {
            if (!top->isEnabled() || !top->isVisible())
                continue;
            if (top->menu())
                collectActions(top->menu(), opensAWindow(top->text()), out);
            else if (opensAWindow(top->text()))
                out << top;
        }
    }
    return out;
}

} // namespace testsupport
