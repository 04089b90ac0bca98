// The main window's message boxes, under the program's title and centred on
// the window that asks.
#pragma once

#include <QString>

class QWidget;

namespace kaleidra {

inline const QString kProgramTitle = QStringLiteral("Kaleidra");

// A message with an OK button.
void tell(QWidget* parent, const QString& text);
// "Do you wish to save image changes first?": true when the user answered
// Yes, and the command that asked then stops.
bool askSaveFirst(QWidget* parent);

} // namespace kaleidra
