// The sudoku window's settings file, colour schemes and rule order.
#include "games/sudoku/window/SudokuWindow.h"
#include "games/sudoku/window/SudokuWindowParts.h"

#include "controls/common/FNDialog.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "games/sudoku/window/Vprogbar.h"
#include "games/sudoku/window/cTxtBox.h"
#include "games/sudoku/window/ctlTabs.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <filesystem>

using platform::Colour;
using platform::rgb;
using sudoku::Index;
using namespace sudokuwin;

const std::array<SudokuWindow::Scheme, SudokuWindow::SchemeCount> SudokuWindow::Schemes = {{
    {"BlackandWhite", "bandw.sch"}, {"Brick", "brick.sch"},     {"Default", "Default.sch"}, {"Dessert", "dessert.sch"},
    {"Egg", "egg.sch"},             {"Lilac", "lilac.sch"},     {"Maple", "maple.sch"},     {"Marine", "marine.sch"},
    {"Plum", "plum.sch"},           {"Pumpkin", "pumpkin.sch"}, {"Rain", "rain.sch"},       {"Rose", "rose.sch"},
    {"Slate", "slate.sch"},         {"Spruce", "spruce.sch"},   {"Storm", "storm.sch"},     {"Teal", "teal.sch"},
    {"Wheat", "wheat.sch"},         {"WindowsClassic", "WinClass.sch"},
}};

void SudokuWindow::LoadSettings()
{
    sudoku::SudokuSettings s;
    s.RetryLimit = engine_.RetryLimit;
    s.RuleOrder = engine_.RuleOrder;
    const platform::OwnFile file(appFolder_, "Quadrix.cfg");
    const platform::OwnFileRead read = file.read();
    std::string problem;
    const bool ok = read.whole() && sudoku::readSettings(read.bytes, s, &problem);
    engine_.RetryLimit = s.RetryLimit;
    engine_.RuleOrder = s.RuleOrder;
    if (!ok) {
        // A damaged file is kept aside, then replaced by one with what was read.
        if (!read.missing()) {
            if (read.whole())
                file.damaged();
            const std::string why = !read.whole()        ? read.reason
                                    : read.bytes.empty()  ? std::string("it is empty")
                                    : !problem.empty()    ? problem
                                                          : std::string("its settings cannot be read");
            settingsLeftAlone_ = !platform::setDamagedFileAside(file.path(), QString::fromStdString(why), {}, this);
        }
        sudoku::SudokuSettings fresh;
        fresh.RetryLimit = s.RetryLimit;
        fresh.RuleOrder = s.RuleOrder;
        schemeFileName_.clear();
        if (!settingsLeftAlone_)
            writeSettings(sudoku::settingsLines(fresh));
        engine_.controls().FileNow = platform::findFile(appFolder_, "Puzzles.sud").string();
        return;
    }
    schemeFileName_ = s.SchemeFileName;
    // Names read from the file resolve only to data files in the program folder.
    std::optional<std::filesystem::path> puzzles = platform::dataFileNamed(appFolder_, s.PuzzleFileName);
    std::error_code ec;
    if (!puzzles || !platform::fileExists(*puzzles) || std::filesystem::file_size(*puzzles, ec) == 0)
        puzzles = platform::findFile(appFolder_, "Puzzles.sud");
    engine_.controls().FileNow = puzzles->string();
}

void SudokuWindow::SaveSettings()
{
    sudoku::SudokuSettings s;
    s.RetryLimit = engine_.RetryLimit;
    s.RuleOrder = engine_.RuleOrder;
    s.SchemeFileName = schemeFileName_;
    s.PuzzleFileName = platform::nameOf(engine_.controls().FileNow);
    if (!settingsLeftAlone_)
        writeSettings(sudoku::settingsLines(s));
}

void SudokuWindow::writeSettings(const std::vector<std::string>& lines)
{
    const platform::OwnFile file(appFolder_, "Quadrix.cfg");
    const platform::WriteResult written = file.write(platform::joinLines(lines));
    // A read-only file or folder leaves the program running on its settings;
    // the user hears of it once, not at every change.
    if (!written && !settingsNotWrittenTold_) {
        settingsNotWrittenTold_ = true;
        platform::tellNotWritten(file.path(), written, {}, this);
    }
}

// ---- colour schemes --------------------------------------------------------------------

