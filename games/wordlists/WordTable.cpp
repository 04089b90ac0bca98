/*
 * Finds words by binary search over slots counted from 1 and loads word lists from plain or packed
 * bytes. readWordList() fetches the file; readWordListBytes() decides the format, unpacks if
 * needed and applies the line limit. A failure leaves words empty and puts the reason in error.
 */
#include "games/wordlists/WordTable.h"

#include "games/wordlists/PackedDictionary.h"
#include "platform/files.h"

namespace wordlists {

int WordTable::LookUpWord(std::string_view word) const
{
    int low = 1;
    int high = count();
    while (low <= high) {
        // (low + high) / 2 with a half going to the even neighbour.
        const int sum = low + high;
        // Slots 1 and 2 give 2, and 2 and 3 give 2 as well. An odd sum means low < high, so the
        // step up never passes high.
        int middle = sum / 2;
        if (sum % 2 != 0 && middle % 2 != 0)
            ++middle;
        const int c = std::string_view(words_[static_cast<std::size_t>(middle - 1)]).compare(word);
        if (c == 0)
            return middle;
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

WordListRead readWordList(const std::filesystem::path& path, std::string_view packedKey, int maxLines)
{
    const auto bytes = platform::readBytes(path);
    if (!bytes) {
        WordListRead result;
        result.error = "cannot be read";
        return result;
    }
    return readWordListBytes(*bytes, packedKey, maxLines);
}

WordListRead readWordListBytes(std::string_view bytes, std::string_view packedKey, int maxLines)
{
    WordListRead result;
    std::vector<std::string> lines = splitRawLines(bytes);
    if (!lines.empty() && looksPacked(lines.front(), packedKey)) {
        result.packed = true;
        std::string error;
        auto words = decodePackedLines(lines, packedKey, &error);
        if (!words) {
            result.error = error;
            return result;
        }
        lines = std::move(*words);
    }
    // Checked after unpacking, so the limit counts words and not packed lines. A list over it is
    // refused whole, not cut.
    if (static_cast<long long>(lines.size()) > maxLines) {
        result.error = "more than " + std::to_string(maxLines) + " lines";
        return result;
    }
    result.words = std::move(lines);
    return result;
}

} // namespace wordlists
