/*
 * Puts rich text blocks into a QTextDocument through a cursor at its end. A paragraph becomes one
 * text block or several, its runs inserted piece by piece with their own character formats, and a
 * row becomes a bordered table of one row. The caller's `fresh` flag links one block to the next
 * and one call to the next, so parts must go in order with the same flag.
 */
#include "apps/viewer/view/text_document.h"

#include "apps/viewer/view/engine/text_views.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace viewer {

namespace {

QTextCharFormat formatOf(const files::RtfRun& run, const QFont& base)
{
    QTextCharFormat f;
    QFont font = run.font.empty() ? base : platform::screenFont(platform::qs(run.font), 10);
    // Replaces whatever size the chosen font came with; 21 half points give 10.5.
    font.setPointSizeF(run.halfPoints / 2.0);
    font.setBold(run.bold);
    font.setItalic(run.italic);
    font.setUnderline(run.underline);
    f.setFont(font);
    // With no colour set, the text keeps the view's own text colour.
    if (run.colour)
        f.setForeground(QColor::fromRgb(*run.colour));
    return f;
}

Qt::Alignment alignOf(files::RtfAlign a)
{
    switch (a) {
    case files::RtfAlign::Centre: return Qt::AlignHCenter;
    case files::RtfAlign::Right: return Qt::AlignRight;
    case files::RtfAlign::Justify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

// The runs of `p` at `c`; a paragraph past kLongLine characters goes on in
// a new block of the same block format. Answers whether it did.
bool insertRuns(QTextCursor& c, const files::RtfParagraph& p, const QFont& base)
{
    bool broken = false;
    qsizetype line = c.positionInBlock();
    for (const auto& run : p.runs) {
        const auto shown = shownText(platform::qs(run.text));
        broken = broken || shown.broken;
        const QTextCharFormat f = formatOf(run, base);
        QStringView rest(shown.text);
        while (!rest.isEmpty()) {
            const qsizetype end = rest.indexOf(u'\n');
            qsizetype n = std::min(end < 0 ? rest.size() : end, kLongLine - line);
            if (n > 0 && n < rest.size() && rest[n - 1].isHighSurrogate() && rest[n].isLowSurrogate())
                ++n;
            c.insertText(rest.first(n).toString(), f);
            line += n;
            rest = rest.sliced(n);
            if (rest.isEmpty())
                break;
            // For "ab\ncd", "ab" goes in, the line end is dropped and "cd" starts the next block.
            // A line end exactly at the limit also lands here, so it does not count as broken.
            if (rest.front() == u'\n')
                rest = rest.sliced(1); // the run's own line end
            else
                broken = true;
            c.insertBlock(c.blockFormat(), f);
            line = 0;
        }
    }
    return broken;
}

} // namespace

void appendRichBlocks(QTextDocument& doc, const files::RtfDocument& rtf, const QFont& base, std::size_t first,
                      std::size_t last, bool& fresh, bool* broken)
{
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    last = std::min(last, rtf.blocks.size());
    for (std::size_t k = first; k < last; ++k) {
        const auto& b = rtf.blocks[k];
        if (!b.isRow) {
            if (!fresh)
                c.insertBlock();
            // insertBlock carries the previous paragraph's format over; a new one keeps its
            // alignment from leaking into this paragraph.
            QTextBlockFormat bf;
            bf.setAlignment(alignOf(b.paragraph.align));
            c.setBlockFormat(bf);
            if (insertRuns(c, b.paragraph, base) && broken)
                *broken = true;
            fresh = false;
            continue;
        }
        // insertTable gives null for zero columns, so an empty row is skipped, leaving `fresh` as
        // it was.
        if (b.cells.empty())
            continue;
        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setCellPadding(2);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        QTextTable* t = c.insertTable(1, static_cast<int>(b.cells.size()), tf);
        for (std::size_t i = 0; i < b.cells.size(); ++i) {
            QTextCursor cc = t->cellAt(0, static_cast<int>(i)).firstCursorPosition();
            insertRuns(cc, b.cells[i], base);
        }
        // Out of the cells and into the empty block Qt keeps after a table, which the next
        // paragraph then fills.
        c.movePosition(QTextCursor::End);
        fresh = true;
    }
}

void fillRichText(QTextDocument& doc, const files::RtfDocument& rtf, const QFont& base)
{
    doc.clear();
    // A cleared document still holds one empty block, so the first paragraph needs none of its
    // own.
    bool fresh = true;
    appendRichBlocks(doc, rtf, base, 0, rtf.blocks.size(), fresh);
}

} // namespace viewer
