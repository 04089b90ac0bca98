// The Game menu of the letter-tile window: New Game, Show Stats, Show
// Scores, Dictionary Maintenance, Help, About and Exit, each running the
// command the window hands it.
#pragma once

#include <functional>

class QAction;
class QMainWindow;

namespace wordtiles {

class GameMenu {
public:
    struct Commands {
        std::function<void()> newGame, showStats, showScores, maintenance, help, about, exit;
    };
    // Lettrove sets Help and About apart from the commands above them.
    GameMenu(QMainWindow* window, bool lexitrail, const Commands& commands);

    QAction* newGameAction() const { return newGame_; }
    QAction* statsAction() const { return showStats_; }
    QAction* scoresAction() const { return showScores_; }
    QAction* maintenanceAction() const { return maintain_; }
    QAction* exitAction() const { return exit_; }

private:
    QAction* newGame_ = nullptr;
    QAction* showStats_ = nullptr;
    QAction* showScores_ = nullptr;
    QAction* maintain_ = nullptr;
    QAction* exit_ = nullptr;
};

} // namespace wordtiles
