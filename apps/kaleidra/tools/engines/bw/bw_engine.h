// The black and white engine: the two 32-bit working buffers read from a
// picture (four bytes a pixel: blue, green, red, reserved 0), kept bottom row
// first as the window's bitmaps are, the grey levels with their margin, the
// two-entry colour table and the method constants, and the thirteen methods
// that fill the result buffer (threshold, six error diffusions, four cell
// patterns, random cells, contour). No widgets: the window turns the result
// into its shown picture with resultImage() or tinted().
//
// Rows are numbered y = 1 (bottom of the picture) to H, columns x = 1 to W.
// Each method reports its rows through BwProgress; the window forwards them
// to the main window's progress bar.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QImage>

namespace platform {
class Random;
}

namespace kaleidra {

// One colour-table entry or pixel colour.
struct BwColour {
    std::uint8_t blue = 0, green = 0, red = 0;
    friend bool operator==(const BwColour&, const BwColour&) = default;
};

// The two-entry colour table of the two-colour file: black and white after
// a method, complemented by Invert, the tint as the light entry.
struct BwColourTable {
    BwColour dark{0, 0, 0};
    BwColour light{255, 255, 255};
    void setBlackWhite() { *this = BwColourTable{}; }
    void invert();
};

enum class BwMethod {
    BlackWhite,
    FloydSteinbergA,
    FloydSteinbergB,
    Stucki,
    Burkes,
    Sierra,
    JarvisEtAl,
    HalfTone1,
    HalfTone2,
    Line,
    Line2,
    Random,
    Contour,
};

// The display name shown in the window (and matched by the darkness bar)
// and the progress caption of each method.
struct BwMethodInfo {
    BwMethod method;
    std::string_view displayName;
    std::string_view progressCaption;
};
inline constexpr std::array<BwMethodInfo, 13> kBwMethods{{
    {BwMethod::BlackWhite, "Black and White", "Black and White"},
    {BwMethod::FloydSteinbergA, "Floyd-SteinbergA", "Floyd-SteinbergA"},
    {BwMethod::FloydSteinbergB, "Floyd-SteinbergB", "Floyd-SteinbergB"},
    {BwMethod::Stucki, "Stucki", "Stucki"},
    {BwMethod::Burkes, "Burkes", "Burkes"},
    {BwMethod::Sierra, "Sierra", "Sierra"},
    {BwMethod::JarvisEtAl, "Jarvis, Judice and Ninke", "Jarvis, Judice and Ninke"},
    {BwMethod::HalfTone1, "Half Tone 1", "Do Pattern"},
    {BwMethod::HalfTone2, "Half Tone 2", "Do Pattern"},
    {BwMethod::Line, "Line", "Do Pattern"},
    {BwMethod::Line2, "Line 2", "Do Pattern"},
    {BwMethod::Random, "Random", "Random"},
    {BwMethod::Contour, "Contour", "Contour"},
}};
const BwMethodInfo& bwMethodInfo(BwMethod method);
// The method whose display name is exactly `name`; nullopt for any other text.
std::optional<BwMethod> bwMethodByName(std::string_view name);

// The method constants; InitDitherTables gives the initial values.
struct BwConstants {
    int bwThreshold = 128;
    // Floyd-Steinberg A, B, Stucki, Burkes, Sierra, Jarvis-Judice-Ninke.
    std::array<int, 6> divisors{8, 16, 42, 32, 32, 48};
    std::array<int, 9> halfToneLevels{25, 50, 75, 100, 125, 150, 175, 200, 230};
    std::array<int, 9> randomLevels{25, 50, 75, 100, 125, 150, 175, 200, 230};
    std::array<int, 3> lineLevels{60, 120, 180};
    std::array<int, 9> line2Levels{25, 50, 75, 100, 125, 150, 175, 200, 230};
};
void InitDitherTables(BwConstants& constants);

// The darkness bar's factor: value / 33.33 in single precision (1.5 to 6).
float darknessFactor(int barValue);
// Scales the one constant the darkness bar changes for a re-run of `method`:
// the divisor of a diffusion, the thresholds of a cell method (x factor x
// 0.5; Line 2 only its first seven), BWThreshold capped at 255 for Black and
// White; each rounded half to even. False (nothing changed) for Contour,
// which the bar does not re-run.
bool ScaleForDarkness(BwConstants& constants, BwMethod method, float factor);

// One error-diffusion kernel entry: column offset, row offset (0 this row,
// 1 and 2 the rows processed next, i.e. above in the picture), weight.
struct BwKernelEntry {
    int dx, dy, weight;
};

// Progress of a method: start(rows, caption) once, then value(row) after
// each row or band. Either may be empty.
struct BwProgress {
    std::function<void(int rows, std::string_view caption)> start;
    std::function<void(int row)> value;
};

class BwBuffers {
public:
    // Reads the picture into the source buffer (bottom row first) and makes
    // an all-black result buffer of its size. A null picture empties both
    // and returns false.
    bool BitmapToDibArrays(const QImage& picture);
    void clear();

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Pixel (x, y) of a buffer, 1-based, row 1 the bottom row.
    BwColour sourcePixel(int x, int y) const;
    BwColour resultPixel(int x, int y) const;
    // The raw buffers: 4 * W bytes a row, bottom row first.
    const std::vector<std::uint8_t>& sourcePixels() const { return source_; }
    const std::vector<std::uint8_t>& resultPixels() const { return result_; }

