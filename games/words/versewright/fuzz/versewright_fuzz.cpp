// Fuzz entry point of the poem profiles file ("words.txt"): the bytes are read
// as the program reads the file (from memory, through the same reader), every
// profile is compiled into poems as the Compile command does, and the profiles are saved in both layouts the
// program writes and read back, which must give the same profiles and, saved
// again, the same bytes.
#include "games/words/versewright/PoemCompiler.h"
#include "games/words/versewright/Profiles.h"

#include "platform/random.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void need(bool holds)
{
    if (!holds)
        __builtin_trap();
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

void compile(const std::string& text, platform::Random& rng)
{
    // The number is the second line (as textLines splits: at LF, a CR before
    // it dropped), found without splitting the whole text.
    std::string number;
    if (const auto lf = text.find('\n'); lf != std::string::npos) {
        std::string_view line = std::string_view(text).substr(lf + 1);
        line = line.substr(0, line.find('\n'));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        number = line;
    }
    const auto result = versewright::CompilePoems(text, number, rng);
    if (result.kind != versewright::CompileResult::Kind::Ok) {
        need(!result.message().empty());
        return;
    }
    need(result.output.rfind("PROFILE NUMBER " + number + "\r\n", 0) == 0);
    need(result.poems >= 0 && result.poems <= 2 * versewright::kMaxPasses);
    need(count(result.output, "\r\nPoem Number") == static_cast<std::size_t>(result.poems));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file's bytes through the reader readProfilesFile hands them to.
    const versewright::ProfilesFile read =
        versewright::readProfilesBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    need(!read.texts.empty() && read.goodProfiles <= read.texts.size());
    // No profile read from a file holds the separator the file cannot keep.
    need(versewright::profileWithSemicolon(read.texts) == 0);

    // The clock held still: the compiler reseeds from it before each draw,
    // and an input found must give the same poems when it is run again.
    const platform::HeldClock clock(43200.25f);
    platform::Random rng(7);
    for (const std::string& text : read.texts)
        compile(text, rng);

    // Update writes a spaced file, Save as a dense one; both read back alike.
    // A text's own line is made only for a text that reads back changed.
    std::vector<std::optional<std::string>> lines(read.texts.size());
    for (const bool spaced : {true, false}) {
        const std::string bytes = versewright::profilesBytes(read.texts, spaced);
        const versewright::ProfilesFile back = versewright::readProfilesBytes(bytes);
        need(back.damage.empty() && back.goodProfiles == read.goodProfiles);
        need(back.texts.size() == read.texts.size());
        // A text that reads back as it was is the question already answered
        // (its line is lines[i], and the same texts save to `bytes`); the
        // writer and the line are asked again only of a text that changed.
        bool same = true;
        for (std::size_t i = 0; i < back.texts.size(); ++i) {
            if (back.texts[i] == read.texts[i])
                continue;
            same = false;
            if (!lines[i])
                lines[i] = versewright::ProfileLine(read.texts[i]);
            need(versewright::ProfileLine(back.texts[i]) == *lines[i]);
        }
        if (!same)
            need(versewright::profilesBytes(back.texts, spaced) == bytes);
    }
    return 0;
}
