// The Enter Word strip of the letter-tile window: the YES button, the word
// being built and what it would score. Disabled until a game starts.
#pragma once

#include "games/wordtiles/common/Game.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace wordtiles {

class EnterWordStrip {
public:
    explicit EnterWordStrip(QWidget* parent);

    QGroupBox* frame() const { return frame_; }
    QPushButton* button() const { return yes_; }
    QLabel* wordLabel() const { return word_; }
    QLabel* scoreLabel() const { return score_; }

    void setEnabled(bool enabled);
    void show(const Game& game);

private:
    QGroupBox* frame_ = nullptr;
    QPushButton* yes_ = nullptr;
    QLabel* word_ = nullptr;
    QLabel* score_ = nullptr;
};

} // namespace wordtiles
