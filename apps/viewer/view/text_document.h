// The text view's content: a rich text reader document or a plain text put
// into a QTextDocument with the view font.
#pragma once

#include "files/rtf/rtf_reader.h"

#include <QFont>
#include <cstddef>

class QTextDocument;

namespace viewer {

void fillRichText(QTextDocument& doc, const files::RtfDocument& rtf, const QFont& base);
// Blocks [first, last) of `rtf` added at the end of `doc`, so a long
// document can go in a part at a time; fillRichText is all of them into a
// cleared document. `fresh` carries from one part to the next whether the
// next paragraph goes into the block at the end (true at the start and after
// a table) or starts its own. As in a plain text view, control characters
// show as marks and a paragraph longer than kLongLine characters goes on in
// a paragraph of its own format (then `broken`, when given, is set).
void appendRichBlocks(QTextDocument& doc, const files::RtfDocument& rtf, const QFont& base, std::size_t first,
                      std::size_t last, bool& fresh, bool* broken = nullptr);

} // namespace viewer
