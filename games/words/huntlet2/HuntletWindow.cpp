/*
 * Runs a word search puzzle maker: up to thirty words are typed in boxes, laid out at random in a
 * letter grid, kept in a puzzle file, printed and written as text. Words reach MakeGrid from the
 * boxes, which GetPuzzle fills from the file, and MakeGrid stores the result in layout_; lighting
 * a word, adding, printing and saving all read that layout. gridSize_ is the number of rows less
 * one, while puzzle and word numbers count from 1. MakeGrid sets gridShown_ as its last act, which
 * tells the other steps that the grid shows the letters of layout_.
 */
#include "games/words/huntlet2/HuntletWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "games/words/huntlet2/gridx/Gridx.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

const QString kTitle = QStringLiteral("HUNTLET");
const QString kAsk = QStringLiteral("Huntlet");
constexpr gridx::Colour kCellColour = 0x0000C8; // RGB(200, 0, 0)
constexpr gridx::Colour kLetterColour = 0xFFFFFF;
constexpr gridx::Colour kSelectedColour = 0x008000;

using platform::qs;

// The command icons, drawn here: a simple symbol per command.
QImage commandIcon(int member)
{
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(40, 40, 40), 2);
    p.setPen(pen);
    auto tri = [&](QPointF a, QPointF b, QPointF c) {
        p.setBrush(QColor(40, 40, 40));
        p.drawPolygon(QPolygonF({a, b, c}));
    };
    // The number is a Command value and the index into kCommandNames. 7 has no picture, since that
    // button shows text.
    switch (member) {
    case 0: // show words in grid: a small grid
        for (int i = 0; i <= 3; ++i) {
            p.drawLine(4, 4 + i * 5, 19, 4 + i * 5);
            p.drawLine(4 + i * 5, 4, 4 + i * 5, 19);
        }
        break;
    case 1: p.drawRect(5, 3, 14, 18); p.drawLine(8, 8, 16, 8); break;               // new
    case 2: p.drawLine(12, 5, 12, 19); p.drawLine(5, 12, 19, 12); break;             // add
    case 3: p.drawLine(5, 12, 19, 12); break;                                        // remove
    case 4: p.drawRect(4, 4, 16, 16); p.drawLine(12, 8, 12, 16); p.drawLine(8, 12, 16, 12); break;
    case 5: p.drawRect(4, 4, 16, 16); p.drawLine(8, 12, 16, 12); break;
    case 6: p.drawRect(6, 3, 12, 7); p.drawRect(3, 10, 18, 8); p.drawRect(6, 16, 12, 5); break; // print
    case 8: p.setFont(platform::screenFont(QStringLiteral("Arial"), 12, true)); p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("?")); break;
    case 9: p.setFont(platform::screenFont(QStringLiteral("Arial"), 12, true)); p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("i")); break;
    case 10: p.drawLine(6, 6, 18, 18); p.drawLine(18, 6, 6, 18); break;            // exit
    case 11: p.drawRect(4, 4, 16, 16); p.drawRect(8, 4, 8, 6); break;              // save
    case 12: tri({16, 5}, {16, 19}, {6, 12}); break;                                 // previous
    case 13: tri({8, 5}, {8, 19}, {18, 12}); break;                                  // next
    default: break;
    }
    return img;
}

} // namespace

// The order must follow the Command values, because a button's index is cast to Command when it is
// pressed. The names are also the tooltips, and command() looks a button up by them.
const std::array<const char*, HuntletWindow::kCommands> HuntletWindow::kCommandNames = {
    "Show words in grid", "Make a new Puzzle", "Add Puzzle to file", "Remove Puzzle from file",
    "Increase Grid size", "Decrease Grid size", "Print Puzzle", "Set Grid size", "Help", "About", "Exit",
    "Save Puzzle", "Previous Puzzle", "Next Puzzle"};

HuntletWindow::HuntletWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Huntlet"));
    folder_ = platform::programFolder();
    auto* central = new QWidget(this);
    setCentralWidget(central);
    QHBoxLayout* bar = buildCommandBar(central);
    buildGrid(central);
    buildWordBoxes(central);
    buildTitleBox(central);
    buildGridSizeBoxes(central);
    buildFontBoxes(central);
    layOut(central, bar);
    // This fills the boxes and the grid, so it needs the widgets to exist and folder_ to be set.
    showFirstPuzzle();
    resize(760, 560);
}

