#include "games/wordtiles/common/window/SideWindowSet.h"

#include "controls/common/HelpForm.h"
#include "games/wordtiles/common/window/HintsWindow.h"
#include "games/wordtiles/common/window/SideWindows.h"

namespace wordtiles {

SideWindowSet::SideWindowSet(Context context, Game& game, const GameOptions& options, const SchemeColours& scheme)
    : context_(std::move(context)), game_(game), options_(options), scheme_(scheme)
{
}

SideWindowSet::~SideWindowSet() = default;

HintsWindow* SideWindowSet::hints()
{
    if (!hints_) {
        hints_ = std::make_unique<HintsWindow>(game_, context_.refresh, context_.owner);
        hints_->lookUpMeaning = [this](const QString& word) {
            openMeaning(context_.program, options_.meaningSource, word, hints_.get());
        };
        hints_->paintScheme(scheme_);
    }
    return hints_.get();
}

TopTenWindow* SideWindowSet::topTen()
{
    if (!topTen_) {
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

void SideWindowSet::hideAtExit()
{
    if (help_)
        help_->hide();
    if (hints_)
        hints_->hide();
}

} // namespace wordtiles
