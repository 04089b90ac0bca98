#include "platform/pace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

class SteadyClock : public Clock {
public:
    SteadyClock() { timer_.start(); }
    qint64 nowMs() const override { return timer_.elapsed(); }

private:
    QElapsedTimer timer_;
};

// About one screen frame: how often an animation looks at the clock.
constexpr int kFrameMs = 15;

Clock* installed = nullptr;

} // namespace

Clock& clock()
{
    static SteadyClock steady;
    return installed ? *installed : steady;
}

void setClock(Clock* c) { installed = c; }

Pacer::Pacer(QWidget* window) : window_(window)
{
    if (window)
        window->installEventFilter(this);
}

Pacer::~Pacer()
{
    stop();
    if (window_)
        window_->removeEventFilter(this);
}

WaitEnd Pacer::run(qint64 deadline, const std::function<void()>& onTick, int frameMs, bool letWaitingEventsRun)
{
    if (stopped_)
        return WaitEnd::Stopped;
    Clock& c = clock();
    QEventLoop loop;
    Frame frame{&loop, WaitEnd::Elapsed};
    bool over = false;

    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    deadlineTimer.setTimerType(Qt::PreciseTimer);

    auto check = [&] {
        if (over)
            return;
        if (onTick)
            onTick();
        if (deadline >= 0 && c.nowMs() >= deadline) {
            over = true;
            frame.end = WaitEnd::Elapsed;
            loop.quit();
        } else if (deadline >= 0 && c.realTime()) {
            deadlineTimer.start(static_cast<int>(std::max<qint64>(1, deadline - c.nowMs())));
        }
    };
    check();
    if (over) {
        if (!letWaitingEventsRun)
            return WaitEnd::Elapsed;
        QCoreApplication::processEvents();
        return stopped_ ? WaitEnd::Stopped : WaitEnd::Elapsed;
    }

    QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, check);
    QObject::connect(&c, &Clock::advanced, &loop, check);
    QTimer frameTimer;
    if (onTick) {
        QObject::connect(&frameTimer, &QTimer::timeout, &loop, check);
        frameTimer.start(frameMs);
    }

    loops_.push_back(&frame);
    loop.exec();
    loops_.erase(std::find(loops_.begin(), loops_.end(), &frame));
    return frame.end;
}

WaitEnd Pacer::wait(int ms)
{
    return run(ms < 0 ? -1 : clock().nowMs() + ms, {}, 0, ms > 0);
}

void Pacer::finish()
{
    if (loops_.empty())
        return;
    Frame* inner = loops_.back();
    inner->end = WaitEnd::Finished;
    inner->loop->quit();
}

bool Pacer::animate(int durationMs, const std::function<void(double)>& step)
{
    if (stopped_)
        return false;
    if (durationMs > 0) {
        const qint64 start = clock().nowMs();
        double last = 0;
        auto tick = [&] {
            const double t = std::min(1.0, static_cast<double>(clock().nowMs() - start) / durationMs);
            if (t > last && t < 1) {
                last = t;
                step(t);
            }
        };
        if (run(start + durationMs, tick, kFrameMs) != WaitEnd::Elapsed || stopped_)
            return false;
    }
    step(1.0);
    return true;
}

void Pacer::stop()
{
    stopped_ = true;
    for (Frame* f : loops_) {
        f->end = WaitEnd::Stopped;
        f->loop->quit();
    }
}

void Pacer::resume() { stopped_ = false; }

bool Pacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Hide && !window_->isVisible())
            stop();
        else if (event->type() == QEvent::Show)
            resume();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
