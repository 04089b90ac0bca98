// Draws the eight arrow pictures of the tile selection as 32 x 32 icon files
// (up, down, left, right, topleft, topright, bottomleft, bottomright .ico).
// Each arrow is a small red head near the edge it points to, so the tile's
// letter in the middle stays readable. Usage: make_arrows <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 32;

struct Pt {
    double x, y;
};

double cross(Pt a, Pt b, Pt p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool inTriangle(Pt a, Pt b, Pt c, Pt p)
{
    const double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

void put16(std::string& out, int v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// BGRA pixels, rows top first.
std::string drawArrow(double dx, double dy)
{
    const double len = std::sqrt(dx * dx + dy * dy);
    dx /= len;
    dy /= len;
    const double px = -dy, py = dx;
    const Pt c{15.5, 15.5};
    auto at = [&](double along, double across) { return Pt{c.x + along * dx + across * px, c.y + along * dy + across * py}; };
    // Outer (outline) and inner (fill) heads.
    const Pt o1 = at(15.2, 0), o2 = at(7.5, -6.5), o3 = at(7.5, 6.5);
    const Pt i1 = at(13.6, 0), i2 = at(8.6, -4.8), i3 = at(8.6, 4.8);
    std::string pixels;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int outline = 0, fill = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const Pt p{x + (sx + 0.5) / 4, y + (sy + 0.5) / 4};
                    if (inTriangle(i1, i2, i3, p))
                        ++fill;
                    else if (inTriangle(o1, o2, o3, p))
                        ++outline;
                }
            const int covered = outline + fill;
            const int alpha = covered * 255 / 16;
            // Red head with a dark edge; colours unpremultiplied.
            const int r = covered ? (fill * 220 + outline * 60) / covered : 0;
            const int g = covered ? (fill * 30 + outline * 10) / covered : 0;
            const int b = covered ? (fill * 30 + outline * 10) / covered : 0;
            pixels += static_cast<char>(b);
            pixels += static_cast<char>(g);
            pixels += static_cast<char>(r);
            pixels += static_cast<char>(alpha);
        }
    }
    return pixels;
}

// One 32-bit image in the icon file format: the directory, a bitmap header
// of twice the height, the colour rows bottom up, then the mask rows.
std::string iconFile(const std::string& pixels)
{
    std::string image;
    put32(image, 40);
    put32(image, kSize);
    put32(image, kSize * 2);
    put16(image, 1);
    put16(image, 32);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    put32(image, 0);
    for (int y = kSize - 1; y >= 0; --y)
        image.append(pixels, static_cast<std::size_t>(y * kSize * 4), kSize * 4);
    for (int y = kSize - 1; y >= 0; --y) {
        std::uint32_t bits = 0;
        for (int x = 0; x < kSize; ++x)
            if (static_cast<unsigned char>(pixels[static_cast<std::size_t>((y * kSize + x) * 4 + 3)]) == 0)
                bits |= 1u << (31 - x);
        // Rows are stored most significant byte first.
        for (int i = 3; i >= 0; --i)
            image += static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
    std::string file;
    put16(file, 0);
    put16(file, 1);
    put16(file, 1);
    file += static_cast<char>(kSize);
    file += static_cast<char>(kSize);
    file += '\0';
    file += '\0';
    put16(file, 1);
    put16(file, 32);
    put32(file, static_cast<std::uint32_t>(image.size()));
    put32(file, 22);
    return file + image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_arrows <output folder>\n");
        return 2;
    }
    struct Arrow {
        const char* name;
        double dx, dy;
    };
    const Arrow arrows[] = {{"up", 0, -1},      {"down", 0, 1},      {"left", -1, 0},        {"right", 1, 0},
                            {"topleft", -1, -1}, {"topright", 1, -1}, {"bottomleft", -1, 1}, {"bottomright", 1, 1}};
    for (const auto& a : arrows) {
        const std::string path = std::string(argv[1]) + "/" + a.name + ".ico";
        std::ofstream out(path, std::ios::binary);
        out << iconFile(drawArrow(a.dx, a.dy));
        if (!out) {
            std::fprintf(stderr, "make_arrows: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
