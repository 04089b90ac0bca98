#include "games/words/topic/TopicEngine.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <system_error>

namespace topic {

std::string countLine(int n) { return platform::numberText(n) + " "; }

std::optional<Columns> parseItemFile(const std::vector<std::string>& lines)
{
    Columns out;
    std::size_t at = 0;
    for (auto& column : out) {
        if (at >= lines.size())
            return std::nullopt;
        column.caption = lines[at++];
        if (at >= lines.size())
            return std::nullopt;
        const auto count = platform::wholeNumber(platform::trim(lines[at++]));
        if (!count)
            return std::nullopt;
        if (*count <= 0)
            continue;
        if (static_cast<unsigned long long>(*count) > lines.size() - at)
            return std::nullopt;
        for (long long i = 0; i < *count; ++i) {
            std::string item = platform::trim(lines[at++]);
            if (!item.empty())
                column.items.push_back(std::move(item));
        }
    }
    return out;
}

std::optional<Columns> loadItemFile(const std::filesystem::path& path)
{
    if (path.filename().empty())
        return std::nullopt;
    const platform::OwnFile file(path);
    const platform::OwnFileRead found = file.read();
    if (!found.whole())
        return std::nullopt;
    std::optional<Columns> columns = parseItemFile(platform::splitLines(found.bytes));
    if (!columns)
        file.damaged(); // never saved over unseen
    return columns;
}

std::vector<std::string> itemFileLines(const Columns& columns)
{
    std::vector<std::string> lines;
    for (const auto& column : columns) {
        lines.push_back(column.caption);
        lines.push_back(countLine(static_cast<int>(column.items.size())));
        for (const auto& item : column.items)
            lines.push_back(platform::trim(item));
    }
    return lines;
}

platform::WriteResult saveItemFile(const std::filesystem::path& path, const Columns& columns)
{
    if (path.filename().empty())
        return {platform::WriteError::NotAFile, 0};
    return platform::writeFileAtomic(platform::findFile(path.parent_path(), path.filename().string()),
                                     platform::joinLines(itemFileLines(columns)));
}

std::vector<std::string> itemFileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        if (platform::like(name, "*.tpc", true))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return platform::compareNoCase(a, b) > 0; });
    return names;
}

std::string randomItem(const std::vector<std::string>& items, platform::Random& rng, bool reseed)
{
    if (reseed)
        rng.seedFromClock();
    const int m = static_cast<int>(items.size());
    if (m == 0)
        return {};
    const int k = std::min(static_cast<int>(m * rng.next() + 1), m);
    return platform::trim(items[static_cast<std::size_t>(k - 1)]);
}

std::string composeSentence(const std::array<std::string, 5>& draws)
{
    std::string sentence;
    for (std::size_t c = 0; c < draws.size(); ++c) {
        if (draws[c].empty())
            continue;
        sentence += c == 2 ? " WHO IS " : " ";
        sentence += draws[c];
    }
    return sentence;
}

std::string topicLine(int n, const std::string& sentence)
{
    return platform::formatText(std::to_string(n), "@@@@") + ".  " + sentence;
}

std::string printLine(int i, const std::string& entry) { return topicLine(i, entry); }

Pose nextPose(platform::Random& rng, bool reseed)
{
    auto limb = [&] {
        if (reseed)
            rng.seedFromClock();
        return std::min(static_cast<int>(2 * rng.next() + 0.5), 2);
    };
    Pose p;
    p.leftArm = limb();
    p.rightArm = limb();
    p.rightLeg = limb();
    p.leftLeg = limb();
    p.eye = std::min(static_cast<int>(rng.next() + 0.5), 1);
    return p;
}

} // namespace topic
