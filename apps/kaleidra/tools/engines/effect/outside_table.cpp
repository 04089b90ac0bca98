/*
 * Holds the table of effects and turns an effect number, a bar value and a colour into a typed
 * call on the effects library. PlanOutsideCall looks the number up and works out each argument
 * from the row's rules; RunOutsideCall then picks the library function and reads those arguments
 * back in its parameter types. OutsideSurfaces::run joins the two, supplying the source, a white
 * destination and, where needed, a blend surface. A new function has to be entered consistently in
 * the enumeration, kNames, kEffects and the switch in RunOutsideCall.
 */
#include "apps/kaleidra/tools/engines/effect/outside_table.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "apps/kaleidra/outside/outside_effects.h"
#include "platform/text.h"

namespace kaleidra {

namespace {

using F = OutsideFn;
using T = ArgType;
using S = ArgFrom;

// The rules below say where an argument comes from and which type it ends in. The last number is
// used by the constant, divided and multiplied kinds; the plain value and colour kinds ignore it.
constexpr ArgRule k32(double k) { return {T::I32, S::Const, k}; }
constexpr ArgRule kDouble(double k) { return {T::Double, S::Const, k}; }
constexpr ArgRule v32 = {T::I32, S::V, 0};
constexpr ArgRule v16 = {T::I16, S::V, 0};
// Passes only the low byte of the value, read as 0 to 255.
constexpr ArgRule v8 = {T::I8, S::V, 0};
constexpr ArgRule vDouble = {T::Double, S::V, 0};
constexpr ArgRule c32 = {T::I32, S::C, 0};
// The bitwise complement of the whole 32-bit colour, top byte included: 0x000000FF becomes
// 0xFFFFFF00, which is -256 as a signed number.
constexpr ArgRule notC = {T::I32, S::NotC, 0};
// The divisor must not be zero. Gamma divides by 25, so its default bar value of 25 gives 1.0.
constexpr ArgRule vOverSingle(double k) { return {T::Single, S::VOver, k}; }
constexpr ArgRule vOverDouble(double k) { return {T::Double, S::VOver, k}; }
// The type is a parameter because Oil Paint takes the rounded quotient as 32 bits and Block Waves
// as 16.
constexpr ArgRule vOverRounded(T type, double k) { return {type, S::VOverRounded, k}; }
constexpr ArgRule vTimes16(double k) { return {T::I16, S::VTimes, k}; }

// Builds one table row at compile time. The options string is a set of letters in any order: C
// marks a colour, S the picture size flag and B a blend picture. The rules follow in the order of
// the library function's parameters, leaving out the images and the status.
template <typename... A>
constexpr OutsideEffect fx(int number, std::string_view command, std::string_view caption, int min, int max,
                           int def, std::string_view options, OutsideFn fn, A... args)
{
    // Too many rules stop the build here with a clear place to look, before the array below is
    // filled.
    static_assert(sizeof...(A) <= kMaxOutsideArgs);
    OutsideEffect e;
    e.number = number;
    e.command = command;
    e.caption = caption;
    e.min = min;
    e.max = max;
    e.def = def;
    e.colour = options.find('C') != std::string_view::npos;
    e.pictureSize = options.find('S') != std::string_view::npos;
    e.blend = options.find('B') != std::string_view::npos;
    e.fn = fn;
    e.argCount = static_cast<int>(sizeof...(A));
    // Unused places at the end are filled with default rules; argCount keeps PlanOutsideCall from
    // reading them.
    e.args = std::array<ArgRule, kMaxOutsideArgs>{args...};
    return e;
}

// Effects that run at once (no parameter), then those with a parameter.
constexpr OutsideEffect kEffects[] = {
    fx(4, "dnuAlias", "AntiAlias", -1, 0, 0, "", F::AntiAlias, k32(50)),
    fx(11, "dnuSepia", "Sepia", -1, 0, 0, "", F::Sepia),
    fx(18, "dnuDiffuse", "Diffuse", -1, 0, 0, "", F::Diffuse),
    fx(25, "dnuMelt", "Melt", -1, 0, 0, "", F::Melt),
    fx(40, "dnu4Corners", "4 Corners", -1, 0, 0, "S", F::FourCorners),
    fx(41, "dnuCaricature", "Caricature", -1, 0, 0, "S", F::Caricature),
    fx(43, "dnuRoll", "Roll", -1, 0, 0, "S", F::Roll),
    fx(44, "dnuSmartBlur", "Smart Blur", -1, 0, 0, "", F::SmartBlur, k32(20)),
    fx(46, "dnuSoftnerBlur", "Softner Blur", -1, 0, 0, "", F::SoftnerBlur),
    fx(53, "dnuWebColors", "Web Colors", -1, 0, 0, "", F::WebColors),
    fx(58, "dnuPolar", "Polar Coordinates", -1, 0, 0, "S", F::PolarCoordinates, k32(0)),
    fx(60, "dnuFrostGlass", "Frost Glass", -1, 0, 0, "", F::FrostGlass, k32(3)),
    fx(63, "dnuRainDrop", "Rain Drop", -1, 0, 0, "", F::RainDrops, k32(40), k32(50), k32(40)),
    fx(67, "dnuStretchHisto", "Stretch Histogram", -1, 0, 0, "", F::StretchHistogram, k32(7), kDouble(1.0)),

    fx(1, "mnuBrightness", "Brightness", -255, 255, 0, "", F::Brightness, v32),
    fx(3, "mnuSharpen2", "Sharpen", 0, 255, 0, "", F::Sharpening, vOverSingle(100)),
    fx(5, "dnuGamma", "Gamma", 0, 255, 25, "", F::Gamma, vOverSingle(25)),
    fx(6, "dnuGrayScale", "Gray Scale", -255, 255, 0, "", F::GrayScale, v32),
    fx(7, "dnuInvertion", "Invertion", 0, 255, 0, "", F::Invert, v32),
    fx(8, "dnuReduceColors", "Reduce Colors", 0, 255, 0, "", F::ReduceColors, v32),
    fx(12, "dnuMosaico", "Mosaic", 1, 10, 1, "", F::Mosaic, v32),
    fx(13, "mnuBackDropRemoval", "Backdrop Removal", 0, 255, 0, "C", F::BackDropRemoval, c32, notC, v32),
    fx(15, "dnuAmbient", "Ambient Light", 0, 255, 255, "C", F::AmbientLight, c32, v32),
    fx(16, "dnuTone", "Tone", 0, 255, 0, "C", F::Tone, c32, v32),
    fx(17, "dnuBurn", "Burn", 0, 255, 0, "C", F::BackDropRemovalEx, c32, notC, v32, k32(-1), k32(-1), k32(-1), k32(0)),
    fx(19, "dnuRock", "Rock", 1, 50, 1, "", F::Rock, v32),
    fx(20, "mnuEmbossEngrave", "Emboss / Engrave", -255, 255, 0, "", F::Emboss, vOverSingle(100)),
    fx(21, "dnuNoise", "Noise", -255, 255, 0, "", F::ColorRandomize, v32),
    fx(22, "dnuRandomPoints", "Random Points", 2, 102, 2, "C", F::RandomicalPoints, v32, c32),
    fx(24, "dnuShift", "Shift", 0, 255, 0, "", F::Shift, v32),
    fx(27, "dnutwirl", "Twirl", -100, 100, 0, "S", F::Twirl, v32),
    fx(28, "mnuSwirle", "Swirl", -255, 255, 0, "S", F::Swirl, v32),
    fx(29, "dnuNeon", "Neon", 0, 5, 0, "", F::Neon, v16, k32(2)),
    fx(31, "dnuWave", "Waves", 0, 20, 0, "", F::Waves, v32, v32, v8, k32(-1)),
    fx(32, "dnuBorders", "Detect Borders", 0, 255, 0, "C", F::DetectBorders, v32, c32, notC),
    fx(35, "dnuSaturation", "Saturation", -255, 512, 0, "", F::Saturation, v32),
    fx(36, "dnuFindEdges", "Find Edges", 0, 5, 0, "", F::FindEdges, v16, k32(2)),
    fx(37, "dnuHue", "Hue", 0, 350, 0, "", F::Hue, v32),
    fx(42, "dnuTile", "Tile", 0, 100, 0, "", F::Tile, v32, v32, k32(6)),
    fx(45, "dnuMoreBlur", "More Blur", 0, 10, 0, "", F::AdvancedBlur, v16, k32(25), k32(-1)),
    fx(47, "dnuMotionBlur", "Motion Blur", 0, 360, 0, "", F::MotionBlur, vDouble, k32(15)),
    fx(48, "dnuColBalance", "Color Balance", -255, 255, 0, "", F::ColorBalance, k32(0), k32(0), v16),
    fx(49, "dnuFragment", "Fragment", 0, 50, 0, "", F::Fragment, v32),
    fx(50, "dnuFarBlur", "Far Blur", 0, 50, 0, "", F::FarBlur, v32),
    fx(51, "dnuRadialBlur", "Radial Blur", 0, 30, 0, "", F::RadialBlur, v32),
    fx(52, "dnuZoomBlur", "Zoom Blur", 0, 200, 0, "", F::ZoomBlur, v32),
    fx(54, "dnuFog", "Fog", 0, 127, 0, "", F::Fog, v32),
    fx(55, "dnuMediumTones", "Medium Tones", 0, 255, 0, "", F::MediumTones, v32),
    fx(56, "dnuCircularWaves", "Circular Waves", 0, 20, 0, "", F::CircularWaves, v16, v16),
    fx(57, "dnuCircularWavesEx", "Circular Waves Ex", 0, 20, 0, "", F::CircularWavesEx, vTimes16(4), v16),
    fx(59, "dnuOilPaint", "Oil Paint", 0, 255, 0, "", F::OilPaint, vOverRounded(T::I32, 50), v32),
    fx(61, "dnuNotePaper", "Note Paper", 0, 255, 0, "C", F::NotePaper, v32, k32(2), k32(20), k32(1), c32, notC),
    fx(62, "dnuFishEyeEx", "FishEye Ex", 1, 1000, 128, "S", F::FishEyeEx, vDouble),
    fx(64, "mnuCylindrical", "Cilindrical", -30, 30, 0, "S", F::Cilindrical, vDouble),
    fx(65, "dnuUnsharpMask", "Unsharp Mask", 0, 10, 0, "", F::UnsharpMask, k32(2), vOverDouble(2)),
    fx(66, "dnuBlockWaves", "Block Waves", 0, 20, 0, "", F::BlockWaves, v16, vOverRounded(T::I16, 2), k32(1)),
    fx(68, "dnuBlendModes", "Blend Modes", 0, 24, 0, "B", F::BlendMode, v32),
    fx(70, "dnuGlassBlendMode", "Glass Blend", -255, 255, 0, "B", F::GlassBlendMode, vOverDouble(200), k32(3)),
    fx(71, "dnuMetallic", "Metallic", 0, 255, 0, "", F::Metallic, k32(4), v32, k32(1)),
    fx(72, "dnuGold", "Gold", 0, 255, 0, "", F::Metallic, k32(4), v32, k32(2)),
    fx(73, "dnuIce", "Ice", 0, 255, 0, "", F::Metallic, k32(4), v32, k32(3)),
};

// Indexed by the value of OutsideFn, so the names must stand in the order of the enumeration.
constexpr std::string_view kNames[] = {
    "GPX_AntiAlias", "GPX_Sepia", "GPX_Diffuse", "GPX_Melt", "GPX_FourCorners", "GPX_Caricature", "GPX_Roll",
    "GPX_SmartBlur", "GPX_SoftnerBlur", "GPX_WebColors", "GPX_PolarCoordinates", "GPX_FrostGlass",
    "GPX_RainDrops", "GPX_StretchHistogram", "GPX_Brightness", "GPX_Sharpening", "GPX_Gamma",
    "GPX_GrayScale", "GPX_Invert", "GPX_ReduceColors", "GPX_Mosaic", "GPX_BackDropRemoval",
    "GPX_AmbientLight", "GPX_Tone", "GPX_BackDropRemovalEx", "GPX_Rock", "GPX_Emboss", "GPX_ColorRandomize",
    "GPX_RandomicalPoints", "GPX_Shift", "GPX_Twirl", "GPX_Swirl", "GPX_Neon", "GPX_Waves",
    "GPX_DetectBorders", "GPX_Saturation", "GPX_FindEdges", "GPX_Hue", "GPX_Tile", "GPX_AdvancedBlur",
    "GPX_MotionBlur", "GPX_ColorBalance", "GPX_Fragment", "GPX_FarBlur", "GPX_RadialBlur", "GPX_ZoomBlur",
    "GPX_Fog", "GPX_MediumTones", "GPX_CircularWaves", "GPX_CircularWavesEx", "GPX_OilPaint",
    "GPX_NotePaper", "GPX_FishEyeEx", "GPX_Cilindrical", "GPX_UnsharpMask", "GPX_BlockWaves",
    "GPX_BlendMode", "GPX_GlassBlendMode", "GPX_Metallic",
};
// Catches a missing or extra name as long as Metallic is the last enumerator. It can't notice two
// names exchanged.
static_assert(std::size(kNames) == static_cast<std::size_t>(OutsideFn::Metallic) + 1);

// There are 61 effects but 59 functions, because Metallic, Gold and Ice share one function and
// differ only in their last constant: 1, 2 or 3.
static_assert(std::size(kEffects) == 61);

// A whole number cut to the width of its type, as a typed call passes it.
double fitWhole(ArgType type, std::int64_t value)
{
    switch (type) {
    case ArgType::I16:
        // Values past the signed range wrap: 40000 becomes -25536 and 65535 becomes -1.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
    case ArgType::I8:
        // One byte is taken as unsigned, so -1 becomes 255.
        return static_cast<double>(value & 0xFF);
    case ArgType::I32:
        // Keeps the low 32 bits and reads them as signed, so 0xFFFFFFFF becomes -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
    default:
        return static_cast<double>(value);
    }
}

// Works in two steps: the first switch computes the value from its source, the second fits it to
// the argument's type. A double can carry the result between them because it holds every 32-bit
// whole number exactly.
OutsideArg makeArg(const ArgRule& rule, int v, std::uint32_t c)
{
    double value = 0;
    switch (rule.from) {
    case ArgFrom::Const: value = rule.k; break;
    case ArgFrom::V: value = v; break;
    // The colour's bits are reread as a signed number; a colour with the top bit set turns
    // negative but loses nothing.
    case ArgFrom::C: value = static_cast<std::int32_t>(c); break;
    case ArgFrom::NotC: value = static_cast<std::int32_t>(~c); break;
    case ArgFrom::VOver: value = v / rule.k; break;
    // Exact halves go to the even neighbour. For Oil Paint, 125 / 50 = 2.5 gives 2, while 175 / 50
    // = 3.5 gives 4.
    case ArgFrom::VOverRounded: value = static_cast<double>(platform::roundHalfEven(v / rule.k)); break;
    // For Circular Waves Ex the factor is 4, so the highest bar value, 20, gives 80.
    case ArgFrom::VTimes: value = v * rule.k; break;
    }
    switch (rule.type) {
    // Rounds to single precision now, so the planned value equals what the library call receives;
    // the later cast back to float changes nothing.
    case ArgType::Single: value = static_cast<float>(value); break;
    case ArgType::Double: break;
    // The whole-number types all pass through rounding before their width is applied.
    default: value = fitWhole(rule.type, platform::roundHalfEven(value)); break;
    }
    return {rule.type, value};
}

} // namespace

std::string_view outsideFunctionName(OutsideFn fn)
{
    // The argument must be a real enumerator, since its value is used directly as the index. The
    // returned view refers to constant text and stays valid.
    return kNames[static_cast<std::size_t>(fn)];
}

std::span<const OutsideEffect> outsideEffects()
{
    // The table is constant and lives as long as the program, so spans of it and pointers into it
    // never go stale.
    return kEffects;
}

const OutsideEffect* findOutsideEffect(int number)
{
    // Searches row by row because the numbers are neither sorted nor complete; 2 and 69, for
    // instance, have no row and give null. The returned address points into the table itself, not
    // into the temporary span.
    for (const OutsideEffect& e : outsideEffects())
        if (e.number == number)
            return &e;
    return nullptr;
}

// Starts a tenth of the range above the default, rounded down. Gamma gives 25 + 25.5 = 50.5, so
// 50. Ambient Light would reach 280, beyond its maximum of 255, and so falls back to its default
// of 255.
int outsideStartValue(int min, int max, int def)
{
    const int start = static_cast<int>(std::floor(def + (max - min) * 0.1));
    // Ordering the two ends first lets the test also work for a range whose minimum is the larger
    // number.
    return start >= std::min(min, max) && start <= std::max(min, max) ? start : def;
}

// Works out the call without running it. Number 13 with value 10 and colour 0x0000FF gives the
// arguments 255, -256 and 10. An unknown number gives nullopt.
std::optional<OutsideCall> PlanOutsideCall(int number, int v, std::uint32_t c)
{
    const OutsideEffect* effect = findOutsideEffect(number);
    if (!effect)
        return std::nullopt;
    // The value is first cut to a signed 16-bit number, so 40000 acts as -25536 even for a 32-bit
    // argument. This local number hides the rule of the same name inside the function.
    const int v16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
    OutsideCall call;
    call.fn = effect->fn;
    call.blend = effect->blend;
    // The order of the rules becomes the order of the arguments, and RunOutsideCall reads them by
    // position.
    for (int i = 0; i < effect->argCount; ++i)
        call.args.push_back(makeArg(effect->args[static_cast<std::size_t>(i)], v16, c));
    return call;
}

namespace {

// The typed value of argument i, as the function's parameter takes it.
struct Args {
    // Only a reference, so the planned call must outlive this object.
    const std::vector<OutsideArg>& a;
    std::int32_t i32(std::size_t i) const { return static_cast<std::int32_t>(at(i)); }
    std::int16_t i16(std::size_t i) const { return static_cast<std::int16_t>(at(i)); }
    std::uint8_t u8(std::size_t i) const { return static_cast<std::uint8_t>(at(i)); }
    float f(std::size_t i) const { return static_cast<float>(at(i)); }
    double d(std::size_t i) const { return at(i); }
    // A position past the end reads as 0 instead of running off the list.
    double at(std::size_t i) const { return i < a.size() ? a[i].value : 0.0; }
};

} // namespace

// Runs a planned call. Each case must read its arguments with the count, order and types that the
// effect's row in kEffects gives them, since nothing links the two at compile time.
bool RunOutsideCall(OutsideEffects& lib, const OutsideCall& call, QImage& dest, const QImage& src,
                    const QImage& blend)
{
    const Args a{call.args};
    // Zero means success; it is passed last to the library function chosen below and tested after
    // the switch.
    OutsideEffects::Status st = 0;
    switch (call.fn) {
    case F::AntiAlias: lib.GPX_AntiAlias(dest, src, a.i32(0), st); break;
    case F::Sepia: lib.GPX_Sepia(dest, src, st); break;
    case F::Diffuse: lib.GPX_Diffuse(dest, src, st); break;
    case F::Melt: lib.GPX_Melt(dest, src, st); break;
    case F::FourCorners: lib.GPX_FourCorners(dest, src, st); break;
    case F::Caricature: lib.GPX_Caricature(dest, src, st); break;
    case F::Roll: lib.GPX_Roll(dest, src, st); break;
    case F::SmartBlur: lib.GPX_SmartBlur(dest, src, a.i32(0), st); break;
    case F::SoftnerBlur: lib.GPX_SoftnerBlur(dest, src, st); break;
    case F::WebColors: lib.GPX_WebColors(dest, src, st); break;
    case F::PolarCoordinates: lib.GPX_PolarCoordinates(dest, src, a.i32(0), st); break;
    case F::FrostGlass: lib.GPX_FrostGlass(dest, src, a.i32(0), st); break;
    case F::RainDrops: lib.GPX_RainDrops(dest, src, a.i32(0), a.i32(1), a.i32(2), st); break;
    case F::StretchHistogram: lib.GPX_StretchHistogram(dest, src, a.i32(0), a.d(1), st); break;
    case F::Brightness: lib.GPX_Brightness(dest, src, a.i32(0), st); break;
    case F::Sharpening: lib.GPX_Sharpening(dest, src, a.f(0), st); break;
    case F::Gamma: lib.GPX_Gamma(dest, src, a.f(0), st); break;
    case F::GrayScale: lib.GPX_GrayScale(dest, src, a.i32(0), st); break;
    case F::Invert: lib.GPX_Invert(dest, src, a.i32(0), st); break;
    case F::ReduceColors: lib.GPX_ReduceColors(dest, src, a.i32(0), st); break;
    case F::Mosaic: lib.GPX_Mosaic(dest, src, a.i32(0), st); break;
    case F::BackDropRemoval: lib.GPX_BackDropRemoval(dest, src, a.i32(0), a.i32(1), a.i32(2), st); break;
    case F::AmbientLight: lib.GPX_AmbientLight(dest, src, a.i32(0), a.i32(1), st); break;
    case F::Tone: lib.GPX_Tone(dest, src, a.i32(0), a.i32(1), st); break;
    case F::BackDropRemovalEx:
        // The row supplies the colour, its complement and the bar value, then the fixed numbers
        // -1, -1, -1 and 0.
        lib.GPX_BackDropRemovalEx(dest, src, a.i32(0), a.i32(1), a.i32(2), a.i32(3), a.i32(4), a.i32(5), a.i32(6), st);
        break;
    case F::Rock: lib.GPX_Rock(dest, src, a.i32(0), st); break;
    case F::Emboss: lib.GPX_Emboss(dest, src, a.f(0), st); break;
    case F::ColorRandomize: lib.GPX_ColorRandomize(dest, src, a.i32(0), st); break;
    case F::RandomicalPoints: lib.GPX_RandomicalPoints(dest, src, a.i32(0), a.i32(1), st); break;
    case F::Shift: lib.GPX_Shift(dest, src, a.i32(0), st); break;
    case F::Twirl: lib.GPX_Twirl(dest, src, a.i32(0), st); break;
    case F::Swirl: lib.GPX_Swirl(dest, src, a.i32(0), st); break;
    case F::Neon: lib.GPX_Neon(dest, src, a.i16(0), a.i32(1), st); break;
    // The bar value arrives three times here: twice as a 32-bit number and once as a byte.
    case F::Waves: lib.GPX_Waves(dest, src, a.i32(0), a.i32(1), a.u8(2), a.i32(3), st); break;
    case F::DetectBorders: lib.GPX_DetectBorders(dest, src, a.i32(0), a.i32(1), a.i32(2), st); break;
    case F::Saturation: lib.GPX_Saturation(dest, src, a.i32(0), st); break;
    case F::FindEdges: lib.GPX_FindEdges(dest, src, a.i16(0), a.i32(1), st); break;
    case F::Hue: lib.GPX_Hue(dest, src, a.i32(0), st); break;
    case F::Tile: lib.GPX_Tile(dest, src, a.i32(0), a.i32(1), a.i32(2), st); break;
    case F::AdvancedBlur: lib.GPX_AdvancedBlur(dest, src, a.i16(0), a.i32(1), a.i32(2), st); break;
    case F::MotionBlur: lib.GPX_MotionBlur(dest, src, a.d(0), a.i32(1), st); break;
    // Only the third number follows the bar; the first two are constant zeros.
    case F::ColorBalance: lib.GPX_ColorBalance(dest, src, a.i32(0), a.i32(1), a.i16(2), st); break;
    case F::Fragment: lib.GPX_Fragment(dest, src, a.i32(0), st); break;
    case F::FarBlur: lib.GPX_FarBlur(dest, src, a.i32(0), st); break;
    case F::RadialBlur: lib.GPX_RadialBlur(dest, src, a.i32(0), st); break;
    case F::ZoomBlur: lib.GPX_ZoomBlur(dest, src, a.i32(0), st); break;
    case F::Fog: lib.GPX_Fog(dest, src, a.i32(0), st); break;
    case F::MediumTones: lib.GPX_MediumTones(dest, src, a.i32(0), st); break;
    case F::CircularWaves: lib.GPX_CircularWaves(dest, src, a.i16(0), a.i16(1), st); break;
    case F::CircularWavesEx: lib.GPX_CircularWavesEx(dest, src, a.i16(0), a.i16(1), st); break;
    case F::OilPaint: lib.GPX_OilPaint(dest, src, a.i32(0), a.i32(1), st); break;
    case F::NotePaper:
        lib.GPX_NotePaper(dest, src, a.i32(0), a.i32(1), a.i32(2), a.i32(3), a.i32(4), a.i32(5), st);
        break;
    case F::FishEyeEx: lib.GPX_FishEyeEx(dest, src, a.d(0), st); break;
    case F::Cilindrical: lib.GPX_Cilindrical(dest, src, a.d(0), st); break;
    case F::UnsharpMask: lib.GPX_UnsharpMask(dest, src, a.i32(0), a.d(1), st); break;
    case F::BlockWaves: lib.GPX_BlockWaves(dest, src, a.i16(0), a.i16(1), a.i32(2), st); break;
    // The two blend functions take the blend surface between the destination and the source,
    // unlike the other cases, which take the source directly after the destination.
    case F::BlendMode: lib.GPX_BlendMode(dest, blend, src, a.i32(0), st); break;
    case F::GlassBlendMode: lib.GPX_GlassBlendMode(dest, blend, src, a.d(0), a.i32(1), st); break;
    // Serves three table rows; the third argument tells Metallic, Gold and Ice apart.
    case F::Metallic: lib.GPX_Metallic(dest, src, a.i32(0), a.i32(1), a.i32(2), st); break;
    }
    // A zero status alone isn't enough: the destination must also still hold a picture of the
    // source's size.
    return st == 0 && !dest.isNull() && dest.size() == src.size();
}

void OutsideSurfaces::setSource(const QImage& picture)
{
    // The source is kept as 32-bit RGB, the same format as the destination and blend surfaces. A
    // null picture clears it, after which run returns false.
    source_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    // The old result belonged to the previous source.
    result_ = QImage();
}

// Gives a surface of exactly the source's size. The blend picture is either stretched over all of
// it or drawn at its own size from the top left, cut off at the edges and with white left around a
// smaller one. Without a blend picture the surface is plain white.
QImage OutsideSurfaces::blendSurface() const
{
    if (source_.isNull())
        return {};
    QImage surface(source_.size(), QImage::Format_RGB32);
    surface.fill(Qt::white);
    if (!blend_.isNull()) {
        // The painter lives only in this block, so it has finished with the surface before the
        // surface is returned.
        QPainter p(&surface);
        if (fitBlend_)
            p.drawImage(QRect(QPoint(0, 0), source_.size()), blend_);
        else
            p.drawImage(0, 0, blend_);
    }
    return surface;
}

bool OutsideSurfaces::run(OutsideEffects& library, int number, int v, std::uint32_t c)
{
    // Cleared before anything can fail, so a false return never leaves the result of an earlier
    // run in place.
    result_ = QImage();
    const std::optional<OutsideCall> call = PlanOutsideCall(number, v, c);
    if (!call || source_.isNull())
        return false;
    // The destination starts white (the tile effect leaves gaps that show it).
    QImage dest(source_.size(), QImage::Format_RGB32);
    // QImage gives a null picture when it can't get its memory, and that must not reach the
    // library.
    if (dest.isNull())
        return false;
    dest.fill(Qt::white);
    // The surface is built just for effects marked as blending; the others get a null picture that
    // their cases never use.
    const QImage blend = call->blend ? blendSurface() : QImage();
    if (!RunOutsideCall(library, *call, dest, source_, blend))
        return false;
    // Reached only after success. The conversion settles the result on 32-bit RGB whatever format
    // the destination has by then, and the source stays unchanged for the next run.
    result_ = dest.convertToFormat(QImage::Format_RGB32);
    return true;
}

} // namespace kaleidra
