#include "controls/common/FreezeWindow.h"

#include <QWidget>

void FreezeWindow(QWidget* window, int flag)
{
    if (!window) return;
    // Re-enabling updates schedules one repaint of everything that changed.
    window->setUpdatesEnabled(flag == 0);
}
