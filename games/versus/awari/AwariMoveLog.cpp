#include "games/versus/awari/AwariMoveLog.h"

#include "games/versus/awari/AwariComputer.h"

namespace awari {

std::optional<LogEntry> AwariMoveLog::accept(int kind, const std::string& line)
{
    if (line.empty())
        return std::nullopt;
    const std::string key = (kind >= 0 ? " " : "") + std::to_string(kind) + line;
    if (key == LastLogKey)
        return std::nullopt;
    if (LastLogKey.find("HINT") != std::string::npos && line.rfind("HINT", 0) == 0)
        return std::nullopt;

    LogEntry entry;
    entry.kind = kind;
    if (kind == kKindPlain) {
        entry.text = line;
        entry.colour = kPlainColour;
    } else {
        ++LogCount;
        std::string number = std::to_string(LogCount);
        if (number.size() < 3)
            number.insert(0, 3 - number.size(), '0');
        entry.text = "#" + number + ">" + line;
        entry.colour = kind == kKindHuman ? kHumanColour : kComputerColour;
    }
    LastLogKey = key;
    return entry;
}

void AwariMoveLog::endGame()
{
    LogCount = 0;
    LastLogKey.clear();
}

} // namespace awari