// The command bar, in the order of the bar from the left; Set Grid size
// stands in the row of size boxes instead.
QHBoxLayout* HuntletWindow::buildCommandBar(QWidget* central)
{
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    // 7 is left out here and made below; these thirteen numbers and that one fill comBut_, which
    // the connecting loop needs whole.
    for (int member : {0, 12, 13, 1, 2, 3, 4, 5, 6, 11, 8, 9, 10}) {
        auto* b = new Cellpane(central);
        b->setFixedSize(30, 28);
        b->SetCaption(QString());
        b->SetPicture(commandIcon(member));
        b->setToolTip(QString::fromLatin1(kCommandNames[static_cast<std::size_t>(member)]));
        comBut_[static_cast<std::size_t>(member)] = b;
        bar->addWidget(b);
    }
    bar->addStretch();
    auto* setSize = new Cellpane(central);
    setSize->SetCaption(QStringLiteral("Grid size ="));
    setSize->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25));
    setSize->setFixedSize(72, 22);
    setSize->setToolTip(QString::fromLatin1(kCommandNames[7]));
    comBut_[7] = setSize;
    for (int member = 0; member < kCommands; ++member)
        connect(comBut_[static_cast<std::size_t>(member)], &Cellpane::MouseUp, this,
                [this, member](const BoxMouseEvent&) { runCommand(static_cast<Command>(member)); });
    return bar;
}

void HuntletWindow::buildGrid(QWidget* central)
{
    grid1_ = new Gridx(central);
    // The grid measures in units of a fifteenth of a pixel, so 300 is 20 pixels.
    grid1_->SetRowsHeight(300);
    grid1_->SetColsWidth(300);
    grid1_->SetGridInset(true);
    grid1_->SetGridColor2(0xFFFFFF);
    grid1_->SetFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
}

// Two columns of fifteen word boxes; a space typed into a word is undone.
void HuntletWindow::buildWordBoxes(QWidget* central)
{
    puzConfig_ = new QGroupBox(QStringLiteral("Puzzle #"), central);
    auto* boxes = new QGridLayout(puzConfig_);
    boxes->setVerticalSpacing(1);
    const QFont courier = platform::screenFont(QStringLiteral("Courier New"), 9);
    for (int k = 0; k < huntlet::kMaxWords; ++k) {
        auto* e = new QLineEdit(puzConfig_);
        e->setFont(courier);
        e->setFixedWidth(150);
        e->installEventFilter(this);
        // setText fires textChanged again; that second call does nothing as long as restoreText_
        // holds no blank.
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& text) {
            if (text.contains(QLatin1Char(' ')))
                e->setText(restoreText_);
        });
        words_[static_cast<std::size_t>(k)] = e;
        // Boxes 0 to 14 fill the left column and 15 to 29 the right: k = 17 stands in row 2,
        // column 1.
        boxes->addWidget(e, k % 15, k / 15);
    }
}

void HuntletWindow::buildTitleBox(QWidget* central)
{
    topicList_ = new QComboBox(central);
    topicList_->setEditable(true);
    topicList_->setMinimumWidth(220);
    // puzzleTitle_ follows the edit text, whether typed or set by code, so adding and printing use
    // the title on show.
    connect(topicList_, &QComboBox::editTextChanged, this, [this](const QString& t) { puzzleTitle_ = t; });
    connect(topicList_, &QComboBox::activated, this, [this](int index) {
        const QString t = topicList_->itemText(index);
        puzzleTitle_ = t;
        GetPuzzle(-1, t);
        // MakeGrid calls ShowSelected before it sets gridShown_, which lights nothing, so the
        // first word is lit by this second call.
        ShowSelected(1);
        words_[0]->setFocus();
    });
}

void HuntletWindow::buildGridSizeBoxes(QWidget* central)
{
    grdSize_ = new QLabel(central);
    grdSize_->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; }"));
    grdSize_->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
    grdSize_->setMinimumWidth(80);
    grdSize_->installEventFilter(this);
    gridSizeNew_ = new QLineEdit(central);
    gridSizeNew_->setFixedWidth(40);
    gridSizeNew_->installEventFilter(this);
}

