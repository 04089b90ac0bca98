#include "games/wordchain/linkweave/LinkweaveWindow.h"

#include "controls/common/ProgBar.h"
#include "games/wordchain/linkweave/Mesh.h"
#include "platform/printer.h"
#include "platform/surface.h"

#include <QLineEdit>

#include <algorithm>

namespace linkweave {

namespace {

constexpr platform::Colour kRed = platform::rgb(250, 100, 100);
constexpr platform::Colour kInk = platform::rgb(20, 20, 20);
constexpr platform::Colour kPaper = platform::rgb(250, 250, 250);
constexpr platform::Colour kGrey = platform::rgb(240, 240, 240);
constexpr int kPanelLeft = 7200;

wordchain::MakerValues makerValues()
{
    wordchain::MakerValues v;
    v.name = QStringLiteral("Linkweave");
    v.wordLength = kWordLength;
    v.clientWidth = 11025;
    v.clientHeight = 8460;
    v.helpPage = QStringLiteral("Linkweave.htm");
    v.aboutLine = QStringLiteral("Linkweave - February 2005");
    return v;
}

} // namespace

LinkweaveWindow::LinkweaveWindow(QWidget* parent) : WordchainWindow(makerValues(), parent)
{
    startUp();
}

LinkweaveWindow::~LinkweaveWindow() = default;

void LinkweaveWindow::dictionaryChanged()
{
    search_.reset();
}

void LinkweaveWindow::drawBox(int row, int column)
{
    picture2_->box(cellLeft(column), cellTop(row), cellLeft(column) + 350, cellTop(row) + 350, kInk);
}

void LinkweaveWindow::printLetter(int row, int column, char letter)
{
    picture2_->setCurrentX(cellLeft(column) + 100);
    picture2_->setCurrentY(cellTop(row) + 25);
    picture2_->print(letter ? QString(QChar(letter)) : QString());
}

void LinkweaveWindow::drawFrame()
{
    cellBar()->SetValue(0);
    wholeBar()->SetValue(0);
    platform::Surface& p = *picture2_;
    p.setFontSize(14);
    p.setFontBold(true);
    p.setForeColour(kInk);
    p.setDrawWidth(1);
    p.setFillColour(kPaper);
    p.setBackColour(kPaper);
    p.setFillStyle(platform::FillStyle::Solid);
    p.setDrawWidth(2);
    p.line(300, 300, 6600, 6600, kInk);
    p.line(6950, 300, 650, 6600, kInk);
    p.setDrawWidth(1);
    for (const auto& slot : mesh().layout.entries)
        for (int c : slot.cells)
            drawBox(c / 19 + 1, c % 19 + 1);
    p.setDrawWidth(2);
    for (int r : {1, 7, 13, 19})
        for (int c : {1, 7, 13, 19})
            drawBox(r, c);
    p.setDrawWidth(1);
    p.setFontSize(10);
    p.setFontBold(false);
    for (int i = 0; i < 7; ++i) {
        const int v = 1 + 3 * i;
        const QString n = QString::number(i + 1);
        auto at = [&](double x, double y) {
            p.setCurrentX(x);
            p.setCurrentY(y);
            p.print(n);
        };
        at(cellLeft(v) + 100, cellTop(1) - 225);
        at(cellLeft(v) + 100, cellTop(19) + 350);
        at(cellLeft(1) - 175, cellTop(v) + 50);
        at(cellLeft(19) + 400, cellTop(v) + 50);
    }
    drawPuzzleHeader();
    p.setFontSize(14);
    p.setFontBold(true);
}

void LinkweaveWindow::drawPuzzleHeader()
{
    platform::Surface& p = *picture2_;
    p.filledBox(6700, 7000, 19800, 19800, p.backColour());
    p.setForeColour(kInk);
    p.setFontSize(8);
    p.setFontBold(false);
    p.setCurrentX(6700);
    p.setCurrentY(7100);
    p.print(QStringLiteral("Linkweave, Puzzle#") + numberBox()->text());
}

void LinkweaveWindow::drawWord(int slot, const std::string& word, platform::Colour text, platform::Colour fill)
{
    platform::Surface& p = *picture2_;
    p.setForeColour(text);
    p.setFillColour(fill);
    const auto& cells = mesh().layout.entries[static_cast<std::size_t>(slot)].cells;
    auto one = [&](std::size_t k) {
        const int r = cells[k] / 19 + 1, c = cells[k] % 19 + 1;
        drawBox(r, c);
        p.setForeColour(text);
        printLetter(r, c, k < word.size() ? word[k] : 0);
    };
    for (std::size_t k = 1; k + 1 < cells.size(); ++k)
        one(k);
    for (std::size_t k : {std::size_t{0}, cells.size() - 1}) {
        p.setDrawWidth(isNode(cells[k] / 19 + 1, cells[k] % 19 + 1) ? 2 : 1);
        one(k);
    }
    p.setDrawWidth(1);
}

void LinkweaveWindow::panel(const QString& heading, const std::vector<std::string>& lines)
{
    platform::Surface& p = *picture2_;
    p.filledBox(kPanelLeft, 20, 19000, 7100, kPaper);
    p.setFontSize(12);
    p.setForeColour(kInk);
    p.setFontBold(true);
    p.setCurrentX(kPanelLeft + 400);
    p.setCurrentY(300);
    p.print(heading);
    p.setFontSize(9);
    p.setFontBold(false);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        p.setCurrentX(kPanelLeft + 400);
        p.setCurrentY(700 + 175 * static_cast<double>(k));
        p.print(QString::fromStdString(lines[k]));
    }
}

