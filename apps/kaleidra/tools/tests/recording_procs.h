// A stand-in for the Action Options procedures in tests: records each call
// (procedure, arguments in order with a region as its four numbers, and the
// box passed), runs `during` inside the call (to act while an effect "runs")
// and reports failure when `fail` is set.
#pragma once

#include <functional>
#include <vector>

#include "apps/kaleidra/tools/engines/action/action_rows.h"

namespace kaleidra::testing {

struct RecordedCall {
    ActionProc proc = ActionProc::AdjustColor;
    std::vector<double> args;
    const picture::PictureBox* box = nullptr;
};

// The record all three parts write to, in call order.
class CallLog {
public:
    std::vector<RecordedCall> calls;
    bool fail = false;
    std::function<void()> during;

    template <class... A>
    bool record(ActionProc proc, const A&... args)
    {
        RecordedCall call{proc, {}, nullptr};
        (put(call, args), ...);
        calls.push_back(std::move(call));
        if (during)
            during();
        return !fail;
    }

private:
    static void put(RecordedCall& to, Region r)
    {
        to.args.insert(to.args.end(), {double(r.x1), double(r.y1), double(r.x2), double(r.y2)});
    }
    static void put(RecordedCall& to, const picture::PictureBox& box) { to.box = &box; }
    static void put(RecordedCall& to, double value) { to.args.push_back(value); }
};

#define KALEIDRA_ACTION_RECORD(name, letters, params, args) \
    bool name params override { return log_.record(ActionProc::name, KALEIDRA_ACTION_LIST args); }

class RecordingFramed final : public FramedProcedures {
public:
    explicit RecordingFramed(CallLog& log) : log_(log) {}
    KALEIDRA_ACTION_FRAMED_PROCS(KALEIDRA_ACTION_RECORD)

private:
    CallLog& log_;
};

class RecordingSlider final : public SliderProcedures {
public:
    explicit RecordingSlider(CallLog& log) : log_(log) {}
    KALEIDRA_ACTION_SLIDER_PROCS(KALEIDRA_ACTION_RECORD)

private:
    CallLog& log_;
};

class RecordingPixel final : public PixelProcedures {
public:
    explicit RecordingPixel(CallLog& log) : log_(log) {}
    KALEIDRA_ACTION_OWN_PROCS(KALEIDRA_ACTION_RECORD)

private:
    CallLog& log_;
};
#undef KALEIDRA_ACTION_RECORD

class RecordingProcedures : public ActionProcedures, public CallLog {
public:
    RecordingProcedures() = default;
    // The parts write to this very log.
    RecordingProcedures(const RecordingProcedures&) = delete;
    RecordingProcedures& operator=(const RecordingProcedures&) = delete;

    FramedProcedures& framed() override { return framed_; }
    SliderProcedures& slider() override { return slider_; }
    PixelProcedures& pixel() override { return pixel_; }

private:
    RecordingFramed framed_{*this};
    RecordingSlider slider_{*this};
    RecordingPixel pixel_{*this};
};

} // namespace kaleidra::testing
