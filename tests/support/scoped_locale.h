// A C library locale set for one test and put back after it, for checking
// that a program behaves the same under a hostile locale (the Turkish one
// keeps 'i' and 'I' apart from the ASCII pair, and writes a decimal comma).
#pragma once

#include <clocale>
#include <string>

namespace testsupport {

class ScopedLocale {
public:
    ScopedLocale(int category, const char* name) : category_(category)
    {
        const char* was = std::setlocale(category, nullptr);
        saved_ = was ? was : "C";
        took_ = std::setlocale(category, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(category_, saved_.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
    // False when the machine has no such locale.
    bool took() const { return took_; }

private:
    int category_;
    std::string saved_;
    bool took_ = false;
};

// A dotless i and a decimal comma in one locale.
inline constexpr const char* kTurkishLocale = "tr_TR.UTF-8";

} // namespace testsupport
