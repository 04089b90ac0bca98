// A user's locale for the length of one test: the environment names it, as a
// desktop does, and the C library's locale is set from it in every category,
// LC_NUMERIC included, as the application object does before start-up takes
// LC_NUMERIC back. So code that reads or writes numbers through the C
// library's locale shows its fault here. Both come back at the end.
#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class UserLocale {
public:
    explicit UserLocale(const char* name)
    {
        savedLocale_ = std::setlocale(LC_ALL, nullptr);
        if (const char* v = std::getenv("LC_ALL"))
            savedEnv_ = v;
        available_ = std::setlocale(LC_ALL, name) != nullptr;
        if (available_)
            ::setenv("LC_ALL", name, 1);
    }
    ~UserLocale()
    {
        std::setlocale(LC_ALL, savedLocale_.c_str());
        if (savedEnv_)
            ::setenv("LC_ALL", savedEnv_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    // False when the system has no such locale installed.
    bool available() const { return available_; }

private:
    std::string savedLocale_;
    std::optional<std::string> savedEnv_;
    bool available_ = false;
};

// A dotless i and a decimal comma in one locale.
inline constexpr const char* kTurkishLocale = "tr_TR.UTF-8";

} // namespace testsupport

