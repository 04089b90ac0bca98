// A test guard that stops every file of the process from growing past a size,
// as a full disk stops a write part-way: a write beyond it fails with EFBIG
// (its signal ignored) through the real system calls, appends included. The
// old limit and signal come back when the guard goes.
#pragma once

#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = old_;
        tight.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

} // namespace testsupport
