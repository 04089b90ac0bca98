// The suite's one reversible text scramble. Each byte of a text (a
// Windows-1252 character, code 0..255) is XORed with the key byte at the same
// position, the key used cyclically, and written as two upper-case hex
// characters right-aligned in two places (" 0".."FF"). It keeps short texts in
// data files from being read at a glance; it is no protection and nothing may
// treat it as one.
//
// Both functions work on raw single-byte text: callers holding UTF-8 convert
// with platform::toCp1252/fromCp1252 first. They keep no state.
#pragma once

#include <string>
#include <string_view>

// Two characters per text byte. An empty key throws std::invalid_argument
// (only when there is at least one byte to scramble). highPad stands in for
// the high digit of a value below 16 (a blank unless a format pads with '0').
std::string XorHexEncodeText(std::string_view text, std::string_view key, char highPad = ' ');
// The same characters added to the end of `out`.
void XorHexAppendText(std::string& out, std::string_view text, std::string_view key, char highPad = ' ');

// The text a scrambled text stands for. Never fails on odd input: a pair that
// is not hexadecimal reads as 0, a final lone character is decoded alone.
// An empty key throws std::invalid_argument as above.
std::string XorHexDecodeText(std::string_view scrambled, std::string_view key);
// The same text written to `out`, which has room for its
// (scrambled.size() + 1) / 2 bytes.
void XorHexDecodeTo(char* out, std::string_view scrambled, std::string_view key);
