/*
 * Lets the user choose a puzzle by number, by step button or by file, and save the grid back into
 * the file. The event filter turns mouse releases and the Enter key into steps and loads, and
 * these all end in loadFromFile, which reads the path held in the engine's controls. The engine
 * holds the true state: sync copies its number, caption and path into the widgets, while typing in
 * the file box writes the path straight back to it. Commands first ask the session whether it is
 * busy and do nothing if so.
 */
#include "games/sudoku/window/SudokuPuzzlePicker.h"

#include "controls/common/FNDialog.h"
#include "games/sudoku/window/SudokuBoardPane.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <cmath>

using namespace sudokuwin;

namespace {
// Same digits and given marks in every cell.
bool sameCells(const sudoku::SudokuGrid& a, const sudoku::SudokuGrid& b)
{
    // Cells are numbered from 1 to 81, not from 0.
    for (int cell = 1; cell <= 81; ++cell)
        if (a.value(cell) != b.value(cell) || a.given(cell) != b.given(cell)) return false;
    return true;
}
} // namespace

// The widgets are not made here. Both build functions must run before sync, recolour or
// setCommandsEnabled, which use the widget pointers without a check.
SudokuPuzzlePicker::SudokuPuzzlePicker(SudokuSession& session, SudokuBoardPane& board)
    : QObject(&session.window()), session_(session), board_(board)
{
}

void SudokuPuzzlePicker::buildNumberFrame(QWidget* parent)
{
    numberFrame_ = makeFrame(parent, QStringLiteral("Puzzle#"), twips(75, 6430, 3072, 612));
    static constexpr const char* navTips[] = {"Leftclick=previous puzzle, rightclick=1st puzzle",
                                              "Leftclick=next puzzle, rightclick=last puzzle", "Random puzzle"};
    static constexpr Qt::ArrowType arrows[] = {Qt::LeftArrow, Qt::RightArrow, Qt::NoArrow};
    // The index doubles as the Step value in eventFilter, so the order of buttons, tips and arrows
    // must match that enum. The left edges come out at 1500, 1980 and 2460 twips.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(numberFrame_);
        b->setGeometry(twips(1500 + 480 * i, 220, 420, 330));
        b->setToolTip(QString::fromLatin1(navTips[i]));
        b->setArrowType(arrows[i]);
        if (i == 2) b->setText(QStringLiteral("?"));
        // A tool button's clicked signal answers only the left button, so the filter watches
        // releases to catch the right one too.
        b->installEventFilter(this);
        steps_[static_cast<std::size_t>(i)] = b;
    }
    numberBox_ = new QLineEdit(numberFrame_);
    numberBox_->setGeometry(twips(120, 220, 1260, 330));
    numberBox_->installEventFilter(this);
}

void SudokuPuzzlePicker::buildFileFrame(QWidget* parent)
{
    // The text handler below captures this reference, so the engine must outlive the file box.
    sudoku::SudokuEngine& engine = session_.engine();
    fileFrame_ = makeFrame(parent, QStringLiteral("Input File Name"), twips(75, 7095, 3072, 636));
    fileBox_ = new QLineEdit(fileFrame_);
    fileBox_->setGeometry(twips(120, 230, 2460, 330));
    // A typed path is the one the next load, save or AutoSave uses.
    connect(fileBox_, &QLineEdit::textChanged, this, [&engine](const QString& t) { engine.controls().puzzleFilePath = t.toStdString(); });
    fileButton_ = new FNDialog(fileFrame_, FNDialog::Build::SingleFilter);
    fileButton_->setGeometry(twips(2640, 230, 330, 330));
    fileButton_->SetCaption(QStringLiteral("..."));
    connect(fileButton_, &FNDialog::MouseUp, this, [this](const controls::MouseEvent&) { pickFile(); });
}

QString SudokuPuzzlePicker::numberText() const { return numberBox_->text(); }
QString SudokuPuzzlePicker::caption() const { return numberFrame_->title(); }

bool SudokuPuzzlePicker::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease) {
        const int button = buttonNumber(static_cast<QMouseEvent*>(event));
        for (int i = 0; i < 3; ++i)
            if (watched == steps_[static_cast<std::size_t>(i)]) step(static_cast<Step>(i), button);
    } else if (type == QEvent::KeyRelease && watched == numberBox_) {
        const auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) loadTypedNumber();
    }
    // The base filter returns false, so the button or number box still handles the event itself.
    return QObject::eventFilter(watched, event);
}

