// Writes the seed corpus of the RAR fuzzer with the tests' RAR 4 writer
// (stored entries, folders, an encrypted flag, names with folders and in
// UTF-8) and damaged copies. Built by hand against a build's libraries and
// run from the source tree's root; the output is committed:
//   g++ -std=c++20 -I. files/archive/fuzz/make_rar_corpus.cpp files/tests/fixtures.cpp build/lib/libfiles.a \
//     -Lbuild/lib -lplatform_model -lplatform_paint -lplatform_core -Wl,-rpath,$PWD/build/lib \
//     $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_rar_corpus && /tmp/make_rar_corpus
#include "files/tests/fixtures.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kFolder = "files/archive/fuzz/corpus/rar";

void put(const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(kFolder);
    fx::writeFile(kFolder / name, bytes);
}

} // namespace

int main()
{
    const std::string five = fx::makeRar4({
        {"readme.txt", "hello rar"},
        {"docs", "", true},
        {"docs/guide.txt", std::string(700, 'g')},
        {"docs/deep", "", true},
        {"secret.bin", "xyz", false, true},
    });
    put("five.rar", five);
    put("cut.rar", five.substr(0, five.size() / 2));
    std::string flipped = five;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x5A);
    put("flipped.rar", flipped);
    put("one.rar", fx::makeRar4({{"a.txt", "a"}}));
    put("names.rar", fx::makeRar4({{"caf\xC3\xA9/\xE6\x97\xA5.txt", "x"}, {"../outside.txt", "y"}, {"/abs.txt", "z"}}));
    put("empty_archive.rar", fx::makeRar4({}));
    put("signature_only.rar", std::string("Rar!\x1a\x07\x00", 7));
    put("rar5_signature.rar", std::string("Rar!\x1a\x07\x01\x00", 8));
    put("not_rar.rar", "this is not a rar archive at all");
    return 0;
}
