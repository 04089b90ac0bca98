// The tool windows the program installs in its main window when it is given
// none: the picture file browser, the "Save as JPEG" window, the colour
// picker, the action options window, the pattern maker and every window the
// picture menus open, each made once for the host it serves, the first time
// it is needed (so the main window shows without waiting for them), and then
// only shown again.
#pragma once

#include <memory>

#include "apps/kaleidra/host/main_host.h"

class QWidget;

namespace kaleidra {

class PictureBrowserDialog;
class JpegSaveDialog;
class ColourPickerDialog;
class ActionOptionsDialog;
class PatternMakerWindow;
class OutsideLibrary;
class BlackAndWhiteWindow;
class ColourEffectsWindow;
class RayWindow;
class SkewDialog;

class DefaultTools {
public:
    DefaultTools(MainHost& host, QWidget* parent);
    ~DefaultTools();

    // Puts each window into the set where the set has none of its kind; a
    // window is built when the set first reaches for it.
    void install(ToolWindows& tools);

private:
    MainHost& host_;
    QWidget* parent_;
    std::unique_ptr<PictureBrowserDialog> browser_;
    std::unique_ptr<JpegSaveDialog> jpegSave_;
    std::unique_ptr<ColourPickerDialog> colourPicker_;
    std::unique_ptr<ActionOptionsDialog> actionOptions_;
    std::unique_ptr<PatternMakerWindow> pattern_;
    // The outside effects window keeps a reference to its library.
    std::unique_ptr<OutsideLibrary> outsideLibrary_;
    std::unique_ptr<OutsideEffectsWindow> outside_;
    std::unique_ptr<BlackAndWhiteWindow> blackWhite_;
    std::unique_ptr<ColourEffectsWindow> colourEffects_;
    std::unique_ptr<RayWindow> ray_;
    std::unique_ptr<FPicture> mix_;
    std::unique_ptr<BevelWindow> bevel_;
    std::unique_ptr<EchoWindow> echo_;
    std::unique_ptr<TextWindow> text_;
    std::unique_ptr<Resize> resize_;
    std::unique_ptr<QuickFixWindow> quickFix_;
    std::unique_ptr<SkewDialog> skew_;
};

} // namespace kaleidra
