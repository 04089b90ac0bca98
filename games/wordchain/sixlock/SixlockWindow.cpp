/*
 * Draws the hexagon patch and runs its search behind the shared word-chain window. beginSearch
 * makes a HexSearch, stepSearch advances it, and drawEvent turns the reported marks into drawing
 * on the picture. Painting is layered: outline fills a hexagon with paper and letters then writes
 * on it, both in the surface's current fore colour, so callers set that first. The patch stays in
 * search_, from which the solution, the clue sheet, the print and the words behind the number tags
 * are read; a changed dictionary drops it.
 */
#include "games/wordchain/sixlock/SixlockWindow.h"

#include "platform/colour.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/surface.h"
#include "platform/units.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

#include <algorithm>

namespace sixlock {

namespace {

// Red marks a candidate on trial and ink what is placed; grey is for the diagonals of the hexagon
// on trial and of redrawn neighbours.
constexpr platform::Colour kRed = platform::rgb(200, 50, 50);
constexpr platform::Colour kInk = platform::rgb(10, 10, 10);
constexpr platform::Colour kPaper = platform::rgb(250, 250, 250);
constexpr platform::Colour kGrey = platform::rgb(120, 120, 120);
// Left edge of the word panel in twips; its text starts 400 further in, at 5900.
constexpr int kPanelLeft = 5500;

wordchain::MakerValues makerValues()
{
    wordchain::MakerValues v;
    v.name = QStringLiteral("Sixlock");
    v.wordLength = kWordLength;
    v.clientWidth = 7770;
    v.clientHeight = 7095;
    v.sixlock = true;
    v.helpPage = QStringLiteral("Sixlock.htm");
    v.aboutLine = QStringLiteral("Sixlock - January 2005");
    return v;
}

} // namespace

SixlockWindow::SixlockWindow(QWidget* parent) : WordchainWindow(makerValues(), parent), geometry_(sixlock::geometry(platform::kTwipsPerPixel, platform::kTwipsPerPixel))
{
    // Tag i belongs to hexagon i + 1, since the geometry arrays leave entry 0 unused. The tags are
    // children of the picture, so Qt deletes them.
    for (int i = 0; i < kHexagons; ++i) {
        auto* tag = new QLabel(QString::number(i + 1), picture());
        // Numbers a reader can make out (digits about 8 px high) on paper of
        // their own, so the lines crossing at the hexagon's centre do not run
        // through them; the box is just big enough, about the old one's centre.
        tag->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
        tag->setAlignment(Qt::AlignCenter);
        tag->setAutoFillBackground(true);
        QPalette paper = tag->palette();
        paper.setColor(QPalette::Window, platform::toQColor(kPaper));
        tag->setPalette(paper);
        const QFontMetrics metrics(tag->font());
        // Twips to whole pixels: at 15 twips per pixel, hexagon 10's label at 2600, 2476 gives
        // 173, 165, and the cell is 17 by 15.
        const QRect cell(geometry_.labelLeft[static_cast<std::size_t>(i + 1)] / platform::kTwipsPerPixel,
                         geometry_.labelTop[static_cast<std::size_t>(i + 1)] / platform::kTwipsPerPixel, 228 / platform::kTwipsPerPixel + 2, 228 / platform::kTwipsPerPixel);
        QRect box(QPoint(0, 0), QSize(metrics.horizontalAdvance(tag->text()) + 4, metrics.height()));
        box.moveCenter(cell.center());
        tag->setGeometry(box);
        // Without tracking, Qt sends move events only while a button is down, and the tooltip
        // would not follow the pointer.
        tag->setMouseTracking(true);
        tag->installEventFilter(this);
        tag->hide();
        cellTags_[static_cast<std::size_t>(i)] = tag;
    }
    picture()->setBackColour(kPaper);
    picture()->setForeColour(kInk);
    picture()->setFillColour(kPaper);
    // Comes last, so that an override reached from here finds the tags, geometry and colours
    // ready. The base constructor could not reach these overrides.
    startUp();
}

SixlockWindow::~SixlockWindow() = default;

void SixlockWindow::dictionaryChanged()
{
    // The search refers to the word index and caches lookups made from it, so it must not outlive
    // a change of words. Afterwards solutionComplete is false and lineWord is empty.
    search_.reset();
}

QString SixlockWindow::lineWord(int index) const
{
    if (!search_)
        return {};
    const auto lines = search_->placedLines();
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return {};
    // Drops the two digits and the space: "07 WORD" gives "WORD".
    return QString::fromStdString(lines[static_cast<std::size_t>(index)].substr(3));
}

bool SixlockWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < kHexagons; ++i) {
        if (watched != cellTags_[static_cast<std::size_t>(i)])
            continue;
        if (event->type() == QEvent::MouseButtonRelease)
            wordBox()->setText(lineWord(i));
        else if (event->type() == QEvent::MouseMove)
            cellTags_[static_cast<std::size_t>(i)]->setToolTip(lineWord(i));
        // False lets the label go on handling the event itself.
        return false;
    }
    return WordchainWindow::eventFilter(watched, event);
}

