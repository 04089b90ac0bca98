// Whether a window opened within its screen's work area with every control
// still in reach: where its content scrolls, each visible widget in it can
// be scrolled into view, whole or, where it is larger than the view, filling
// the view. A window test opens the window as its program does, then:
//     EXPECT_TRUE(testsupport::withinWorkArea(window));
//     EXPECT_EQ(testsupport::unreachableControls(window).join("; ").toStdString(), "");
#pragma once

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

// The window's frame lies in the work area, and the window is no smaller
// than its layout needs (a desktop that keeps that size would put it past
// the area's edge; one that does not squeezes its controls).
inline ::testing::AssertionResult withinWorkArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return ::testing::AssertionFailure() << "no screen";
    const QRect area = screen->availableGeometry(), frame = window.frameGeometry();
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
    if (window.width() < least.width() || window.height() < least.height())
        return ::testing::AssertionFailure() << window.width() << "x" << window.height() << " is less than the "
                                             << least.width() << "x" << least.height() << " it needs";
    if (area.contains(frame))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                         << frame.height() << " outside the work area " << area.x() << ","
                                         << area.y() << " " << area.width() << "x" << area.height();
}

// The scroll area the window's content was put in to fit the work area.
inline QScrollArea* workAreaScroll(const QWidget& window)
{
    return window.findChild<QScrollArea*>(QStringLiteral("WorkAreaScroll"));
}

// The visible widgets of `window` (object names, else class names) that
// cannot be brought into view: outside the window with no scroll area to
// reach them, or, once scrolled to, cut by its view or under a widget from
// outside their own parent.
inline QStringList unreachableControls(QWidget& window)
{
    QApplication::processEvents();
    QStringList out;
    QScrollArea* scroll = workAreaScroll(window);
    QWidget* view = scroll ? scroll->viewport() : &window;
    QWidget* content = scroll ? scroll->widget() : &window;
    const auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || w->window() != &window)
            continue;
        // Parts of a widget that scrolls itself are reached through it.
        bool insideOwnScroll = false;
        for (const QWidget* p = w->parentWidget(); p && p != content; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p))
                insideOwnScroll = true;
        if (insideOwnScroll)
            continue;
        if (scroll)
            scroll->ensureWidgetVisible(w, 0, 0);
        const QRect place(w->mapTo(view, QPoint(0, 0)), w->size());
        const QRect shown = place.intersected(view->rect());
        const QSize want = w->size().boundedTo(view->size());
        // What shows must be the widget itself, not a widget from elsewhere
        // over it (siblings may overlap by design, as fanned cards do; a
        // drawing that lets clicks through is seen, never hit).
        const QWidget* hit = shown.isEmpty() ? nullptr : view->childAt(shown.center());
        const QWidget* sibling = hit;
        while (sibling && sibling->parentWidget() != w->parentWidget())
            sibling = sibling->parentWidget();
        const bool covered = hit && hit != w && !w->isAncestorOf(hit) && !sibling &&
                             !w->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (shown.width() < want.width() || shown.height() < want.height() || covered)
            out << QStringLiteral("%1 (%2x%3, %4x%5 in view%6)")
                       .arg(name(w))
                       .arg(w->width())
                       .arg(w->height())
                       .arg(std::max(0, shown.width()))
                       .arg(std::max(0, shown.height()))
                       .arg(covered ? QStringLiteral(", under ") + name(hit) : QString());
    }
    return out;
}

} // namespace testsupport
