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

class RecordingProcedures : public ActionProcedures {
public:
    std::vector<RecordedCall> calls;
    bool fail = false;
    std::function<void()> during;

#define KALEIDRA_ACTION_RECORD(name, letters, params, args) \
    bool name params override { return record(ActionProc::name, KALEIDRA_ACTION_LIST args); }
    KALEIDRA_ACTION_PROCS(KALEIDRA_ACTION_RECORD)
#undef KALEIDRA_ACTION_RECORD

private:
    static void put(RecordedCall& to, Region r)
    {
        to.args.insert(to.args.end(), {double(r.x1), double(r.y1), double(r.x2), double(r.y2)});
    }
    static void put(RecordedCall& to, const picture::PictureBox& box) { to.box = &box; }
    static void put(RecordedCall& to, double value) { to.args.push_back(value); }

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
};

} // namespace kaleidra::testing
