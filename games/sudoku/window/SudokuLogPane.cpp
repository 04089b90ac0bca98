/*
 * Puts the log box in its frame and gives the rest of the window a narrow way to write, clear,
 * read and recolour it. build() must run first, since the other methods use box_ without a test.
 * Lines are numbered from 1 and are read back either as shown or with the colour digits in front.
 */
#include "games/sudoku/window/SudokuLogPane.h"

#include "games/sudoku/window/SudokuLayout.h"
#include "games/sudoku/window/SudokuLogBox.h"

#include <QGroupBox>

using namespace sudokuwin;

void SudokuLogPane::build(QWidget* parent)
{
    frame_ = makeFrame(parent, QStringLiteral("Event Log"), twips(3700, 24, 8412, 3900));
    box_ = new SudokuLogBox(frame_);
    box_->setGeometry(twips(90, 240, 8232, 3560));
    // The page size is given as text; SudokuLogBox::pageSize() reads the number from it.
    box_->SetLinesPerPage(QStringLiteral("16"));
    box_->SetScrollColor(platform::sys::ButtonFace);
    box_->SetFONTSIZE(8.4);
    box_->SetFontName(QStringLiteral("Arial"));
}

void SudokuLogPane::add(int colour, std::string_view text) { box_->AddItem(colour, QString::fromStdString(std::string(text))); }

void SudokuLogPane::clear() { box_->Cls(); }

int SudokuLogPane::lineCount() const { return box_->TotalLines(); }

QString SudokuLogPane::line(int n) const { return box_->Text(n).mid(2); }

std::vector<std::string> SudokuLogPane::shownLines() const
{
    std::vector<std::string> lines;
    for (int n = 1; n <= lineCount(); ++n) lines.push_back(line(n).toStdString());
    return lines;
}

std::vector<std::string> SudokuLogPane::storedLines() const
{
    std::vector<std::string> lines;
    for (int n = 1; n <= lineCount(); ++n) lines.push_back(box_->Text(n).toStdString());
    return lines;
}

void SudokuLogPane::recolour(platform::Colour back, platform::Colour bar)
{
    box_->SetBackColor(back);
    box_->SetScrollColor(back);
    box_->Setbarcolor(bar);
}
