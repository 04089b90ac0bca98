/*
 * Lays two labels over a status bar, the path at the left and the note beside it, and keeps the
 * tooltip in step with the mouse. Widths come in and go out in twips, while the labels are placed
 * in pixels. The event filter turns moves over the bar or either label into positions along the
 * bar for mouseMoved, which picks the tip from the panel under the mouse and the state of the
 * sound player.
 */
#include "apps/viewer/view/view_status_bar.h"

#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/sound_controls.h"
#include "files/paths.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>

#include <algorithm>

namespace viewer {

using platform::kTwipsPerPixel;
using platform::px;

ViewStatusBar::ViewStatusBar(QWidget* window, SoundControls& sound, platform::WindowParts& parts)
    : WindowPart(parts, window), window_(window), sound_(sound), bar_(new QStatusBar(window)),
      path_(new QLabel(bar_)), note_(new QLabel(bar_))
{
    bar_->setSizeGripEnabled(false);
    // The path panel starts at two thirds; each layout rescales both to the
    // window's width.
    for (QLabel* p : {path_, note_})
        p->setContentsMargins(3, 0, 3, 0);
    // Panel 1 must be set first, as panel 2 takes what it leaves: a window 900 pixels wide gives
    // 600 and 300.
    setPanelWidth(1, 2 * window->width() / 3 * kTwipsPerPixel);
    setPanelWidth(2, (window->width() - path_->width()) * kTwipsPerPixel);
    for (QWidget* w : std::initializer_list<QWidget*>{bar_, path_, note_}) {
        // Without tracking, Qt sends moves only while a button is held down.
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

QLabel* ViewStatusBar::panel(int number) const
{
    return number == 2 ? note_ : path_;
}

std::string ViewStatusBar::text(int panel) const
{
    return platform::ss(this->panel(panel)->text());
}

void ViewStatusBar::setText(int panel, const std::string& text)
{
    this->panel(panel)->setText(platform::qs(text));
}

void ViewStatusBar::setTip(const std::string& text)
{
    bar_->setToolTip(platform::qs(text));
}

int ViewStatusBar::panelWidth(int panel) const
{
    return this->panel(panel)->width() * kTwipsPerPixel;
}

// Any number but 2 means the path panel. A width below zero becomes 0, and the note is moved to
// the path's new right edge, keeping its own width.
void ViewStatusBar::setPanelWidth(int panel, int width)
{
    const int h = bar_->height();
    if (panel == 2)
        note_->setGeometry(path_->width(), 0, std::max(0, px(width)), h);
    else
        path_->setGeometry(0, 0, std::max(0, px(width)), h);
    note_->move(path_->width(), 0);
}

void ViewStatusBar::mouseMoved(int x)
{
    // The right edge is left out, so with the path 600 pixels wide x = 599 is on the path and x =
    // 600 on the note.
    const bool over1 = x >= path_->x() && x < path_->x() + path_->width();
    const bool over2 = x >= note_->x() && x < note_->x() + note_->width();
    std::string tip = platform::ss(bar_->toolTip());
    const Mp3Class& player = sound_.player();
    if (over1) {
        // rfind from position 0 tests only the beginning: "icon 3" matches, "an icon" does not.
        if (text(1).rfind("icon", 0) == 0 || text(2).rfind("icon", 0) == 0) {
            if (tip == "right click on icon to save")
                return;
            tip = "right click on icon to save";
        }
        if (!player.file().empty()) {
            // With no remaining time to tell, the note panel and the tip are both emptied, so
            // neither goes on speaking of the sound.
            if (remainingText(player.durationMs(), player.positionMs()).empty()) {
                if (!text(2).empty())
                    setText(2, {});
                tip.clear();
            } else {
                tip = "Playing: " + player.file() + ", duration = " +
                      files::FormatDuration(static_cast<int>(player.MP3DurationInSec()));
            }
        }
    } else if (over2) {
        tip = text(2);
    } else {
        return;
    }
    if (tip != platform::ss(bar_->toolTip()))
        setTip(tip);
}

bool ViewStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (watched != bar_ && watched != path_ && watched != note_)
        return false;
    if (type == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        const int x = static_cast<QMouseEvent*>(event)->position().toPoint().x();
        // A label reports x from its own left edge, so its place in the bar is added: 10 on a note
        // that starts at 600 is 610.
        mouseMoved(w == bar_ ? x : w->x() + x);
    } else if (type == QEvent::MouseButtonRelease) {
        // The sound menu needs a loaded file, and a window with the noPopup property set holds it
        // back.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !sound_.player().file().empty() &&
            !window_->property("noPopup").toBool())
            sound_.popupMenu();
    }
    // The filter only listens; false lets the widgets handle the events as usual.
    return false;
}

} // namespace viewer
