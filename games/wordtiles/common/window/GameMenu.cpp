/*
 * Fills the window's menu bar with one menu whose entries run the callbacks in Commands. The
 * window is the context of each connection, so the callbacks stop with it.
 */
#include "games/wordtiles/common/window/GameMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace wordtiles {

GameMenu::GameMenu(QMainWindow* window, bool lexitrail, const Commands& commands)
{
    auto* menu = window->menuBar()->addMenu(QStringLiteral("Game"));
    newGame_ = menu->addAction(QStringLiteral("New Game"), window, commands.newGame);
    showStats_ = menu->addAction(QStringLiteral("Show Stats"));
    showScores_ = menu->addAction(QStringLiteral("Show Scores"));
    maintain_ = menu->addAction(QStringLiteral("Dictionary Maintenance"));
    // The connection keeps its own copy of the callback, so the Commands object need not outlive
    // the constructor.
    QObject::connect(showStats_, &QAction::triggered, window, commands.showStats);
    QObject::connect(showScores_, &QAction::triggered, window, commands.showScores);
    QObject::connect(maintain_, &QAction::triggered, window, commands.maintenance);
    if (!lexitrail)
        menu->addSeparator();
    menu->addAction(QStringLiteral("Help"), window, commands.help);
    menu->addAction(QStringLiteral("About"), window, commands.about);
    menu->addSeparator();
    // Kept for exitAction(), unlike Help and About, whose actions are not stored.
    exit_ = menu->addAction(QStringLiteral("Exit"), window, commands.exit);
}

} // namespace wordtiles