void SudokuPuzzlePicker::countStartFile()
{
    sudoku::SudokuEngine& engine = session_.engine();
    auto& c = engine.controls();
    // The puzzle file is counted; no puzzle is loaded until the user picks one.
    const std::string path = c.puzzleFilePath;
    const platform::OwnFileRead read = platform::OwnFile(std::filesystem::path(path)).read();
    // The count stays 0 for a file that could not be read, which sends it to the same message
    // branch as one without puzzles.
    int count = 0;
    if (read.whole())
        for (const std::string& line : platform::splitLines(read.bytes))
            if (!line.empty() && line[0] == '#') ++count;
    // Tested before the count, because a missing file also has a count of 0 and would get the
    // wrong message.
    if (read.missing()) {
        session_.tell("Default puzzle file not found: " + platform::printableText(path, 200));
    } else if (count == 0) {
        // Say what is wrong with a file that is there.
        const std::string why = !read.whole()       ? read.reason
                                : read.bytes.empty() ? std::string("it is empty")
                                                     : std::string("it holds no puzzles");
        session_.tell("Default puzzle file cannot be used: " + platform::printableText(path, 200) + "\r\n" + why);
    } else {
        engine.countPuzzles(count);
        c.puzzleNumberCaption = "Total Puzzles" + platform::numberText(count);
    }
}

void SudokuPuzzlePicker::loadFromFile(double number)
{
    sudoku::SudokuEngine& engine = session_.engine();
    auto hold = session_.guard().hold();
    // This must be a copy: loadPuzzle changes the engine's grid, and a reference would compare the
    // new grid with itself.
    const sudoku::SudokuGrid before = engine.grid();
    board_.resetOverlays();
    engine.loadPuzzle(engine.controls().puzzleFilePath, number);
    // Moves belong to the puzzle they were made on.
    if (!sameCells(before, engine.grid())) emit movesVoided();
    // No puzzle number reads like this, so the next sync rewrites the box even if the engine's
    // number text is the one shown last. Otherwise, text typed over it would stay.
    lastNumberShown_ = "\x01"; // the number box shows what the engine holds
    session_.refresh();
}

// The number is passed on as given; unlike loadTypedNumber, this does not check it against the
// puzzle count.
void SudokuPuzzlePicker::loadNumber(int number)
{
    if (session_.busyNow()) return;
    session_.engine().choosePuzzle(number);
    numberBox_->setText(QString::number(number));
    loadFromFile(number);
}

void SudokuPuzzlePicker::pickFile()
{
    if (session_.busyNow()) return;
    fileButton_->SetTitle(QStringLiteral("SuDoKu"));
    fileButton_->SetFileTypes(QStringLiteral("*.sud"));
    fileButton_->SetFileTypesName(QStringLiteral("SuDoKu Files"));
    fileButton_->SetDefaultDir(qs(session_.appFolder()));
    const QString path = fileButton_->GetFileName(QStringLiteral("OPEN"));
    if (path.isEmpty()) return;
    // The path has to be stored before the load, since loadFromFile takes it from the controls. A
    // cancelled dialog returns above and leaves the old path in use.
    session_.engine().controls().puzzleFilePath = path.toStdString();
    loadFromFile(1);
}

void SudokuPuzzlePicker::loadTypedNumber()
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    const double typed = platform::leadingNumber(numberBox_->text().toStdString());
    const platform::CheckedNumber<int> n = platform::numberInRange<int>(typed, 1, engine.puzzlePlace().count);
    // A number outside 1 to count, or a fraction such as 2.5, is ignored without a message and
    // stays in the box. With a count of 0 nothing passes.
    if (!n || typed != std::floor(typed)) return;
    engine.choosePuzzle(*n);
    loadFromFile(*n);
}

