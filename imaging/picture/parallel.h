// Rows of a picture split over worker threads. The calling thread takes part
// and alone talks to the host: progress is reported from it, in row order, as
// the rows before each reported row are done. With one worker everything runs
// on the calling thread, in row order, with nothing started.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace picture {

struct PixelBuffer;

// Threads the workers use: 0 (the default) as many as the machine has cores,
// small pictures on the calling thread alone; n above 0 exactly n, however
// small the picture (tests and benchmarks compare one thread with many).
void setWorkerThreads(int count);
int workerThreads();

// Rows begin..end-1 cut into chunks of chunkRows (the last may be shorter).
struct RowSplit {
    int begin = 0, end = 0, chunkRows = 1, threads = 1;
    int chunks() const { return end > begin ? (end - begin + chunkRows - 1) / chunkRows : 0; }
    int chunkBegin(int i) const { return begin + i * chunkRows; }
    int chunkEnd(int i) const { return end - chunkBegin(i) < chunkRows ? end : chunkBegin(i) + chunkRows; }
};
// rowCost is the work of one row in bytes or pixels touched, so small jobs
// stay on the calling thread (one chunk).
RowSplit splitRows(int begin, int end, long rowCost);

// Called by a chunk at the start of each of its rows; reports progress when
// the chunk runs alone on the calling thread, else does nothing (the calling
// thread then reports as chunks finish).
class RowTick {
public:
    explicit RowTick(const std::function<void(int)>* done = nullptr) : done_(done) {}
    void operator()(int y) const
    {
        if (done_ && *done_)
            (*done_)(y);
    }

private:
    const std::function<void(int)>* done_;
};

// Runs body(first, last, tick) once for each chunk of the split and returns
// when all are done. done(row), when given, is called on the calling thread
// once for each row, in order, when every row before it is finished.
using ChunkBody = std::function<void(int, int, const RowTick&)>;
void runRows(const RowSplit& split, const ChunkBody& body, const std::function<void(int)>& done = {});
// splitRows and runRows together, for passes that need no chunk boundaries.
void parallelRows(int begin, int end, long rowCost, const ChunkBody& body, const std::function<void(int)>& done = {});

// A neighbourhood pass done in place over rows radius..height-radius-1: each
// original row is turned into a derived row of derivedBytes (a plain copy, row
// sums, luminances) once, and apply(y, derived, row) gets the derived rows of
// the original rows y-radius..y+radius (2 * radius + 1 pointers) and writes
// row y. Rows outside the range stay as they are.
struct NeighbourPass {
    int radius = 1;
    int derivedBytes = 0;
    std::function<void(const std::uint8_t* original, std::uint8_t* derived)> derive;
    std::function<void(int y, const std::uint8_t* const* derived, std::uint8_t* row)> apply;
};
void runNeighbourPass(PixelBuffer& picture, const NeighbourPass& pass, long rowCost,
                      const std::function<void(int)>& done = {});

// One spare pixel store kept between workers whose result cannot be written
// over their source (a quarter turn, a resize, the warps): take one of n bytes
// (contents unspecified) and give the store it replaced back, so a run of such
// workers does not ask for fresh memory each time.
std::vector<std::uint8_t> takeSpare(std::size_t n);
void keepSpare(std::vector<std::uint8_t>&& bytes);

} // namespace picture
