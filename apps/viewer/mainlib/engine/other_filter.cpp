/*
 * Turns the texts and ticks of the Other filter's boxes into criteria and a one-line description
 * of them. setOtherFilter works in a fixed order: compare signs and ticks first, then the names,
 * which can end the call early, then length, size, attribute string and description. Each
 * criterion has its own marker for "not set" (-1 for the last pattern index and the size, 0 for
 * the length), and resetOtherFilter writes the same markers.
 */
#include "apps/viewer/mainlib/engine/other_filter.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace viewer {

namespace {
const char* signOf(files::Compare c)
{
    switch (c) {
    case files::Compare::Less: return "<=";
    case files::Compare::Equal: return "=";
    case files::Compare::Greater: return ">=";
    }
    return "*";
}
} // namespace

OtherSetResult setOtherFilter(files::OtherFilterCriteria& c, files::ViewerState& state, const OtherFilterBoxes& boxes)
{
    OtherSetResult result;
    std::string text = boxes.names;
    // Stays -1 until the whole name list is accepted, so neither "*" nor an early return leaves an
    // index pointing at patterns the vector still holds.
    c.OtherPatternLast = -1;
    c.NameCompare = boxes.nameCompare;
    c.SizeCompare = boxes.sizeCompare;
    c.AttributeBoxes = boxes.attributes;
    if (platform::trim(text).empty())
        text = "*";
    state.FilterTab[6].Extensions = text;

    if (text != "*") {
        std::vector<std::string> entries = platform::split(text, ";");
        c.OtherNameCaseSensitive = 0;
        // "^;Abc;x" keeps case and gives "Abc" and "x", while "abc;x" gives "ABC" and "X". The "^"
        // entry is blanked so that the loop skips it like other empty entries.
        if (!entries.empty() && entries.front() == "^") {
            c.OtherNameCaseSensitive = 1;
            entries.front().clear();
        }
        c.OtherNamePatterns.clear();
        for (const std::string& entry : entries) {
            const std::string e = c.OtherNameCaseSensitive ? entry : platform::toUpper(entry);
            if (e.empty())
                continue;
            c.OtherNamePatterns.push_back(e);
            if (static_cast<int>(c.OtherNamePatterns.size()) > kMaxNamePatterns) {
                result.ok = false;
                result.message = "too many search criteria\r\n" + text;
                return result;
            }
        }
        c.OtherPatternLast = static_cast<int>(c.OtherNamePatterns.size()) - 1;
    }

    const double length = platform::roundHalfEven(platform::leadingNumber(boxes.length));
    c.OtherNameLength = static_cast<int>(std::clamp(length, 0.0, 32767.0));
    const std::string lengthSign = c.OtherNameLength > 0 ? signOf(boxes.nameCompare) : "*";

    const std::string sizeText = platform::trim(boxes.size);
    // A blank size means no criterion, but "0" is a real one; for the name length, 0 itself means
    // none.
    if (sizeText.empty())
        c.OtherFileLength = -1;
    else
        c.OtherFileLength = std::clamp<std::int64_t>(platform::roundHalfEven(platform::leadingNumber(sizeText)),
                                                     -2147483648LL, 2147483647LL);
    const std::string sizeSign = sizeText.empty() ? "*" : signOf(boxes.sizeCompare);

    static const char* const kBoxes[4] = {"Hidden", "Normal", "ReadOnly", "System"};
    c.OtherAttributes.clear();
    for (std::size_t i = 0; i < 4; ++i)
        if (boxes.attributes[i])
            c.OtherAttributes += std::string("[") + kBoxes[i] + "]";

    // With only Hidden ticked the text is "Name[*],NameLength[*],FileLength[*],Attr[Hidden]". The
    // box texts go in as typed, not as rounded or clamped.
    if (c.OtherAttributes.empty() && c.OtherPatternLast == -1 && c.OtherNameLength == 0 && c.OtherFileLength == -1)
        c.OtherFilterText = "[*]";
    else
        c.OtherFilterText = "Name[" + text + "],NameLength[" + lengthSign + boxes.length + "],FileLength[" + sizeSign +
                            boxes.size + "],Attr" + c.OtherAttributes;
    return result;
}

void resetOtherFilter(files::OtherFilterCriteria& c)
{
    c = files::OtherFilterCriteria{};
    c.OtherPatternLast = -1;
    c.OtherNameLength = 0;
    c.OtherFileLength = -1;
    c.OtherFilterText = "[*]";
}

} // namespace viewer
