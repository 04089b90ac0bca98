// Fuzz entry point of the contents filter's block scan: the input's first
// line is the text searched for, the rest the file's bytes, read from memory
// through the stream the scan of a file reads. The scan reads
// the file in 1024-byte blocks and tries each block and each pair of blocks
// (its own search for a plain text, the wildcard matcher for a pattern);
// for a plain text it must answer what the wildcard matcher answers over
// the same blocks, and a criterion negated must give the opposite answer.
#include "apps/viewer/mainlib/engine/contents_filter.h"
#include "imaging/picture/fuzz/fuzz_check.h"
#include "platform/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kBlock = 1024;

// The file's bytes read in place, as a file stream would hand them over.
struct MemoryBuffer : std::streambuf {
    explicit MemoryBuffer(std::string_view bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

// The file's blocks as the scan sees them: blanks after the end, one whole
// block of blanks when the length is a multiple of the block, upper case.
std::vector<std::string> upperBlocks(std::string_view file)
{
    std::vector<std::string> blocks;
    for (std::size_t at = 0; at <= file.size(); at += kBlock) {
        std::string block(file.substr(at, kBlock));
        block.resize(kBlock, ' ');
        blocks.push_back(platform::toUpper(platform::fromCp1252(block)));
    }
    return blocks;
}

int matchedByWildcards(const std::vector<std::string>& blocks, const std::string& pattern)
{
    for (std::size_t k = 0; k < blocks.size(); ++k)
        if (platform::like(blocks[k], pattern) || (k > 0 && platform::like(blocks[k - 1] + blocks[k], pattern)))
            return 1;
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    if (cut == std::string_view::npos)
        return 0;
    const std::string text = platform::toUpper(platform::fromCp1252(input.substr(0, cut)));
    const std::string_view file = input.substr(cut + 1);
    // The scan is asked again for a pattern it has answered (the criteria's
    // row is the same text); the answer for the same bytes is remembered.
    std::vector<std::pair<std::string, int>> answers;
    auto contains = [&](const std::string& pattern) {
        for (const auto& [asked, answer] : answers)
            if (asked == pattern)
                return answer;
        MemoryBuffer bytes(file);
        std::istream in(&bytes);
        const int answer = viewer::StreamContainsPattern(in, static_cast<std::int64_t>(file.size()), pattern);
        answers.emplace_back(pattern, answer);
        return answer;
    };

    const std::string pattern = "*" + text + "*";
    const int found = contains(pattern);
    FUZZ_CHECK(found == 0 || found == 1);
    // Kept to what a pair of blocks can hold, a plain text is found exactly
    // where the wildcard matcher finds it.
    const bool plain = text.find_first_of("*?#[") == std::string::npos;
    if (plain && text.size() <= kBlock && file.size() <= 8 * kBlock)
        FUZZ_CHECK(found == matchedByWildcards(upperBlocks(file), pattern));

    // The criteria as the window builds them: one row, then the same row
    // negated, which must give the opposite answer.
    std::array<std::string, viewer::kCriteriaRows> rows{};
    std::array<viewer::CriterionJoin, viewer::kCriteriaRows> joins{};
    rows[0] = std::string(input.substr(0, cut));
    const viewer::ContentCriteria criteria = viewer::BuildContentCriteria(rows, joins);
    if (criteria.criteria.size() == 1 && !criteria.criteria[0].Negated) {
        const bool passes = viewer::PassesCriteria(criteria.criteria, contains);
        rows[0] = "<>" + rows[0];
        const viewer::ContentCriteria negated = viewer::BuildContentCriteria(rows, joins);
        if (negated.criteria.size() == 1 && negated.criteria[0].Pattern == criteria.criteria[0].Pattern)
            FUZZ_CHECK(viewer::PassesCriteria(negated.criteria, contains) == !passes);
    }
    return 0;
}
