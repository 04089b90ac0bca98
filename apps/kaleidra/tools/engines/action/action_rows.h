// The Action Options window's Show rows: for each effect number, the one
// procedure it calls, its arguments in order (each with the control it reads
// and how the value is converted) and whether Show copies TempMem into Pic1
// afterwards. The tables are data; RunPreviewRow reads the controls through
// ActionControlValues and calls the procedure on ActionProcedures, so the
// window, the real effects and the tests each plug in their own side.
//
// Conversions: a slider value is its 16-bit value; "as Single" is that value
// as a float; "as Long" the same value widened; colours are 0x00BBGGRR.
// Every argument is a fresh value: nothing a procedure does to it reaches
// the controls. W and H are Pic1's size when the row runs.
//
// Numbers 48, 72, 88 and 92 hand their work to the main window's trigger
// buttons and are the window's own; RunPreviewRow runs nothing for them, as
// for every number without a row.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "apps/kaleidra/host/requests.h"

namespace picture {
struct PictureBox;
}

namespace kaleidra {

class MainHost;

// The window's control arrays that the rows read. HScroll2 and HScroll3 are
// single sliders (index 0); Check1 and Check2 single check boxes (index 0).
enum class ActionControl : std::uint8_t {
    HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6, HScroll7, HScroll8,
    HScroll9, HScroll10, HScroll11, HScroll12, HScroll13, HScroll14,
    Check1, Check2, Check3,
    Ficolor, SColor, Label9, Lab,
};
std::string_view controlName(ActionControl control);

// What the window's controls hold, read when a row runs.
class ActionControlValues {
public:
    virtual ~ActionControlValues() = default;
    // A slider's value (HScroll arrays).
    virtual int SliderValue(ActionControl array, int index) const = 0;
    // A check box: 0 cleared, 1 ticked (Check1, Check2, Check3).
    virtual int CheckValue(ActionControl array, int index) const = 0;
    // A swatch's colour, 0x00BBGGRR (Ficolor, SColor, Label9, Lab).
    virtual std::int32_t SwatchColour(ActionControl array, int index) const = 0;
};

// The procedures a row may call, one row each: X(name, its parameters'
// letters, (parameters), (their names)). Letters: R region, B picture box,
// I integer, F single, C colour; the row tables are checked against them.
// The library procedures forward to the effect library's function of the
// same name; the window's own pixel procedures are in action_procs.h. The
// interface, the procedure names, the calls a row makes, the real
// forwarding and the tests' recorder are all made from these rows.
#define KALEIDRA_ACTION_FRAMED_PROCS(X) \
    /* Rows 0 to 50. */ \
    X(AdjustColor, "RFFF", (Region r, float red, float green, float blue), (r, red, green, blue)) \
    X(DiffusePicture, "RI", (Region r, int amount), (r, amount)) \
    X(ErodePicture, "RI", (Region r, int amount), (r, amount)) \
    X(BlowPicture, "RI", (Region r, int amount), (r, amount)) \
    X(FogPicture, "RI", (Region r, int amount), (r, amount)) \
    X(Blinds1, "RII", (Region r, int width, int reverse), (r, width, reverse)) \
    X(Blinds2, "RII", (Region r, int width, int reverse), (r, width, reverse)) \
    X(Blinds3, "RI", (Region r, int width), (r, width)) \
    X(Blinds4, "RI", (Region r, int width), (r, width)) \
    X(HorzLines, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(VertLines, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(AddSquares, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(AddBoxes, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(AddCircles, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(AddDiaRLines, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(AddDiaLLines, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(AddCrossLines, "RIFC", (Region r, int distance, float alpha, std::int32_t colour), (r, distance, alpha, colour)) \
    X(SinusLinX, "RFIICII", (Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance, int mode), (r, alpha, wave, amplitude, colour, distance, mode)) \
    X(SinusLinY, "RFIICII", (Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance, int mode), (r, alpha, wave, amplitude, colour, distance, mode)) \
    X(SBorder, "IFCI", (int width, float alpha, std::int32_t colour, int reduced), (width, alpha, colour, reduced)) \
    X(GBorder1, "IFCCI", (int width, float alpha, std::int32_t first, std::int32_t second, int reduced), (width, alpha, first, second, reduced)) \
    X(GBorder2, "IFCCI", (int width, float alpha, std::int32_t first, std::int32_t second, int reduced), (width, alpha, first, second, reduced)) \
    X(CBorder, "IFC", (int width, float alpha, std::int32_t colour), (width, alpha, colour)) \
    X(GCBorder1, "IFCC", (int width, float alpha, std::int32_t first, std::int32_t second), (width, alpha, first, second)) \
    X(GCBorder2, "IFCC", (int width, float alpha, std::int32_t first, std::int32_t second), (width, alpha, first, second)) \
    X(BlendSolidColor, "FC", (float alpha, std::int32_t colour), (alpha, colour)) \
    X(MixGradient1, "FCCI", (float alpha, std::int32_t first, std::int32_t second, int vertical), (alpha, first, second, vertical)) \
    X(MixGradient2, "FCCI", (float alpha, std::int32_t first, std::int32_t second, int vertical), (alpha, first, second, vertical)) \
    X(MixBoxGradient1, "FCC", (float alpha, std::int32_t first, std::int32_t second), (alpha, first, second)) \
    X(MixBoxGradient2, "FCC", (float alpha, std::int32_t first, std::int32_t second), (alpha, first, second)) \
    X(GCircle1, "FCC", (float alpha, std::int32_t first, std::int32_t second), (alpha, first, second)) \
    X(GCircle2, "FCC", (float alpha, std::int32_t first, std::int32_t second), (alpha, first, second)) \
    X(MozaicPicture, "RI", (Region r, int width), (r, width)) \
    X(Mozaic2, "RI", (Region r, int width), (r, width)) \
    X(EffectX, "IFI", (int amplitude, float wave, int mode), (amplitude, wave, mode)) \
    X(EffectY, "IFI", (int amplitude, float wave, int mode), (amplitude, wave, mode)) \
    X(TilePicture, "II", (int across, int down), (across, down)) \
    X(Image3DFade, "BICF", (picture::PictureBox& box, std::int32_t width, std::int32_t colour, float alpha), (box, width, colour, alpha))

#define KALEIDRA_ACTION_SLIDER_PROCS(X) \
    /* Rows 51 to 93: the effect library's slider effects. */ \
    X(EmbossPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(GrayScalePicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(PhotoNegative, "RI", (Region r, std::int32_t v), (r, v)) \
    X(BurnPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(EngravePicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(FreezePicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(NeonPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(SolarizePicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(AquarelPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(BrownPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(DarkMoon, "RI", (Region r, std::int32_t v), (r, v)) \
    X(FlamePicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(LiquidPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(WetPaper, "RI", (Region r, std::int32_t v), (r, v)) \
    X(YellowPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(ContrastTone, "RI", (Region r, std::int32_t v), (r, v)) \
    X(CircularEdge, "RI", (Region r, std::int32_t v), (r, v)) \
    X(RectangularEdge, "RI", (Region r, std::int32_t v), (r, v)) \
    X(ContourPicture, "RIC", (Region r, std::int32_t v, std::int32_t colour), (r, v, colour)) \
    X(EmbossEdge, "RC", (Region r, std::int32_t colour), (r, colour)) \
    X(EmbossEdgeMore, "RC", (Region r, std::int32_t colour), (r, colour)) \
    X(EngraveEdge, "RC", (Region r, std::int32_t colour), (r, colour)) \
    X(EngraveEdgeMore, "RC", (Region r, std::int32_t colour), (r, colour)) \
    X(FlashPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(FlagPicture, "RI", (Region r, std::int32_t v), (r, v)) \
    X(HorzSlice, "RI", (Region r, std::int32_t v), (r, v)) \
    X(VertSlice, "RI", (Region r, std::int32_t v), (r, v)) \
    X(RetroPaper, "RI", (Region r, std::int32_t v), (r, v)) \
    X(SketchPaper, "RIC", (Region r, std::int32_t v, std::int32_t colour), (r, v, colour)) \
    X(BlurPicture, "RI", (Region r, std::int32_t v), (r, v))

#define KALEIDRA_ACTION_LIBRARY_PROCS(X) KALEIDRA_ACTION_FRAMED_PROCS(X) KALEIDRA_ACTION_SLIDER_PROCS(X)

#define KALEIDRA_ACTION_OWN_PROCS(X) \
    /* Rows 51 to 93: the window's own pixel procedures; those without a box work on TempMem. */ \
    X(AquaPhoto, "BI", (picture::PictureBox& box, std::int32_t amount), (box, amount)) \
    X(AquaLines, "BI", (picture::PictureBox& box, std::int32_t amount), (box, amount)) \
    X(BlockMosaic, "I", (std::int32_t size), (size)) \
    X(H2OPicture, "I", (std::int32_t amplitude), (amplitude)) \
    X(LightenPicture, "BI", (picture::PictureBox& box, std::int32_t amount), (box, amount)) \
    X(StratifyPicture, "BI", (picture::PictureBox& box, std::int32_t amount), (box, amount))

#define KALEIDRA_ACTION_PROCS(X) KALEIDRA_ACTION_LIBRARY_PROCS(X) KALEIDRA_ACTION_OWN_PROCS(X)

// A row's parenthesised list without its parentheses.
#define KALEIDRA_ACTION_LIST(...) __VA_ARGS__

// One virtual per procedure. Each returns false when the effect failed (the
// window reports it and restores the kept picture). Blinds1/Blinds2 reverse
// and SBorder/GBorder reduced are -1 or 0. The procedures come in three
// parts by the rows they serve: the framed effects (rows 0 to 50), the
// library's slider effects and the window's own pixel procedures (rows 51
// to 93).
#define KALEIDRA_ACTION_PURE(name, letters, params, args) virtual bool name params = 0;
class FramedProcedures {
public:
    virtual ~FramedProcedures() = default;
    KALEIDRA_ACTION_FRAMED_PROCS(KALEIDRA_ACTION_PURE)
};

class SliderProcedures {
public:
    virtual ~SliderProcedures() = default;
    KALEIDRA_ACTION_SLIDER_PROCS(KALEIDRA_ACTION_PURE)
};

class PixelProcedures {
public:
    virtual ~PixelProcedures() = default;
    KALEIDRA_ACTION_OWN_PROCS(KALEIDRA_ACTION_PURE)
};
#undef KALEIDRA_ACTION_PURE

// The three parts one window runs its rows on.
class ActionProcedures {
public:
    virtual ~ActionProcedures() = default;
    virtual FramedProcedures& framed() = 0;
    virtual SliderProcedures& slider() = 0;
    virtual PixelProcedures& pixel() = 0;
};

// The real procedures: the effect library on host.Frame() and the window's
// own pixel procedures (BlockMosaic and H2OPicture on host.TempMem()).
std::unique_ptr<ActionProcedures> makeLibraryProcedures(MainHost& host);

// The procedures by name, in the order of the list.
enum class ActionProc : std::uint8_t {
#define KALEIDRA_ACTION_ENUM(name, letters, params, args) name,
    KALEIDRA_ACTION_PROCS(KALEIDRA_ACTION_ENUM)
#undef KALEIDRA_ACTION_ENUM
};
std::string_view procName(ActionProc proc);

// How one argument is formed.
enum class ArgKind : std::uint8_t {
    WorkRegion,  // the effect library's work region (EffectFrame::region())
    WholePicture,// 0, 0, W, H
    TempMemBox,  // the main window's TempMem itself
    Slider,      // the slider's value times mul plus add (mul 1, add 0: as it is)
    Single,      // the slider's value as a float
    Long,        // the slider's value widened to 32 bits
    Check,       // the check box's value, 0 or 1
    CheckFlag,   // -1 when the check box is not 0, else 0
    Colour,      // the swatch's colour
    Constant,    // the number add
};

struct RowArg {
    ArgKind kind = ArgKind::Constant;
    ActionControl control = ActionControl::HScroll1;
    int index = 0;
    int mul = 1;
    int add = 0;
};

struct PreviewRow {
    int number = -1;
    ActionProc proc = ActionProc::AdjustColor;
    int argCount = 0;
    std::array<RowArg, 7> args{};
    bool copyBack = true; // false: the procedure draws onto Pic1 itself
};

// The rows of numbers 0 to 50 and of 51 to 93 (constexpr tables, checked at
// compile time against each procedure's parameters), ordered by number.
std::span<const PreviewRow> framedRows();
std::span<const PreviewRow> sliderRows();

// The row of a number; null for a number without one (the early rows too).
const PreviewRow* findPreviewRow(int number);
// The four numbers whose work goes through a trigger button.
constexpr bool isEarlyRow(int number) { return number == 48 || number == 72 || number == 88 || number == 92; }
// Whether Show starts the preview from Dummy rather than from the picture
// kept at activation.
constexpr bool startsFromDummy(int number) { return (number >= 12 && number <= 34) || number == 48; }

struct PreviewRowResult {
    bool ran = false;      // a row was found and its procedure called
    bool copyBack = true;  // copy TempMem into Pic1 at the common end
    bool ok = true;        // false: the procedure reported a failure
};

// Runs the row of `number`: reads its controls in order, forms the
// arguments (work region from host.Frame(), W and H from Pic1, TempMem from
// the host) and makes its one call. A number without a row calls nothing and
// keeps the copy-back flag.
PreviewRowResult RunPreviewRow(MainHost& host, int number, const ActionControlValues& values,
                               ActionProcedures& procs);

} // namespace kaleidra
