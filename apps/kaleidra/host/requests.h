// The work a tool window or a menu command asks the main window to run, as
// typed records: what to run and with which values. Nothing here reads a
// button's caption back; the trigger texts a host keeps are what its hidden
// buttons show while a request runs.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "apps/kaleidra/host/filter_actions.h"

namespace kaleidra {

// The work region (inclusive columns and rows) or the whole picture
// (0, 0, W, H), as the procedures take it.
struct Region {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const Region&, const Region&) = default;
};

// The hidden buttons of the main window a request goes through, each with
// the caption and tag it shows: TriggerAG (filter actions), TriggerPicx
// (picture operations: its tag is the strength the operation reads) and
// TriggerPhotofix (the quick fix: its tag is the mode).
enum class Trigger { AG, Picx, Photofix };

// A named filter action on Pic1's image; None runs Photo Copy under an
// unrecorded action of its own. `caption` is what TriggerAG shows while it
// runs (the windows word the number each in their own way).
struct FilterActionRequest {
    FilterAction action = FilterAction::None;
    std::string caption;
};

// A picture-object operation on Pic1's image: 1, 5, 7, 9, 13 or 14 run one
// (others only end the progress). With a strength, TriggerPicx's tag (the
// parameter text the operation reads) becomes it first and stays until the
// window that asked clears it.
struct PictureOperationRequest {
    int operation = 0;
    std::optional<std::string> strength;
};

// The quick fix: mode "1" or "2" saves a JPEG copy (1 asks for the name),
// anything else runs the chosen corrections in order.
struct QuickFixRequest {
    std::string mode;
};

// What a trigger press asks for.
using TriggerRequest = std::variant<FilterActionRequest, PictureOperationRequest, QuickFixRequest>;

// The button a request goes through.
Trigger triggerOf(const TriggerRequest& request);

// The Action Options window opened for one effect: the title its frame
// shows (with " Scale"), the effect number, the strength slider's range,
// the light effect of number 48 (None for the others) and the picture
// operation Show runs for 72 and 88 (0: none).
struct ActionOptionsRequest {
    std::string title;
    int number = 0;
    int maximum = 0, minimum = 0;
    FilterAction fade = FilterAction::None;
    int pictureOperation = 0;
};

} // namespace kaleidra
