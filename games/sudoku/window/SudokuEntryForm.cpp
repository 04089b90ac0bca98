/*
 * Runs both entry dialogs from one class, with `kind_` choosing captions, help and parser. OK
 * parses the text: an error is shown and the dialog stays open, while valid input sets the answer
 * and ends exec(). A new puzzle is handed to the accepted handler as cells; a blank pattern stays
 * in the text box, where the opener fetches it with text().
 */
#include "games/sudoku/window/SudokuEntryForm.h"

#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SudokuEntryForm::SudokuEntryForm(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    setWindowTitle(kind == Kind::NewPuzzle ? QStringLiteral("New Puzzle") : QStringLiteral("Blanks"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    textBox_ = new QPlainTextEdit(this);
    textBox_->setFont(platform::screenFont(QStringLiteral("Courier New"), 14.4));
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    help_ = new QPushButton(QStringLiteral("?"), this);
    const bool puzzle = kind == Kind::NewPuzzle;
    ok_->setToolTip(puzzle ? QStringLiteral("All fixed numbers added") : QStringLiteral("All blanks specified by .'s"));
    cancel_->setToolTip(QStringLiteral("Cancel data"));
    help_->setToolTip(puzzle ? QStringLiteral("Insert numbers as 9x9 grid.  Place 0 for missing numbers.")
                             : QStringLiteral("Specify a blank by replacing X with blank"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox_);
    layout->addLayout(buttons);
    resize(300, 360);
    connect(ok_, &QPushButton::clicked, this, &SudokuEntryForm::okClicked);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        answer_ = Answer::Cancelled;
        hide();
        done(QDialog::Rejected);
    });
    connect(help_, &QPushButton::clicked, this, &SudokuEntryForm::helpClicked);
}

QString SudokuEntryForm::text() const { return textBox_->toPlainText(); }
void SudokuEntryForm::setText(const QString& text)
{
    QString t = text;
    // Text with "\r\n" line ends keeps just the "\n", one break for each line.
    t.remove(QLatin1Char('\r'));
    textBox_->setPlainText(t);
}

// Both refusals return before `answer_` is set, so it keeps the value it had when OK was pressed.
void SudokuEntryForm::okClicked()
{
    const std::string text = textBox_->toPlainText().toStdString();
    if (kind_ == Kind::NewPuzzle) {
        const sudoku::PuzzleEntry e = sudoku::parsePuzzleEntry(text);
        if (!e.error.empty()) {
            platform::msgBox(QString::fromStdString(e.error), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
            return;
        }
        // The handler runs before the dialog closes, so its work is done when the opener's exec()
        // returns. With no handler set, the cells are dropped and the dialog still accepts.
        if (onAccepted_) onAccepted_(e.cells);
    } else {
        const sudoku::BlanksEntry e = sudoku::parseBlanksEntry(text);
        // Put back before the error test: even after a refusal the user sees the pattern as the
        // parser read it, and after acceptance text() returns that form.
        if (e.replaced) textBox_->setPlainText(QString::fromStdString(e.pattern));
        if (!e.error.empty()) {
            platform::msgBox(QString::fromStdString(e.error), platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
            return;
        }
    }
    answer_ = Answer::Accepted;
    hide();
    done(QDialog::Accepted);
}

void SudokuEntryForm::helpClicked()
{
    const QString text = kind_ == Kind::NewPuzzle
                             ? QStringLiteral("Insert numbers as 9x9 grid\r\nEach line should have 9 numbers\r\nPlace 0 for missing numbers")
                             : QStringLiteral("Specify a blank location by replacing an X with a blank, there must be a total of 81 "
                                              "blanks and X's");
    platform::msgBox(text, platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
    // The message box took the focus; this returns it to the text so typing can go on.
    textBox_->setFocus();
}
