// Fuzz entry point of the letter-tile games' colour scheme files: the bytes
// loaded as both forms (a named scheme of "R;G;B" lines and Default.sch of
// colour numbers), as the games load the scheme their settings name. Bytes
// that start as a program does ("#!", ELF) are refused before any reading.
// The bytes go through one file, read once as the load reads it; both forms
// are taken from that read, as the load takes them.
#include "games/wordtiles/common/SchemeFile.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::scratchFile("Ocean.sch", bytes);
    const wordtiles::SchemeFileRead found = wordtiles::readSchemeFile(fuzzing::scratchFolder(), "Ocean.sch");
    // The file is there: refused as a program, or read whole as it is.
    if (!found.refused && (!found.read.whole() || found.read.bytes != bytes))
        __builtin_trap();
    const std::vector<std::string> lines = platform::splitLines(bytes);
    for (const char* file : {"Ocean.sch", "Default.sch"}) {
        const bool defaultForm = wordtiles::isDefaultSchemeName(file);
        std::string name = file;
        std::string why = "unset";
        wordtiles::SchemeColours slots = wordtiles::kBuiltInScheme;
        const bool loaded = wordtiles::takeColourScheme(found, name, slots, &why);
        // A file named as data that holds a program is never read as one.
        if (bytes.starts_with("#!") || bytes.starts_with("\x7f" "ELF")) {
            if (loaded || name != "Default.sch" || why != "it is no scheme file" || slots != wordtiles::kBuiltInScheme)
                __builtin_trap();
            continue;
        }
        if (loaded) {
            // A named scheme holds plain RGB colours only; the name stays.
            if (name != file || why != "unset")
                __builtin_trap();
            if (!defaultForm)
                for (const platform::Colour c : slots)
                    if (c > 0xFFFFFFu)
                        __builtin_trap();
        } else {
            // The file is there, so the games say what is wrong with it, in
            // text a message can show, and fall back to the default name.
            if (name != "Default.sch" || why.empty() || platform::printableText(why, why.size()) != why)
                __builtin_trap();
        }
        // The lines alone say the same: the reader is the load.
        wordtiles::SchemeColours again = wordtiles::kBuiltInScheme;
        std::string problem;
        const bool read = wordtiles::readSchemeLines(lines, defaultForm, again, &problem);
        if (read != loaded || again != slots || (!bytes.empty() && !loaded && problem != why))
            __builtin_trap();
    }
    return 0;
}