// Border in the current fore colour, then the three lines joining opposite corners (0-3, 1-4, 2-5)
// in the given one. The solid fill wipes the letters of the hexagon, so letters must run after it.
void SixlockWindow::outline(int h, platform::Colour diagonals)
{
    platform::Surface& p = *picture();
    const auto corners = geometry_.corners(h);
    std::vector<QPointF> points;
    for (const auto& c : corners)
        points.emplace_back(c[0] * platform::kTwipsPerPixel, c[1] * platform::kTwipsPerPixel);
    p.setFillStyle(platform::FillStyle::Solid);
    p.setFillColour(kPaper);
    p.setDrawWidth(3);
    p.polygon(points, p.foreColour());
    // Back to 1 for the diagonals; the border's width of 3 would otherwise carry over to later
    // lines too.
    p.setDrawWidth(1);
    for (int j = 0; j < 3; ++j)
        p.line(points[static_cast<std::size_t>(j)].x(), points[static_cast<std::size_t>(j)].y(),
               points[static_cast<std::size_t>(j + 3)].x(), points[static_cast<std::size_t>(j + 3)].y(), diagonals);
}

// Leaves the font at 16 bold, which drawClueSheet relies on for its clue letters. Sides still
// unknown ('?') stay blank.
void SixlockWindow::letters(int h, const Patch& patch)
{
    platform::Surface& p = *picture();
    p.setFontSize(16);
    p.setFontBold(true);
    for (int k = 1; k <= 6; ++k) {
        const char ch = patch.side[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)];
        if (ch == '?')
            continue;
        p.setCurrentX(geometry_.letterX[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)]);
        p.setCurrentY(geometry_.letterY[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)]);
        p.print(QString(QChar(ch)));
    }
}

void SixlockWindow::drawWord(int h, const Patch& patch)
{
    outline(h, picture()->foreColour());
    letters(h, patch);
}

// Repaints the hexagons around h, whose shared sides have just gained or changed a letter. Running
// after h is drawn, it puts the shared borders back in ink, and it leaves the fore colour at ink.
// Sides on the patch's edge have hexagon 0 and are skipped.
void SixlockWindow::drawNeighbours(int h, const Patch& patch)
{
    picture()->setForeColour(kInk);
    for (int k = 1; k <= 6; ++k) {
        const Across n = across(h, k);
        if (!n.hexagon)
            continue;
        outline(n.hexagon, kGrey);
        letters(n.hexagon, patch);
    }
}

void SixlockWindow::showNumbers(bool on)
{
    for (QLabel* tag : cellTags_)
        tag->setVisible(on);
}

// Paints an empty patch: the outlines' fill removes old letters. It turns the number tags on, so
// drawEvent has to hide them again afterwards.
void SixlockWindow::drawFrame()
{
    platform::Surface& p = *picture();
    p.setForeColour(kInk);
    for (int h = 1; h <= kHexagons; ++h)
        outline(h, p.foreColour());
    p.filledBox(kPanelLeft, 20, 8000, 5200, kPaper);
    // The title and the instruction are blanked first, so redrawing them
    // over themselves leaves them as they were.
    p.setFontSize(10);
    p.setFontBold(false);
    p.filledBox(0, 0, 1600, 220, kPaper);
    p.setCurrentX(10);
    p.setCurrentY(10);
    p.print(QStringLiteral("Sixlock"));
    p.setFontSize(8);
    p.filledBox(3300, 5200, 6200, 5520, kPaper);
    p.setCurrentX(3310);
    p.setCurrentY(5200);
    p.print(QStringLiteral("Enter letters clockwise"));
    p.setFontBold(true);
    p.setFontSize(16);
    showNumbers(true);
}

void SixlockWindow::drawPuzzleHeader()
{
    platform::Surface& p = *picture();
    // Blanked first, or a new puzzle number would print over the previous one.
    p.filledBox(0, 5000, 1600, 7000, p.backColour());
    p.setFontBold(false);
    p.setFontSize(10);
    p.setCurrentX(10);
    p.setCurrentY(5200);
    p.print(QStringLiteral("Puzzle#") + numberBox()->text());
    p.filledBox(0, 0, 1600, 220, p.backColour());
    p.setCurrentX(10);
    p.setCurrentY(10);
    p.print(QStringLiteral("Sixlock"));
    p.setFontSize(8);
}

