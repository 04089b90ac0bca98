// Fuzz entry point of the letter-tile games' colour scheme files: the bytes
// loaded as both forms (a named scheme of "R;G;B" lines and Default.sch of
// colour numbers), as the games load the scheme their settings name. Bytes
// that start as a program does ("#!", ELF) are refused before any reading.
#include "games/wordtiles/common/SchemeFile.h"
#include "imaging/picture/fuzz/scratch_folder.h"
#include "platform/files.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* file : {"Ocean.sch", "Default.sch"}) {
        fuzzing::scratchFile(file, bytes);
        const bool defaultForm = wordtiles::isDefaultSchemeName(file);
        std::string name = file;
        std::string why = "unset";
        wordtiles::SchemeColours slots = wordtiles::kBuiltInScheme;
        const bool loaded = wordtiles::loadColourScheme(fuzzing::scratchFolder(), name, slots, &why);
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
        const bool read = wordtiles::readSchemeLines(platform::splitLines(bytes), defaultForm, again, &problem);
        if (read != loaded || again != slots || (!bytes.empty() && !loaded && problem != why))
            __builtin_trap();
    }
    return 0;
}
