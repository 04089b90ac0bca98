// Writes the seed corpus of the packed dictionary's fuzzer with the
// dictionary's own writer: small packed lists, plain lists, and damaged
// copies (cut short, a base out of range, a line that keeps too much).
#include "games/wordlists/PackedDictionary.h"

#include "controls/common/ScrambleKeys.h"
#include "controls/common/XorHexText.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Binary mode keeps CR LF and the bytes above 0x7F exactly as the seeds spell them.
void save(const std::filesystem::path& folder, const std::string& name, const std::string& bytes)
{
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::string_view key = ScrambleKeys::kDefaultMarkerKey;
    // A fixed stamp, so that the time of the run does not enter the seeds.
    const std::string stamp = "01-03-2005 14:05:00";
    const std::vector<std::string> example = {"CAT", "CATS", "COT", "DOG"};
    const std::vector<std::string> words = {"ABLE", "ABLER", "ABOUT", "ABOVE", "ACE", "ACES", "ACT", "BE", "BEE",
                                            "BEEN", "BEER", "ZEBRA", "ZEBRAS", "ZOO"};
    const std::string packed = wordlists::packedBytes(words, key, stamp);
    save(out, "example.txt", wordlists::packedBytes(example, key, stamp));
    save(out, "words.txt", packed);
    save(out, "one_word.txt", wordlists::packedBytes({"ALONE"}, key, stamp));
    // Equal neighbours, then a word that keeps the whole of the one before it.
    save(out, "repeats.txt", wordlists::packedBytes({"SAME", "SAME", "SAME", "SAMEST"}, key, stamp));
    save(out, "unsorted.txt", wordlists::packedBytes({"ZOO", "APE", "MOLE", "ANT"}, key, stamp));
    // C follows a word of 41 letters and shares none of them, which takes its prefix code far
    // below the base.
    save(out, "long_words.txt",
         wordlists::packedBytes({std::string(40, 'A'), std::string(40, 'A') + "B", "C", std::string(90, 'D')}, key, stamp));
    save(out, "plain.txt", "ABLE\r\nBAKER\r\nCHARLIE\r\n");
    // LF ends only, a blank line inside and no line end after the last word.
    save(out, "plain_lf.txt", "ONE\nTWO\n\nTHREE");
    // damaged
    save(out, "empty.txt", "");
    save(out, "cut_short.txt", packed.substr(0, packed.size() / 2));
    save(out, "header_only_field.txt", XorHexEncodeText("129", key) + "\r\n");
    // The number does not fit 64 bits. In these literals the letter after \x81 must not be a hex
    // digit, or the escape would swallow it.
    save(out, "huge_base.txt", XorHexEncodeText("99999999999999999999", key) + "\t" + XorHexEncodeText("CAT", key) +
                                   "\t" + stamp + "\r\n\x81S\r\n");
    save(out, "base_past_16_bits.txt",
         XorHexEncodeText("40000", key) + "\t" + XorHexEncodeText("CAT", key) + "\t" + stamp + "\r\n\x81S\r\n");
    // A line's first byte is the base less the previous word's length plus the letters kept. With
    // base 129 after CAT, 0x81 (129) keeps 3 letters, while 0x90 (144) asks for 18.
    save(out, "keeps_too_much.txt",
         XorHexEncodeText("129", key) + "\t" + XorHexEncodeText("CAT", key) + "\t" + stamp + "\r\n\x90X\r\n");
    // The line between the two packed ones is empty and so has no prefix byte.
    save(out, "empty_line.txt",
         XorHexEncodeText("129", key) + "\t" + XorHexEncodeText("CAT", key) + "\t" + stamp + "\r\n\x81S\r\n\r\n\x81S\r\n");
    return 0;
}
