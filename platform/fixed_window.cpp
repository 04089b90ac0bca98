#include "platform/fixed_window.h"

#include <QDialog>
#include <QLayout>
#include <QSizeGrip>
#include <QStatusBar>
#include <QWidget>

namespace platform {

void makeWindowFixed(QWidget& window, QSize size)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->setSizeGripEnabled(false);
    for (QStatusBar* bar : window.findChildren<QStatusBar*>())
        if (bar->window() == &window)
            bar->setSizeGripEnabled(false);
    for (QSizeGrip* grip : window.findChildren<QSizeGrip*>())
        if (grip->window() == &window)
            grip->hide();

    // Qt adds the default buttons of the window's type to its flags unless it
    // is customised; the flags already hold those defaults, so customising
    // them keeps every button but the ones taken away here.
    Qt::WindowFlags flags = window.windowFlags() | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    if (flags != window.windowFlags()) {
        const bool shown = window.isVisible();
        window.setWindowFlags(flags);
        if (shown)
            window.show();
    }

    if (size.isValid()) {
        window.setFixedSize(size);
    } else if (window.minimumSize() != window.maximumSize()) {
        // A main window whose central widget is fixed still has only a
        // minimum size of its own, which window managers offer to drag.
        if (QLayout* layout = window.layout()) {
            window.ensurePolished(); // styled children report the sizes they will show at
            layout->setSizeConstraint(QLayout::SetFixedSize);
            layout->activate(); // the size holds now, for a caller that centres the window
        } else {
            window.setFixedSize(window.size());
        }
    }
}

} // namespace platform
