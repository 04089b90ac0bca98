// The Image menu's rows: flips and mirrors, rotation, resize, text, the
// colour depths and the quick fix. Undo, Redo, the full picture view, the
// pattern maker and printing are the main window's own items, not rows.
#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {
namespace {

constexpr MenuRow kImageRows[] = {
    {"Image", "Flip", "Flip X", "mnuFlipx", -1, "mnuFlipx", Kind::Image, Op::FlipX},
    {"Image", "Flip", "Flip Y", "mnuFlipy", -1, "mnuFlipy", Kind::Image, Op::FlipY},
    {"Image", "Mirror", "Mirror X", "mnuMirrorX", -1, "mnuMirrorX", Kind::Image, Op::MirrorX},
    {"Image", "Mirror", "Mirror X Reversed", "mnuMirrorXRev", -1, "mnuMirrorXRev", Kind::Image, Op::MirrorXRev},
    {"Image", "Mirror", "Mirror Y", "mnuMirrorY", -1, "mnuMirrorY", Kind::Image, Op::MirrorY},
    {"Image", "Mirror", "Mirror Y Reversed", "mnuMirrorYRev", -1, "mnuMirrorYRev", Kind::Image, Op::MirrorYRev},
    // Rotations and Resize save the undo picture but keep Redo's record.
    {"Image", "Rotate", "Rotate Left", "mnuRotate", 0, "?", Kind::Image, Op::Rotate},
    {"Image", "Rotate", "Rotate Right", "mnuRotate", 1, "?", Kind::Image, Op::Rotate},
    {"Image", "", "Resize", "mnuresize", -1, "?", Kind::Image, Op::Resize},
    {"Image", "", "Skew", "mnuskew", -1, "mnuskew", Kind::Image, Op::Skew},
    {"Image", "", "Add Text", "mnutxt", -1, "mnuTxt", Kind::Tool, Op::AddText},
    {"Image", "Convert Color Depth", "1 bit", "mnuColDepth", 0, "mnuColDepth", Kind::Image, Op::ColourDepth},
    {"Image", "Convert Color Depth", "4 bit", "mnuColDepth", 1, "mnuColDepth", Kind::Image, Op::ColourDepth},
    {"Image", "Convert Color Depth", "8 bit", "mnuColDepth", 2, "mnuColDepth", Kind::Image, Op::ColourDepth},
    {"Image", "Convert Color Depth", "15 bit", "mnuColDepth", 3, "mnuColDepth", Kind::Image, Op::ColourDepth},
    {"Image", "Convert Color Depth", "16 bit", "mnuColDepth", 4, "mnuColDepth", Kind::Image, Op::ColourDepth},
    {"Image", "Convert Color Depth", "24 bit 32k colors", "mnuColDepth", 5, "mnuColDepth", Kind::Image,
     Op::ColourDepth},
    {"Image", "Convert Color Depth", "24 bit 64k colors", "mnuColDepth", 6, "mnuColDepth", Kind::Image,
     Op::ColourDepth},
    // The quick-fix window records nothing itself; its corrections do.
    {"Image", "", "Quick Fix and Save", "mnuSSSave", -1, "", Kind::Tool, Op::QuickFix},
};

} // namespace

std::span<const MenuRow> imageRows() { return kImageRows; }

} // namespace kaleidra