void HuntletWindow::buildFontBoxes(QWidget* central)
{
    fonts_ = new QComboBox(central);
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fonts_->addItems(families);
    // The printout starts on the table's fixed-pitch font, whatever the system lists first.
    fonts_->setCurrentIndex(std::max(0, fonts_->findText(platform::fontFamily(QStringLiteral("Courier New")))));
    fonts_->setMaximumWidth(170);
    fsize_ = new QComboBox(central);
    // A one-digit size is padded with a blank in front, so the readers trim the text before
    // turning it into a number.
    for (int s = 8; s <= 16; s += 2)
        fsize_->addItem(QString::number(s).rightJustified(2, QLatin1Char(' ')));
    fsize_->setCurrentIndex(0);
    connect(fonts_, &QComboBox::activated, this, [this](int) {
        QFont f = grid1_->Font();
        f.setFamily(fonts_->currentText());
        grid1_->SetFont(f);
        // The column width is measured from the font, so it must be worked out again.
        SetGridHeightWidth();
    });
    connect(fsize_, &QComboBox::activated, this, [this](int) {
        grid1_->SetFontSize(fsize_->currentText().trimmed().toDouble());
        SetGridHeightWidth();
    });
}

// The command bar over the title and word boxes on the left and, on the
// right, the size and font boxes over the grid.
void HuntletWindow::layOut(QWidget* central, QHBoxLayout* bar)
{
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(grdSize_);
    sizeRow->addWidget(comBut_[7]);
    sizeRow->addWidget(gridSizeNew_);
    sizeRow->addWidget(fonts_);
    sizeRow->addWidget(fsize_);
    sizeRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(topicList_);
    left->addWidget(puzConfig_);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(sizeRow);
    right->addWidget(grid1_, 0, Qt::AlignLeft | Qt::AlignTop);
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* all = new QVBoxLayout(central);
    all->addLayout(bar);
    all->addLayout(body, 1);
}

void HuntletWindow::showFirstPuzzle()
{
    grid1_->SetBackColor(kCellColour);
    grid1_->SetForeColor(kLetterColour);
    LoadTitles();
    if (!puzzles_.empty()) {
        GetPuzzle(1, QString());
        ShowSelected(1);
    } else {
        ChangeGridSize(gridSize_);
    }
}

HuntletWindow::~HuntletWindow()
{
    // help_ is also a child of this window; deleting it here takes it off the parent's list, so it
    // is not deleted twice. If help was never opened the pointer is null and nothing happens.
    delete help_;
}

std::filesystem::path HuntletWindow::puzzlePath() const
{
    return platform::findFile(folder_, huntlet::kPuzzleFileName);
}

Cellpane* HuntletWindow::command(const QString& name) const
{
    // The match is on the whole tooltip, letter case included; an unknown name gives nullptr.
    for (auto* b : comBut_)
        if (b->toolTip() == name)
            return b;
    return nullptr;
}

void HuntletWindow::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

bool HuntletWindow::ask(const QString& text, const QString& title, bool exclamationNoDefault)
{
    // With exclamationNoDefault the default button is the second, No, so a bare Enter declines.
    return platform::msgBox(text, platform::MsgButtons::YesNo, title,
                            exclamationNoDefault ? platform::MsgIcon::Exclamation : platform::MsgIcon::None,
                            exclamationNoDefault ? 2 : 1, this) == platform::MsgResult::Yes;
}

bool HuntletWindow::gridBuilt() const
{
    // Dots count as built too: a grid fresh from ChangeGridSize passes this test. addPuzzle
    // therefore also looks at gridShown_, and printing and saving at layout_.rows.
    return !grid1_->ReadCell(0, 0).trimmed().isEmpty();
}

