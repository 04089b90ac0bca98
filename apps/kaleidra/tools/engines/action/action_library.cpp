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

// Forwards each row's call to the effect library or to the window's own
// pixel procedures.
class LibraryProcedures final : public ActionProcedures {
public:
    explicit LibraryProcedures(MainHost& host) : host_(host), f_(host.Frame()) {}

#define KALEIDRA_ACTION_FORWARD(name, letters, params, args) \
    bool name params override { return callEffect(effects::name, f_, KALEIDRA_ACTION_LIST args); }
    KALEIDRA_ACTION_LIBRARY_PROCS(KALEIDRA_ACTION_FORWARD)
#undef KALEIDRA_ACTION_FORWARD

#define KALEIDRA_ACTION_OWN(name, letters, params, args) \
    bool name params override { return callOwn(kaleidra::name, KALEIDRA_ACTION_LIST args); }
    KALEIDRA_ACTION_OWN_PROCS(KALEIDRA_ACTION_OWN)
#undef KALEIDRA_ACTION_OWN

private:
    // The window's own pixel procedures always finish; those without a box
    // work on TempMem.
    using OwnProcedure = void (*)(picture::EffectHost&, picture::PictureBox&, std::int32_t);
    bool callOwn(OwnProcedure proc, picture::PictureBox& box, std::int32_t value)
    {
        proc(host_, box, value);
        return true;
    }
    bool callOwn(OwnProcedure proc, std::int32_t value) { return callOwn(proc, host_.TempMem(), value); }

    MainHost& host_;
    effects::EffectFrame& f_;
};

} // namespace

std::unique_ptr<ActionProcedures> makeLibraryProcedures(MainHost& host)
{
    return std::make_unique<LibraryProcedures>(host);
}

} // namespace kaleidra
