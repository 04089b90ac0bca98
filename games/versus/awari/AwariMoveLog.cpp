/*
 * Filters report lines against the last accepted key, then numbers and colours those that pass.
 */
#include "games/versus/awari/AwariMoveLog.h"

#include "games/versus/awari/AwariComputer.h"

namespace awari {

std::optional<LogEntry> AwariMoveLog::accept(int kind, const std::string& line)
{
    if (line.empty())
        return std::nullopt;
    const std::string key = (kind >= 0 ? " " : "") + std::to_string(kind) + line;
    if (key == lastKey_)
        return std::nullopt;
    // A rejected line leaves lastKey_ alone, so after one hint line further ones are dropped until
    // a different line is accepted or endGame clears the key.
    if (lastKey_.find("HINT") != std::string::npos && line.rfind("HINT", 0) == 0)
        return std::nullopt;

    LogEntry entry;
    entry.kind = kind;
    if (kind == kKindPlain) {
        entry.text = line;
        entry.colour = kPlainColour;
    } else {
        ++entryCount_;
        std::string number = std::to_string(entryCount_);
        // Pads 7 to 007; from 1000 on the number is shown in full.
        if (number.size() < 3)
            number.insert(0, 3 - number.size(), '0');
        entry.text = "#" + number + ">" + line;
        entry.colour = kind == kKindHuman ? kHumanColour : kComputerColour;
    }
    lastKey_ = key;
    return entry;
}

void AwariMoveLog::endGame()
{
    entryCount_ = 0;
    lastKey_.clear();
}

} // namespace awari
