/*
 * Turns an effect number into one procedure call, driven by two constant tables rather than by a
 * branch for each effect. A lookup finds the number's row, an argument reader walks that row from
 * left to right fetching live control values, and a switch generated from the procedure lists
 * picks the member function to call. The reader keeps a running position in the row, so arguments
 * must be taken once each and in order. Static assertions compare both tables with the procedures'
 * parameter letters, so a row that doesn't fit its procedure stops the build.
 */
#include "apps/kaleidra/tools/engines/action/action_rows.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "apps/kaleidra/host/main_host.h"

namespace kaleidra {

namespace {

using C = ActionControl;
using P = ActionProc;

// Argument makers, named for what the row tables read.
constexpr RowArg region() { return {ArgKind::WorkRegion}; }
// Carries no size: Arguments::region() fills in Pic1's width and height when the row runs, so the
// row follows whatever picture is loaded.
constexpr RowArg whole() { return {ArgKind::WholePicture}; }
constexpr RowArg tempMem() { return {ArgKind::TempMemBox}; }
constexpr RowArg value(C c, int i) { return {ArgKind::Slider, c, i}; }
// The value is multiplied first, then added to. Row 6 uses -1 and 11, so a slider at 3 gives 3 *
// -1 + 11 = 8 and a higher slider gives a smaller argument; row 7 uses 15 and 0, so 3 gives 45.
constexpr RowArg scaled(C c, int i, int mul, int add) { return {ArgKind::Slider, c, i, mul, add}; }
constexpr RowArg single(C c, int i) { return {ArgKind::Single, c, i}; }
constexpr RowArg asLong(C c, int i) { return {ArgKind::Long, c, i}; }
constexpr RowArg check(C c, int i) { return {ArgKind::Check, c, i}; }
constexpr RowArg checkFlag(C c, int i) { return {ArgKind::CheckFlag, c, i}; }
constexpr RowArg colour(C c, int i) { return {ArgKind::Colour, c, i}; }
// The number travels in the add field. HScroll1, index 0 and mul 1 merely fill the fields before
// it; integer() returns add for this kind without touching a control.
constexpr RowArg constant(int n) { return {ArgKind::Constant, C::HScroll1, 0, 1, n}; }

// Packs the arguments into the fixed array in the order written and records how many there are.
// RowArg slots past argCount keep their defaults and are not looked at. An eighth argument would
// index outside the array of seven, which a constant expression does not allow, so a table holding
// such a row would not compile.
template <class... A>
constexpr PreviewRow row(int number, P proc, bool copyBack, A... args)
{
    PreviewRow r;
    r.number = number;
    r.proc = proc;
    r.copyBack = copyBack;
    r.argCount = static_cast<int>(sizeof...(args));
    int k = 0;
    ((r.args[static_cast<std::size_t>(k++)] = args), ...);
    return r;
}

constexpr bool Into = true;   // result into TempMem: Show copies it into Pic1
constexpr bool Onto = false;  // drawn onto Pic1 by the procedure

// Rows must stay in ascending order of number, because findPreviewRow searches them by halving.
// Several numbers share a procedure and differ in their controls and in a trailing constant: 20,
// 22 and 24 all call SinusLinX, with modes 0, 1 and 2. Numbers 1 to 3 have no row, so running them
// calls nothing.
constexpr std::array kFramed = {
    row(0, P::AdjustColor, Into, region(), single(C::HScroll1, 0), single(C::HScroll1, 1), single(C::HScroll1, 2)),
    row(4, P::DiffusePicture, Into, region(), value(C::HScroll4, 0)),
    row(5, P::ErodePicture, Into, region(), value(C::HScroll4, 1)),
    row(6, P::BlowPicture, Into, region(), scaled(C::HScroll4, 2, -1, 11)),
    row(7, P::FogPicture, Into, region(), scaled(C::HScroll4, 3, 15, 0)),
    row(8, P::Blinds1, Into, region(), value(C::HScroll4, 4), checkFlag(C::Check2, 0)),
    row(9, P::Blinds2, Into, region(), value(C::HScroll4, 5), checkFlag(C::Check1, 0)),
    row(10, P::Blinds3, Into, region(), value(C::HScroll4, 6)),
    row(11, P::Blinds4, Into, region(), value(C::HScroll4, 7)),
    row(12, P::HorzLines, Into, region(), value(C::HScroll4, 8), single(C::HScroll5, 0), colour(C::Label9, 0)),
    row(13, P::VertLines, Into, region(), value(C::HScroll4, 9), single(C::HScroll5, 1), colour(C::Label9, 1)),
    row(14, P::AddSquares, Onto, region(), value(C::HScroll4, 10), single(C::HScroll5, 2), colour(C::Label9, 2)),
    row(15, P::AddBoxes, Onto, whole(), value(C::HScroll4, 11), single(C::HScroll5, 3), colour(C::Label9, 3)),
    row(16, P::AddCircles, Onto, whole(), value(C::HScroll4, 12), single(C::HScroll5, 4), colour(C::Label9, 4)),
    row(17, P::AddDiaRLines, Onto, whole(), value(C::HScroll4, 13), single(C::HScroll5, 5), colour(C::Label9, 5)),
    row(18, P::AddDiaLLines, Onto, whole(), value(C::HScroll4, 14), single(C::HScroll5, 6), colour(C::Label9, 6)),
    row(19, P::AddCrossLines, Onto, whole(), value(C::HScroll4, 15), single(C::HScroll5, 7), colour(C::Label9, 7)),
    row(20, P::SinusLinX, Onto, whole(), single(C::HScroll5, 8), value(C::HScroll6, 0), value(C::HScroll4, 16),
        colour(C::Label9, 8), value(C::HScroll7, 0), constant(0)),
    row(21, P::SinusLinY, Onto, whole(), single(C::HScroll5, 9), value(C::HScroll6, 1), value(C::HScroll4, 17),
        colour(C::Label9, 9), value(C::HScroll7, 1), constant(0)),
    row(22, P::SinusLinX, Onto, whole(), single(C::HScroll5, 10), value(C::HScroll6, 2), value(C::HScroll4, 18),
        colour(C::Label9, 10), value(C::HScroll7, 2), constant(1)),
    row(23, P::SinusLinY, Onto, whole(), single(C::HScroll5, 11), value(C::HScroll6, 3), value(C::HScroll4, 19),
        colour(C::Label9, 11), value(C::HScroll7, 3), constant(1)),
    row(24, P::SinusLinX, Onto, whole(), single(C::HScroll5, 12), value(C::HScroll6, 4), value(C::HScroll4, 20),
        colour(C::Label9, 12), value(C::HScroll7, 4), constant(2)),
    row(25, P::SinusLinY, Onto, whole(), single(C::HScroll5, 13), value(C::HScroll6, 5), value(C::HScroll4, 21),
        colour(C::Label9, 13), value(C::HScroll7, 5), constant(2)),
    row(26, P::SBorder, Onto, value(C::HScroll8, 0), single(C::HScroll9, 0), colour(C::Label9, 14), constant(0)),
    row(27, P::SBorder, Onto, value(C::HScroll8, 1), single(C::HScroll9, 1), colour(C::Label9, 15), constant(-1)),
    row(28, P::GBorder1, Onto, value(C::HScroll8, 2), single(C::HScroll9, 2), colour(C::Ficolor, 0),
        colour(C::SColor, 0), constant(0)),
    row(29, P::GBorder1, Onto, value(C::HScroll8, 3), single(C::HScroll9, 3), colour(C::Ficolor, 1),
        colour(C::SColor, 1), constant(-1)),
    row(30, P::GBorder2, Onto, value(C::HScroll8, 4), single(C::HScroll9, 4), colour(C::Ficolor, 2),
        colour(C::SColor, 2), constant(0)),
    row(31, P::GBorder2, Onto, value(C::HScroll8, 5), single(C::HScroll9, 5), colour(C::Ficolor, 3),
        colour(C::SColor, 3), constant(-1)),
    row(32, P::CBorder, Onto, value(C::HScroll8, 6), single(C::HScroll9, 6), colour(C::Label9, 16)),
    row(33, P::GCBorder1, Onto, value(C::HScroll8, 7), single(C::HScroll9, 7), colour(C::Ficolor, 4),
        colour(C::SColor, 4)),
    row(34, P::GCBorder2, Onto, value(C::HScroll8, 8), single(C::HScroll9, 8), colour(C::Ficolor, 5),
        colour(C::SColor, 5)),
    row(35, P::BlendSolidColor, Onto, single(C::HScroll9, 9), colour(C::Label9, 17)),
    row(36, P::MixGradient1, Onto, single(C::HScroll9, 10), colour(C::Ficolor, 6), colour(C::SColor, 6),
        check(C::Check3, 0)),
    row(37, P::MixGradient2, Onto, single(C::HScroll9, 11), colour(C::Ficolor, 7), colour(C::SColor, 7),
        check(C::Check3, 1)),
    row(38, P::MixBoxGradient1, Onto, single(C::HScroll9, 12), colour(C::Ficolor, 8), colour(C::SColor, 8)),
    row(39, P::MixBoxGradient2, Onto, single(C::HScroll9, 13), colour(C::Ficolor, 9), colour(C::SColor, 9)),
    row(40, P::GCircle1, Onto, single(C::HScroll9, 14), colour(C::Ficolor, 10), colour(C::SColor, 10)),
    row(41, P::GCircle2, Onto, single(C::HScroll9, 15), colour(C::Ficolor, 11), colour(C::SColor, 11)),
    row(42, P::MozaicPicture, Into, region(), value(C::HScroll10, 0)),
    row(43, P::Mozaic2, Onto, region(), value(C::HScroll10, 1)),
    row(44, P::EffectX, Onto, value(C::HScroll11, 0), single(C::HScroll12, 0), constant(0)),
    row(45, P::EffectX, Onto, value(C::HScroll11, 1), single(C::HScroll12, 1), constant(1)),
    row(46, P::EffectY, Onto, value(C::HScroll11, 2), single(C::HScroll12, 2), constant(0)),
    row(47, P::EffectY, Onto, value(C::HScroll11, 3), single(C::HScroll12, 3), constant(1)),
    row(49, P::TilePicture, Onto, value(C::HScroll14, 6), value(C::HScroll14, 7)),
    row(50, P::Image3DFade, Into, tempMem(), asLong(C::HScroll8, 9), colour(C::Label9, 18), single(C::HScroll9, 16)),
};

// Frame 51's one slider, taken as Long, and its background swatch.
constexpr RowArg kV = asLong(C::HScroll8, 10);
// Rows 80 to 83 take this colour without the slider, while rows 79 and 91 take both, slider first.
constexpr RowArg kC = colour(C::Label9, 19);

// Ascending order matters here too. Besides the trigger button numbers, 52, 69, 74 and 76 have no
// row. Rows 60 and 68 pass the slider alone, since their procedures take neither a region nor a
// box.
constexpr std::array kSlider = {
    row(51, P::EmbossPicture, Into, region(), kV),
    row(53, P::GrayScalePicture, Into, region(), kV),
    row(54, P::PhotoNegative, Into, region(), kV),
    row(55, P::AquaPhoto, Into, tempMem(), kV),
    row(56, P::AquaLines, Into, tempMem(), kV),
    row(57, P::BurnPicture, Into, region(), kV),
    row(58, P::EngravePicture, Into, region(), kV),
    row(59, P::FreezePicture, Into, region(), kV),
    row(60, P::BlockMosaic, Into, kV),
    row(61, P::NeonPicture, Into, region(), kV),
    row(62, P::SolarizePicture, Into, region(), kV),
    row(63, P::AquarelPicture, Into, region(), kV),
    row(64, P::BrownPicture, Into, region(), kV),
    row(65, P::DarkMoon, Into, region(), kV),
    row(66, P::FlamePicture, Into, region(), kV),
    row(67, P::LiquidPicture, Into, region(), kV),
    row(68, P::H2OPicture, Into, kV),
    row(70, P::WetPaper, Into, region(), kV),
    row(71, P::YellowPicture, Into, region(), kV),
    row(73, P::ContrastTone, Into, region(), kV),
    row(75, P::LightenPicture, Into, tempMem(), kV),
    row(77, P::CircularEdge, Into, region(), kV),
    row(78, P::RectangularEdge, Into, region(), kV),
    row(79, P::ContourPicture, Into, region(), kV, kC),
    row(80, P::EmbossEdge, Into, region(), kC),
    row(81, P::EmbossEdgeMore, Into, region(), kC),
    row(82, P::EngraveEdge, Into, region(), kC),
    row(83, P::EngraveEdgeMore, Into, region(), kC),
    row(84, P::FlashPicture, Into, region(), kV),
    row(85, P::FlagPicture, Into, region(), kV),
    row(86, P::HorzSlice, Into, region(), kV),
    row(87, P::VertSlice, Into, region(), kV),
    row(89, P::StratifyPicture, Into, tempMem(), kV),
    row(90, P::RetroPaper, Into, region(), kV),
    row(91, P::SketchPaper, Into, region(), kV, kC),
    row(93, P::BlurPicture, Into, region(), kV),
};

// Each procedure's parameter letters, and its name, in list order.
constexpr std::string_view kSignatures[] = {
#define KALEIDRA_ACTION_LETTERS(name, letters, params, args) letters,
    KALEIDRA_ACTION_PROCS(KALEIDRA_ACTION_LETTERS)
#undef KALEIDRA_ACTION_LETTERS
};

// Built from the same list as ActionProc and kSignatures, so an enumerator's value is its index in
// both arrays and a new list entry extends all three together.
constexpr std::string_view kProcNames[] = {
#define KALEIDRA_ACTION_NAME(name, letters, params, args) #name,
    KALEIDRA_ACTION_PROCS(KALEIDRA_ACTION_NAME)
#undef KALEIDRA_ACTION_NAME
};

constexpr char letterOf(ArgKind kind)
{
    switch (kind) {
    case ArgKind::WorkRegion:
    case ArgKind::WholePicture:
        return 'R';
    case ArgKind::TempMemBox:
        return 'B';
    case ArgKind::Single:
        return 'F';
    case ArgKind::Colour:
        return 'C';
    default:
        return 'I';
    }
}

// Written as a list of exceptions, so a newly added kind counts as reading a control until it is
// named here.
constexpr bool readsControl(ArgKind kind)
{
    return kind != ArgKind::WorkRegion && kind != ArgKind::WholePicture && kind != ArgKind::TempMemBox &&
           kind != ArgKind::Constant;
}

// The control array a kind of argument may read.
constexpr bool controlFits(const RowArg& a)
{
    // The default branch relies on the enum's order: the slider arrays come first and HScroll14 is
    // the last of them, so one comparison tells sliders from check boxes and swatches. A slider
    // array added after HScroll14 would be refused here.
    switch (a.kind) {
    case ArgKind::Check:
    case ArgKind::CheckFlag:
        return a.control == C::Check1 || a.control == C::Check2 || a.control == C::Check3;
    case ArgKind::Colour:
        return a.control == C::Ficolor || a.control == C::SColor || a.control == C::Label9 || a.control == C::Lab;
    default:
        return !readsControl(a.kind) || a.control <= C::HScroll14;
    }
}

// Compile-time check that a table's numbers rise strictly within first to last, avoid the trigger
// button numbers, and that each row's arguments match its procedure's letters in count, kind and
// control array.
template <std::size_t N>
constexpr bool tableIsSound(const std::array<PreviewRow, N>& rows, int first, int last)
{
    // Starting one below first lets the same comparison enforce the lower bound: with first 51,
    // previous is 50, so 51 passes and 50 fails.
    int previous = first - 1;
    for (const PreviewRow& r : rows) {
        // Using <= rejects duplicates as well as rows out of order: a second row 12 would fail as
        // 12 <= 12.
        if (r.number <= previous || r.number > last || isEarlyRow(r.number))
            return false;
        previous = r.number;
        const std::string_view sig = kSignatures[static_cast<std::size_t>(r.proc)];
        // Must come before the loop below, which indexes the letters by argument position and
        // needs both lengths to be equal.
        if (sig.size() != static_cast<std::size_t>(r.argCount))
            return false;
        for (int k = 0; k < r.argCount; ++k) {
            const RowArg& a = r.args[static_cast<std::size_t>(k)];
            // For SBorder, "IFCI", a row that put the colour before the single would give C where
            // F is expected and fail at position 1.
            if (letterOf(a.kind) != sig[static_cast<std::size_t>(k)] || !controlFits(a))
                return false;
        }
    }
    return true;
}

// Enumerators count from 0, so the last one's value plus one is the list's length. StratifyPicture
// has to remain the final entry of the list, or this line must name the new last one.
static_assert(std::size(kSignatures) == static_cast<std::size_t>(P::StratifyPicture) + 1);
static_assert(std::size(kProcNames) == std::size(kSignatures));
// The split between 50 and 51 is the one findPreviewRow uses to choose a table; change the two
// together.
static_assert(tableIsSound(kFramed, 0, 50));
static_assert(tableIsSound(kSlider, 51, 93));

// Forms the arguments of one row in the order the procedure takes them, each
// read from its control when it is taken.
class Arguments {
public:
    // Keeps references only, so the host, row and values must outlive this object. callRow creates
    // one for each call, which also starts the position at the first argument.
    Arguments(MainHost& host, const PreviewRow& row, const ActionControlValues& values)
        : host_(host), row_(row), values_(values)
    {
    }

