// Showing a small window modal without blocking its caller: what it decides
// reaches the main window through the callbacks the main window sets.
#pragma once

#include "platform/qt_text.h"

#include <QDialog>
#include <QString>

#include <string>

namespace catalyx {

// Shows `dialog` application-modal and returns at once.
void showModal(QDialog* dialog);
// The same for a window about one file: its file and caption become `path`.
template <typename FileForm>
void showModalOn(FileForm* form, const std::string& path)
{
    form->setFilePath(platform::qs(path));
    form->setWindowTitle(form->filePath());
    showModal(form);
}

} // namespace catalyx
