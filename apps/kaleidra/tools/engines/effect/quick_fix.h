// The quick fix window's two lists without widgets: the fixed choice of 15
// fixes (their texts are the keys by which the main window runs each one)
// and the chosen list, run first to last, where a fix may appear many times.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kaleidra {

inline constexpr std::array<std::string_view, 15> kQuickFixes = {
    "Enhance Details", "Smoothen",      "Enhance Edges", "Enhance Focus",  "Soften",
    "Sharpen",         "Make Brighter", "Make Darker",   "Contrast More",  "Contrast Less",
    "Gamma Correct",   "Reduce Noise",  "Auto Balance Color", "Rotate Left", "Rotate Right",
};

class QuickFixList {
public:
    const std::vector<std::string>& items() const { return items_; }
    // The selected chosen fix, -1 for none.
    int selected() const { return selected_; }
    void select(int index) { selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1; }

    // Appends one fix of the choice (index into kQuickFixes); an index
    // outside it adds nothing.
    void add(int choice);
    // The list becomes the whole choice, in order.
    void addAll();
    // Removes the selected fix; false when nothing is selected.
    bool removeSelected();
    void clear();

private:
    std::vector<std::string> items_;
    int selected_ = -1;
};

} // namespace kaleidra
