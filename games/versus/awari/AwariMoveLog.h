// Which report lines reach the awari move log, and how they read: numbered
// "#007>" entries in the mover's colour for kinds 1 (human, dark green) and 2
// (computer, dark red), plain black lines for kind -1 (hints). The same line
// of the same kind is never written twice in a row, and only the first line
// of a hint is written. The window adds the accepted entry at the top of its
// list, pausing first for a computer line when the player asked for it.
#pragma once

#include "platform/colour.h"

#include <optional>
#include <string>

namespace awari {

inline constexpr platform::Colour kHumanColour = platform::rgb(0, 128, 0);
inline constexpr platform::Colour kComputerColour = platform::rgb(128, 0, 0);
inline constexpr platform::Colour kPlainColour = platform::rgb(0, 0, 0);

struct LogEntry {
    int kind = 0;
    std::string text;               // what the list shows
    platform::Colour colour = kPlainColour;
};

class AwariMoveLog {
public:
    // Decides one report line; nullopt when it is not written. An accepted
    // line becomes the last key and, for kinds 1 and 2, takes the next number.
    std::optional<LogEntry> accept(int kind, const std::string& line);

    // A game has ended: numbering starts again at #001, and the last key is
    // forgotten so a new game's first line is never taken for a repeat.
    void endGame();

    // How many numbered entries this game has written so far.
    int entryCount() const { return entryCount_; }
    // The kind and text of the last accepted line, as repeats are matched.
    const std::string& lastKey() const { return lastKey_; }
    // Numbering goes on from count; the next numbered entry takes count + 1.
    void setEntryCount(int count) { entryCount_ = count; }

private:
    int entryCount_ = 0;
    std::string lastKey_;
};

} // namespace awari
