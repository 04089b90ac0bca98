// PhoneticCode: a word's six-digit sound code, so that words which sound alike
// get equal codes. One code per letter group (no alternative codes), letters
// A to Z only. The word is trimmed, upper-cased and stripped of blanks, digits
// and punctuation first; a text with nothing left is a failure (nullopt), which
// callers report in their own words. A pure function.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace phonetic {

// Six decimal digits: longer codes cut, shorter ones filled with "0".
std::optional<std::string> PhoneticCode(std::string_view word);

// The text that is coded: trimmed, upper case, strip characters removed.
std::string normalisedWord(std::string_view word);

} // namespace phonetic
