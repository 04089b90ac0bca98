// The text view's content: a rich text reader document or a plain text put
// into a QTextDocument with the view font.
#pragma once

#include "files/rtf/rtf_reader.h"

#include <QFont>

class QTextDocument;

namespace viewer {

void fillRichText(QTextDocument& doc, const files::RtfDocument& rtf, const QFont& base);

} // namespace viewer
