// The Redo Last record of the image program: the last action a command
// recorded ("name,number") and the caption the Redo menu item shows. The name
// "?" records nothing. Numbers are written with a leading blank when zero or
// positive ("mnuKill, 2") and with their minus sign otherwise ("dnuFog,-999").
#pragma once

#include <string>
#include <string_view>

namespace kaleidra {

class ActionRecord {
public:
    static constexpr std::string_view kStartCaption = "Redo Last";

    // False (and nothing changes) for the name "?"; the comparison is exact.
    bool record(std::string_view name, int number);

    const std::string& LastAction() const { return lastAction_; }
    const std::string& RedoCaption() const { return caption_; }

    // The number as the record writes it.
    static std::string numberText(int number);

private:
    std::string lastAction_;
    std::string caption_ = std::string(kStartCaption);
};

} // namespace kaleidra