void SixlockWindow::panel(const QString& heading, const std::vector<std::string>& lines)
{
    platform::Surface& p = *picture();
    p.filledBox(kPanelLeft, 20, 8000, 5200, kPaper);
    p.setForeColour(kInk);
    p.setFontSize(12);
    p.setFontBold(true);
    p.setCurrentX(kPanelLeft + 400);
    p.setCurrentY(150);
    p.print(heading);
    p.setFontSize(9);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        p.setCurrentX(kPanelLeft + 400);
        // Rows are 250 twips apart from 450, so 19 lines end with a row at 4950, still inside the
        // box that ends at 5200.
        p.setCurrentY(450 + 250 * static_cast<double>(j));
        p.print(QString::fromStdString(lines[j]));
    }
}

void SixlockWindow::showSolutionList()
{
    panel(QStringLiteral("SOLUTION"), search_ ? search_->placedLines() : std::vector<std::string>{});
}

void SixlockWindow::showWordList()
{
    std::vector<std::string> words;
    if (search_) {
        const auto lines = search_->placedLines();
        // With a full patch the line at index 9 is hexagon 10's, the word the clue sheet already
        // shows; the mark keeps it recognisable once sorting has removed the hexagon order.
        for (std::size_t i = 0; i < lines.size(); ++i)
            words.push_back(lines[i].substr(3) + (i == 9 ? "(10)" : ""));
    }
    std::stable_sort(words.begin(), words.end(), wordchain::lessNoCase);
    panel(QStringLiteral("WORDS"), words);
}

// The marks that read the patch rely on search_ being set, as it is while stepSearch runs. For
// them e.slot is the hexagon number.
void SixlockWindow::drawEvent(const wordchain::DrawEvent& e)
{
    using wordchain::Mark;
    platform::Surface& p = *picture();
    switch (e.mark) {
    case Mark::Frame: // the end of a run that did not complete
        drawFrame();
        showNumbers(false);
        drawPuzzleHeader();
        break;
    case Mark::NewTry:
        // Clears the whole picture, so nothing of the abandoned try remains in the places
        // drawFrame does not paint.
        p.cls();
        drawFrame();
        showNumbers(false);
        drawPuzzleHeader();
        break;
    case Mark::Start:
    case Mark::Chosen:
        p.setForeColour(kInk);
        drawWord(e.slot, search_->patch());
        drawNeighbours(e.slot, search_->patch());
        showSolutionList();
        break;
    case Mark::Trial:
        // Must precede outline and letters, which take it for border and text; drawNeighbours then
        // returns to ink.
        p.setForeColour(kRed);
        outline(e.slot, kGrey);
        letters(e.slot, search_->patch());
        drawNeighbours(e.slot, search_->patch());
        break;
    case Mark::Listing:
        showNumbers(true);
        break;
    default:
        break;
    }
}

// HexSearch keeps references to the index and the picker, so both must outlive it. Replacing
// search_ discards the previous patch.
void SixlockWindow::beginSearch(bool randomWord, wordchain::Picker& picker)
{
    search_ = std::make_unique<HexSearch>(wordIndex(), picker);
    search_->start(randomWord);
}

wordchain::Status SixlockWindow::stepSearch()
{
    return search_->step(view());
}

// False before the first search, while one runs, and after one that ended short of a full patch.
bool SixlockWindow::solutionComplete() const
{
    return search_ && !search_->running() && search_->complete();
}

bool SixlockWindow::haltQuestionApplies() const
{
    const int n = search_ ? search_->placedCount() : 0;
    // True for 1 to 18 placed words: an empty patch has nothing to lose and a full one nothing
    // left to halt.
    return n > 0 && n < kHexagons;
}

void SixlockWindow::showSolution()
{
    if (!solutionComplete()) {
        say(QStringLiteral("Compile the solution first"));
        return;
    }
    drawFrame();
    picture()->setForeColour(kInk);
    for (int h = 1; h <= kHexagons; ++h)
        drawWord(h, search_->patch());
    showSolutionList();
}

// Without a finished solution the sheet is the bare frame. Otherwise it gives the whole word of
// hexagon 10, four single letters and the sorted word list.
void SixlockWindow::drawClueSheet()
{
    drawFrame();
    if (!solutionComplete())
        return;
    platform::Surface& p = *picture();
    p.setForeColour(kInk);
    drawWord(10, search_->patch());
    // Four letters of rim words on their inner sides.
    const int clues[4][2] = {{1, 5}, {19, 2}, {11, 1}, {9, 4}};
    for (const auto& c : clues) {
        p.setCurrentX(geometry_.letterX[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])]);
        p.setCurrentY(geometry_.letterY[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])]);
        p.print(QString(QChar(search_->patch().side[static_cast<std::size_t>(c[0])][static_cast<std::size_t>(c[1])])));
    }
    showWordList();
}

// Both sheets use the one picture, so the clue sheet has to be painted to the printer before
// showSolution draws over it. The picture is left showing the solution.
void SixlockWindow::printSheets(platform::PrinterObject& printer)
{
    drawClueSheet();
    paintPicture(printer, 840, 840, 1.2);
    showSolution();
    paintPicture(printer, 840, 9000, 1.2);
}

} // namespace sixlock
