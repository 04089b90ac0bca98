// Entry names are UTF-8 throughout; libarchive converts them through the
// current locale, and under the plain "C" locale it drops every name that is
// not ASCII. This guard gives the calling thread a UTF-8 character type for
// the duration of the archive calls.
#pragma once

#include <clocale>
#include <locale.h>

namespace files {

class Utf8Names {
public:
    Utf8Names()
    {
        utf8_ = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", ::duplocale(LC_GLOBAL_LOCALE));
        if (utf8_)
            saved_ = ::uselocale(utf8_);
    }
    ~Utf8Names()
    {
        if (utf8_) {
            ::uselocale(saved_);
            ::freelocale(utf8_);
        }
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t utf8_ = nullptr;
    locale_t saved_ = nullptr;
};

} // namespace files
