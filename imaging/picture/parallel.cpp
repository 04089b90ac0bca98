/*
 * Splits a range of picture rows into chunks and runs them on the calling thread and a shared
 * pool, or on the caller alone when the work is small. Threads draw chunk numbers from one atomic
 * counter, while the caller passes on progress in row order. Built on this is an in-place filter
 * pass in which rows see their neighbours' original content. A separate one-buffer store lets
 * large allocations be reused.
 */
#include "imaging/picture/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QThreadPool>

#include "imaging/picture/pixel_buffer.h"

namespace picture {

namespace {

// Zero leaves the number to the hardware; a positive value also lifts the minimum-work limits in
// splitRows.
std::atomic<int> requestedThreads{0};

// Below this much work a job is not worth waking other threads for.
constexpr long kMinParallelWork = 1L << 16;
constexpr long kMinChunkWork = 1L << 16;

QThreadPool& pool()
{
    static QThreadPool* threads = [] {
        auto* p = new QThreadPool;   // lives as long as the program: tasks may outlast a caller's wait
        p->setMaxThreadCount(std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
        p->setExpiryTimeout(30000);
        return p;
    }();
    return *threads;
}

// One parallel run, shared by the caller and its pool tasks. The caller waits for the last chunk
// because body is only a pointer to its argument. A task that starts later still co-owns the job,
// finds no chunk left and does not touch body.
struct Job {
    RowSplit split;
    const ChunkBody* body = nullptr;
    std::atomic<int> next{0};
    std::unique_ptr<std::atomic<bool>[]> finished;
    std::mutex mutex;
    std::condition_variable changed;
    int finishedCount = 0;

    // Runs the next chunk not yet taken; false when none was left.
    bool runOne()
    {
        const int i = next.fetch_add(1, std::memory_order_relaxed);
        if (i >= split.chunks())
            return false;
        (*body)(split.chunkBegin(i), split.chunkEnd(i), RowTick());
        // Release pairs with the acquire in runRows, so the chunk's pixels are visible before its
        // rows are reported.
        finished[static_cast<std::size_t>(i)].store(true, std::memory_order_release);
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++finishedCount;
        }
        changed.notify_all();
        return true;
    }
    void work()
    {
        while (runOne()) {
        }
    }
};

} // namespace

void setWorkerThreads(int count) { requestedThreads.store(std::max(0, count)); }

int workerThreads()
{
    const int n = requestedThreads.load();
    return n > 0 ? n : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

RowSplit splitRows(int begin, int end, long rowCost)
{
    RowSplit split;
    split.begin = begin;
    split.end = std::max(begin, end);
    const int rows = split.end - split.begin;
    split.chunkRows = std::max(1, rows);
    if (rows <= 1)
        return split;
    const bool forced = requestedThreads.load() > 0;
    int threads = std::min(workerThreads(), rows);
    if (!forced && static_cast<double>(rowCost) * rows < kMinParallelWork)
        threads = 1;
    if (threads <= 1)
        return split;
    split.threads = threads;
    // Many small chunks a thread, so a thread held up by other programs
    // leaves little for the rest to wait on; each still worth taking.
    const int minRows = forced ? 1 : static_cast<int>(std::min<long>(rows, std::max<long>(1, kMinChunkWork / std::max(1L, rowCost))));
    // With 1080 rows costing 1920 each on 8 threads, the even split gives 9 rows, but the minimum
    // of 65536 / 1920 raises that to 34.
    split.chunkRows = std::max(minRows, (rows + threads * 16 - 1) / (threads * 16));
    return split;
}

void runRows(const RowSplit& split, const ChunkBody& body, const std::function<void(int)>& done)
{
    const int chunks = split.chunks();
    if (chunks == 0)
        return;
    if (split.threads <= 1 || chunks == 1) {
        for (int i = 0; i < chunks; ++i)
            body(split.chunkBegin(i), split.chunkEnd(i), RowTick(&done));
        return;
    }

    auto job = std::make_shared<Job>();
    job->split = split;
    job->body = &body;
    job->finished = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(chunks));
    for (int t = 1; t < split.threads; ++t)
        pool().start([job] { job->work(); });

    int reported = 0;   // chunks whose rows were reported done
    // Chunks may finish out of order, so reporting stops at the first unfinished one. Rows 0 to 9
    // in chunks of 4 report 0 up front, then 1 to 4, 5 to 8, and 9.
    auto report = [&] {
        while (reported < chunks && job->finished[static_cast<std::size_t>(reported)].load(std::memory_order_acquire)) {
            if (done)
                for (int y = split.chunkBegin(reported) + 1; y <= split.chunkEnd(reported) && y < split.end; ++y)
                    done(y);
            ++reported;
        }
    };
    if (done)
        done(split.begin);
    // The calling thread works too, so the job ends even when the pool is busy elsewhere.
    while (job->runOne())
        report();
    {
        std::unique_lock<std::mutex> lock(job->mutex);
        // Progress is reported with the mutex released, so workers can go on counting. The second
        // look at the count is needed because a chunk finished meanwhile has already sent its
        // notification.
        while (job->finishedCount < chunks) {
            lock.unlock();
            report();
            lock.lock();
            if (job->finishedCount < chunks)
                job->changed.wait(lock);
        }
    }
    report();
}

void parallelRows(int begin, int end, long rowCost, const ChunkBody& body, const std::function<void(int)>& done)
{
    runRows(splitRows(begin, end, rowCost), body, done);
}

void runNeighbourPass(PixelBuffer& p, const NeighbourPass& pass, long rowCost, const std::function<void(int)>& done)
{
    const int R = pass.radius;
    const int begin = R, end = p.height - R;
    if (R < 0 || end <= begin)
        return;
    const RowSplit split = splitRows(begin, end, rowCost);
    const std::size_t rowBytes = static_cast<std::size_t>(p.rowBytes);
    // Rows around each inner chunk boundary as they were, since the chunk
    // on the other side may rewrite them first.
    std::vector<std::vector<std::uint8_t>> halos(static_cast<std::size_t>(split.chunks()));
    for (int i = 1; i < split.chunks(); ++i) {
        const int r = split.chunkBegin(i);
        // Takes the 2R rows from r - R to r + R - 1 in one copy, which needs rows to follow one
        // another in memory.
        halos[static_cast<std::size_t>(i)].assign(p.row(r - R), p.row(r - R) + 2 * R * rowBytes);
    }
    // Rounds up to a multiple of 64: 100 bytes take 128.
    const std::size_t stride = (static_cast<std::size_t>(pass.derivedBytes) + 63) & ~std::size_t{63};
    const int K = 2 * R + 1;
    runRows(split, [&](int first, int last, const RowTick& tick) {
        const int chunk = (first - begin) / split.chunkRows;
        // The outer R rows are not rewritten by the pass, and the chunk's own rows are derived
        // before apply changes them, so both are read in place. Rows of other chunks come from the
        // halo copied at the nearer boundary.
        auto original = [&](int r) -> const std::uint8_t* {
            if (r < begin || r >= end || (r >= first && r < last))
                return p.row(r);
            if (r < first)
                return halos[static_cast<std::size_t>(chunk)].data() + static_cast<std::size_t>(r - (first - R)) * rowBytes;
            return halos[static_cast<std::size_t>(chunk + 1)].data() + static_cast<std::size_t>(r - (last - R)) * rowBytes;
        };
        std::vector<std::uint64_t> ring(stride / 8 * static_cast<std::size_t>(K) + 8);
        auto* base = reinterpret_cast<std::uint8_t*>(ring.data());
        // With R = 1 and first = 10, rows 9, 10 and 11 use slots 0, 1 and 2; row 12 then replaces
        // row 9, which is no longer needed.
        auto slot = [&](int r) { return base + static_cast<std::size_t>((r - (first - R)) % K) * stride; };
        std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(K));
        for (int r = first - R; r < first + R; ++r)
            pass.derive(original(r), slot(r));
        for (int y = first; y < last; ++y) {
            tick(y);
            pass.derive(original(y + R), slot(y + R));
            for (int j = 0; j < K; ++j)
                rows[static_cast<std::size_t>(j)] = slot(y - R + j);
            pass.apply(y, rows.data(), p.row(y));
        }
    }, done);
}

namespace {

std::mutex spareMutex;
std::vector<std::uint8_t>& spareStore()
{
    static std::vector<std::uint8_t> bytes;
    return bytes;
}

} // namespace

std::vector<std::uint8_t> takeSpare(std::size_t n)
{
    std::vector<std::uint8_t> bytes;
    {
        std::lock_guard<std::mutex> lock(spareMutex);
        // Swapping empties the store, so two callers never share a buffer. A reused buffer may
        // still hold old bytes, so callers must not expect zeros.
        bytes.swap(spareStore());
    }
    // For n = 1,000,000 a capacity from that up to 3,048,576 is reused.
    if (bytes.capacity() < n || bytes.capacity() > 2 * n + (1u << 20)) {
        // Too small, or far too big to keep for this picture.
        bytes = std::vector<std::uint8_t>();
        bytes.resize(n);
    } else {
        bytes.resize(n);
    }
    return bytes;
}

void keepSpare(std::vector<std::uint8_t>&& bytes)
{
    std::lock_guard<std::mutex> lock(spareMutex);
    // Keeps the larger of the two buffers; the smaller stays in the caller's vector.
    if (bytes.capacity() >= spareStore().capacity())
        spareStore().swap(bytes);
}

} // namespace picture
