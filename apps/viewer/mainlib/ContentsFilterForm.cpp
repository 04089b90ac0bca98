#include "apps/viewer/mainlib/ContentsFilterForm.h"

namespace viewer {

ContentsFilterForm::ContentsFilterForm(ContentsFilterHost& host, QWidget* parent) : QDialog(parent), host_(host) {}
void ContentsFilterForm::openFromMenu() { show(); }
void ContentsFilterForm::apply() {}
void ContentsFilterForm::showEvent(QShowEvent* e) { QDialog::showEvent(e); }
void ContentsFilterForm::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }
bool ContentsFilterForm::eventFilter(QObject* watched, QEvent* e) { return QDialog::eventFilter(watched, e); }

} // namespace viewer
