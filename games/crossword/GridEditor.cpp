/*
 * Turns mouse releases on the grid picture into engine changes and a redraw. The event filter
 * hands each release to released(), which finds the cell, selects it and picks the action by
 * modifier key; editWord() then runs its own ask-and-check loop before it writes to the grid.
 */
#include "games/crossword/GridEditor.h"

#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/PuzzleView.h"
#include "games/crossword/SolutionFrame.h"
#include "games/crossword/WordListFrame.h"
#include "platform/pace.h"
#include "platform/qt_text.h"
#include "platform/surface.h"
#include "platform/text.h"

#include <QMouseEvent>

#include <algorithm>

namespace crossword {

GridEditor::GridEditor(platform::WindowParts& parts, Engine& engine, View& view, const platform::BusyGuard& busy,
                       PuzzleView& puzzle, WordListFrame& wordList, SolutionFrame& solution)
    : WindowPart(parts, puzzle.gridPicture()), engine_(engine), view_(view), busy_(busy), puzzle_(puzzle),
      wordList_(wordList), solution_(solution)
{
    puzzle_.gridPicture()->installEventFilter(this);
}

bool GridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == puzzle_.gridPicture() && event->type() == QEvent::MouseButtonRelease) {
        released(static_cast<QMouseEvent*>(event));
        return true;
    }
    return WindowPart::eventFilter(watched, event);
}

void GridEditor::released(QMouseEvent* event)
{
    // The filter has already consumed the release, so one that comes during busy work is dropped,
    // not carried out later.
    if (busy_.busy())
        return;
    const auto [row, col] = puzzle_.cellAt(event->position().toPoint());
    // Row 0 means that the release hit no cell.
    if (row == 0)
        return;
    engine_.selectCell(row, col);
    // Masking drops other flags, such as the keypad's, that would spoil the exact comparisons
    // below. Two keys together, such as Shift with Ctrl, match no branch and only select the cell.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const Direction dir = event->button() == Qt::LeftButton ? Direction::Across : Direction::Down;
    if (mods == Qt::ShiftModifier) {
        engine_.toggleBlackPair(row, col);
        solution_.showDifficulty();
        puzzle_.redrawNow();
    } else if (mods == Qt::ControlModifier) {
        editWord(row, col, dir);
    } else if (mods == Qt::NoModifier) {
        wordList_.showWord(platform::qs(engine_.grid().slotWord(row, col, gridDirection(dir))));
    }
}

void GridEditor::editWord(int row, int col, Direction dir)
{
    const std::string current = engine_.grid().slotWord(row, col, gridDirection(dir));
    const std::string prompt = "Enter Word " + engine_.grid().clueNumber(row, col) + directionLetter(dir);
    for (;;) {
        const auto answer = view_.input(prompt, "Edit grid word", current);
        // A cancelled prompt and a blank answer both become empty text and end the edit with the
        // grid unchanged. Trimming comes before the length check, so " cat " counts as CAT and
        // fits a slot of three.
        const std::string typed = platform::toUpper(platform::trim(answer.value_or("")));
        if (typed.empty())
            return;
        const bool letters = std::all_of(typed.begin(), typed.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
        // A misfit asks again, offering the slot's present word rather than the rejected text.
        if (typed.size() != current.size() || !letters)
            continue;
        engine_.writeSlotWord(row, col, typed, dir, static_cast<int>(typed.size()));
        for (const Cell& x : engine_.grid().slotCells(row, col, gridDirection(dir)))
            engine_.paintCell(x.row, x.col, kPlainColour);
        puzzle_.redrawNow();
        return;
    }
}

} // namespace crossword
