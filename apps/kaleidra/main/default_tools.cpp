#include "apps/kaleidra/main/default_tools.h"

#include "apps/kaleidra/tools/FColor.h"
#include "apps/kaleidra/tools/Form1jpg.h"
#include "apps/kaleidra/tools/frmColor.h"
#include "apps/kaleidra/tools/frmFolder.h"
#include "apps/kaleidra/tools/frmPat.h"

namespace kaleidra {

DefaultTools::DefaultTools(MainHost& host, QWidget* parent)
    : browser_(std::make_unique<frmFolder>(host, parent)),
      jpegSave_(std::make_unique<Form1jpg>(host, parent)),
      colourPicker_(std::make_unique<frmColor>(parent)),
      actionOptions_(std::make_unique<FColor>(host, parent)),
      pattern_(std::make_unique<frmPat>(host, parent))
{
}

DefaultTools::~DefaultTools() = default;

void DefaultTools::install(ToolWindows& tools)
{
    if (!tools.browser)
        tools.browser = browser_.get();
    if (!tools.jpegSave)
        tools.jpegSave = jpegSave_.get();
    if (!tools.colourPicker)
        tools.colourPicker = colourPicker_.get();
    if (!tools.actionOptions)
        tools.actionOptions = actionOptions_.get();
    if (!tools.pattern)
        tools.pattern = pattern_.get();
}

} // namespace kaleidra
