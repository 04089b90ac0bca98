/*
 * Turns a square cut from a picture into eight turned or mirrored tiles and paints them on a fixed
 * canvas in the order given by strings of digits. MakePattern runs the stages: SourceSquare feeds
 * BuildTiles, PatternRowsFor makes the digit rows, and PaintPattern joins the two. The digits are
 * the link between them, since digit d in a row picks slot d - 1 of the tile array. The only state
 * carried from call to call is the caller's random generator, so the order of draws decides the
 * rows.
 */
#include "apps/kaleidra/tools/engines/pattern/pattern.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/random.h"

namespace kaleidra {

namespace {

struct ScaleRow {
    int scale;
    std::string_view digits;
};
// Each string has exactly 36 / scale digits.
constexpr std::array<ScaleRow, 5> kDigitRows = {{
    {1, "123456781234567812345678123456781357"},
    {2, "123456781234567357"},
    {3, "123456781357"},
    {4, "123456135"},
    {6, "123456"},
}};

// Callers test this before dividing by the scale, so a scale of 0 never reaches the division.
bool knownScale(int scale)
{
    return std::find(kPatternScales.begin(), kPatternScales.end(), scale) != kPatternScales.end();
}

// Where a pixel (x, y) of tile `digit` comes from in an N x N square.
QPoint tileSource(int digit, int x, int y, int n)
{
    // Maps backwards, from a tile pixel to the square's pixel it shows. With n = 32, digit 2 fills
    // tile (0, 0) from (0, 31): the bottom-left corner moves to the top left, a clockwise quarter
    // turn.
    switch (digit) {
    case 1: return {x, y};
    case 2: return {y, n - 1 - x};
    case 3: return {n - 1 - x, n - 1 - y};
    case 4: return {n - 1 - y, x};
    case 5: return {y, x};
    case 6: return {n - 1 - x, y};
    case 7: return {n - 1 - y, n - 1 - x};
    default: return {x, n - 1 - y};
    }
}

} // namespace

std::string_view patternDigits(int scale)
{
    for (const auto& row : kDigitRows)
        if (row.scale == scale)
            return row.digits;
    return {};
}

int patternTileSize(int scale) { return 32 * scale; }
int patternColumns(int scale) { return knownScale(scale) ? 36 / scale : 0; }
int patternRows(int scale) { return knownScale(scale) ? 24 / scale : 0; }
int patternPitch(int scale) { return 24 * scale; }

std::string ShuffleDigits(std::string digits, platform::Random& random)
{
    // Positions counted from 1 as the rule is written: position i swaps with
    // a position j below it, so every character leaves its place.
    for (std::size_t i = digits.size(); i >= 2; --i) {
        // For i = 6 and r = 0.5, j is floor(5 x 0.5) + 1 = 3.
        const double r = random.next();
        std::size_t j = static_cast<std::size_t>(std::floor(static_cast<double>(i - 1) * r)) + 1;
        // Holds j below i even for a draw of 1; with j equal to i the character would swap with
        // itself and could stay in place.
        if (j > i - 1)
            j = i - 1;
        std::swap(digits[i - 1], digits[j - 1]);
    }
    return digits;
}

std::string NextRow(const std::string& row, PatternOrientation orientation, platform::Random& random)
{
    if (row.empty())
        return row;
    // The fixed orientations use values on either side of the threshold 5, so one test below
    // serves all three, and only Random uses up a draw.
    double v = 10;
    switch (orientation) {
    case PatternOrientation::Random: v = 10 * random.next(); break;
    case PatternOrientation::RotateRight: v = 1; break;
    case PatternOrientation::RotateLeft: v = 10; break;
    }
    if (v < 5)
        return row.substr(1) + row.front();
    return row.back() + row.substr(0, row.size() - 1);
}

std::vector<std::string> PatternRowsFor(int scale, PatternOrientation orientation, platform::Random& random)
{
    std::vector<std::string> rows;
    const std::string_view digits = patternDigits(scale);
    // An unknown scale leaves before the first draw, so the generator is not advanced.
    if (digits.empty())
        return rows;
    rows.push_back(ShuffleDigits(std::string(digits), random));
    for (int k = 1; k < patternRows(scale); ++k)
        rows.push_back(NextRow(rows.back(), orientation, random));
    return rows;
}

QImage SourceSquare(const QImage& picture, int size, QPoint offset, QRgb fill)
{
    if (size < 1)
        return {};
    QImage square(size, size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the picture may cover only part of the square.
    square.fill(fill);
    if (!picture.isNull()) {
        QPainter painter(&square);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The painter clips whatever falls outside. An offset of (-20, -7) puts picture point (20,
        // 7) at the square's corner.
        painter.drawImage(offset, picture.convertToFormat(QImage::Format_RGB32));
    }
    return square;
}

QImage PatternTile(const QImage& square, int digit)
{
    if (square.isNull() || square.width() != square.height() || digit < 1 || digit > 8)
        return {};
    // Fixes the format at 32 bits a pixel, which the QRgb casts on the scan lines below rely on.
    const QImage source = square.convertToFormat(QImage::Format_RGB32);
    const int n = source.width();
    QImage tile(n, n, QImage::Format_RGB32);
    for (int y = 0; y < n; ++y) {
        auto* out = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < n; ++x) {
            const QPoint from = tileSource(digit, x, y, n);
            out[x] = reinterpret_cast<const QRgb*>(source.constScanLine(from.y()))[from.x()];
        }
    }
    return tile;
}

std::array<QImage, 8> BuildTiles(const QImage& square)
{
    std::array<QImage, 8> tiles;
    for (int d = 1; d <= 8; ++d)
        tiles[static_cast<std::size_t>(d - 1)] = PatternTile(square, d);
    return tiles;
}

QImage PaintPattern(const std::array<QImage, 8>& tiles, const std::vector<std::string>& rows, int scale)
{
    QImage canvas(kPatternWidth, kPatternHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    if (!knownScale(scale))
        return canvas;
    // Cell corners: whole twips stepped by three quarters of a 32 x scale
    // pixel cell; at 15 twips to the pixel they are exact multiples of the
    // pitch, so pixels are used directly.
    const int pitch = patternPitch(scale);
    // The drawing order matters because tiles overlap: at scale 1 a 32 pixel tile is laid every 24
    // pixels, and the next one covers its last 8 columns. The last column starts at 35 x 24 = 840,
    // so the canvas edge leaves 20 pixels of it.
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const std::string& row = rows[k];
        for (std::size_t c = 0; c < row.size(); ++c) {
            const int digit = row[c] - '0';
            if (digit < 1 || digit > 8)
                continue;
            const QImage& tile = tiles[static_cast<std::size_t>(digit - 1)];
            if (!tile.isNull())
                painter.drawImage(QPoint(static_cast<int>(c) * pitch, static_cast<int>(k) * pitch), tile);
        }
    }
    return canvas;
}

PatternResult MakePattern(const QImage& picture, int scale, PatternOrientation orientation, QPoint offset,
                          platform::Random& random)
{
    PatternResult result;
    // Checked here because PaintPattern answers an unknown scale with a white canvas, whereas this
    // result must keep a null pattern.
    if (picture.isNull() || !knownScale(scale))
        return result;
    result.tiles = BuildTiles(SourceSquare(picture, patternTileSize(scale), offset));
    result.rows = PatternRowsFor(scale, orientation, random);
    result.pattern = PaintPattern(result.tiles, result.rows, scale);
    return result;
}

} // namespace kaleidra
