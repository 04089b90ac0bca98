// A stand-in for the outside effects that records each call (function name
// and arguments as numbers) and gives back a copy of the source, or fails
// when told to. Tests of the effect table and its window use it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "apps/kaleidra/outside/outside_effects.h"

namespace kaleidra::testing {

class RecordingOutside : public OutsideEffects {
public:
    struct Call {
        std::string name;
        std::vector<double> args;
        QImage blend;
        QImage source;
    };
    std::vector<Call> calls;
    Status failWith = 0;   // a status other than 0 fails every call
    QRgb tint = 0;         // not 0: the result is the source filled with this colour
    // Runs inside each call, before it returns (a test pressing buttons meanwhile).
    std::function<void()> during;

#define KALEIDRA_RECORD(name, params, args) \
    KALEIDRA_GPX_SIGNATURE(name, params) override { record(#name, numbers(KALEIDRA_GPX_LIST args), dest, src, QImage(), status); }
#define KALEIDRA_RECORD_BLEND(name, params, args) \
    KALEIDRA_GPX_BLEND_SIGNATURE(name, params) override { record(#name, numbers(KALEIDRA_GPX_LIST args), dest, src, blend, status); }
    KALEIDRA_GPX_EFFECTS(KALEIDRA_RECORD)
    KALEIDRA_GPX_BLEND_EFFECTS(KALEIDRA_RECORD_BLEND)
#undef KALEIDRA_RECORD
#undef KALEIDRA_RECORD_BLEND

private:
    template <class... Numbers>
    static std::vector<double> numbers(Numbers... n)
    {
        return {static_cast<double>(n)...};
    }
    void record(const char* name, std::vector<double> args, QImage& dest, const QImage& src, const QImage& blend,
                Status& status)
    {
        calls.push_back({name, std::move(args), blend, src});
        if (during)
            during();
        status = failWith;
        if (failWith != 0)
            return;
        dest = src.copy();
        if (tint != 0)
            dest.fill(tint);
    }
};

} // namespace kaleidra::testing
