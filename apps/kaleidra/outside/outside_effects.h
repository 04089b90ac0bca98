// The outside effects as one object, so a window can run them through a
// stand-in: one virtual per GPX_ function of gpx.h, made from its rows, with
// the same arguments in the same order and the same promise (result into dest
// at the source's size, status 0 when done, dest untouched otherwise). OutsideLibrary is the
// real one and calls the module's functions; tests of a window give it a
// recording implementation instead.
#pragma once

#include <cstdint>
#include <functional>

#include <QImage>

#include "apps/kaleidra/outside/gpx.h"

namespace kaleidra {

class OutsideEffects {
public:
    using Status = outside::Status;
    virtual ~OutsideEffects() = default;
    // Receives the share of rows done (0..1) while an effect works, on the
    // calling thread; empty stops it. A stand-in may tell nothing.
    virtual void SetProgress(std::function<void(double)> report) { (void)report; }

#define KALEIDRA_OUTSIDE_PURE(name, params, args) virtual KALEIDRA_GPX_SIGNATURE(name, params) = 0;
#define KALEIDRA_OUTSIDE_PURE_BLEND(name, params, args) virtual KALEIDRA_GPX_BLEND_SIGNATURE(name, params) = 0;
    KALEIDRA_GPX_EFFECTS(KALEIDRA_OUTSIDE_PURE)
    KALEIDRA_GPX_BLEND_EFFECTS(KALEIDRA_OUTSIDE_PURE_BLEND)
#undef KALEIDRA_OUTSIDE_PURE
#undef KALEIDRA_OUTSIDE_PURE_BLEND
};

// Each effect calls the function of the same name in kaleidra::outside.
class OutsideLibrary final : public OutsideEffects {
public:
    void SetProgress(std::function<void(double)> report) override { outside::SetEffectProgress(std::move(report)); }
#define KALEIDRA_OUTSIDE_OVERRIDE(name, params, args) KALEIDRA_GPX_SIGNATURE(name, params) override;
#define KALEIDRA_OUTSIDE_OVERRIDE_BLEND(name, params, args) KALEIDRA_GPX_BLEND_SIGNATURE(name, params) override;
    KALEIDRA_GPX_EFFECTS(KALEIDRA_OUTSIDE_OVERRIDE)
    KALEIDRA_GPX_BLEND_EFFECTS(KALEIDRA_OUTSIDE_OVERRIDE_BLEND)
#undef KALEIDRA_OUTSIDE_OVERRIDE
#undef KALEIDRA_OUTSIDE_OVERRIDE_BLEND
};

} // namespace kaleidra
