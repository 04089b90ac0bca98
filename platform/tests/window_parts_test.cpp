#include "platform/window_parts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An event that says when in the window's life it was sent.
struct Tagged : QEvent {
    explicit Tagged(std::string t) : QEvent(QEvent::User), tag(std::move(t)) {}
    std::string tag;
};

void sendTagged(QObject* to, const std::string& tag)
{
    Tagged e(tag);
    QCoreApplication::sendEvent(to, &e);
}

class Window;

// A part that filters the window's box and reads the window's state with
// each event it takes.
class Watcher : public platform::WindowPart {
public:
    Watcher(Window& w, platform::WindowParts& parts, std::string name);
    ~Watcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Window& w_;
    std::string name_;
};

// Sends the box an event from its destructor: a member of the window that
// goes after the parts, or a child widget that goes in ~QWidget.
struct SendsOnTheWayOut {
    QWidget** box;
    std::string tag;
    ~SendsOnTheWayOut()
    {
        if (*box)
            sendTagged(*box, tag);
    }
};

struct ChildThatSends : QWidget {
    using QWidget::QWidget;
    ~ChildThatSends() override { sendTagged(box, "child widget"); }
    QWidget* box = nullptr;
};

class Window : public QWidget {
public:
    explicit Window(std::vector<std::string>& log) : log_(log)
    {
        // Made before the box, so ~QWidget takes it down while the box stands.
        auto* child = new ChildThatSends(this);
        box_ = new QWidget(this);
        child->box = box_;
        first = new Watcher(*this, parts_, "first");
        second = new Watcher(*this, parts_, "second");
    }
    ~Window() override { sendTagged(box_, "destructor body"); }

    Watcher* addWatcher(const std::string& name) { return new Watcher(*this, parts_, name); }
    QWidget* box() const { return box_; }
    const std::string& state() const { return state_; }
    std::vector<std::string>& log() { return log_; }
    QPointer<Watcher> first, second;

private:
    std::vector<std::string>& log_;
    std::string state_ = "whole";
    QWidget* box_ = nullptr;
    SendsOnTheWayOut member_{&box_, "member"};
    platform::WindowParts parts_;
};

Watcher::Watcher(Window& w, platform::WindowParts& parts, std::string name)
    : WindowPart(parts, &w), w_(w), name_(std::move(name))
{
    w.box()->installEventFilter(this);
}

Watcher::~Watcher() { w_.log().push_back(name_ + " ends, window " + w_.state()); }

bool Watcher::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::User)
        w_.log().push_back(name_ + " sees " + static_cast<Tagged*>(event)->tag + ", window " + w_.state());
    return false;
}

TEST(WindowParts, PartsFilterUntilTheDestructorBodyAndEndBeforeTheMembers)
{
    std::vector<std::string> log;
    auto* w = new Window(log);
    sendTagged(w->box(), "while open");
    delete w;
    // The later filter runs first; the parts end newest first, both while
    // the window is whole; the member and the child widget that go after
    // them reach no part.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "second sees while open, window whole",
                       "first sees while open, window whole",
                       "second sees destructor body, window whole",
                       "first sees destructor body, window whole",
                       "second ends, window whole",
                       "first ends, window whole",
                   }));
}

TEST(WindowParts, PartsThatWentBeforeTheWindowAreSkippedAndLaterOnesStillEnd)
{
    std::vector<std::string> log;
    auto* w = new Window(log);
    delete w->first.data();
    delete w->addWatcher("brief");
    w->addWatcher("third");
    delete w;
    EXPECT_EQ(log, (std::vector<std::string>{
                       "first ends, window whole",
                       "brief ends, window whole",
                       "third sees destructor body, window whole",
                       "second sees destructor body, window whole",
                       "third ends, window whole",
                       "second ends, window whole",
                   }));
}

} // namespace