    // Grey levels of the source (integer mean of the three channels), the
    // mean grey (half to even) and a fresh all-black result buffer.
    // margin: 2 for the diffusions, 6 for the cell methods.
    void PrepareGreyLevels(int margin);
    int meanGrey() const { return meanGrey_; }
    // Grey level at (x, y); x from -1 to W + margin, y likewise.
    int greyLevel(int x, int y) const;

    // The methods; each makes the result buffer anew.
    void BlackAndWhite(int threshold, const BwProgress& progress = {});
    void Contour(const BwProgress& progress = {});
    void Diffuse(BwMethod method, int divisor, const BwProgress& progress = {});
    void RunPatternMethod(BwMethod method, const std::array<int, 9>& thresholds, int levelCount,
                          const BwProgress& progress = {});
    void RandomCells(const std::array<int, 9>& thresholds, platform::Random& rng, const BwProgress& progress = {});
    // Mean grey of the cell whose bottom-left pixel is (x0, y0); cells
    // reaching past the right or top edge count the missing part as 0.
    int CellAverage(int y0, int x0, int cellWidth, int cellHeight) const;

    // The result as a picture, top row first, opaque.
    QImage resultImage() const;
    // The result with every pixel whose blue byte is 255 in the tint: what
    // the window shows after a tint choice. The result buffer is untouched.
    QImage tinted(const BwColour& tint) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> source_, result_;
    std::vector<std::int32_t> grey_;
    int greyMargin_ = 0, greyStride_ = 0;
    int meanGrey_ = 0;
    std::size_t greyIndex(int x, int y) const
    {
        return static_cast<std::size_t>(y + 1) * greyStride_ + static_cast<std::size_t>(x + 1);
    }
    void freshResult();
    void setWhite(int x, int y);
};

// A method's kernel and its pattern texts, as tables.
const std::vector<BwKernelEntry>& bwKernel(BwMethod method);
// One text of cell width x cell height '0'/'1' characters per level,
// character k at cell column (k-1) mod w + 1, cell row (k-1) div w + 1
// (row 1 the bottom of the cell). Empty for methods without patterns.
struct BwPatternSet {
    int cellWidth = 0, cellHeight = 0;
    std::vector<std::string_view> levels;
};
const BwPatternSet& bwPatterns(BwMethod method);

// Runs any of the thirteen methods with the constants as they stand: the
// whole of a window method between its start and its showing. Random uses
// `rng` (the program's generator when null), re-seeded with 8 first.
void RunBwMethod(BwBuffers& buffers, BwMethod method, const BwConstants& constants,
                 const BwProgress& progress = {}, platform::Random* rng = nullptr);

} // namespace kaleidra
