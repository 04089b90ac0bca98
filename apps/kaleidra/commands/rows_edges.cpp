// The Edges menu's rows, in the menu's order. The separator lines of the
// "Partly Increase Edge" array keep their indexes so the items keep theirs.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

using effects::KillEdge;

constexpr const char* G = "Edges";
// Serves as the submenu caption of the partial edge rows and also as the caption of the item that
// opens that submenu.
constexpr const char* P = "Partly Increase Edge";

// A row's value fields are plain ints, so an edge is stored as its number. Being constexpr, this
// can be used inside the constexpr table below.
constexpr int edge(KillEdge e)
{
    return static_cast<int>(e);
}

// A PartlyEdge row with one edge leaves value2 at its default of -1; the paired rows name both, so
// "Left Right 1" runs XGrad1 and then XGradRev1. The Detect rows write that -1 out only to reach
// the title field after it. Separators record an empty name, so a record of "mnuPEdge" with 4
// finds Right 1, while one with 3 finds nothing. The submenu row does record its name: a record of
// "mnuEdge" with 2 finds it, runs nothing and still makes ReplayAction return true.
constexpr MenuRow kEdgesRows[] = {
    {G, "", "Burn", "dnuBurn", -1, "dnuBurn", Kind::Outside, Op::None, 17},
    {G, "", "Circular", "mnuCir", -1, "mnuCir", Kind::Options},
    {G, "", "Connected Contour", "mnuConnection", -1, "mnuConnection", Kind::NamedFilter, Op::None, number(FilterAction::ConnectedContour)},
    {G, "", "Contour", "mnuContour", -1, "mnuContour", Kind::Options},
    {G, "Detect", "Heavy", "mnuEdgeDetect", 0, "mnuEdgeDetect", Kind::Kernel, Op::None, 13, -1, "Detect Edges 13"},
    {G, "Detect", "Medium", "mnuEdgeDetect", 1, "mnuEdgeDetect", Kind::Kernel, Op::None, 14, -1, "Detect Edges 14"},
    {G, "Detect", "Light", "mnuEdgeDetect", 2, "mnuEdgeDetect", Kind::Kernel, Op::None, 15, -1, "Detect Edges 15"},
    {G, "", "Detect Borders", "dnuBorders", -1, "dnuBorders", Kind::Outside, Op::None, 32},
    {G, "", "Detect Normal", "mnuDetectEdges", -1, "mnuDetectEdges", Kind::PictureFilter, Op::DetectEdges, 3},
    {G, "", "Edge Enhance", "mnuEdgeEnh", -1, "mnuEdgeEnh", Kind::Options},
    {G, "", "Emboss", "mnuEmboss", -1, "mnuEmboss", Kind::Options},
    {G, "", "Emboss More", "mnuEmbossMore", -1, "mnuEmbossMore", Kind::Options},
    {G, "", "Emboss/Engrave", "mnuEmbossEngrave", -1, "mnuEmbossEngrave", Kind::Outside, Op::None, 20},
    {G, "", "Engrave", "mnuEngrave", -1, "mnuEngrave", Kind::Options},
    {G, "", "Engrave More", "mnuEngraveMore", -1, "mnuEngraveMore", Kind::Options},
    {G, "", "Find Edges", "dnuFindEdges", -1, "dnuFindEdges", Kind::Outside, Op::None, 36},
    {G, "", "Increase Edges", "mnuEdge", 0, "mnuEdge", Kind::Graded, Op::IncreaseEdges},
    {G, "", "Increase Edges More", "mnuEdge", 1, "mnuEdge", Kind::Graded, Op::IncreaseEdges},
    // Opening the submenu runs nothing; the name stays known to Redo Last.
    {G, P, P, "mnuEdge", 2, "mnuEdge", Kind::Submenu},
    {G, P, "Left 1", "mnuPEdge", 0, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGrad1)},
    {G, P, "Left 2", "mnuPEdge", 1, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGrad2)},
    {G, P, "Left 3", "mnuPEdge", 2, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGrad3)},
    {G, P, "-", "mnuPEdge", 3, "", Kind::Separator},
    {G, P, "Right 1", "mnuPEdge", 4, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGradRev1)},
    {G, P, "Right 2", "mnuPEdge", 5, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGradRev2)},
    {G, P, "Right 3", "mnuPEdge", 6, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGradRev3)},
    {G, P, "-", "mnuPEdge", 7, "", Kind::Separator},
    {G, P, "Top 1", "mnuPEdge", 8, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGrad1)},
    {G, P, "Top 2", "mnuPEdge", 9, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGrad2)},
    {G, P, "Top 3", "mnuPEdge", 10, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGrad3)},
    {G, P, "-", "mnuPEdge", 11, "", Kind::Separator},
    {G, P, "Bottom 1", "mnuPEdge", 12, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGradRev1)},
    {G, P, "Bottom 2", "mnuPEdge", 13, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGradRev2)},
    {G, P, "Bottom 3", "mnuPEdge", 14, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGradRev3)},
    {G, P, "-", "mnuPEdge", 15, "", Kind::Separator},
    {G, P, "Left Right 1", "mnuPEdge", 16, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGrad1),
     edge(KillEdge::XGradRev1)},
    {G, P, "Left Right 2", "mnuPEdge", 17, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::XGrad2),
     edge(KillEdge::XGradRev2)},
    {G, P, "-", "mnuPEdge", 18, "", Kind::Separator},
    {G, P, "Top Bottom 1", "mnuPEdge", 19, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGrad1),
     edge(KillEdge::YGradRev1)},
    {G, P, "Top Bottom 2", "mnuPEdge", 20, "mnuPEdge", Kind::Graded, Op::PartlyEdge, edge(KillEdge::YGrad2),
     edge(KillEdge::YGradRev2)},
    {G, "", "Neon", "dnuNeon", -1, "dnuNeon", Kind::Outside, Op::None, 29},
    {G, "", "Note Paper", "dnuNotePaper", -1, "dnuNotePaper", Kind::Outside, Op::None, 61},
    {G, "", "Rectangular", "mnuRect", -1, "mnuRect", Kind::Options},
    {G, "", "Relief", "mnuRelief2", -1, "mnuRelief2", Kind::NamedFilter, Op::None, number(FilterAction::Relief)},
};

} // namespace

// menuRows appends these rows last, so names first recorded here come at the end of replayKeys.
// The two Increase Edges rows carry the same op and no value, which leaves the index, 0 or 1, as
// the only thing that tells the engine side which one was chosen; renumbering them would change
// what they do as well as what an existing record replays.
std::span<const MenuRow> edgesRows()
{
    return kEdgesRows;
}

} // namespace kaleidra
