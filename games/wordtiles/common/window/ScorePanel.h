// The score panel of the letter-tile window: the player's score and the
// tiles left, or (against the computer) both players' scores, under their
// headings. It shows the texts the game keeps.
#pragma once

#include "games/wordtiles/common/Game.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace wordtiles {

class ScorePanel {
public:
    ScorePanel(QWidget* parent, bool lexitrail);

    QGroupBox* frame() const { return frame_; }
    QLabel* scoreLabel() const { return yourScore_; }
    QLabel* tilesLeftLabel() const { return tilesLeft_; }
    QLabel* compScoreLabel() const { return compScore_; }

    void show(const Game& game);
    // Against the computer the right column holds its score in place of the tiles left.
    void showAgainstComputer(bool against);

private:
    QGroupBox* frame_ = nullptr;
    QLabel* leftHeading_ = nullptr;  // SCORE or YOU
    QLabel* rightHeading_ = nullptr; // TILES LEFT or COMPUTER
    QLabel* yourScore_ = nullptr;
    QLabel* tilesLeft_ = nullptr;
    QLabel* compScore_ = nullptr;
};

} // namespace wordtiles
