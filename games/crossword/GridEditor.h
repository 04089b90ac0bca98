// Editing the puzzle by clicking its grid picture. A left click reads the
// across word, any other button the down word: plainly clicked, the word
// goes into the DICTIONARY frame's word box; with Shift the black pair at
// the cell is placed or taken away; with Ctrl the word is asked for and
// written in, when it has the slot's length and only letters. Clicks wait
// while the window is busy.
#pragma once

#include "games/crossword/PuzzleGrid.h"
#include "platform/window_parts.h"

class QMouseEvent;

namespace platform {
class BusyGuard;
}

namespace crossword {

class Engine;
class PuzzleView;
class SolutionFrame;
class View;
class WordListFrame;

class GridEditor : public platform::WindowPart {
public:
    // Watches the grid picture of `puzzle`; `view` asks for typed words.
    // Ends with the window's `parts`.
    GridEditor(platform::WindowParts& parts, Engine& engine, View& view, const platform::BusyGuard& busy,
               PuzzleView& puzzle, WordListFrame& wordList, SolutionFrame& solution);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void released(QMouseEvent* event);
    // Asks for the word of the slot until one fits or none is typed.
    void editWord(int row, int col, Direction dir);

    Engine& engine_;
    View& view_;
    const platform::BusyGuard& busy_;
    PuzzleView& puzzle_;
    WordListFrame& wordList_;
    SolutionFrame& solution_;
};

} // namespace crossword
