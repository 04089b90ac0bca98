// The commands of the SuDoKu menu (the Colors submenu aside, whose rows are
// the schemes): each row names its effect, its caption and the object name
// the menu's action carries.
#pragma once

#include <array>

enum class SudokuMenuCommand {
    Rules,
    SaveIntoPuzzleFile,
    SaveAsText,
    SaveAsCsv,
    SaveAsXls,
    PrintPuzzle,
    PrintEventLog,
    PrintPuzzleToFile,
    PrintEventLogToFile,
    Help,
    About,
    Exit,
};

struct SudokuMenuRow {
    SudokuMenuCommand command;
    const char* caption;
    const char* objectName;
};

inline constexpr std::array<SudokuMenuRow, 12> kSudokuMenuRows = {{
    {SudokuMenuCommand::Rules, "Rules", "mnuRules"},
    {SudokuMenuCommand::SaveIntoPuzzleFile, "Into Puzzle File", "mnuSave2InFile"},
    {SudokuMenuCommand::SaveAsText, "as Text", "mnusavetxt"},
    {SudokuMenuCommand::SaveAsCsv, "as CSV", "mnusavecsv"},
    {SudokuMenuCommand::SaveAsXls, "as XLS", "mnusavexls"},
    {SudokuMenuCommand::PrintPuzzle, "Puzzle", "mnuPrint"},
    {SudokuMenuCommand::PrintEventLog, "Event Log", "mnuprintlog"},
    {SudokuMenuCommand::PrintPuzzleToFile, "Puzzle", "mnuPrPuz2File"},
    {SudokuMenuCommand::PrintEventLogToFile, "Event Log", "mnuPrintEL2File"},
    {SudokuMenuCommand::Help, "Help", "mnuhelp"},
    {SudokuMenuCommand::About, "About", "mnuabout"},
    {SudokuMenuCommand::Exit, "Exit", "mnuexit"},
}};
