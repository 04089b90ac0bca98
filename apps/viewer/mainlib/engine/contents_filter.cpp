/*
 * Narrows a file tree to the files whose name and contents match what the user typed.
 * BuildContentCriteria and NamePattern turn the typed text into upper-case wildcard patterns, with
 * "*" standing for no test. scanFileTree then resolves each node to a path, tests the name first
 * and the contents second, and removes failing nodes that have no children. The contents test runs
 * through FilePassesCriteria and PassesCriteria down to StreamContainsPattern, which reads the
 * file block by block.
 */
#include "apps/viewer/mainlib/engine/contents_filter.h"

#include "files/archive/unzip.h"
#include "files/paths.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "platform/node_tree.h"
#include "platform/text.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace viewer {

namespace {

// A match is sought in one block or two neighbouring ones, so this also limits how far apart the
// parts of a wildcard pattern may lie.
constexpr std::size_t kBlock = 1024;

// One block upper-cased as UTF-8 text; the bytes are Windows-1252.
// Eight bytes at a time: every block of a file is upper-cased, so this runs
// over every byte the scan reads.
std::string upperBlock(const char* bytes, std::size_t n)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    const std::size_t words = n / 8;
    std::uint64_t high = 0;
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t v;
        std::memcpy(&v, bytes + 8 * w, 8);
        high |= v;
    }
    for (std::size_t i = 8 * words; i < n; ++i)
        high |= static_cast<unsigned char>(bytes[i]) & 0x80u;
    // One byte of 0x80 or above sends the whole block the slow way. The result can then be longer
    // than n, since such characters take several bytes in UTF-8.
    if (high & kHigh)
        return platform::toUpper(platform::fromCp1252(std::string_view(bytes, n)));
    std::string u(bytes, n);
    for (std::size_t w = 0; w < words; ++w) {
        std::uint64_t v;
        std::memcpy(&v, u.data() + 8 * w, 8);
        // Every byte is below 0x80, so the sums carry into no neighbour: a
        // byte's high bit says it is at least 'a', resp. beyond 'z'.
        const std::uint64_t fromA = v + (0x80 - 'a') * kOnes;
        const std::uint64_t pastZ = v + (0x80 - 'z' - 1) * kOnes;
        // For 'a', 0x61 + 0x1F = 0x80 sets the high bit of fromA; for 'z', 0x7A + 5 = 0x7F leaves
        // that of pastZ clear. The surviving 0x80 shifted right by 2 is 0x20, the case bit, so
        // 0x61 becomes 0x41.
        v ^= ((fromA & ~pastZ) & kHigh) >> 2;
        std::memcpy(u.data() + 8 * w, &v, 8);
    }
    for (std::size_t i = 8 * words; i < n; ++i)
        if (u[i] >= 'a' && u[i] <= 'z')
            u[i] = static_cast<char>(u[i] - 32);
    return u;
}

} // namespace

const char* joinText(CriterionJoin join)
{
    return join == CriterionJoin::And ? "AND" : "OR";
}

// Blank rows are dropped together with their join. Rows "cat" and "<>dog" joined by And give the
// patterns *CAT* and *DOG*, the second negated, and the filter text " =*CAT* AND =#*DOG*".
ContentCriteria BuildContentCriteria(const std::array<std::string, kCriteriaRows>& rows,
                                     const std::array<CriterionJoin, kCriteriaRows>& joins)
{
    ContentCriteria out;
    std::string filter;
    for (int i = 0; i < kCriteriaRows; ++i) {
        std::string t = platform::trim(rows[static_cast<std::size_t>(i)]);
        if (t.empty())
            continue;
        ContentCriterion c;
        if (t.rfind("<>", 0) == 0) {
            c.Negated = true;
            t = t.substr(2);
        }
        c.Join = joins[static_cast<std::size_t>(i)];
        std::string p = platform::toUpper(t);
        const std::string mark = !c.Negated && !p.empty() && p.front() == '=' ? "" : "=";
        const bool brackets = p.find('[') != std::string::npos && p.find(']') != std::string::npos;
        // A row with a star or both brackets is kept as typed; other rows are wrapped so that they
        // match anywhere in a block.
        if (p.find('*') == std::string::npos && !brackets)
            p = "*" + p + "*";
        c.Pattern = p;
        filter = filter.empty() ? std::string(" ") : filter + " " + joinText(c.Join) + " ";
        filter += mark + (c.Negated ? "#" : "") + p;
        out.criteria.push_back(std::move(c));
    }
    out.ContentFilter = platform::trim(filter).empty() ? std::string("*") : filter;
    return out;
}

// "read" becomes "*READ*", "*.txt" becomes "*.TXT*", and an empty box becomes "*".
std::string NamePattern(const std::string& nameBox)
{
    std::string p = platform::toUpper(nameBox);
    if (p.empty())
        p = "*";
    if (p.front() != '*')
        p = "*" + p;
    if (p.back() != '*')
        p += "*";
    if (p == "**")
        p = "*";
    return p;
}

// A file that can't be opened counts as not containing the pattern, so a negated criterion accepts
// it.
int FileContainsPattern(const std::string& path, const std::string& pattern)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    return StreamContainsPattern(in, files::SafeFileLen(path), pattern);
}

