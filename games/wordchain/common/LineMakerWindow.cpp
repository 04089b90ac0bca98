/*
 * Connects the line search to the window: it creates the search, passes steps on to it and turns
 * its drawing events into words and lists on the picture. A finished search stays in place so that
 * its placements can be drawn again as the solution. A new dictionary discards it, and a new run
 * replaces it.
 */
#include "games/wordchain/common/LineMakerWindow.h"

#include "platform/surface.h"

#include <algorithm>

namespace wordchain {

LineMakerWindow::LineMakerWindow(const MakerValues& values, LineMaker maker, QWidget* parent)
    : WordchainWindow(values, parent), maker_(std::move(maker))
{
}

LineMakerWindow::~LineMakerWindow() = default;

void LineMakerWindow::dictionaryChanged()
{
    // The search's candidates and used bits are word numbers of the dictionary it was built with,
    // so they mean nothing for another one. Until the next beginSearch there is no solution to
    // show.
    search_.reset();
}

void LineMakerWindow::panel(const QString& heading, const std::vector<std::string>& lines)
{
    const LineLook& look = maker_.look;
    platform::Surface& p = *picture();
    p.filledBox(look.panelLeft, 20, 19000, look.panelBottom, kPaper);
    p.setFontSize(12);
    p.setForeColour(kInk);
    p.setFontBold(true);
    p.setCurrentX(look.panelLeft + 400);
    p.setCurrentY(300);
    p.print(heading);
    // Lines never overlap: the step is at least the font's line spacing, and
    // the font gives up half points (down to 6) until the list ends above the
    // panel's bottom.
    double points = look.listPoints;
    p.setFontSize(points);
    p.setFontBold(look.listBold);
    const double n = static_cast<double>(lines.size());
    // The listStep is a lower bound that a smaller font does not reduce: ten lines at 270 twips
    // end at 700 + 2700 = 3400 whatever the font.
    while (points > 6 && 700 + std::max(look.listStep, p.textHeight()) * n > look.panelBottom) {
        points -= 0.5;
        p.setFontSize(points);
    }
    // Measured again because the loop may have changed the font size.
    const double step = std::max(look.listStep, p.textHeight());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        p.setCurrentX(look.panelLeft + 400);
        p.setCurrentY(700 + step * static_cast<double>(k));
        p.print(QString::fromStdString(lines[k]));
    }
}

void LineMakerWindow::showSolutionList()
{
    std::vector<std::string> lines;
    if (search_)
        for (const auto& pl : search_->placements())
            lines.push_back(maker_.solutionLine(pl));
    // Placements come in the order the search made them; sorting the finished texts makes the list
    // independent of that order.
    std::stable_sort(lines.begin(), lines.end(), lessNoCase);
    panel(QStringLiteral("SOLUTION"), lines);
}

void LineMakerWindow::drawEvent(const DrawEvent& e)
{
    switch (e.mark) {
    // The search sends this at the start of a run and again after a halt, where it wipes the word
    // on trial from the picture.
    case Mark::Frame:
        picture()->cls();
        drawFrame();
        break;
    case Mark::Start:
    case Mark::Chosen:
        drawWord(e.slot, e.word, kInk, maker_.look.placedFill);
        break;
    case Mark::Trial:
        drawWord(e.slot, e.word, kInk, kTrialFill);
        break;
    case Mark::Listing:
        showSolutionList();
        break;
    default:
        break;
    }
}

void LineMakerWindow::beginSearch(bool randomWord, Picker& picker)
{
    // Building a new search drops the earlier solution at once. start() only arms the run; the
    // work happens in stepSearch, which needs this call first.
    search_ = std::make_unique<LineSearch>(*maker_.layout, wordIndex(), picker, maker_.texts);
    search_->start(randomWord);
}

Status LineMakerWindow::stepSearch()
{
    return search_->step(view());
}

bool LineMakerWindow::solutionComplete() const
{
    // The board can be whole one step before the run ends, since the last word is placed before
    // the listing is drawn, so a running search does not count yet.
    return search_ && !search_->running() && search_->complete();
}

void LineMakerWindow::showSolution()
{
    if (!solutionComplete()) {
        say(QStringLiteral("Compile the solution first"));
        return;
    }
    picture()->cls();
    drawFrame();
    for (const auto& pl : search_->placements())
        drawWord(pl.slot, pl.word, kInk, maker_.look.solutionFill);
    showSolutionList();
    drawPuzzleHeader();
}

} // namespace wordchain
