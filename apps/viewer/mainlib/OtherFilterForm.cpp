#include "apps/viewer/mainlib/OtherFilterForm.h"

namespace viewer {

OtherFilterForm::OtherFilterForm(QWidget* parent) : QDialog(parent) {}
int OtherFilterForm::showModal() { return exec(); }
void OtherFilterForm::resetAll() {}
void OtherFilterForm::set() {}
void OtherFilterForm::clear() {}
void OtherFilterForm::writeChoices() {}

} // namespace viewer