    Region region()
    {
        const RowArg& a = next();
        // Pic1 is measured at this moment; the other region kind copies the corners of the frame's
        // current work region instead.
        if (a.kind == ArgKind::WholePicture) {
            return {0, 0, host_.Pic1().width(), host_.Pic1().height()};
        }
        const effects::Region& r = host_.Frame().region();
        return {r.x1, r.y1, r.x2, r.y2};
    }
    picture::PictureBox& box()
    {
        // The argument holds nothing to read, but the position must still move on. Without this,
        // AquaPhoto's amount would be taken from the box's entry instead of the slider's.
        next();
        return host_.TempMem();
    }
    int integer()
    {
        const RowArg& a = next();
        switch (a.kind) {
        case ArgKind::Constant:
            return a.add;
        case ArgKind::Check:
            return values_.CheckValue(a.control, a.index);
        case ArgKind::CheckFlag:
            // Any nonzero check value becomes -1, the form the reverse parameters of Blinds1 and
            // Blinds2 take; plain Check passes the value through unchanged.
            return values_.CheckValue(a.control, a.index) != 0 ? -1 : 0;
        default:
            // Serves Slider and Long alike. asLong leaves mul at 1 and add at 0, so its value
            // comes through as it is.
            return values_.SliderValue(a.control, a.index) * a.mul + a.add;
        }
    }
    float single()
    {
        const RowArg& a = next();
        // mul and add are not applied to singles; scaling set on such an argument would have no
        // effect.
        return static_cast<float>(values_.SliderValue(a.control, a.index));
    }
    std::int32_t colour()
    {
        const RowArg& a = next();
        return values_.SwatchColour(a.control, a.index);
    }
    // The next argument as the procedure's parameter type takes it; an
    // integer parameter is a colour when the row's argument is one.
    template <class T>
    T take()
    {
        // The branch is chosen at compile time from the procedure's declared parameter type, so
        // the row's kinds must already agree with it; the table check guarantees that.
        if constexpr (std::is_same_v<T, Region>) {
            return region();
        } else if constexpr (std::is_same_v<T, picture::PictureBox&>) {
            return box();
        } else if constexpr (std::is_same_v<T, float>) {
            return single();
        } else {
            // Colours are declared std::int32_t and must be the same type as int to get past this
            // assertion. The type therefore can't tell a colour from a number, which is why the
            // next line asks the row.
            static_assert(std::is_same_v<T, int>, "a procedure parameter the rows cannot form");
            // Looks at the current argument without moving on; colour() or integer() then takes
            // that same argument and advances.
            return row_.args[static_cast<std::size_t>(taken_)].kind == ArgKind::Colour ? colour() : integer();
        }
    }

private:
    // The one place the position moves. Each reader above calls it exactly once, which keeps the
    // parameters and the row's arguments in step.
    const RowArg& next() { return row_.args[static_cast<std::size_t>(taken_++)]; }