void HuntletWindow::runCommand(Command command)
{
    if (command == Command::ShowWordsInGrid) {
        MakeGrid();
    } else if (command == Command::NewPuzzle) {
        for (auto* e : words_)
            e->clear();
        puzConfig_->setTitle(QStringLiteral("New Puzzle"));
        topicList_->setEditText(QStringLiteral("New Title"));
        // The old letters may still stand in the grid, so this makes AddPuzzle ask for a new grid
        // first.
        gridShown_ = false;
    } else if (command == Command::AddPuzzle) {
        addPuzzle();
    } else if (command == Command::RemovePuzzle) {
        removePuzzle();
    } else if (command == Command::IncreaseGridSize) {
        // gridSize_ is one less than the rows, so this asks whether the grid has all kMaxRows
        // rows.
        if (gridSize_ + 1 == huntlet::kMaxRows)
            message(QStringLiteral("Already maximum size"));
        else
            ChangeGridSize(gridSize_ + 1);
    } else if (command == Command::DecreaseGridSize) {
        // The same as gridSize_ + 1 <= kMinRows: the grid is at the smallest size.
        if (gridSize_ < huntlet::kMinRows)
            message(QStringLiteral("Already minimum size"));
        else
            ChangeGridSize(gridSize_ - 1);
    } else if (command == Command::SetGridSize) {
        const int n = typedGridSize();
        // Pressing the button with the size unchanged keeps the grid's letters; Enter in the size
        // box calls ChangeGridSize directly and lays out dots even for the same size.
        if (n != gridSize_)
            ChangeGridSize(n);
    } else if (command == Command::PrintPuzzle) {
        if (puzzleTitle_.trimmed().isEmpty())
            message(QStringLiteral("Enter Puzzle title first"));
        else
            printPuzzle();
    } else if (command == Command::Help) {
        if (!help_)
            help_ = new HelpForm(QStringLiteral("Huntlet Help"), HelpForm::Variant::Standard, this);
        help_->SetTag(qs(platform::findFile(folder_, "huntlet.htm").string()));
        platform::bringForward(*help_);
    } else if (command == Command::About) {
        AboutForm form(kTitle, QStringLiteral("Huntlet makes word search puzzles: type up to thirty words, lay them out in the grid, "
                                              "keep them in the puzzle file and print them with their solution."),
                       QImage(), AboutForm::Closing::OkOnly, this);
        form.exec();
    } else if (command == Command::Exit) {
        close();
    } else if (command == Command::NextPuzzle) {
        stepPuzzle(1);
    } else if (command == Command::PreviousPuzzle) {
        stepPuzzle(-1);
    } else if (command == Command::SavePuzzle) {
        if (ask(QStringLiteral("Save Puzzle and Solution to a text file ?\r\n\r\nFile ") +
                    qs((folder_ / "HTPuzzle.txt").string()) +
                    QStringLiteral(" will be created\r\nOpen this file in a word processor and set font to Courier to view"),
                kTitle))
            savePuzzleText();
    }
}

void HuntletWindow::stepPuzzle(int delta)
{
    const int count = puzzleCount();
    int n = currentPuzzle_ + delta;
    // The ends join up: with 5 puzzles, next from 5 gives 1 and previous from 1 gives 5. With
    // none, GetPuzzle reports that no puzzle is found.
    if (delta > 0 && currentPuzzle_ >= count)
        n = 1;
    if (delta < 0 && currentPuzzle_ <= 1)
        n = count;
    currentPuzzle_ = n;
    GetPuzzle(n, QString());
    ShowSelected(1);
    words_[0]->setFocus();
}

void HuntletWindow::fillDots()
{
    for (int r = 0; r <= gridSize_; ++r)
        for (int c = 0; c <= gridSize_; ++c)
            grid1_->WriteCell(r, c, QStringLiteral("."));
}

// The grid size typed in the size box, less one. A number past int is held
// at int's limit, so the size check answers it as too large or too small.
int HuntletWindow::typedGridSize() const
{
    // 12 typed gives 11, the index of the last row.
    return platform::numberHeldInRange<int>(platform::leadingNumber(gridSizeNew_->text().toStdString()) - 1,
                                            std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                            platform::Rounding::HalfEven);
}

void HuntletWindow::ChangeGridSize(int i)
{
    // The bounds are shifted by one as well, since i is a last index and not a row count.
    if (i > huntlet::kMaxRows - 1 || i < huntlet::kMinRows - 1) {
        message(i > huntlet::kMaxRows - 1 ? QStringLiteral("Already maximum size") : QStringLiteral("Already minimum size"));
        gridSizeNew_->setText(QString::number(gridSize_ + 1));
        return;
    }
    gridSize_ = i;
    // layout_ still holds the earlier letters, so the flag must fall before anything lights or
    // stores them.
    gridShown_ = false;
    clearGrid();
    fillDots();
    grid1_->show();
    SetGridHeightWidth();
}

