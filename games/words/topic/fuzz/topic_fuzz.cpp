// Fuzz entry point of the item file (".tpc"): the bytes are read as the Open
// command reads a file, a topic is composed from one draw per column as the
// Generate command composes it, and the columns are saved as the Save
// command writes them, which must read back to the same columns and bytes.
#include "games/words/topic/TopicEngine.h"

#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto columns =
        topic::parseItemFile(platform::splitLines(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (!columns)
        return 0;
    platform::Random rng(static_cast<std::uint32_t>(size));
    std::array<std::string, 5> draws;
    for (std::size_t k = 0; k < 5; ++k) {
        const auto& items = (*columns)[k].items;
        // Items are kept trimmed, and no blank one is kept.
        for (const std::string& item : items)
            FUZZ_CHECK(!item.empty() && item == platform::trim(item));
        draws[k] = topic::randomItem(items, rng, false);
        FUZZ_CHECK(items.empty() ? draws[k].empty()
                                 : std::find(items.begin(), items.end(), draws[k]) != items.end());
    }
    const std::string line = topic::topicLine(1, topic::composeSentence(draws));
    FUZZ_CHECK(line.rfind("   1.  ", 0) == 0);

    const std::string written = platform::joinLines(topic::itemFileLines(*columns));
    const auto back = topic::parseItemFile(platform::splitLines(written));
    FUZZ_CHECK(back && *back == *columns);
    FUZZ_CHECK(platform::joinLines(topic::itemFileLines(*back)) == written);
    return 0;
}