    MainHost& host_;
    const PreviewRow& row_;
    const ActionControlValues& values_;
    int taken_ = 0;
};

// Calls one procedure with the row's arguments. A braced list is evaluated
// left to right, so the controls are read in the row's order.
template <class Part, class... P>
bool invoke(Arguments& a, Part& part, bool (Part::*proc)(P...))
{
    // The braces matter: arguments in a function call's parentheses have no fixed evaluation
    // order, so calling take() there could hand controls to the wrong parameters. A picture box
    // parameter is a reference, so the tuple holds a reference and the procedure works on the
    // host's own box.
    std::tuple<P...> args{a.take<P>()...};
    return std::apply([&](auto&&... v) { return (part.*proc)(std::forward<decltype(v)>(v)...); },
                      std::move(args));
}

bool callRow(MainHost& host, const PreviewRow& row, const ActionControlValues& values, ActionProcedures& procs)
{
    Arguments a(host, row, values);
    // The three lists expanded below together make up ActionProc, so each enumerator gets exactly
    // one case. A procedure must sit in the list whose interface declares it, because the case
    // takes the address of that interface's member.
    switch (row.proc) {
#define KALEIDRA_ACTION_CALL_FRAMED(name, letters, params, args) \
    case ActionProc::name: \
        return invoke(a, procs.framed(), &FramedProcedures::name);
        KALEIDRA_ACTION_FRAMED_PROCS(KALEIDRA_ACTION_CALL_FRAMED)
#undef KALEIDRA_ACTION_CALL_FRAMED
#define KALEIDRA_ACTION_CALL_SLIDER(name, letters, params, args) \
    case ActionProc::name: \
        return invoke(a, procs.slider(), &SliderProcedures::name);
        KALEIDRA_ACTION_SLIDER_PROCS(KALEIDRA_ACTION_CALL_SLIDER)
#undef KALEIDRA_ACTION_CALL_SLIDER
#define KALEIDRA_ACTION_CALL_PIXEL(name, letters, params, args) \
    case ActionProc::name: \
        return invoke(a, procs.pixel(), &PixelProcedures::name);
        KALEIDRA_ACTION_OWN_PROCS(KALEIDRA_ACTION_CALL_PIXEL)
#undef KALEIDRA_ACTION_CALL_PIXEL
    }
    // Reached only if proc holds a value outside the enum; nothing has been called then, and no
    // failure is reported.
    return true;
}

} // namespace

std::string_view controlName(ActionControl control)
{
    // Looked up by position, so the names must stay in ActionControl's order; a control inserted
    // in the enum needs its name at the same place here.
    static constexpr std::string_view names[] = {
        "HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7",
        "HScroll8", "HScroll9", "HScroll10", "HScroll11", "HScroll12", "HScroll13", "HScroll14",
        "Check1", "Check2", "Check3", "Ficolor", "SColor", "Label9", "Lab",
    };
    const auto i = static_cast<std::size_t>(control);
    return i < std::size(names) ? names[i] : std::string_view{};
}

std::string_view procName(ActionProc proc)
{
    const auto i = static_cast<std::size_t>(proc);
    // A value past the end of the list gives an empty view rather than reading beyond the array.
    return i < std::size(kProcNames) ? kProcNames[i] : std::string_view{};
}

std::span<const PreviewRow> framedRows() { return kFramed; }
std::span<const PreviewRow> sliderRows() { return kSlider; }

const PreviewRow* findPreviewRow(int number)
{
    // Numbers outside both ranges need no test of their own: -1 searches the first table and 94
    // the second, and neither finds an equal number.
    const std::span<const PreviewRow> rows = number <= 50 ? framedRows() : sliderRows();
    const auto it = std::lower_bound(rows.begin(), rows.end(), number,
                                     [](const PreviewRow& r, int n) { return r.number < n; });
    // The search stops at the first row not below the number, which may be a later one: 48 lands
    // on row 49, so the equality test is what turns it into null. The pointer refers to a static
    // table and stays valid for the whole run.
    return it != rows.end() && it->number == number ? &*it : nullptr;
}

PreviewRowResult RunPreviewRow(MainHost& host, int number, const ActionControlValues& values,
                               ActionProcedures& procs)
{
    // The defaults are the answer for a number without a row: ran false, copyBack true and ok
    // true. A caller must look at ran to tell this from a successful call.
    PreviewRowResult result;
    const PreviewRow* row = findPreviewRow(number);
    if (!row)
        return result;
    // Set before the call, so ran stays true when the procedure fails; failure shows in ok alone,
    // and copyBack still holds the row's flag.
    result.ran = true;
    result.copyBack = row->copyBack;
    result.ok = callRow(host, *row, values, procs);
    return result;
}

} // namespace kaleidra
