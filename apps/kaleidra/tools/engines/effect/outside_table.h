// The outside effect table: each effect number of the outside effects window
// bound to one outside function and the arguments it passes, with what the
// menu command starts it with (caption, bar range, default, options). The
// arguments are worked out once here (PlanOutsideCall) as typed values, so
// the one dispatcher (RunOutsideCall) and the tests see the same numbers.
// No widgets here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

namespace kaleidra {

class OutsideEffects;

// The outside functions the table calls, one name each.
enum class OutsideFn : std::uint8_t {
    AntiAlias, Sepia, Diffuse, Melt, FourCorners, Caricature, Roll, SmartBlur, SoftnerBlur, WebColors,
    PolarCoordinates, FrostGlass, RainDrops, StretchHistogram,
    Brightness, Sharpening, Gamma, GrayScale, Invert, ReduceColors, Mosaic, BackDropRemoval, AmbientLight,
    Tone, BackDropRemovalEx, Rock, Emboss, ColorRandomize, RandomicalPoints, Shift, Twirl, Swirl, Neon,
    Waves, DetectBorders, Saturation, FindEdges, Hue, Tile, AdvancedBlur, MotionBlur, ColorBalance,
    Fragment, FarBlur, RadialBlur, ZoomBlur, Fog, MediumTones, CircularWaves, CircularWavesEx, OilPaint,
    NotePaper, FishEyeEx, Cilindrical, UnsharpMask, BlockWaves, BlendMode, GlassBlendMode, Metallic,
};

// The function's own name ("GPX_OilPaint").
std::string_view outsideFunctionName(OutsideFn fn);

// How one argument is typed when it is passed.
enum class ArgType : std::uint8_t { I32, I16, I8, Single, Double };
// Where its value comes from: a constant k, the bar value v, the swatch
// colour C or its complement ~C, v / k, v / k rounded halves to even, v * k.
enum class ArgFrom : std::uint8_t { Const, V, C, NotC, VOver, VOverRounded, VTimes };
struct ArgRule {
    ArgType type = ArgType::I32;
    ArgFrom from = ArgFrom::Const;
    double k = 0;
};

inline constexpr int kMaxOutsideArgs = 7;

struct OutsideEffect {
    int number = 0;
    std::string_view command;  // the menu command
    std::string_view caption;
    // Bar range and default; an effect without a parameter has -1, 0, 0.
    int min = -1, max = 0, def = 0;
    bool colour = false;       // C: the swatch is offered
    bool pictureSize = false;  // S: asks for the picture's own size
    bool blend = false;        // B: takes the blend picture
    OutsideFn fn = OutsideFn::AntiAlias;
    int argCount = 0;
    std::array<ArgRule, kMaxOutsideArgs> args{};

    bool immediate() const { return min == -1; }
};

// All 61 rows, those without a parameter first, each half by number.
std::span<const OutsideEffect> outsideEffects();
// The row of an effect number; nullptr for a number the table lacks.
const OutsideEffect* findOutsideEffect(int number);

// The bar's opening position: Int(default + (max - min) * 0.1) when it lies
// in the range, else the default.
int outsideStartValue(int min, int max, int def);

// One argument as passed: its type and its value (an integer type holds a
// whole number already cut to its width).
struct OutsideArg {
    ArgType type = ArgType::I32;
    double value = 0;
    bool operator==(const OutsideArg&) const = default;
};
struct OutsideCall {
    OutsideFn fn = OutsideFn::AntiAlias;
    bool blend = false;
    std::vector<OutsideArg> args;
};

// The call an effect makes with bar value v and swatch colour c; nothing for
// an unknown number. v is taken as a signed 16-bit value, c as 32-bit.
std::optional<OutsideCall> PlanOutsideCall(int number, int v, std::uint32_t c);

// Makes the planned call on the library: `dest` receives the result, from
// `source` (and `blendPicture` for the blend effects). False when the library
// reports a failure or leaves no picture of the source's size in `dest`.
bool RunOutsideCall(OutsideEffects& library, const OutsideCall& call, QImage& dest, const QImage& source,
                    const QImage& blendPicture);

// The outside effects window's three pictures, without widgets: the source
// (Picture1, the main picture as handed over), the result of the last run
// (Picture2) and the blend picture the user chose, kept here as decoded from
// the file the window names (Picture3 is made from it at each run).
class OutsideSurfaces {
public:
    void setSource(const QImage& picture);
    const QImage& source() const { return source_; }
    const QImage& result() const { return result_; }

    // The chosen blend picture (null: none chosen) and the blending option:
    // stretched over the source's size (fit) or at its own size, top left.
    void setBlendPicture(const QImage& picture) { blend_ = picture; }
    const QImage& blendPicture() const { return blend_; }
    bool fitsBlend() const { return fitBlend_; }
    void setFitBlend(bool fit) { fitBlend_ = fit; }
    // Picture3 as a run hands it over: the source's size, white where the
    // blend picture does not reach.
    QImage blendSurface() const;

    // Runs effect `number` with bar value v and colour c from the source into
    // the result. False for an unknown number, an empty source or a failed
    // call; the result is then null, so nothing can be copied back.
    bool run(OutsideEffects& library, int number, int v, std::uint32_t c);

private:
    QImage source_, result_, blend_;
    bool fitBlend_ = true;
};

} // namespace kaleidra
