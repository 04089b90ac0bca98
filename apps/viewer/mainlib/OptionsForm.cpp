#include "apps/viewer/mainlib/OptionsForm.h"

namespace viewer {

OptionsForm::OptionsForm(OptionsHost& host, QWidget* parent) : QDialog(parent), host_(host) {}
int OptionsForm::showModal() { return exec(); }
void OptionsForm::showColours() {}
void OptionsForm::showFonts() {}
void OptionsForm::showOther() {}
void OptionsForm::pickColour(int, int, int) {}
void OptionsForm::releaseSizeButton(bool) {}
void OptionsForm::selectTarget(int) {}
void OptionsForm::barsChanged(int) {}
void OptionsForm::applyColourTarget() {}
void OptionsForm::selectFontTarget(int) {}
void OptionsForm::applyFont() {}
void OptionsForm::applyOther() {}

} // namespace viewer