int StreamContainsPattern(std::istream& in, std::int64_t length, const std::string& pattern)
{
    // "*TEXT*" with no other wildcard is a plain search: a block, or a block
    // with the one before it, matches exactly when the text occurs in it.
    const bool plain = pattern.size() >= 2 && pattern.front() == '*' && pattern.back() == '*' &&
                       pattern.find_first_of("*?#[", 1) == pattern.size() - 1;
    const std::string literal = plain ? pattern.substr(1, pattern.size() - 2) : std::string();
    // 2500 bytes give 3 blocks. An exact multiple such as 2048 also gives 3, the last holding
    // blanks alone, and an empty file gives 1.
    const std::int64_t blocks = length / static_cast<std::int64_t>(kBlock) + 1;
    char buffer[kBlock];
    std::string previous, seam;
    for (std::int64_t k = 1; k <= blocks; ++k) {
        // Without the blanks, a short read would leave the end of the previous block in the buffer
        // to be matched again.
        std::fill(buffer, buffer + kBlock, ' ');
        in.read(buffer, kBlock);
        std::string u = upperBlock(buffer, kBlock);
        if (plain) {
            if (u.find(literal) != std::string::npos)
                return 1;
            if (k > 1 && literal.size() > 1) {
                // The pair adds only what crosses the seam between the two blocks.
                const std::size_t reach = literal.size() - 1;
                // For a text of 4 characters, the last 3 of one block and the first 3 of the next
                // are enough.
                seam.assign(previous, previous.size() - std::min(reach, previous.size()));
                seam.append(u, 0, std::min(reach, u.size()));
                if (seam.find(literal) != std::string::npos)
                    return 1;
            }
        } else {
            if (platform::like(u, pattern))
                return 1;
            if (k > 1 && platform::like(previous + u, pattern))
                return 1;
        }
        previous = std::move(u);
        if (!in)
            in.clear(); // a short last read: the next blocks read nothing
    }
    return 0;
}

bool FilePassesCriteria(const std::string& path, const std::vector<ContentCriterion>& criteria)
{
    return PassesCriteria(criteria, [&](const std::string& pattern) { return FileContainsPattern(path, pattern); });
}

// Works strictly left to right with no precedence: a OR b AND c is (a + b) * c. contains must
// return 0 or 1, because negation is 1 - r. The first criterion's Join is not used.
bool PassesCriteria(const std::vector<ContentCriterion>& criteria,
                    const std::function<int(const std::string& pattern)>& contains)
{
    if (criteria.empty())
        return true;
    long value = 0;
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        const ContentCriterion& c = criteria[i];
        if (i > 0 && c.Join == CriterionJoin::And && value == 0)
            return false; // an AND after a failed group reads no more
        int r = contains(c.Pattern);
        if (c.Negated)
            r = 1 - r;
        if (i == 0)
            value = r;
        else if (c.Join == CriterionJoin::Or)
            value += r;
        else
            value *= r;
    }
    return value > 0;
}

ContentScanResult scanFileTree(const files::ViewerState& state, platform::NodeTree& tree, const ContentScan& scan)
{
    ContentScanResult out;
    if (tree.count() == 0)
        return out;
    out.kept = files::TreeRootBackup(tree);
    int pos = 2;
    while (pos <= tree.count()) {
        ++out.visited;
        if (scan.progress)
            scan.progress(out.visited);
        if (scan.grouped && tree.parentIndex(pos) == 1) {
            ++pos;
            continue;
        }
        const files::NodeLocation loc = files::NodeFilePath(state, tree, pos, scan.currentFolder);
        // Asked before anything is extracted, so stopping leaves no temporary copy behind. Nodes
        // not yet reached stay in the tree untested.
        if (scan.cancelled && scan.cancelled()) {
            out.cancelled = true;
            break;
        }
        std::string path = loc.folder + loc.name;
        std::string extracted;
        if (files::ViewTypeOfExtension(state, files::GetExtension(loc.folder)) == files::ViewKind::Archive) {
            // An archive entry has no file of its own: only its extracted copy
            // (at the path the extractor gives) can be read.
            path.clear();
            std::string archive = loc.folder;
            const int parent = tree.parentIndex(pos);
            // An archive listed in the folder itself lies there, not in the temporary folder.
            if (!files::FileExists(archive) && parent > 1 && tree.parentIndex(parent) == 1)
                archive = scan.currentFolder + tree.node(parent).text;
            if (scan.examineZipped) {
                extracted = files::UnzipFiles(archive, scan.tempFolder, loc.name, loc.occurrence);
                path = extracted;
            }
        }
        bool pass = true;
        if (scan.nameFilter != "*" && !scan.nameFilter.empty())
            pass = platform::like(platform::toUpper(loc.name), scan.nameFilter);
        // An archive entry with no extracted copy fails here even when the criteria are negated.
        if (pass && scan.criteria.ContentFilter != "*" && !scan.criteria.ContentFilter.empty())
            pass = !path.empty() && FilePassesCriteria(path, scan.criteria.criteria);
        if (!extracted.empty())
            files::ForceDeleteFile(extracted);
        if (pass) {
            ++out.matches;
            out.kept.lines.push_back(tree.node(pos).text);
            ++pos;
        } else if (tree.childCount(pos) > 0) {
            // A failing node with children stays in the tree to hold them, but is neither counted
            // nor listed.
            ++pos;
        } else {
            // pos stays put because the next node moves into this position; advancing would skip
            // it.
            tree.remove(pos);
        }
    }
    return out;
}

} // namespace viewer
