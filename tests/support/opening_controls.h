// The controls of a program window that open other windows, for tests that
// open each window a user can open.
#pragma once

#include "controls/cellpane/Cellpane.h"
#include "tests/support/owned_windows.h"

#include <QAbstractButton>
#include <QList>
#include <QRegularExpression>
#include <QWidget>

namespace testsupport {

// The controls that open windows: buttons and cell controls whose caption
// says so, and the controls named Help or About.
inline QList<QWidget*> openingControls(QWidget& program)
{
    static const QRegularExpression named(QStringLiteral("^(cl|cmd)?(help|about)x?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<QWidget*> out;
    for (QWidget* w : program.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&program) || !w->isEnabled() || w->isWindow())
            continue;
        QString caption;
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            caption = b->text();
        else if (const auto* cell = qobject_cast<const Cellpane*>(w))
            caption = cell->Caption();
        else if (!named.match(w->objectName()).hasMatch())
            continue;
        if (caption.isEmpty() ? named.match(w->objectName()).hasMatch() : opensAWindow(caption))
            out << w;
    }
    return out;
}

} // namespace testsupport