void HuntletWindow::SetGridHeightWidth()
{
    grdSize_->setText(QStringLiteral(" %1 words").arg(wordCount_));
    gridSizeNew_->setText(QString::number(gridSize_ + 1));
    // The width of a blank and a W in pixels, times 15, gives grid units: 14 pixels make 210.
    // Under 10 pixels the floor of 150 applies.
    const int width = QFontMetrics(grid1_->Font()).horizontalAdvance(QStringLiteral(" W")) * 15;
    grid1_->SetColsWidth(std::max(width, 150));
    grid1_->setFixedSize(grid1_->surfaceSize() + QSize(1, 1));
}

// Hidden, emptied and sized to the current grid size.
void HuntletWindow::clearGrid()
{
    // The grid stays hidden on return; ChangeGridSize and MakeGrid show it when it is filled.
    grid1_->hide();
    grid1_->Cls();
    grid1_->SetForeColor(kLetterColour);
    grid1_->SetBackColor(kCellColour);
    grid1_->SetCols(gridSize_ + 1);
    grid1_->SetRows(gridSize_ + 1);
}

void HuntletWindow::ResetGrid()
{
    clearGrid();
    SetGridHeightWidth();
}

void HuntletWindow::LoadTitles()
{
    // Clearing also empties the edit text and, through its handler, puzzleTitle_; GetPuzzle sets
    // both again.
    topicList_->clear();
    const auto read = huntlet::readPuzzleFile(folder_ / huntlet::kPuzzleFileName);
    // While this is set, adding and removing stop before writing, so a file that could not be read
    // is not overwritten.
    fileDamaged_ = !read.ok();
    puzzles_ = read.puzzles;
    if (fileDamaged_) {
        message(QStringLiteral("The puzzle file ") + qs(puzzlePath().string()) + QStringLiteral(" cannot be used (") +
                qs(read.error) + QStringLiteral("). It is left as it is; puzzles cannot be added or removed until it is mended."));
        return;
    }
    for (const auto& p : puzzles_)
        topicList_->addItem(qs(p.title));
}

void HuntletWindow::GetPuzzle(int n, const QString& title)
{
    // Layout and boxes are emptied before the search, so a puzzle that is not found leaves no
    // earlier words behind.
    layout_ = huntlet::Layout{};
    for (auto* e : words_)
        e->clear();
    // k is the puzzle found, counted from 1, and 0 means none. An empty title goes by n; n = -1
    // goes by title.
    int k = 0;
    if (title.isEmpty() && n >= 1 && n <= puzzleCount())
        k = n;
    // The match is exact, and the first puzzle with the title wins.
    if (n == -1)
        for (int i = 0; i < puzzleCount(); ++i)
            if (qs(puzzles_[static_cast<std::size_t>(i)].title) == title) {
                k = i + 1;
                break;
            }
    if (k == 0) {
        message(QStringLiteral("Puzzle not found"));
        return;
    }
    const huntlet::Puzzle& p = puzzles_[static_cast<std::size_t>(k - 1)];
    QStringList sorted;
    for (const auto& w : p.words)
        sorted << qs(w);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    for (int i = 0; i < sorted.size(); ++i)
        words_[static_cast<std::size_t>(i)]->setText(sorted[i].toUpper());
    wordCount_ = static_cast<int>(p.words.size());
    // Set before ResetGrid, which sizes the grid from it: a puzzle of 12 rows gives 11.
    gridSize_ = p.rows - 1;
    puzzleTitle_ = qs(p.title);
    ResetGrid();
    currentPuzzle_ = k;
    puzConfig_->setTitle(QStringLiteral("Puzzle  %1 of  %2").arg(k).arg(puzzleCount()));
    topicList_->setEditText(puzzleTitle_);
    // Only the words, the title and the size come from the file here; MakeGrid places the words
    // afresh, so a puzzle can look different each time it is opened.
    MakeGrid();
}

