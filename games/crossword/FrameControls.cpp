/*
 * Builds captioned buttons at fixed places and attaches commands through an event filter on mouse
 * release, which passes on the mouse button that Qt's clicked signal leaves out.
 */
#include "games/crossword/FrameControls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace crossword {

QPushButton* frameButton(QWidget* parent, const char* caption, const char* tip, int x, int y, int w, int h)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    b->setGeometry(x, y, w, h);
    return b;
}

void onRelease(QPushButton* b, QObject* owner, std::function<void(Qt::MouseButton)> act)
{
    struct Filter : QObject {
        std::function<void(Qt::MouseButton)> act;
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonRelease) {
                auto* w = static_cast<QWidget*>(watched);
                auto* me = static_cast<QMouseEvent*>(event);
                if (w->isEnabled() && w->rect().contains(me->position().toPoint())) {
                    // Returning true below keeps this release from the button itself, so it would
                    // stay drawn as pressed; it is raised here, before a command that may take
                    // long.
                    if (auto* pb = qobject_cast<QPushButton*>(w))
                        pb->setDown(false);
                    act(me->button());
                    return true;
                }
            }
            return false;
        }
    };
    // The owner is the filter's parent and deletes it, so the command lasts no longer than the
    // owner.
    auto* f = new Filter(owner);
    f->act = std::move(act);
    b->installEventFilter(f);
}

} // namespace crossword
