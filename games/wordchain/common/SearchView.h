// The narrow view through which a word-chain search shows its work and asks
// its questions, with how a run ends and what it asks to be drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wordchain {

// How a run ended, or that it goes on.
enum class Status { Running, Completed, Declined, Halted, Refused };

// Why the view is asked to draw.
enum class Mark {
    Frame,    // the empty layout (start of a run, after a halt)
    NewTry,   // a try starts (the drawing is not cleared)
    Start,    // the start word in its slot
    Trial,    // a candidate tried in the slot
    Chosen,   // the candidate kept
    Letter,   // one letter passed to a neighbour (Sixlock)
    Listing,  // the solution list so far (Sixlock) or at completion
};

struct DrawEvent {
    Mark mark = Mark::Frame;
    int slot = 0;       // the maker's slot number (see each layout), or hexagon
    std::string word;   // the word as read in the slot, or the ring text
    int side = 0;       // Sixlock letter events: the side
};

// The narrow view of a search: a window draws, shows progress and asks; a
// headless run leaves every hook at its default (halts never, declines the
// tries question after `triesLimit` questions, gives no start word).
class SearchView {
public:
    virtual ~SearchView() = default;
    virtual void draw(const DrawEvent&) {}
    // Whole puzzle (words placed of total) and current step (tried of all).
    virtual void progress(int placed, int total, int tried, int candidates, int hexagon) { (void)placed, (void)total, (void)tried, (void)candidates, (void)hexagon; }
    // Polled where the search checks for a halt.
    virtual bool haltRequested() { return false; }
    // The tries question; true goes on.
    virtual bool continueAfter(std::int64_t tries) { (void)tries; return false; }
    // The typed start word as entered; nullopt when cancelled.
    virtual std::optional<std::string> startWord(const std::string& prompt, const std::string& title)
    {
        (void)prompt, (void)title;
        return std::nullopt;
    }
    virtual void message(const std::string& text) { (void)text; }
};

} // namespace wordchain
