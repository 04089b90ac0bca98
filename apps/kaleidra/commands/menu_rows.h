// The main window's picture menus as data: one row per menu item, in each
// menu's order, with what the item records for Redo Last and how it hands
// its work over. FMain builds its menus from these rows, the one dispatcher
// (RunMenuCommand) runs them, Redo Last finds its command among them, and
// the quick fix runs its corrections through them. No widgets here.
//
// The values an item passes live with the engine they go to: an Options row
// takes title, number, slider range, Dummy copy and picture operation from
// its kActionEffects row (found by control and index), an Outside row takes
// title, slider and colour option from the outside effect table (by number).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "apps/kaleidra/commands/command_requests.h"
#include "apps/kaleidra/host/filter_actions.h"
#include "imaging/effects/effect_procedures.h"

namespace kaleidra {

class MainHost;
struct RedoRecord;
struct ActionEffect;
struct OutsideEffect;

// How an item hands its work over.
enum class Kind : std::uint8_t {
    Options,       // the action options window: the kActionEffects row of control and index
    NamedFilter,   // the filter action whose number is `value`
    PictureOp,     // the picture operation `value`
    Outside,       // the outside effect `value` (its table row gives title, slider, colour option)
    Procedure,     // effect procedure `op` on the whole picture, mode `value` where it takes one
    MainFilter,    // main window colour filter `op`, then FinishPixelFilter
    Kernel,        // ApplyKernelFilter(value) under the progress title `title`
    PictureFilter, // the picture object's ApplyFilter, filter type `value`, sizes by `op`
    Graded,        // colour-kill edges: `op` IncreaseEdges (by index) or PartlyEdge (value, value2)
    Submenu,       // an item that only opens its submenu (caption = the submenu's); runs nothing
    Separator,     // a separator line of a control array; runs nothing
    Tool,          // a tool window's opener `op` (the opener records its own action)
    Image,         // an Image menu command `op` on the whole picture
};

// The named routines of the Procedure, MainFilter, PictureFilter, Graded,
// Tool and Image rows.
enum class Op : std::uint8_t {
    None,
    // Effect procedures
    ColorEffect, PhotoNegativeComp, KillComponent, SwapComponent, CharcoalPicture, HoldRed, HoldGreen,
    HoldBlue, PurpleRain, SpookyPicture, TotalEclipse, UnrealPicture,
    // Main window filters
    RedFilter, GreenFilter, BlueFilter, YellowFilter, CyanFilter, MagentaFilter,
    AnyColour,      // the colour picker, then ColorFilter
    FindReplace,    // the message, the colour picker, then ReplaceColor(ClickedColor, chosen)
    HeatFilter, XNoiseFilter,
    // Picture object filters
    RankFilter,     // size 2 x RankSizeSetting(index) + 3, power 0, deviation 0
    EnhanceFilter,  // size EnhanceSizeSetting(index), power index + 1, deviation 1
    DetectEdges,    // size 2 x FilterSizeSetting(3) + 3, power FilterPowerSetting(3), deviation 0
    // Graded edges
    IncreaseEdges,  // mnuEdge 0 and 1: both sides, colours read again, top and bottom
    PartlyEdge,     // one colour read, the edge `value` then `value2` (-1: none)
    // Tool windows
    BlackWhite, ColourEffects, Bevel, Echo, Ray, MixPicture, AddText, QuickFix,
    // Image commands
    FlipX, FlipY, MirrorX, MirrorXRev, MirrorY, MirrorYRev, Rotate, Resize, Skew, ColourDepth,
};

struct MenuRow {
    const char* menu;      // the menu bar's menu: "Image", "Colors", "Filters", ...
    const char* submenu;   // the caption of the submenu that holds the item, "" for none
    const char* caption;   // the item's text
    const char* control;   // the menu control's name
    int index;             // the item's index in its control array, -1 for a single item
    const char* recorded;  // the name recorded for Redo Last; "?" keeps the record; "" records nothing
    Kind kind;
    Op op = Op::None;
    int value = 0;         // the kind's number (see Kind)
    int value2 = -1;       // PartlyEdge: the second edge, -1 for none
    const char* title = ""; // Kernel: the progress title
};

// The rows of each menu, in the menu's order (one file of tables each).
std::span<const MenuRow> imageRows();
std::span<const MenuRow> colorsRows();
std::span<const MenuRow> intensityRows();
std::span<const MenuRow> filtersRows();
std::span<const MenuRow> specialFiltersRows();
std::span<const MenuRow> effectsRows();
std::span<const MenuRow> edgesRows();
std::span<const MenuRow> deformationRows();
std::span<const MenuRow> blendingRows();

// All rows in menu bar order: Image, Colors, Filters, SpecialFilters,
// Effects, Intensity, Blending, Deformation, Edges.
std::span<const MenuRow> menuRows();

// The row of a control and index (-1 for a single item); nullptr for none.
const MenuRow* findMenuRow(std::string_view control, int index = -1);
// The QAction object name of a row: the control, with the index appended
// for an item of a control array ("mnuSoft2").
std::string actionName(const MenuRow& row);
// An Options row's entry in the action options table; nullptr for a row of
// another kind or one the table lacks.
const ActionEffect* actionEffectFor(const MenuRow& row);
// An Outside row's entry in the outside effect table; nullptr likewise.
const OutsideEffect* outsideEffectFor(const MenuRow& row);

// The engine the menu commands hand their work to, one typed request at a
// time. The program's own (LiveCommandEngines) runs each on the effects,
// filters and tool windows of the host; tests record them.
class CommandEngines {
public:
    virtual ~CommandEngines() = default;
    virtual void Run(const CommandRequest& request) = 0;
};

// Runs a row's command as the menu item's click does: BeginAction with the
// recorded name (the index, or kNoItemIndex), then its hand-off. Submenu and
// separator rows run nothing; Tool rows leave BeginAction to their opener.
void RunMenuCommand(MainHost& host, CommandEngines& engines, const MenuRow& row);

// Redo Last: the row whose recorded name is the record's name (letter case
// counts), run again with the recorded number as its index where the row
// has one. False when the record names no row or its number is beyond an
// item index (16 bits).
bool ReplayAction(MainHost& host, CommandEngines& engines, const RedoRecord& record);
// The names Redo Last knows: every name a row records, each once, in menu
// bar order.
std::span<const std::string_view> replayKeys();

} // namespace kaleidra
