// The Redo Last record of the image program: the last action a command
// recorded, kept as its name and number, and the caption the Redo menu item
// shows. The name "?" records nothing. Its text form ("name,number") is made
// only for display: numbers are written with a leading blank when zero or
// positive ("mnuKill, 2") and with their minus sign otherwise ("dnuFog,-999").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kaleidra {

// The name of an action that records nothing (the menu rows' "?"), and the
// number of a command that is no item of a control array.
inline constexpr std::string_view kUnrecordedAction = "?";
inline constexpr int kNoItemIndex = -999;

// One recorded action: the name the command records (letter case counts)
// and its number, the item's index in its control array or -999 for none.
struct RedoRecord {
    std::string name;
    int number = kNoItemIndex;

    // "name,number" as the record is written out.
    std::string text() const;
    friend bool operator==(const RedoRecord&, const RedoRecord&) = default;
};

class ActionRecord {
public:
    static constexpr std::string_view kStartCaption = "Redo Last";

    // False (and nothing changes) for kUnrecordedAction; the comparison is exact.
    bool record(std::string_view name, int number);

    // The last record; none before the first command records.
    const std::optional<RedoRecord>& last() const { return last_; }
    // Its text form, "" before the first record.
    std::string LastAction() const { return last_ ? last_->text() : std::string(); }
    const std::string& RedoCaption() const { return caption_; }

    // The number as the record writes it.
    static std::string numberText(int number);

private:
    std::optional<RedoRecord> last_;
    std::string caption_ = std::string(kStartCaption);
};

} // namespace kaleidra
