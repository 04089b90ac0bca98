/*
 * Gives the window's parts a short pause that lets waiting events through, a message box over the
 * window, and the wait pointer.
 */
#include "games/sudoku/window/SudokuSession.h"

#include "platform/dialogs.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QWidget>

namespace {
// Just long enough to let waiting paints and clicks through.
constexpr int kLetPaintMs = 1;
} // namespace

SudokuSession::SudokuSession(sudoku::SudokuEngine& engine, QWidget& window)
    : engine_(engine), window_(window), pacer_(&window)
{
}

void SudokuSession::letPaint()
{
    refresh();
    pacer_.wait(kLetPaintMs);
}

void SudokuSession::tell(const std::string& text) const
{
    platform::msgBox(platform::qs(text), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, &window_);
}

void SudokuSession::showBusyPointer(bool busy)
{
    // Override cursors stack in Qt, so switching off pops until none is left, however often the
    // pointer was switched on.
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
