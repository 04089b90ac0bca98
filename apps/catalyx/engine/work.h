// How a long table operation talks to its window: it reports its start, a
// count to come, each item reached and texts for the status bar, and asks
// keepGoing() between items, which lets waiting input run and answers false
// once the user has asked to stop. The default does nothing and never stops.
#pragma once

#include <string>

namespace catalyx {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void begin(const std::string& /*text*/) {}
    // A count of `total` items to come (0: unknown), with its caption.
    virtual void status(long /*total*/, const std::string& /*caption*/) {}
    virtual void step(long /*n*/) {}
    virtual void middle(const std::string& /*text*/) {}
    virtual void countLabel(long /*n*/) {}
    virtual bool keepGoing() { return true; }
    // The work is done: the status bar is at rest again before its result
    // is told.
    virtual void end() {}
};

// A Progress that does nothing.
inline Progress& quietProgress()
{
    static Progress p;
    return p;
}

} // namespace catalyx
