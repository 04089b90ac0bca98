// Rows of a picture split over worker threads. The calling thread takes part
// and alone talks to the host: progress is reported from it, in row order, as
// the rows before each reported row are done. With one worker everything runs
// on the calling thread, in row order, with nothing started.
#pragma once

#include <functional>

namespace picture {

// Threads the workers use: 0 (the default) as many as the machine has cores,
// small pictures on the calling thread alone; n above 0 exactly n, however
// small the picture (tests and benchmarks compare one thread with many).
void setWorkerThreads(int count);
int workerThreads();

// Runs body(first, last) over rows begin..end-1 in chunks, each chunk once,
// and returns when all are done. rowCost is the work of one row in bytes or
// pixels touched, so small jobs stay on the calling thread. done(row), when
// given, is called on the calling thread once for each row, in order, when
// every row before it is finished (with one thread: just before the row).
void parallelRows(int begin, int end, long rowCost, const std::function<void(int, int)>& body,
                  const std::function<void(int)>& done = {});

} // namespace picture
