// The texts of the boxes the builder's frames show: the grid size, the black
// squares wanted and their share of the grid, the clue count and the title.
// The user's typing comes in through the edit calls; the engine's commands
// read the boxes as they stand and write back what they settle on.
#pragma once

#include <optional>
#include <string>

namespace crossword {

class BoxTexts {
public:
    // The size box text; the grid size used by the next new grid.
    const std::string& sizeText() const { return sizeText_; }
    // The black-square box and its percentage label.
    const std::string& blackText() const { return blackText_; }
    const std::string& percentText() const { return percentText_; }
    const std::string& clueCountText() const { return clueCountText_; } // " 78 Clues" or ""
    const std::string& title() const { return title_; }
    void setTitle(const std::string& text) { title_ = text; }

    // The size box, and the black-square box when given, as they stand when
    // a command starts.
    void take(const std::string& size, const std::optional<std::string>& black);
    // Typing in the size box, and leaving it.
    void sizeEdited(const std::string& text);
    void sizeLeft();
    // Typing in the black-square box; the percentage follows.
    void blackEdited(const std::string& text);

    // The size box read as a whole number, held to +-1e6.
    long long typedSize() const;
    // The black-square box's leading number, as typed.
    double typedBlacks() const;
    // The black squares the box asks for, a whole number held to +-1e9;
    // nullopt when it asks for none, and a layout picks its own.
    std::optional<long long> typedBlackTarget() const;

    void showSize(const std::string& text) { sizeText_ = text; }
    // The black squares standing in the grid, and their whole percentage.
    void showBlackCount(int count, int percent);
    // The count a layout picked when the box asked for none, and its percentage.
    void showBlackTarget(double target, double percent);
    void showClueCount(int total);
    void clearClueCount() { clueCountText_.clear(); }
    void clearBlackText() { blackText_.clear(); }

private:
    // Set while sizeLeft() rewrites the size box, whose change is not typing.
    bool sizeRewriting_ = false;
    std::string sizeText_ = "15";
    std::string blackText_;
    std::string percentText_;
    std::string clueCountText_;
    std::string title_ = "New Puzzle";
};

} // namespace crossword
