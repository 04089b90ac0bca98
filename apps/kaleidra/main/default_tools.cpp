#include "apps/kaleidra/main/default_tools.h"

#include "apps/kaleidra/outside/outside_effects.h"
#include "apps/kaleidra/tools/FColor.h"
#include "apps/kaleidra/tools/FPicture.h"
#include "apps/kaleidra/tools/Form1jpg.h"
#include "apps/kaleidra/tools/Resize.h"
#include "apps/kaleidra/tools/bevel_window.h"
#include "apps/kaleidra/tools/echo_window.h"
#include "apps/kaleidra/tools/frmBW.h"
#include "apps/kaleidra/tools/frmColor.h"
#include "apps/kaleidra/tools/frmFolder.h"
#include "apps/kaleidra/tools/frmPat.h"
#include "apps/kaleidra/tools/frmRay.h"
#include "apps/kaleidra/tools/frmart.h"
#include "apps/kaleidra/tools/outside_window.h"
#include "apps/kaleidra/tools/photo_fix.h"
#include "apps/kaleidra/tools/text_window.h"

namespace kaleidra {

DefaultTools::DefaultTools(MainHost& host, QWidget* parent)
    : browser_(std::make_unique<frmFolder>(host, parent)),
      jpegSave_(std::make_unique<Form1jpg>(host, parent)),
      colourPicker_(std::make_unique<frmColor>(parent)),
      actionOptions_(std::make_unique<FColor>(host, parent)),
      pattern_(std::make_unique<frmPat>(host, parent)),
      outsideLibrary_(std::make_unique<OutsideLibrary>()),
      outside_(std::make_unique<OutsideEffectsWindow>(host, *outsideLibrary_, parent)),
      blackWhite_(std::make_unique<frmBW>(host, parent)),
      colourEffects_(std::make_unique<frmart>(host, parent)),
      ray_(std::make_unique<frmRay>(host, parent)),
      mix_(std::make_unique<FPicture>(host, parent)),
      bevel_(std::make_unique<BevelWindow>(host, parent)),
      echo_(std::make_unique<EchoWindow>(host, parent)),
      text_(std::make_unique<TextWindow>(host, parent)),
      resize_(std::make_unique<Resize>(host, parent)),
      quickFix_(std::make_unique<QuickFixWindow>(host, parent))
{
}

DefaultTools::~DefaultTools() = default;

namespace {
template <class Slot, class Window>
void fill(Slot*& slot, const std::unique_ptr<Window>& window)
{
    if (!slot)
        slot = window.get();
}
} // namespace

void DefaultTools::install(ToolWindows& tools)
{
    fill(tools.browser, browser_);
    fill(tools.jpegSave, jpegSave_);
    fill(tools.colourPicker, colourPicker_);
    fill(tools.actionOptions, actionOptions_);
    fill(tools.pattern, pattern_);
    fill(tools.outside, outside_);
    fill(tools.blackWhite, blackWhite_);
    fill(tools.colourEffects, colourEffects_);
    fill(tools.ray, ray_);
    fill(tools.mix, mix_);
    fill(tools.bevel, bevel_);
    fill(tools.echo, echo_);
    fill(tools.text, text_);
    fill(tools.resize, resize_);
    fill(tools.quickFix, quickFix_);
}

} // namespace kaleidra
