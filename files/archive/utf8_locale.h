// Entry names are UTF-8 throughout; libarchive converts them through the
// current locale, and under the plain "C" locale it drops every name that is
// not ASCII. This guard gives the calling thread a UTF-8 character type for
// the duration of the archive calls.
#pragma once

#include <clocale>
#include <locale.h>
#include <map>
#include <mutex>
#include <string>

namespace files {

class Utf8Names {
public:
    Utf8Names()
    {
        utf8_ = utf8Locale();
        if (utf8_)
            saved_ = ::uselocale(utf8_);
    }
    ~Utf8Names()
    {
        if (utf8_)
            ::uselocale(saved_);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    // The global locale with a UTF-8 character type. Making one reads the
    // locale's files, far dearer than most listings, so one is made for each
    // global locale the process has had and kept for the process's life (a
    // thread may still be using it when the global locale changes).
    static locale_t utf8Locale()
    {
        static std::mutex lock;
        static std::map<std::string, locale_t> made;
        const std::lock_guard<std::mutex> hold(lock);
        const char* global = std::setlocale(LC_ALL, nullptr);
        const std::string name = global ? global : "";
        if (const auto it = made.find(name); it != made.end())
            return it->second;
        const locale_t base = ::duplocale(LC_GLOBAL_LOCALE);
        if (!base)
            return nullptr;
        const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", base);
        if (!utf8) {
            ::freelocale(base);
            return nullptr; // asked again next time
        }
        made.emplace(name, utf8);
        return utf8;
    }

    locale_t utf8_ = nullptr;
    locale_t saved_ = nullptr;
};

} // namespace files
