#include "imaging/picture/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QThreadPool>

namespace picture {

namespace {

std::atomic<int> requestedThreads{0};

// Below this much work a job is not worth waking other threads for.
constexpr long kMinParallelWork = 1L << 16;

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

struct Job {
    int begin = 0, end = 0, chunkRows = 1, chunks = 0;
    const std::function<void(int, int)>* body = nullptr;
    std::atomic<int> next{0};
    std::unique_ptr<std::atomic<bool>[]> finished;
    std::mutex mutex;
    std::condition_variable changed;
    int finishedCount = 0;

    // Takes chunks until none are left; false when it took none.
    bool work()
    {
        bool any = false;
        for (;;) {
            const int i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= chunks)
                return any;
            any = true;
            const int first = begin + i * chunkRows;
            (*body)(first, std::min(end, first + chunkRows));
            finished[static_cast<std::size_t>(i)].store(true, std::memory_order_release);
            {
                std::lock_guard<std::mutex> lock(mutex);
                ++finishedCount;
            }
            changed.notify_all();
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

void parallelRows(int begin, int end, long rowCost, const std::function<void(int, int)>& body,
                  const std::function<void(int)>& done)
{
    if (end <= begin)
        return;
    const int rows = end - begin;
    const bool forced = requestedThreads.load() > 0;
    int threads = std::min(workerThreads(), rows);
    if (!forced && static_cast<double>(rowCost) * rows < kMinParallelWork)
        threads = 1;
    if (threads <= 1) {
        // One thread: rows in order, progress before each row as a plain loop gives it.
        if (!done) {
            body(begin, end);
            return;
        }
        for (int y = begin; y < end; ++y) {
            done(y);
            body(y, y + 1);
        }
        return;
    }

    auto job = std::make_shared<Job>();
    job->begin = begin;
    job->end = end;
    // A few chunks a thread, so a thread slowed by other work is made up for.
    job->chunkRows = std::max(1, rows / (threads * 4));
    job->chunks = (rows + job->chunkRows - 1) / job->chunkRows;
    job->body = &body;
    job->finished = std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(job->chunks));
    for (int t = 1; t < threads; ++t)
        pool().start([job] { job->work(); });

    int reported = 0;   // chunks whose rows were reported done
    auto report = [&] {
        while (reported < job->chunks && job->finished[static_cast<std::size_t>(reported)].load(std::memory_order_acquire)) {
            const int first = begin + reported * job->chunkRows;
            const int last = std::min(end, first + job->chunkRows);
            if (done)
                for (int y = first + 1; y <= last && y < end; ++y)
                    done(y);
            ++reported;
        }
    };
    if (done)
        done(begin);
    // The calling thread works too, so the job ends even when the pool is busy elsewhere.
    for (;;) {
        const int i = job->next.fetch_add(1, std::memory_order_relaxed);
        if (i >= job->chunks)
            break;
        const int first = begin + i * job->chunkRows;
        body(first, std::min(end, first + job->chunkRows));
        job->finished[static_cast<std::size_t>(i)].store(true, std::memory_order_release);
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            ++job->finishedCount;
        }
        report();
    }
    {
        std::unique_lock<std::mutex> lock(job->mutex);
        while (job->finishedCount < job->chunks) {
            lock.unlock();
            report();
            lock.lock();
            if (job->finishedCount < job->chunks)
                job->changed.wait(lock);
        }
    }
    report();
}

} // namespace picture
