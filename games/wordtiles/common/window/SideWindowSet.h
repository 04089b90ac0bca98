// The side windows of the letter-tile window: hints, top 10, statistics,
// dictionary maintenance, help and About. Each is built the first time it is
// wanted, in the colours of the scheme then in use, and repainted with the
// others when the scheme changes. The Game menu's commands that open them
// run here.
#pragma once

#include "games/wordtiles/common/Game.h"
#include "games/wordtiles/common/Options.h"
#include "games/wordtiles/common/Scheme.h"

#include <QString>
#include <filesystem>
#include <string>
#include <functional>
#include <memory>

class HelpForm;
class QWidget;

namespace wordtiles {

class HintsWindow;
class MaintenanceWindow;
class StatsWindow;
class TopTenWindow;

class SideWindowSet {
public:
    struct Context {
        QWidget* owner = nullptr;
        QString program;
        std::function<void()> refresh;                     // the board, after a hint
        std::function<std::filesystem::path()> topTenPath; // the scores file
        std::function<void(const std::string& name)> playsound;
        std::function<void(const std::string& text)> warn;  // the status line's warning
        // Lexitrail's clock pauses while statistics or scores are shown.
        std::function<void()> suspendClock, resumeClock;
    };
    SideWindowSet(Context context, Game& game, const GameOptions& options, const SchemeColours& scheme);
    ~SideWindowSet();

    HintsWindow* hints();
    TopTenWindow* topTen();
    StatsWindow* stats();
    MaintenanceWindow* maintenance();
    // The help window; help() builds it, helpForm() is none until then.
    HelpForm& help();
    HelpForm* helpForm() const { return help_.get(); }

    // --- the Game menu's commands ---
    void showStatsCommand();
    void showScoresCommand();
    // Opens the maintenance window on the word being built (none: an empty box).
    void maintenanceCommand();
    void helpCommand();
    void aboutCommand();

    void paintScheme();
    // As the program ends: help and hints leave with the window.
    void hideAtExit();

private:
    Context context_;
    Game& game_;
    const GameOptions& options_;
    const SchemeColours& scheme_;
    std::unique_ptr<HintsWindow> hints_;
    std::unique_ptr<TopTenWindow> topTen_;
    std::unique_ptr<StatsWindow> stats_;
    std::unique_ptr<MaintenanceWindow> maintenance_;
    std::unique_ptr<HelpForm> help_;
};

} // namespace wordtiles
