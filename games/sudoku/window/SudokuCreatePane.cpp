/*
 * Keeps the generator's settings in step between the frame's widgets and the engine's controls.
 * Typing or choosing a spread writes to the controls at once, and sync() carries the engine's
 * values back, touching only inputs that differ. The two creating buttons share one wrapper that
 * refuses while busy, holds the guard, announces the lost moves, runs the engine and refreshes.
 * build() must run before sync(), setCommandsEnabled() and recolour(), which use its widgets
 * without testing them.
 */
#include "games/sudoku/window/SudokuCreatePane.h"

#include "games/sudoku/window/SudokuEntryForm.h"
#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuSession.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace sudokuwin;

// The session's window becomes the QObject parent, so the pane is deleted along with it.
SudokuCreatePane::SudokuCreatePane(SudokuSession& session) : QObject(&session.window()), session_(session) {}

void SudokuCreatePane::build(QWidget* parent)
{
    sudoku::SudokuEngine& engine = session_.engine();
    frame_ = makeFrame(parent, QStringLiteral("AutoCreate"), twips(75, 4300, 3072, 2760));
    // Taller than "AutoSolve": on its tab it covers the "Puzzle#" frame, which has nothing to do there.
    frame_->setAutoFillBackground(true);
    distributionFrame_ = makeFrame(frame_, QStringLiteral("Distribution of Blank Cells"), twips(90, 240, 2892, 900));
    static constexpr const char* optionCaptions[] = {"Mirror", "by Box", "Random", "Manual"};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(optionCaptions[i]), distributionFrame_);
        // Two columns and two rows: `i % 2` picks the column and `i / 2` the row. Manual, i = 3,
        // lands at 120 + 1400 = 1520 across and 260 + 300 = 560 down.
        o->setGeometry(twips(120 + 1400 * (i % 2), 260 + 300 * (i / 2), 1300, 280));
        // toggled also fires for the button being switched off, so only the one going on writes.
        // Its index is cast to BlankSpread, so captions and enum must keep the same order.
        connect(o, &QRadioButton::toggled, this, [&engine, i](bool on) {
            if (on) engine.controls().blankSpread = static_cast<sudoku::BlankSpread>(i);
        });
        distribution_[static_cast<std::size_t>(i)] = o;
    }
    countLabel_ = new QLabel(QStringLiteral("Count"), frame_);
    countLabel_->setGeometry(twips(120, 1240, 700, 300));
    count_ = new QLineEdit(frame_);
    count_->setGeometry(twips(840, 1220, 600, 320));
    totalLabel_ = new QLabel(QStringLiteral("Total"), frame_);
    totalLabel_->setGeometry(twips(1560, 1240, 700, 300));
    blankTotal_ = new QLineEdit(frame_);
    blankTotal_->setGeometry(twips(2280, 1220, 600, 320));
    create_ = makeButton(frame_, QStringLiteral("Create"), twips(120, 1700, 900, 375));
    autoSave_ = makeButton(frame_, QStringLiteral("AutoSave"), twips(1080, 1700, 900, 375));
    save_ = makeButton(frame_, QStringLiteral("Save"), twips(2040, 1700, 900, 375),
                       QStringLiteral("Save the newly created puzzle into the puzzle input file"));
    // Says when one solution allowed fewer blanks than asked for.
    note_ = new QLabel(frame_);
    note_->setGeometry(twips(120, 2140, 2832, 560));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    // textEdited fires for the user's typing only, not for setText(), so sync() does not write
    // back through these connections.
    connect(count_, &QLineEdit::textEdited, this, [&engine](const QString& t) { engine.controls().createCount = t.toStdString(); });
    connect(blankTotal_, &QLineEdit::textEdited, this,
            [&engine](const QString& t) { engine.controls().blanksWanted = t.toStdString(); });
    // Both make new puzzles: the moves made on the old one go.
    auto makePuzzles = [this](bool (sudoku::SudokuEngine::*command)()) {
        return [this, command] {
            if (session_.busyNow()) return;
            auto hold = session_.guard().hold();
            emit movesVoided();
            (session_.engine().*command)();
            session_.refresh();
        };
    };
    connect(create_, &QPushButton::clicked, this, makePuzzles(&sudoku::SudokuEngine::createPuzzle));
    connect(autoSave_, &QPushButton::clicked, this, makePuzzles(&sudoku::SudokuEngine::createAndSavePuzzles));
    connect(save_, &QPushButton::clicked, this, &SudokuCreatePane::saveAsked);
}

SudokuEntryForm* SudokuCreatePane::blanksForm()
{
    // Made on first use and then kept, with the window as its parent.
    if (!blanksForm_) blanksForm_ = new SudokuEntryForm(SudokuEntryForm::Kind::Blanks, &session_.window());
    return blanksForm_;
}

std::optional<std::string> SudokuCreatePane::askBlankPattern(const std::string& initial)
{
    SudokuEntryForm* f = blanksForm();
    f->setText(qs(initial));
    f->clearAnswer();
    f->exec();
    if (f->answer() != SudokuEntryForm::Answer::Accepted) return std::nullopt;
    // Read from the box after exec(), because okClicked() may have replaced the typed text with
    // the parsed pattern.
    return f->text().toStdString();
}

void SudokuCreatePane::closeDialogs()
{
    // Hiding a modal dialog ends its exec(), so a waiting askBlankPattern() returns nothing unless
    // OK was already accepted. A dialog never opened is not created here.
    if (blanksForm_) blanksForm_->hide();
}

void SudokuCreatePane::sync(const sudoku::SudokuControls& c)
{
    note_->setText(qs(c.createNote));
    // The generator may correct the blank count and fall back to random blanks.
    QRadioButton* chosen = distributionChoice(c.blankSpread);
    // setChecked() fires toggled, which writes the same spread back to the controls.
    if (!chosen->isChecked()) chosen->setChecked(true);
    // Setting equal text would still move the cursor to the end while the user types.
    if (blankTotal_->text() != qs(c.blanksWanted)) blankTotal_->setText(qs(c.blanksWanted));
    if (count_->text() != qs(c.createCount)) count_->setText(qs(c.createCount));
}

void SudokuCreatePane::setCommandsEnabled(bool enabled)
{
    // Disabling the distribution frame disables the four choices inside it; the two number boxes
    // stay editable.
    for (QWidget* w : std::initializer_list<QWidget*>{create_, autoSave_, save_, distributionFrame_}) w->setEnabled(enabled);
}

void SudokuCreatePane::recolour(platform::Colour back, platform::Colour buttons)
{
    for (QWidget* w : std::initializer_list<QWidget*>{count_, blankTotal_, countLabel_, totalLabel_, note_}) paintBack(w, back);
    for (QRadioButton* o : distribution_) paintBack(o, back);
    for (QWidget* w : std::initializer_list<QWidget*>{autoSave_, create_, save_}) paintBack(w, buttons);
}
