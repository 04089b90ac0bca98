#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/tools/engines/action/action_procs.h"
#include "apps/kaleidra/tools/engines/action/action_rows.h"
#include "imaging/effects/effect_procedures.h"
#include "imaging/effects/effects.h"

namespace kaleidra {

namespace {

// A region goes to the effect library as its four numbers; every other
// argument as it is (the library takes colours unsigned and the -1/0 flags
// as bools).
std::tuple<int, int, int, int> spread(Region r) { return {r.x1, r.y1, r.x2, r.y2}; }
template <class T>
    requires(!std::is_same_v<T, Region>)
std::tuple<T&> spread(T& value)
{
    return std::tuple<T&>(value);
}

// Calls a library effect on the frame. The effects that can fail say so;
// the others always finish.
template <class Effect, class... A>
bool callEffect(Effect effect, effects::EffectFrame& f, A&... args)
{
    auto all = std::tuple_cat(std::tuple<effects::EffectFrame&>(f), spread(args)...);
    if constexpr (std::is_same_v<decltype(std::apply(effect, all)), bool>) {
        return std::apply(effect, all);
    } else {
        std::apply(effect, all);
        return true;
    }
}

// The framed rows' calls, forwarded to the effect library on the frame.
class LibraryFramedProcedures final : public FramedProcedures {
public:
    explicit LibraryFramedProcedures(effects::EffectFrame& f) : f_(f) {}

#define KALEIDRA_ACTION_FORWARD(name, letters, params, args) \
    bool name params override { return callEffect(effects::name, f_, KALEIDRA_ACTION_LIST args); }
    KALEIDRA_ACTION_FRAMED_PROCS(KALEIDRA_ACTION_FORWARD)

private:
    effects::EffectFrame& f_;
};

// The slider rows' library calls, forwarded the same way.
class LibrarySliderProcedures final : public SliderProcedures {
public:
    explicit LibrarySliderProcedures(effects::EffectFrame& f) : f_(f) {}

    KALEIDRA_ACTION_SLIDER_PROCS(KALEIDRA_ACTION_FORWARD)
#undef KALEIDRA_ACTION_FORWARD

private:
    effects::EffectFrame& f_;
};

// The window's own pixel procedures. They always finish; those without a
// box work on TempMem.
class OwnPixelProcedures final : public PixelProcedures {
public:
    explicit OwnPixelProcedures(MainHost& host) : host_(host) {}

#define KALEIDRA_ACTION_OWN(name, letters, params, args) \
    bool name params override { return callOwn(kaleidra::name, KALEIDRA_ACTION_LIST args); }
    KALEIDRA_ACTION_OWN_PROCS(KALEIDRA_ACTION_OWN)
#undef KALEIDRA_ACTION_OWN

private:
    using OwnProcedure = void (*)(picture::EffectHost&, picture::PictureBox&, std::int32_t);
    bool callOwn(OwnProcedure proc, picture::PictureBox& box, std::int32_t value)
    {
        proc(host_, box, value);
        return true;
    }
    bool callOwn(OwnProcedure proc, std::int32_t value) { return callOwn(proc, host_.TempMem(), value); }

    MainHost& host_;
};

// The real procedures: the effect library on the host's frame and the
// window's own pixel procedures on the host.
class LibraryProcedures final : public ActionProcedures {
public:
    explicit LibraryProcedures(MainHost& host) : framed_(host.Frame()), slider_(host.Frame()), pixel_(host) {}

    FramedProcedures& framed() override { return framed_; }
    SliderProcedures& slider() override { return slider_; }
    PixelProcedures& pixel() override { return pixel_; }

private:
    LibraryFramedProcedures framed_;
    LibrarySliderProcedures slider_;
    OwnPixelProcedures pixel_;
};

} // namespace

std::unique_ptr<ActionProcedures> makeLibraryProcedures(MainHost& host)
{
    return std::make_unique<LibraryProcedures>(host);
}

} // namespace kaleidra
