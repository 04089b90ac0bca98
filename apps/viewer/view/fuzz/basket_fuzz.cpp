// Fuzz entry point of the basket file (.bsk), read as the view window reads
// it: any bytes give a basket, "not a basket" or nothing, without harm. The
// paths of a basket are non-empty, each once; written back with the basket's
// own writer they must read back the same, in the same order, and the file
// must count as a basket file.
#include "apps/viewer/view/engine/basket_file.h"
#include "controls/common/ScrambleKeys.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "imaging/picture/fuzz/scratch_folder.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string key{ScrambleKeys::kDefaultMarkerKey};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzzing::scratchFile("fuzz.bsk", bytes).string();
    const viewer::BasketFileRead read = viewer::readBasketFile(path, key);
    FUZZ_CHECK(read.status != viewer::BasketFileRead::Status::Unreadable);
    FUZZ_CHECK(viewer::IsBasketFile("fuzz.bsk", path, key) == (read.status == viewer::BasketFileRead::Status::Read));
    if (read.status != viewer::BasketFileRead::Status::Read) {
        FUZZ_CHECK(read.paths.empty());
        return 0;
    }
    std::set<std::string> seen;
    for (const std::string& p : read.paths) {
        FUZZ_CHECK(!p.empty());
        FUZZ_CHECK(p.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(seen.insert(p).second);
    }

    const std::string written = viewer::basketFileBytes(read.paths, key);
    const std::string again = fuzzing::scratchFile("again.bsk", written).string();
    const viewer::BasketFileRead back = viewer::readBasketFile(again, key);
    FUZZ_CHECK(back.status == viewer::BasketFileRead::Status::Read);
    FUZZ_CHECK(back.paths == read.paths);
    FUZZ_CHECK(back.duplicatesSkipped == 0);
    FUZZ_CHECK(viewer::IsBasketFile("again.BSK", again, key));
    return 0;
}
