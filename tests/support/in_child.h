// Test work done in a forked child process that first changes something only
// a child should (its user, its mount table), its answer sent back by pipe.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// What `work` gave in a child where `enter` held first; nullopt when `enter`
// failed there, `work` gave nullopt, or the child did not end well.
inline std::optional<std::string> inChild(const std::function<bool()>& enter,
                                          const std::function<std::optional<std::string>()>& work)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (!enter())
            ::_exit(77);
        const std::optional<std::string> got = work();
        if (!got)
            ::_exit(77);
        const bool sent = ::write(ends[1], got->data(), got->size()) == static_cast<ssize_t>(got->size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

} // namespace testsupport