void HuntletWindow::MakeGrid()
{
    gridShown_ = false;
    grid1_->hide();
    grid1_->Cls();
    grid1_->SetForeColor(kLetterColour);
    grid1_->SetBackColor(kCellColour);
    std::vector<std::string> build;
    for (auto* e : words_)
        if (!e->text().isEmpty())
            build.push_back(e->text().toStdString());
    wordCount_ = static_cast<int>(build.size());
    huntlet::Layout made;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each Yes makes another random attempt with the same words and size. On No the method leaves
    // with the grid hidden, gridShown_ false and layout_ as it was.
    while (huntlet::PlaceWords(build, gridSize_ + 1, platform::rng(), made) != huntlet::PlaceResult::AllPlaced) {
        // Override cursors stack, so each set needs one restore; the wait cursor also has to go
        // before the question is asked.
        QApplication::restoreOverrideCursor();
        if (!ask(QStringLiteral("All words do not fit, try again?"), kAsk, true))
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    layout_ = made;
    // The old number belongs to the old layout, so it must not be looked up among the new records.
    selectedWord_ = -1;
    for (int r = 0; r <= gridSize_; ++r)
        for (int c = 0; c <= gridSize_; ++c)
            grid1_->WriteCell(r, c, QString(QLatin1Char(layout_.cell(r, c))));
    for (auto* e : words_)
        e->clear();
    // The boxes take the layout's order, so box and record with the same number are the same word,
    // as ShowSelected expects.
    for (int k = 0; k < wordCount_; ++k)
        words_[static_cast<std::size_t>(k)]->setText(qs(layout_.words[static_cast<std::size_t>(k)]).toUpper());
    grdSize_->setText(QStringLiteral(" %1 words").arg(wordCount_));
    gridSizeNew_->setText(QString::number(gridSize_ + 1));
    grid1_->show();
    ShowSelected(1);
    words_[0]->setFocus();
    // Set last, so the calls to ShowSelected above, direct or through the focus, light nothing
    // yet.
    gridShown_ = true;
}

void HuntletWindow::ShowSelected(int m)
{
    // m counts from 1. A box past the words has nothing to light, and the empty restoreText_ makes
    // a blank typed there clear the box.
    if (m > wordCount_ || m < 1) {
        restoreText_.clear();
        return;
    }
    // layout_ can be empty while wordCount_ still counts words, so a number without a record gives
    // nullptr.
    auto recordOf = [this](int n) -> const huntlet::WordRecord* {
        if (n < 1 || n > static_cast<int>(layout_.records.size()))
            return nullptr;
        return &layout_.records[static_cast<std::size_t>(n - 1)];
    };
    // The old word goes back to the cell colour before the new one is lit, so a cell where the two
    // cross ends up lit.
    if (selectedWord_ != -1 && selectedWord_ != m) {
        if (const auto* rec = recordOf(selectedWord_)) {
            for (std::size_t j = 0; j < rec->word.size(); ++j)
                grid1_->CellBackColor(rec->startRow + static_cast<int>(j) * rec->rowStep,
                                      rec->startCol + static_cast<int>(j) * rec->colStep, kCellColour);
        }
        if (selectedWord_ >= 1 && selectedWord_ <= huntlet::kMaxWords)
            words_[static_cast<std::size_t>(selectedWord_ - 1)]->setStyleSheet(QString());
    }
    selectedWord_ = m;
    const auto* rec = recordOf(m);
    // gridShown_ is tested before ReadCell, since the record may lie outside a grid that was made
    // smaller.
    if (!rec || !gridShown_ || grid1_->ReadCell(rec->startRow, rec->startCol) == QLatin1String("."))
        return;
    const std::string upper = platform::toUpper(rec->word);
    const std::string box = words_[static_cast<std::size_t>(m - 1)]->text().toStdString();
    const std::size_t len = upper.size();
    for (std::size_t j = 0; j < len; ++j) {
        // j goes along the word as it reads in the box, step along the record. A record TAC with
        // reversed set is CAT in the box: j = 0 takes C from place 2 and lights the cell two steps
        // from the start.
        const char letter = rec->reversed ? upper[len - 1 - j] : upper[j];
        // Lighting stops at the first letter that differs, so CAR typed over CAT lights C and A
        // only.
        if (j >= box.size() || box[j] != letter)
            break;
        const std::size_t step = rec->reversed ? len - 1 - j : j;
        grid1_->CellBackColor(rec->startRow + static_cast<int>(step) * rec->rowStep,
                              rec->startCol + static_cast<int>(step) * rec->colStep, kSelectedColour);
    }
    words_[static_cast<std::size_t>(m - 1)]->setStyleSheet(QStringLiteral("QLineEdit { color: white; background: black; }"));
    restoreText_ = words_[static_cast<std::size_t>(m - 1)]->text();
}

void HuntletWindow::addPuzzle()
{
    if (puzzleTitle_.trimmed().isEmpty()) {
        message(QStringLiteral("Enter Puzzle title first"));
        return;
    }
    // Dots fill the grid after a size change, so gridBuilt alone would let a grid without letters
    // through.
    if (!gridBuilt() || !gridShown_) {
        message(QStringLiteral("Display Grid first"));
        return;
    }
    if (!ask(QStringLiteral("Add Puzzle to file"), kAsk))
        return;
    QString joined;
    // The box after the last counted word is read too; the second test keeps k inside the boxes.
    for (int k = 0; k <= wordCount_ && k < huntlet::kMaxWords; ++k)
        joined += words_[static_cast<std::size_t>(k)]->text().trimmed();
    if (joined.isEmpty()) {
        message(QStringLiteral("Enter words in the Puzzle list"));
        return;
    }
    if (fileDamaged_) {
        message(QStringLiteral("The puzzle file cannot be used; it is left as it is."));
        return;
    }
    const std::string title = puzzleTitle_.toStdString();
    const int found = huntlet::findTitleNoCase(puzzles_, title);
    if (found >= 0 && !ask(QStringLiteral("Puzzle already exists, replace?"), kAsk, true))
        return;
    // Changes go to a copy, so a failed write leaves puzzles_ as it was loaded.
    auto updated = puzzles_;
    // The words come from layout_, not from the boxes, so what is stored is what was laid out
    // last.
    huntlet::Puzzle p = huntlet::puzzleOfLayout(title, layout_);
    p.rows = gridSize_ + 1;
    // Adding at the end first keeps found valid. Replacing B in A, B, C gives A, B, C, B and then
    // A, C, B, so the stored puzzle is last in both cases.
    updated.push_back(std::move(p));
    if (found >= 0)
        updated.erase(updated.begin() + found);
    if (const auto written = huntlet::writePuzzleFile(folder_ / huntlet::kPuzzleFileName, updated); !written) {
        message(QStringLiteral("Could not write the puzzle file ") + qs(puzzlePath().string()) + QStringLiteral(": ") +
                qs(written.reason()) + QStringLiteral("; it is left as it is."));
        return;
    }
    LoadTitles();
    GetPuzzle(puzzleCount(), QString());
}

void HuntletWindow::removePuzzle()
{
    if (fileDamaged_ || currentPuzzle_ < 1 || currentPuzzle_ > puzzleCount())
        return;
    if (!ask(QStringLiteral("Remove Puzzle from file"), kAsk))
        return;
    auto updated = puzzles_;
    updated.erase(updated.begin() + (currentPuzzle_ - 1));
    if (const auto written = huntlet::writePuzzleFile(folder_ / huntlet::kPuzzleFileName, updated); !written) {
        message(QStringLiteral("Could not write the puzzle file ") + qs(puzzlePath().string()) + QStringLiteral(": ") +
                qs(written.reason()) + QStringLiteral("; it is left as it is."));
        return;
    }
    LoadTitles();
    // If no puzzle is left, GetPuzzle returns without setting a number, and 0 keeps a further
    // removal from passing the range test.
    currentPuzzle_ = 0;
    GetPuzzle(puzzleCount(), QString());
    // The last puzzle is now on show, but AddPuzzle asks for the grid to be made again before it
    // stores anything.
    gridShown_ = false;
}

void HuntletWindow::printPuzzle()
{
    // A grid of dots passes gridBuilt, so the test of rows turns away a grid that has no layout
    // behind it.
    if (!gridBuilt() || layout_.rows == 0) {
        message(QStringLiteral("Display Grid first"));
        return;
    }
    if (!ask(QStringLiteral("Print this puzzle and its solution?"), kTitle))
        return;
    // No value ends the method, an empty one leaves the output with the printer, and a path sends
    // it to a PDF file.
    const auto target = platform::choosePrintTarget(this, qs(folder_.string()), QStringLiteral("puzzle.pdf"), pdfForTests_);
    if (!target)
        return;
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    const double size = fsize_->currentText().trimmed().toDouble();
    printer.setFontName(fonts_->currentText());
    auto useFont = [&](double points, bool bold) {
        printer.setFontSize(points);
        printer.setFontBold(bold);
    };
    // Pieces go to measured places, never to tab columns: in a proportional
    // font a wide bold letter would push the rest of a grid row onto the next line.
    useFont(size, true);
    // textWidth measures in the font set last, so the bold font must be chosen before the capitals
    // are measured and the plain one before the digit and the blank.
    double widest = 0;
    for (char c = 'A'; c <= 'Z'; ++c)
        widest = std::max(widest, printer.textWidth(QString(QChar(c))));
    useFont(size, false);
    const double unit = huntlet::columnUnit(printer.textWidth(QStringLiteral("0")), widest);
    const double blank = printer.textWidth(QStringLiteral(" "));
    const huntlet::Sheet sheet = huntlet::printSheet(layout_, puzzleTitle_.toStdString(), platform::rng());
    // points of 0 stands for the base size. The pieces are measured in the same font as they are
    // printed in below; otherwise the places would not fit the text.
    const auto placed = huntlet::placeSheet(sheet, unit, blank, [&](const huntlet::Piece& piece) {
        useFont(piece.points ? piece.points : size, piece.bold);
        return printer.textWidth(qs(piece.text));
    });
    auto next = placed.begin();
    // next walks once through the placed pieces, so they must come in line order; a line without
    // pieces still gets its newLine and prints as blank.
    for (std::size_t line = 0; line < sheet.size(); ++line) {
        for (; next != placed.end() && next->line == line; ++next) {
            useFont(next->piece->points ? next->piece->points : size, next->piece->bold);
            printer.setCurrentX(printer.scaleLeft() + next->x);
            printer.printInline(qs(next->piece->text));
        }
        // Each line ends in the base font, whatever its last piece used.
        useFont(size, false);
        printer.newLine();
    }
    if (!printer.endDoc())
        message(QStringLiteral("The puzzle could not be printed: ") + printer.errorText());
}

void HuntletWindow::savePuzzleText()
{
    if (!gridBuilt() || layout_.rows == 0) {
        message(QStringLiteral("Display Grid first"));
        return;
    }
    const auto lines = huntlet::sheetText(huntlet::exportSheet(layout_, puzzleTitle_.toStdString(), platform::rng()));
    const auto path = platform::findFile(folder_, "HTPuzzle.txt");
    if (const platform::WriteResult written = platform::writeLines(path, lines); !written)
        message(QStringLiteral("Could not write the file ") + qs(path.string()) + QStringLiteral(" (") +
                qs(written.reason()) + QStringLiteral(")"));
}

bool HuntletWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grdSize_ && event->type() == QEvent::MouseButtonRelease) {
        grid1_->setFixedSize(grid1_->ColsWidth() * (grid1_->Cols() - 1) / 15, grid1_->RowsHeight() * (grid1_->Rows() - 1) / 15);
        return false;
    }
    if (watched == gridSizeNew_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChangeGridSize(typedGridSize());
            // true keeps Enter from the line edit; the false below lets it take other keys as
            // typing.
            return true;
        }
        return false;
    }
    for (int k = 0; k < huntlet::kMaxWords; ++k) {
        if (watched != words_[static_cast<std::size_t>(k)])
            continue;
        // Boxes count from 0 and words from 1. The event still goes on to the base class, so the
        // box takes the focus as usual.
        if (event->type() == QEvent::FocusIn)
            ShowSelected(k + 1);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up) {
                if (k >= 1)
                    words_[static_cast<std::size_t>(k - 1)]->setFocus();
                return true;
            }
            if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
                // 28 is the last box with one after it; from box 29 the key is used up without
                // moving, as Up is on box 0.
                if (k <= 28)
                    words_[static_cast<std::size_t>(k + 1)]->setFocus();
                return true;
            }
        }
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
