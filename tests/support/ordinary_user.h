// Test work that must meet the permissions an ordinary user meets: run in
// this process when it is not the superuser, else in a forked child that
// becomes "nobody" first (the superuser reads and writes any file, so a
// test of an unreadable or write-protected file would prove nothing).
#pragma once

#include "tests/support/in_child.h"

#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace testsupport {

// What `work` gave (nullopt from it: it cannot be done as that user); nullopt
// too when no unprivileged account can be had.
inline std::optional<std::string> asOrdinaryUser(const std::function<std::optional<std::string>()>& work)
{
    if (::geteuid() != 0)
        return work();
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return std::nullopt;
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    return inChild([&] { return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0; }, work);
}

} // namespace testsupport
