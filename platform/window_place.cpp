#include "platform/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>

namespace platform {

QRect fitInside(const QRect& outer, const QRect& available, const QSize& minimum)
{
    const int width = std::max(std::min(outer.width(), available.width()), minimum.width());
    const int height = std::max(std::min(outer.height(), available.height()), minimum.height());
    // The left and top edges win when the frame cannot fit at all, so its
    // title bar stays reachable.
    const int x = std::max(available.left(), std::min(outer.left(), available.left() + available.width() - width));
    const int y = std::max(available.top(), std::min(outer.top(), available.top() + available.height() - height));
    return {x, y, width, height};
}

QPoint placeBeside(const QRect& anchor, const QSize& size, const QRect& available, int gap)
{
    const std::array<QPoint, 4> sides = {QPoint(anchor.right() + 1 + gap, anchor.top()),
                                         QPoint(anchor.left() - gap - size.width(), anchor.top()),
                                         QPoint(anchor.left(), anchor.bottom() + 1 + gap),
                                         QPoint(anchor.left(), anchor.top() - gap - size.height())};
    for (const QPoint& p : sides)
        if (available.contains(QRect(p, size)))
            return p;
    QPoint best;
    long long least = -1;
    for (const QPoint& p : sides) {
        const QRect inside = fitInside(QRect(p, size), available, size);
        const QRect overlap = inside.intersected(anchor);
        const long long covered = overlap.isEmpty() ? 0 : 1LL * overlap.width() * overlap.height();
        if (least < 0 || covered < least) {
            least = covered;
            best = inside.topLeft();
        }
    }
    return best;
}

namespace {

// What the window manager adds around a window's client area.
QMargins frameOf(const QWidget& w)
{
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

void placeOnOwnerScreen(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QMargins frame = window.isVisible() || !owner ? frameOf(window) : frameOf(*owner);
    QRect outer = window.geometry().marginsAdded(frame);
    if (!window.testAttribute(Qt::WA_Moved) && !window.isVisible())
        outer.moveCenter(owner ? owner->frameGeometry().center() : available.center());
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect fitted = fitInside(outer, available, window.minimumSize() + extra);
    if (fitted.size() != outer.size())
        window.resize(fitted.size() - extra);
    // A top-level window's position is that of its frame.
    window.move(fitted.topLeft());
}

void bringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

namespace {

// The frame a window has, or before its first show the title bar and
// borders most desktops draw.
QMargins expectedFrame(const QWidget& w)
{
    QMargins frame = frameOf(w);
    if (!w.isVisible() && frame.isNull()) {
        const int border = 4;
        frame = QMargins(border, border + w.fontMetrics().height() * 2, border, border);
    }
    return frame;
}

constexpr const char* kScrollName = "WorkAreaScroll";

QScrollArea* scrollAround(QWidget* content)
{
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(kScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

// A window that cannot shrink to the area: its content goes into a scroll
// area, so the window may be smaller. For a main window that is its central
// widget; for another window, the layout it is built with and the widgets in
// it. The content keeps what it needs: its layout's minimum, or without a
// layout the size it has. Gives the scroll area, or null where there is no
// content to move (or it scrolls already).
QScrollArea* scrollContent(QWidget& window)
{
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        QWidget* central = main->centralWidget();
        if (!central || central->objectName() == QLatin1String(kScrollName))
            return nullptr;
        QWidget* content = main->takeCentralWidget();
        if (!content->layout())
            content->setMinimumSize(content->minimumSize().expandedTo(content->size()));
        QScrollArea* scroll = scrollAround(content);
        main->setCentralWidget(scroll);
        if (QLayout* layout = main->layout())
            layout->setSizeConstraint(QLayout::SetDefaultConstraint);
        return scroll;
    }
    QLayout* layout = window.layout();
    if (!layout || window.findChild<QScrollArea*>(QString::fromLatin1(kScrollName), Qt::FindDirectChildrenOnly))
        return nullptr;
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // A menu bar stays at the window's top, outside what scrolls.
    QWidget* menuBar = layout->menuBar();
    layout->setMenuBar(nullptr);
    auto* content = new QWidget;
    // Takes the layout from the window, with the widgets it places.
    content->setLayout(layout);
    // Widgets placed by hand go along, at the same place over the content.
    for (QWidget* child : children) {
        if (child->isWindow() || child->parentWidget() != &window || child == menuBar)
            continue;
        const QRect place = child->geometry();
        const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
        child->setParent(content);
        child->setGeometry(place);
        child->setHidden(hidden);
    }
    QScrollArea* scroll = scrollAround(content);
    auto* fill = new QVBoxLayout(&window);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setMenuBar(menuBar);
    fill->addWidget(scroll);
    return scroll;
}

} // namespace

QSize sizeWithinWorkArea(const QWidget& window, QSize wanted)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return wanted;
    const QMargins frame = expectedFrame(window);
    const QSize room = screen->availableGeometry().size() -
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    return wanted.boundedTo(room);
}

void openWithinWorkArea(QWidget& window, std::optional<QPoint> at)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // A window built with a layout takes the size its layout needs only when
    // first shown: have it now, as that is what must fit.
    if (QLayout* layout = window.layout())
        layout->activate();
    // Before the first show the window manager has drawn no frame yet: leave
    // room for a title bar and borders as most desktops draw them.
    const QMargins frame = expectedFrame(window);
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    QRect outer(at ? *at : window.pos(), window.size() + extra);
    // A window already shown (one a start-up box needed as its parent) has
    // its place: it stays there when whole on the area, else moves in from
    // there. One not shown yet is left to the desktop where it fits.
    const bool shown = window.isVisible();
    if (!at && (shown ? available.contains(outer)
                      : outer.width() <= available.width() && outer.height() <= available.height()))
        return;
    if (!at && !shown)
        outer.moveTopLeft(available.topLeft());
    const QSize least = window.minimumSize() + extra;
    if (least.width() > available.width() || least.height() > available.height()) {
        const bool fixed = window.minimumSize() == window.maximumSize();
        const QSize needed = window.minimumSize();
        if (const QScrollArea* scroll = scrollContent(window)) {
            // Fixed windows stay fixed, at the largest size that fits; the
            // rest may be made larger again up to their content. Where the
            // content scrolls one way only, a scroll bar's room is added the
            // other way, so it need not scroll both.
            const QSize need = window.size(), room = available.size() - extra;
            QSize fits = need.boundedTo(room);
            const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
            if (need.height() > room.height())
                fits.setWidth(std::min(room.width(), need.width() + bar));
            if (need.width() > room.width())
                fits.setHeight(std::min(room.height(), need.height() + bar));
            if (fixed)
                window.setFixedSize(fits);
            else
                window.setMinimumSize(needed.boundedTo(fits));
            outer.setSize(fits + extra);
        }
    }
    const QRect fitted = fitInside(outer, available, window.minimumSize() + extra);
    if (fitted.size() - extra != window.size())
        window.resize(fitted.size() - extra);
    window.move(fitted.topLeft());
}

namespace {

// Watches a window (for its show, when its handle is there) and then the
// handle (for its first expose); runs the work once and goes.
class FirstExposeWatcher : public QObject {
public:
    FirstExposeWatcher(QWidget& window, std::function<void()> work) : QObject(&window), window_(window), work_(std::move(work))
    {
        if (!watchHandle())
            window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            if (watchHandle())
                window_.removeEventFilter(this);
        } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
            handle_->removeEventFilter(this);
            auto work = std::move(work_);
            deleteLater();
            work();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool watchHandle()
    {
        handle_ = window_.windowHandle();
        if (handle_)
            handle_->installEventFilter(this);
        return handle_ != nullptr;
    }

    QWidget& window_;
    QWindow* handle_ = nullptr;
    std::function<void()> work_;
};

} // namespace

void whenFirstExposed(QWidget& window, std::function<void()> work)
{
    if (window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed()) {
        work();
        return;
    }
    new FirstExposeWatcher(window, std::move(work));
}

} // namespace platform
