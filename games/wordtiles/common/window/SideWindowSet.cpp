/*
 * Builds each side window on first request, keeps it for later ones, and runs the menu commands
 * that open them. The accessors do the building; a command calls one, repaints the window where
 * needed and hands it the game's current data. Statistics, scores and maintenance run modally, so
 * their commands go on only after the player has closed the window. About is built afresh for each
 * showing.
 */
#include "games/wordtiles/common/window/SideWindowSet.h"

#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "games/wordtiles/common/window/HintsWindow.h"
#include "games/wordtiles/common/window/SideWindows.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/window_place.h"

#include <QImage>
#include <QPushButton>
#include <QTextEdit>

namespace wordtiles {

// Game, options and scheme are held by reference: they must outlive the set, and a changed level
// or colour is seen at the next use.
SideWindowSet::SideWindowSet(Context context, Game& game, const GameOptions& options, const SchemeColours& scheme)
    : context_(std::move(context)), game_(game), options_(options), scheme_(scheme)
{
}

// Defaulted here because the header only declares the window types, and unique_ptr needs them
// complete to delete them.
SideWindowSet::~SideWindowSet() = default;

HintsWindow* SideWindowSet::hints()
{
    if (!hints_) {
        hints_ = std::make_unique<HintsWindow>(game_, context_.refresh, context_.owner);
        // The window itself is the connection's context, so the link ends with it. The source is
        // read at each request, so a changed option applies without rebuilding.
        QObject::connect(hints_.get(), &HintsWindow::meaningWanted, hints_.get(), [this](const QString& word) {
            openMeaning(context_.program, options_.meaningSource, word, hints_.get());
        });
        hints_->paintScheme(scheme_);
    }
    return hints_.get();
}

TopTenWindow* SideWindowSet::topTen()
{
    if (!topTen_) {
        // The owner becomes the Qt parent as well, so the set must be destroyed before it;
        // otherwise both would delete the window.
        topTen_ = std::make_unique<TopTenWindow>(context_.program, context_.topTenPath(), context_.owner);
        topTen_->paintScheme(scheme_);
    }
    return topTen_.get();
}

StatsWindow* SideWindowSet::stats()
{
    if (!stats_) {
        stats_ = std::make_unique<StatsWindow>(game_.rules().lexitrail, context_.owner);
        stats_->paintScheme(scheme_);
    }
    return stats_.get();
}

MaintenanceWindow* SideWindowSet::maintenance()
{
    if (!maintenance_) {
        maintenance_ = std::make_unique<MaintenanceWindow>(context_.owner);
        maintenance_->paintScheme(scheme_);
    }
    return maintenance_.get();
}

HelpForm& SideWindowSet::help()
{
    if (!help_)
        help_ = std::make_unique<HelpForm>(context_.program + QStringLiteral(" Help"), HelpForm::Variant::Standard,
                                           context_.owner);
    return *help_;
}

void SideWindowSet::showStatsCommand()
{
    context_.playsound("cnqmenu.wav");
    if (game_.rules().lexitrail)
        game_.setRedTimersHeld(true);
    // Must precede run(), which copies the game's statistics texts into the labels once.
    game_.showHintsInStats();
    // Kept in a local so that suspend and resume stay paired even if the setting changes while the
    // window is open.
    const bool pause = game_.settings().computerGame;
    if (pause)
        context_.suspendClock();
    StatsWindow* window = stats();
    window->paintScheme(scheme_);
    window->run(game_);
    if (pause)
        context_.resumeClock();
}

void SideWindowSet::showScoresCommand()
{
    context_.playsound("cnqmenu.wav");
    if (game_.rules().lexitrail)
        game_.setRedTimersHeld(true);
    const bool pause = game_.settings().computerGame;
    if (pause)
        context_.suspendClock();
    TopTenWindow* window = topTen();
    window->paintScheme(scheme_);
    // The tag "-1" asks for viewing only, with Close as the one enabled button, so the reply is
    // not needed.
    window->run(QStringLiteral("-1"));
    if (pause)
        context_.resumeClock();
}

void SideWindowSet::maintenanceCommand()
{
    if (game_.rules().lexitrail && game_.computerMoving())
        return;
    // With no word being built the window opens with an empty box, where the
    // word to look up, add or remove is typed.
    std::string word = game_.wordTried();
    if (platform::trim(word).empty() || game_.wordPrompt() == Game::WordPrompt::YourMove)
        word.clear();
    if (game_.rules().lexitrail)
        context_.playsound("cnqmenu.wav");
    // The window edits levels 1 to 3 only, so level 0 is turned away before it is built.
    if (options_.level == 0) {
        context_.warn("Cannot add words to user dictionary through this option");
        return;
    }
    if (!game_.rules().lexitrail)
        context_.playsound("cnqmenu.wav");
    MaintenanceWindow* window = maintenance();
    window->paintScheme(scheme_);
    window->run(game_.wordTable(), options_.level, QString::fromStdString(word));
}

void SideWindowSet::helpCommand()
{
    game_.setRedTimersHeld(true);
    context_.playsound("cnqmenu.wav");
    HelpForm& form = help();
    const auto page = platform::findFile(platform::programFolder(), context_.program.toLower().toStdString() + ".htm");
    form.SetTag(QString::fromStdString(page.string()));
    platform::bringForward(form);
}

void SideWindowSet::aboutCommand()
{
    context_.playsound("cnqmenu.wav");
    const QString text = context_.program + QStringLiteral(
                                                " - make words from chains of touching letter tiles.\n\n"
                                                "Words are checked against the level's word list, made from "
                                                "Debian's scowl lists.");
    AboutForm about(context_.program, text, QImage(), AboutForm::Closing::Standard, context_.owner);
    for (QWidget* w : std::initializer_list<QWidget*>{&about, about.aboutText(), about.okButton()})
        paintBack(w, scheme_[0]);
    about.exec();
}

// Tests the members instead of calling the accessors, which would build every window just to paint
// it.
void SideWindowSet::paintScheme()
{
    if (hints_)
        hints_->paintScheme(scheme_);
    if (stats_)
        stats_->paintScheme(scheme_);
    if (topTen_)
        topTen_->paintScheme(scheme_);
    if (maintenance_)
        maintenance_->paintScheme(scheme_);
}

// Hides without destroying: pointers handed out earlier stay valid until the set goes.
void SideWindowSet::hideAtExit()
{
    if (help_)
        help_->hide();
    if (hints_)
        hints_->hide();
}

} // namespace wordtiles
