// The status panels as a long operation's progress (shared by the main
// window's command files).
#pragma once

#include "apps/catalyx/MainForm.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>

namespace catalyx {

// The status panels as a long operation's progress: the bar, the count and
// the texts, and the stop click. Waiting input is let through about every
// 40 ms, so the loop does not pay for the display on every item.
class WindowProgress : public Progress {
public:
    WindowProgress(MainForm& w, ListerState& state) : w_(w), s_(state) { timer_.start(); }
    void begin(const std::string& text) override
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ++cursors_;
        w_.progressPanel()->setCaption({});
        w_.progressPanel()->setFraction(0);
        w_.progressPanel()->update();
        w_.showMiddle(" " + platform::qs(text));
    }
    void status(long total, const std::string& caption) override
    {
        total_ = total;
        w_.progressPanel()->setCaption(" " + platform::qs(caption));
        w_.progressPanel()->setFraction(0);
        w_.progressPanel()->update();
    }
    void step(long n) override
    {
        n_ = n;
        if (total_ > 0)
            fraction_ = static_cast<double>(n) / static_cast<double>(total_);
    }
    void middle(const std::string& text) override { w_.showMiddle(platform::qs(text)); }
    void countLabel(long n) override { w_.progressPanel()->setCount(QString::number(n)); }
    void end() override
    {
        w_.endTableProgress();
        w_.showMiddle({});
    }
    bool keepGoing() override
    {
        if (timer_.elapsed() >= s_.yieldMs) {
            timer_.restart();
            if (total_ > 0) {
                w_.progressPanel()->setCount(" " + QString::number(n_));
                w_.progressPanel()->setFraction(fraction_);
            }
            w_.progressPanel()->repaint();
            s_.pacer.wait(1);
        }
        return !s_.stopRequested && !s_.closing;
    }
    ~WindowProgress() override
    {
        while (cursors_-- > 0)
            QApplication::restoreOverrideCursor();
    }

private:
    MainForm& w_;
    ListerState& s_;
    QElapsedTimer timer_;
    long total_ = 0, n_ = 0;
    double fraction_ = 0;
    int cursors_ = 0;
};


} // namespace catalyx