void SudokuPuzzlePicker::step(Step step, int button)
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    const int count = engine.puzzlePlace().count;
    if (count <= 0) return;
    // A number far beyond the file steps as one just beyond it does, and
    // stepping from it cannot overflow.
    const std::string typed = numberBox_->text().toStdString();
    // With 50 puzzles the limits are -52 and 52, so a typed 900 becomes 52. Previous then gives
    // 51, which the check below turns into 50, the last puzzle. A limit of 50 would have given 49.
    const platform::CheckedNumber<int> inFile = platform::leadingNumberInRange<int>(typed, -count - 2, count + 2);
    const int n = inFile ? *inFile : platform::leadingNumber(typed) < 0 ? -count - 2 : count + 2;
    int chosen = 0;
    switch (step) {
    // Previous from puzzle 1 gives -1, as the 0 between them is skipped. Next from the last puzzle
    // wraps round to 1. Button 2, the right one, jumps to the first or last puzzle instead.
    case Step::Previous: chosen = button == 2 ? 1 : (n - 1 == 0 ? -1 : n - 1); break;
    case Step::Next: chosen = button == 2 ? count : (n + 1 > count ? 1 : n + 1); break;
    case Step::Random:
        // Every puzzle is equally likely.
        platform::rng().seedFromClock();
        chosen = sudoku::randomPuzzleNumber(platform::rng().next(), count);
        break;
    }
    // The -1 from Previous passes through on purpose. A 0 arises when Next starts from -1, and it
    // too becomes the last puzzle.
    if (chosen < -1 || chosen == 0 || chosen > count) chosen = count; // a number beyond the file: its last puzzle
    engine.choosePuzzle(chosen);
    numberBox_->setText(QString::number(chosen));
    loadFromFile(chosen);
}

void SudokuPuzzlePicker::saveIntoFile(bool fromCreate)
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    const sudoku::SudokuGrid& g = engine.grid();
    int filled = 0;
    // A created puzzle needs just one filled cell, while any other save needs all 81.
    for (int cell = 1; cell <= 81; ++cell) filled += g.hasValue(cell) ? 1 : 0;
    if (!fromCreate && filled < 81) return session_.tell("Solve this puzzle first before saving");
    if (fromCreate && filled == 0) return session_.tell("Create a valid puzzle first");
    if (platform::msgBox(QStringLiteral("Save this puzzle?"), platform::MsgButtons::YesNo, {}, platform::MsgIcon::None, 1,
                         &session_.window()) != platform::MsgResult::Yes)
        return;
    const std::string path = engine.controls().puzzleFilePath;
    const bool saved = engine.savePuzzle(path);
    // Refreshed before the result is tested, so the window follows the engine after a failed save
    // as well.
    session_.refresh();
    // A failed append: the engine has reported it.
    if (!saved) return;
    session_.tell("Puzzle#" + platform::numberText(engine.puzzlePlace().count) + " added to file: " + path);
    // The solve message is cleared only after the user has been told of the save, and the second
    // refresh brings that change to the window.
    if (!fromCreate) engine.controls().solveMessage.clear();
    session_.refresh();
}

void SudokuPuzzlePicker::sync(const sudoku::SudokuControls& c)
{
    // Compared with the number last shown, not with the box itself, so a number being typed
    // survives a refresh until the engine's own text changes.
    if (c.puzzleNumberText != lastNumberShown_) {
        lastNumberShown_ = c.puzzleNumberText;
        numberBox_->setText(qs(c.puzzleNumberText));
    }
    numberFrame_->setTitle(qs(c.puzzleNumberCaption));
    // Setting the text moves the cursor to the end, so an equal path is left alone; otherwise a
    // refresh would disturb someone typing in the box.
    if (fileBox_->text() != qs(c.puzzleFilePath)) fileBox_->setText(qs(c.puzzleFilePath));
    fileBox_->setToolTip(qs(c.puzzleFilePath));
}

void SudokuPuzzlePicker::setCommandsEnabled(bool enabled)
{
    // The list type is spelled out because the widgets have different classes and must be
    // converted to QWidget pointers.
    for (QWidget* w : std::initializer_list<QWidget*>{fileButton_, numberBox_, fileBox_, steps_[0], steps_[1], steps_[2]})
        w->setEnabled(enabled);
}

void SudokuPuzzlePicker::recolour(platform::Colour back, platform::Colour buttons)
{
    paintBack(numberBox_, back);
    paintBack(fileBox_, back);
    for (QToolButton* b : steps_) paintBack(b, buttons);
    fileButton_->SetBackColor(buttons);
}
