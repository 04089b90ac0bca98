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

// The work region (inclusive columns and rows) or the whole picture
// (0, 0, W, H), as the procedures take it.
struct Region {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Region&, const Region&) = default;
};

// One virtual per procedure a row calls. Each returns false when the effect
// failed (the window reports it and restores the kept picture).
class ActionProcedures {
public:
    virtual ~ActionProcedures() = default;

    // Rows 0 to 50.
    virtual bool AdjustColor(Region r, float red, float green, float blue) = 0;
    virtual bool DiffusePicture(Region r, int amount) = 0;
    virtual bool ErodePicture(Region r, int amount) = 0;
    virtual bool BlowPicture(Region r, int amount) = 0;
    virtual bool FogPicture(Region r, int amount) = 0;
    virtual bool Blinds1(Region r, int width, int reverse) = 0; // reverse -1 or 0
    virtual bool Blinds2(Region r, int width, int reverse) = 0;
    virtual bool Blinds3(Region r, int width) = 0;
    virtual bool Blinds4(Region r, int width) = 0;
    virtual bool HorzLines(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool VertLines(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool AddSquares(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool AddBoxes(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool AddCircles(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool AddDiaRLines(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool AddDiaLLines(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool AddCrossLines(Region r, int distance, float alpha, std::int32_t colour) = 0;
    virtual bool SinusLinX(Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance,
                           int mode) = 0;
    virtual bool SinusLinY(Region r, float alpha, int wave, int amplitude, std::int32_t colour, int distance,
                           int mode) = 0;
    virtual bool SBorder(int width, float alpha, std::int32_t colour, int reduced) = 0; // reduced -1 or 0
    virtual bool GBorder1(int width, float alpha, std::int32_t first, std::int32_t second, int reduced) = 0;
    virtual bool GBorder2(int width, float alpha, std::int32_t first, std::int32_t second, int reduced) = 0;
    virtual bool CBorder(int width, float alpha, std::int32_t colour) = 0;
    virtual bool GCBorder1(int width, float alpha, std::int32_t first, std::int32_t second) = 0;
    virtual bool GCBorder2(int width, float alpha, std::int32_t first, std::int32_t second) = 0;
    virtual bool BlendSolidColor(float alpha, std::int32_t colour) = 0;
    virtual bool MixGradient1(float alpha, std::int32_t first, std::int32_t second, int vertical) = 0;
    virtual bool MixGradient2(float alpha, std::int32_t first, std::int32_t second, int vertical) = 0;
    virtual bool MixBoxGradient1(float alpha, std::int32_t first, std::int32_t second) = 0;
    virtual bool MixBoxGradient2(float alpha, std::int32_t first, std::int32_t second) = 0;
    virtual bool GCircle1(float alpha, std::int32_t first, std::int32_t second) = 0;
    virtual bool GCircle2(float alpha, std::int32_t first, std::int32_t second) = 0;
    virtual bool MozaicPicture(Region r, int width) = 0;
    virtual bool Mozaic2(Region r, int width) = 0;
    virtual bool EffectX(int amplitude, float wave, int mode) = 0;
    virtual bool EffectY(int amplitude, float wave, int mode) = 0;
    virtual bool TilePicture(int across, int down) = 0;
    virtual bool Image3DFade(picture::PictureBox& box, std::int32_t width, std::int32_t colour, float alpha) = 0;

    // Rows 51 to 93: the effect library's slider effects ...
    virtual bool EmbossPicture(Region r, std::int32_t v) = 0;
    virtual bool GrayScalePicture(Region r, std::int32_t v) = 0;
    virtual bool PhotoNegative(Region r, std::int32_t v) = 0;
    virtual bool BurnPicture(Region r, std::int32_t v) = 0;
    virtual bool EngravePicture(Region r, std::int32_t v) = 0;
    virtual bool FreezePicture(Region r, std::int32_t v) = 0;
    virtual bool NeonPicture(Region r, std::int32_t v) = 0;
    virtual bool SolarizePicture(Region r, std::int32_t v) = 0;
    virtual bool AquarelPicture(Region r, std::int32_t v) = 0;
    virtual bool BrownPicture(Region r, std::int32_t v) = 0;
    virtual bool DarkMoon(Region r, std::int32_t v) = 0;
    virtual bool FlamePicture(Region r, std::int32_t v) = 0;
    virtual bool LiquidPicture(Region r, std::int32_t v) = 0;
    virtual bool WetPaper(Region r, std::int32_t v) = 0;
    virtual bool YellowPicture(Region r, std::int32_t v) = 0;
    virtual bool ContrastTone(Region r, std::int32_t v) = 0;
    virtual bool CircularEdge(Region r, std::int32_t v) = 0;
    virtual bool RectangularEdge(Region r, std::int32_t v) = 0;
    virtual bool ContourPicture(Region r, std::int32_t v, std::int32_t colour) = 0;
    virtual bool EmbossEdge(Region r, std::int32_t colour) = 0;
    virtual bool EmbossEdgeMore(Region r, std::int32_t colour) = 0;
    virtual bool EngraveEdge(Region r, std::int32_t colour) = 0;
    virtual bool EngraveEdgeMore(Region r, std::int32_t colour) = 0;
    virtual bool FlashPicture(Region r, std::int32_t v) = 0;
    virtual bool FlagPicture(Region r, std::int32_t v) = 0;
    virtual bool HorzSlice(Region r, std::int32_t v) = 0;
    virtual bool VertSlice(Region r, std::int32_t v) = 0;
    virtual bool RetroPaper(Region r, std::int32_t v) = 0;
    virtual bool SketchPaper(Region r, std::int32_t v, std::int32_t colour) = 0;
    virtual bool BlurPicture(Region r, std::int32_t v) = 0;
    // ... and the window's own pixel procedures (action_procs.h).
    virtual bool AquaPhoto(picture::PictureBox& box, std::int32_t amount) = 0;
    virtual bool AquaLines(picture::PictureBox& box, std::int32_t amount) = 0;
    virtual bool BlockMosaic(std::int32_t size) = 0;
    virtual bool H2OPicture(std::int32_t amplitude) = 0;
    virtual bool LightenPicture(picture::PictureBox& box, std::int32_t amount) = 0;
    virtual bool StratifyPicture(picture::PictureBox& box, std::int32_t amount) = 0;
};

// The real procedures: the effect library on host.Frame() and the window's
// own pixel procedures (BlockMosaic and H2OPicture on host.TempMem()).
std::unique_ptr<ActionProcedures> makeLibraryProcedures(MainHost& host);

// The procedures by name, in the order of ActionProcedures.
enum class ActionProc : std::uint8_t {
    AdjustColor, DiffusePicture, ErodePicture, BlowPicture, FogPicture,
    Blinds1, Blinds2, Blinds3, Blinds4, HorzLines, VertLines,
    AddSquares, AddBoxes, AddCircles, AddDiaRLines, AddDiaLLines, AddCrossLines,
    SinusLinX, SinusLinY, SBorder, GBorder1, GBorder2, CBorder, GCBorder1, GCBorder2,
    BlendSolidColor, MixGradient1, MixGradient2, MixBoxGradient1, MixBoxGradient2, GCircle1, GCircle2,
    MozaicPicture, Mozaic2, EffectX, EffectY, TilePicture, Image3DFade,
    EmbossPicture, GrayScalePicture, PhotoNegative, BurnPicture, EngravePicture, FreezePicture,
    NeonPicture, SolarizePicture, AquarelPicture, BrownPicture, DarkMoon, FlamePicture, LiquidPicture,
    WetPaper, YellowPicture, ContrastTone, CircularEdge, RectangularEdge, ContourPicture,
    EmbossEdge, EmbossEdgeMore, EngraveEdge, EngraveEdgeMore, FlashPicture, FlagPicture,
    HorzSlice, VertSlice, RetroPaper, SketchPaper, BlurPicture,
    AquaPhoto, AquaLines, BlockMosaic, H2OPicture, LightenPicture, StratifyPicture,
};
std::string_view procName(ActionProc proc);

// How one argument is formed.
enum class ArgKind : std::uint8_t {
    WorkRegion,  // the effect library's work region (RegionX1..RegionY2)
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
