// Waits and animation paced by a clock, never by counting event-loop passes.
//
// A Pacer belongs to one window. wait() blocks in a nested event loop until its
// duration has passed on the clock, finish() is called (the awaited key or
// click), or the window goes (hidden by closing, or destroyed) or stop() is
// called; animate() calls its step with the fraction of the duration that has
// passed, so a glide takes as long on a fast machine as on a slow one. While a
// window's pacer is stopped, new waits and animations end at once, so a loop
// that paces itself through it runs out quickly and cleanly.
//
// Tests install a ManualClock with setClock(): time then moves only when the
// test advances it, and no real timer ends a wait.
//
// BusyGuard is the one re-entrancy guard: a long loop holds it, and commands
// that would change the state the loop works on ask busy() and refuse.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;
class QTimer;

namespace platform {

// Milliseconds from an arbitrary start.
class Clock : public QObject {
    Q_OBJECT
public:
    virtual qint64 nowMs() const = 0;
    // False for a clock that moves only when told: waits then end only when
    // it advances, never by a real timer.
    virtual bool realTime() const { return true; }

signals:
    void advanced();
};

// A clock for tests: stands still until advance().
class ManualClock : public Clock {
    Q_OBJECT
public:
    qint64 nowMs() const override { return now_; }
    bool realTime() const override { return false; }
    void advance(qint64 ms)
    {
        now_ += ms;
        emit advanced();
    }

private:
    qint64 now_ = 0;
};

// The clock every pacer reads; nullptr puts back the steady system clock.
Clock& clock();
void setClock(Clock* clock);

enum class WaitEnd {
    Elapsed,  // the duration passed
    Finished, // finish() was called
    Stopped,  // stop(), or the window closed
};

class Pacer : public QObject {
    Q_OBJECT
public:
    // `window` may be nullptr (nothing then stops the pacer but stop()).
    explicit Pacer(QWidget* window);
    ~Pacer() override;

    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    // Waits `ms` milliseconds of the clock; a negative `ms` waits until
    // finish() or stop(). Returns at once with Stopped while stopped. A wait
    // of one or more milliseconds lets the events already waiting run even
    // when its time is up before its loop starts (a busy machine), so a short
    // wait always gives the window its turn.
    WaitEnd wait(int ms = -1);

    // Ends the innermost wait as Finished; nothing when no wait runs.
    void finish();

    // Calls step(t), t the fraction of `durationMs` passed (0 < t <= 1), each
    // time the clock moves, about every screen frame; the last call has t = 1.
    // Returns false when stopped before the end (step(1) is then not called).
    bool animate(int durationMs, const std::function<void(double)>& step);

    // Ends every wait and animation now; new ones end at once until the
    // window shows again or resume() is called.
    void stop();
    void resume();
    bool stopped() const { return stopped_; }
    bool waiting() const { return !loops_.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Frame {
        QEventLoop* loop;
        WaitEnd end;
    };
    WaitEnd run(qint64 deadline, const std::function<void()>& onTick, int frameMs, bool letWaitingEventsRun = false);

    QPointer<QWidget> window_;
    std::vector<Frame*> loops_;
    bool stopped_ = false;
};

// Counts nested holders; the change hook runs when it goes from idle to busy
// and back.
class BusyGuard {
public:
    class Hold {
    public:
        explicit Hold(BusyGuard& guard) : guard_(&guard) { guard_->enter(); }
        ~Hold()
        {
            if (guard_)
                guard_->leave();
        }
        Hold(Hold&& other) noexcept : guard_(other.guard_) { other.guard_ = nullptr; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;

    private:
        BusyGuard* guard_;
    };

    bool busy() const { return depth_ > 0; }
    [[nodiscard]] Hold hold() { return Hold(*this); }

    // Replaces the change hook; nullptr takes it away.
    void setOnChange(std::function<void(bool busy)> changed) { onChange_ = std::move(changed); }

private:
    void enter()
    {
        if (depth_++ == 0 && onChange_)
            onChange_(true);
    }
    void leave()
    {
        if (--depth_ == 0 && onChange_)
            onChange_(false);
    }
    std::function<void(bool busy)> onChange_;
    int depth_ = 0;
};

} // namespace platform
