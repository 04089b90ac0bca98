// Painting every area of the shipped map on a board of 1900 x 1070, as the
// game paints areas and the editor's validation fills them: the platform's
// span fill against a plain per-pixel queue fill. Both fill the same pixels
// (checked once before timing); their ratio is what the span fill saves.
#include "games/conquer/map/MapLayoutFile.h"

#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int kBoardWidth = 1900;
constexpr int kBoardHeight = 1070;

struct Board {
    QImage picture;           // the map picture scaled to the board
    std::vector<QPoint> seeds; // one per area, from its marker's fill corner
};

// The map as the game shows it: the picture stretched to the board, the
// markers placed at their scaled positions and keeping their size.
const Board& board()
{
    static const Board b = [] {
        const std::filesystem::path data = CONQUER_DATA;
        Board out;
        const QImage picture(QString::fromStdString((data / "DEFAULT.png").string()));
        const auto bytes = platform::readBytes(data / "DEFAULT.cma");
        const auto read = bytes ? conquer::readMapLayout(*bytes) : conquer::ReadResult<conquer::LayoutFile>{};
        if (picture.isNull() || !read) {
            std::fprintf(stderr, "cannot read the shipped map in %s\n", data.string().c_str());
            std::exit(1);
        }
        out.picture = picture.convertToFormat(QImage::Format_RGB32)
                          .scaled(kBoardWidth, kBoardHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const double sx = static_cast<double>(kBoardWidth) / picture.width();
        const double sy = static_cast<double>(kBoardHeight) / picture.height();
        const conquer::MapModel& map = read.value->map;
        for (int a = 1; a <= map.areaCount; ++a) {
            const conquer::Area& area = map.areas[static_cast<std::size_t>(a)];
            const double x = area.left * sx + ((area.fillCorner & 1) ? conquer::kMarkerWidth : 0);
            const double y = area.top * sy + ((area.fillCorner & 2) ? conquer::kMarkerHeight : 0);
            out.seeds.push_back({static_cast<int>(platform::roundHalfEven(x)),
                                 static_cast<int>(platform::roundHalfEven(y))});
        }
        return out;
    }();
    return b;
}

// The reference: every pixel goes through a queue and looks at its four
// neighbours, with a mask of the pixels already taken.
std::int64_t queueFill(QImage& image, int x, int y, QRgb fill, QRgb border)
{
    const int w = image.width();
    const int h = image.height();
    auto at = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(image.scanLine(py))[px]; };
    if (x < 0 || y < 0 || x >= w || y >= h || (at(x, y) & 0xFFFFFF) == (border & 0xFFFFFF))
        return 0;
    std::vector<char> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<int> queue;
    queue.push_back(y * w + x);
    seen[static_cast<std::size_t>(y * w + x)] = 1;
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int px = queue[k] % w;
        const int py = queue[k] / w;
        at(px, py) = fill;
        const int next[4][2] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                continue;
            const std::size_t i = static_cast<std::size_t>(n[1] * w + n[0]);
            if (seen[i] || (at(n[0], n[1]) & 0xFFFFFF) == (border & 0xFFFFFF))
                continue;
            seen[i] = 1;
            queue.push_back(n[1] * w + n[0]);
        }
    }
    return static_cast<std::int64_t>(queue.size());
}

template <typename Fill>
void fillEveryArea(benchmark::State& state, Fill fill)
{
    const Board& b = board();
    std::int64_t pixels = 0;
    for (auto _ : state) {
        QImage image = b.picture.copy();
        for (std::size_t k = 0; k < b.seeds.size(); ++k)
            pixels += fill(image, b.seeds[k].x(), b.seeds[k].y(),
                           qRgb(static_cast<int>(40 + 5 * k), 0, 0));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(pixels);
    state.counters["areas"] = static_cast<double>(b.seeds.size());
}

void BM_SpanFill(benchmark::State& state)
{
    fillEveryArea(state, [](QImage& image, int x, int y, QRgb colour) {
        return platform::borderFill(image, x, y, platform::rgb(qRed(colour), qGreen(colour), qBlue(colour)));
    });
}
BENCHMARK(BM_SpanFill)->Unit(benchmark::kMillisecond);

void BM_QueueFill(benchmark::State& state)
{
    fillEveryArea(state, [](QImage& image, int x, int y, QRgb colour) {
        return queueFill(image, x, y, colour, qRgb(0, 0, 0));
    });
}
BENCHMARK(BM_QueueFill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Both fills must paint the same picture before their times mean anything.
    {
        const Board& b = board();
        QImage span = b.picture.copy();
        QImage queue = b.picture.copy();
        std::int64_t total = 0;
        for (const QPoint& s : b.seeds) {
            const auto n = platform::borderFill(span, s.x(), s.y(), platform::rgb(200, 0, 0));
            if (n == 0 || n != queueFill(queue, s.x(), s.y(), qRgb(200, 0, 0), qRgb(0, 0, 0))) {
                std::fprintf(stderr, "the fills differ at %d,%d\n", s.x(), s.y());
                return 1;
            }
            total += n;
        }
        if (span != queue) {
            std::fprintf(stderr, "the fills painted different pictures\n");
            return 1;
        }
        std::printf("%zu areas, %lld pixels filled on a %dx%d board\n", b.seeds.size(),
                    static_cast<long long>(total), kBoardWidth, kBoardHeight);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