void LinkweaveWindow::showSolutionList()
{
    std::vector<std::string> lines;
    if (search_)
        for (const auto& pl : search_->placements())
            lines.push_back(solutionLine(pl));
    std::stable_sort(lines.begin(), lines.end(), wordchain::lessNoCase);
    panel(QStringLiteral("SOLUTION"), lines);
}

void LinkweaveWindow::drawEvent(const wordchain::DrawEvent& e)
{
    using wordchain::Mark;
    switch (e.mark) {
    case Mark::Frame:
        picture2_->cls();
        drawFrame();
        break;
    case Mark::Start:
    case Mark::Chosen:
        drawWord(e.slot, e.word, kInk, kGrey);
        break;
    case Mark::Trial:
        drawWord(e.slot, e.word, kInk, kRed);
        break;
    case Mark::Listing:
        showSolutionList();
        break;
    default:
        break;
    }
}

void LinkweaveWindow::beginSearch(bool randomWord, wordchain::Picker& picker)
{
    search_ = std::make_unique<wordchain::LineSearch>(mesh().layout, *index_, picker, searchTexts());
    search_->start(randomWord);
}

wordchain::Status LinkweaveWindow::stepSearch()
{
    return search_->step(view());
}

bool LinkweaveWindow::solutionComplete() const
{
    return search_ && !search_->running() && search_->complete();
}

void LinkweaveWindow::showSolution()
{
    if (!solutionComplete()) {
        say(QStringLiteral("Compile the solution first"));
        return;
    }
    picture2_->cls();
    drawFrame();
    for (const auto& pl : search_->placements())
        drawWord(pl.slot, pl.word, kInk, kGrey);
    showSolutionList();
    drawPuzzleHeader();
}

void LinkweaveWindow::drawClueSheet()
{
    platform::Surface& p = *picture2_;
    p.cls();
    drawFrame();
    panel(QStringLiteral("WORDS"), search_ ? search_->usedWordsSorted() : std::vector<std::string>{});
    p.setFontSize(14);
    p.setFontBold(true);
    p.setFillColour(kPaper);
    p.setForeColour(kInk);
    drawBox(10, 10);
    printLetter(10, 10, search_ ? search_->letters()[static_cast<std::size_t>(cellNumber(10, 10))] : 0);
    drawPuzzleHeader();
}

void LinkweaveWindow::printSheets(platform::PrinterObject& printer)
{
    drawClueSheet();
    paintPicture(printer, 100, 300, 1.0);
    showSolution();
    paintPicture(printer, 100, 8500, 1.0);
}

} // namespace linkweave
