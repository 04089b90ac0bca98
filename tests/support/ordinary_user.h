// Test work that must meet the permissions an ordinary user meets: run in
// this process when it is not the superuser, else in a forked child that
// becomes "nobody" first (the superuser reads and writes any file, so a
// test of an unreadable or write-protected file would prove nothing).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// What `work` gave (nullopt from it: it cannot be done as that user); nullopt
// too when no unprivileged account can be had.
inline std::optional<std::string> asOrdinaryUser(const std::function<std::optional<std::string>()>& work)
{
    if (::geteuid() != 0)
        return work();
    const passwd* nobody = ::getpwnam("nobody");
    int ends[2];
    if (!nobody || nobody->pw_uid == 0 || ::pipe(ends) != 0)
        return std::nullopt;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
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
