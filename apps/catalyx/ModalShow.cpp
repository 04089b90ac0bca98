/*
 * Puts a dialog up modally, setting the modality first because a visible window ignores the
 * change.
 */
#include "apps/catalyx/ModalShow.h"

namespace catalyx {

void showModal(QDialog* dialog)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace catalyx