bool SudokuWindow::LoadSudokuColourScheme(const std::string& name)
{
    if (!name.empty()) {
        const std::optional<std::filesystem::path> path = platform::dataFileNamed(appFolder_, name);
        const platform::OwnFileRead read = path ? platform::OwnFile(*path).read() : platform::OwnFileRead{};
        std::string problem;
        if (read.whole() && sudoku::readScheme(read.bytes, colourTable_, &problem)) {
            schemeFileName_ = name;
            return true;
        }
        const std::string shown = platform::printableText(name);
        if (path && read.missing())
            msg("Color Scheme File: " + shown + " not found, defaults will be used");
        else
            msg("Color Scheme File: " + shown + " cannot be read ("
                + (!path          ? std::string("it is no scheme file")
                   : !read.whole()      ? read.reason
                   : read.bytes.empty() ? std::string("it is empty")
                   : !problem.empty()   ? problem
                                        : std::string("it holds no colour scheme"))
                + "), defaults will be used");
    }
    schemeFileName_.clear();
    sudoku::SudokuColours& c = engine_.colours();
    const sudoku::SudokuColours defaults;
    c.CandidateBackColour = defaults.CandidateBackColour;
    c.CandidateForeColour = defaults.CandidateForeColour;
    c.GivenBackColour = defaults.GivenBackColour;
    c.GivenForeColour = defaults.GivenForeColour;
    c.AreaHighlightColour = defaults.AreaHighlightColour;
    c.DeadCellColour = defaults.DeadCellColour;
    lineHighlightBack_ = boxHighlightBack_ = defaults.AreaHighlightColour;
    return false;
}

void SudokuWindow::ApplyColourScheme(const std::string& name)
{
    if (LoadSudokuColourScheme(name)) {
        const Colour slot2 = colourTable_[2], slot5 = colourTable_[5], black = colourTable_[13];
        setBack(central_, slot2);
        for (QGroupBox* g : findChildren<QGroupBox*>()) setBack(g, slot2);
        candidates_->setFrameBack(platform::toQColor(slot2));
        for (QWidget* w : std::initializer_list<QWidget*>{numCreate_, totBlanks_, puzNumNow_, fileNow_, pause_, check3_,
                                                          mesLab_, countLabel_, totalLabel_, createNote_, cellChoice_, logManual_,
                                                          hints_, undo_, clearManual_, solveit_})
            setBack(w, slot2);
        for (QRadioButton* o : option1_) setBack(o, slot2);
        for (QLabel* l : possibleInRow_) setBack(l, slot2);
        for (QLabel* l : possibleInCol_) setBack(l, slot2);
        for (QPushButton* b : getHint_) setBack(b, slot2);
        tabs_->SetTabColorActive(slot2);
        eventLog_->SetBackColor(slot2);
        eventLog_->SetScrollColor(slot2);
        pb1_->SetBarBack(slot2);
        tabs_->SetTabColor(slot5);
        for (QWidget* w : std::initializer_list<QWidget*>{start_, clear_, nextStep_, edit_, autoSave_, create_, saveNew_,
                                                          command8_[0], command8_[1], command8_[2]})
            setBack(w, slot5);
        eventLog_->Setbarcolor(slot5);
        gf1_->SetBackColor(slot5);
        pb1_->SetBarFore(slot5);
        QPalette mp = mesLab_->palette();
        mp.setColor(QPalette::WindowText, platform::toQColor(black));
        mesLab_->setPalette(mp);
        sudoku::SudokuColours& c = engine_.colours();
        c.CandidateBackColour = slot2;
        c.CandidateForeColour = black;
        c.GivenBackColour = colourTable_[4];
        c.GivenForeColour = black;
        c.AreaHighlightColour = slot5;
        c.DeadCellColour = colourTable_[3];
        lineHighlightBack_ = boxHighlightBack_ = slot5;
    }
    resetOverlays();
    sudoku::SudokuColours& c = engine_.colours();
    for (int cell = 1; cell <= 81; ++cell) engine_.SavedBackColours[static_cast<std::size_t>(cell)] = c.CandidateBackColour;
    c.PlacedValueColour = rgb(255, 0, 0);
    c.CurrentCellBackColour = markedCellBack_;
    c.CurrentCellForeColour = markedCellText_;
    engine_.ColourGivenCells();
    sync();
}

void SudokuWindow::rulesMenu()
{
    if (busyNow()) return;
    for (;;) {
        const std::string current = engine_.RuleOrder.empty() ? "RANDOM" : engine_.RuleOrder;
        const QString answer = platform::inputBox(
            qs("Specify the order in which to apply the rules, default=23456\r\nEnter 0 for a random sequence\r\n\r\n"
               "Current setting=" + current),
            QStringLiteral("How to apply Rules"), QString(), this);
        const std::string a = answer.toStdString();
        if (a.empty()) return;
        if (a == "0") {
            engine_.RuleOrder.clear();
            return;
        }
        if (!sudoku::ruleOrderValid(a)) {
            msg("Rules are 2 to 6 only");
            continue;
        }
        engine_.RuleOrder = a;
        return;
    }
}
