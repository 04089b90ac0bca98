/*
 * Carries the options between the settings file, the engine and this object's own fields. Loading
 * starts from the engine's current values, lets the file replace them and hands the result back;
 * saving collects the same values from the engine and the remembered scheme name. Both go through
 * one write routine, which is skipped while a damaged file could not be moved aside. Loading
 * settings only remembers the scheme's name: the colours change when loadScheme is called with it.
 * A new rule order goes to the engine alone and reaches the file at the next save.
 */
#include "games/sudoku/window/SudokuOptions.h"

#include "games/sudoku/window/SudokuSession.h"
#include "games/sudoku/window/SudokuTexts.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"

#include <QWidget>

#include <filesystem>

using platform::qs;

// Each entry pairs a caption with its scheme file. The list must hold SchemeCount entries: one too
// many does not compile, while one too few leaves null pointers at the end.
const std::array<SudokuOptions::Scheme, SudokuOptions::SchemeCount> SudokuOptions::Schemes = {{
    {"BlackandWhite", "bandw.sch"}, {"Brick", "brick.sch"},     {"Default", "Default.sch"}, {"Dessert", "dessert.sch"},
    {"Egg", "egg.sch"},             {"Lilac", "lilac.sch"},     {"Maple", "maple.sch"},     {"Marine", "marine.sch"},
    {"Plum", "plum.sch"},           {"Pumpkin", "pumpkin.sch"}, {"Rain", "rain.sch"},       {"Rose", "rose.sch"},
    {"Slate", "slate.sch"},         {"Spruce", "spruce.sch"},   {"Storm", "storm.sch"},     {"Teal", "teal.sch"},
    {"Wheat", "wheat.sch"},         {"WindowsClassic", "WinClass.sch"},
}};

void SudokuOptions::load()
{
    sudoku::SudokuEngine& engine = session_.engine();
    const std::string& appFolder = session_.appFolder();
    sudoku::SudokuSettings s;
    // The engine's present values go in first, so a setting that the file does not supply keeps
    // the value it had.
    s.RetryLimit = engine.settings().retryLimit;
    s.RuleOrder = engine.settings().ruleOrder;
    const platform::OwnFile file(appFolder, "Quadrix.cfg");
    const platform::OwnFileRead read = file.read();
    std::string problem;
    const bool ok = read.whole() && sudoku::readSettings(read.bytes, s, &problem);
    // This runs even when reading failed, so whatever was read before the failure still reaches
    // the engine.
    engine.setSettings({s.RuleOrder, s.RetryLimit});
    if (!ok) {
        // A damaged file is kept aside, then replaced by one with what was read.
        if (!read.missing()) {
            if (read.whole())
                file.damaged();
            const std::string why = !read.whole()        ? read.reason
                                    : read.bytes.empty()  ? std::string("it is empty")
                                    : !problem.empty()    ? problem
                                                          : std::string("its settings cannot be read");
            // True here means the damaged file is still in place. The write below and each later
            // save() are then skipped, as they would overwrite it.
            settingsLeftAlone_ =
                !platform::setDamagedFileAside(file.path(), QString::fromStdString(why), {}, &session_.window());
        }
        // Only the retry limit and rule order carry over into the new file. The scheme and puzzle
        // file names return to their defaults, since names from a failed read are not used.
        sudoku::SudokuSettings fresh;
        fresh.RetryLimit = s.RetryLimit;
        fresh.RuleOrder = s.RuleOrder;
        schemeFileName_.clear();
        if (!settingsLeftAlone_)
            write(sudoku::settingsLines(fresh));
        engine.controls().puzzleFilePath = platform::findFile(appFolder, "Puzzles.sud").string();
        return;
    }
    schemeFileName_ = s.SchemeFileName;
    // Names read from the file resolve only to data files in the program folder.
    std::optional<std::filesystem::path> puzzles = platform::dataFileNamed(appFolder, s.PuzzleFileName);
    // With an error code file_size does not throw. On failure it returns the largest possible
    // value, not 0, so only a file known to be empty is passed over for Puzzles.sud.
    std::error_code ec;
    if (!puzzles || !platform::fileExists(*puzzles) || std::filesystem::file_size(*puzzles, ec) == 0)
        puzzles = platform::findFile(appFolder, "Puzzles.sud");
    engine.controls().puzzleFilePath = puzzles->string();
}

void SudokuOptions::save()
{
    const sudoku::SudokuEngine& engine = session_.engine();
    sudoku::SudokuSettings s;
    s.RetryLimit = engine.settings().retryLimit;
    s.RuleOrder = engine.settings().ruleOrder;
    s.SchemeFileName = schemeFileName_;
    // The settings hold a file name instead of a path, because load() looks the name up in the
    // program folder.
    s.PuzzleFileName = platform::nameOf(engine.controls().puzzleFilePath);
    if (!settingsLeftAlone_)
        write(sudoku::settingsLines(s));
}

void SudokuOptions::write(const std::vector<std::string>& lines)
{
    const platform::OwnFile file(session_.appFolder(), "Quadrix.cfg");
    const platform::WriteResult written = file.write(platform::joinTextLines(lines));
    // A read-only file or folder leaves the program running on its settings;
    // the user hears of it once, not at every change, and again only when a
    // write fails after one that worked.
    if (written)
        settingsNotWrittenTold_ = false;
    else if (!settingsNotWrittenTold_) {
        // Set before the message is shown, so another write that fails while it is open does not
        // bring up a second one.
        settingsNotWrittenTold_ = true;
        platform::tellNotWritten(file.path(), written, {}, &session_.window());
    }
}

// An empty name is a plain request for the default colours: it gives no message, yet returns false
// just as a failed read does.
bool SudokuOptions::loadScheme(const std::string& name)
{
    sudoku::SudokuColours& c = session_.engine().colours();
    if (!name.empty()) {
        const std::optional<std::filesystem::path> path = platform::dataFileNamed(session_.appFolder(), name);
        // A name that resolves to no data file gives an empty read result. The messages below
        // therefore test path as well, to tell a refused name from a missing file.
        const platform::OwnFileRead read = path ? platform::OwnFile(*path).read() : platform::OwnFileRead{};
        std::string problem;
        if (read.whole() && sudoku::readScheme(read.bytes, colourTable_, &problem)) {
            schemeFileName_ = name;
            const platform::Colour back = colourTable_[2], highlight = colourTable_[5], black = colourTable_[13];
            c.candidateBack = back;
            c.candidateFore = black;
            c.givenBack = colourTable_[4];
            c.givenFore = black;
            c.areaHighlight = highlight;
            c.deadCell = colourTable_[3];
            return true;
        }
        const std::string shown = platform::printableText(name);
        if (path && read.missing())
            session_.tell("Color Scheme File: " + shown + " not found, defaults will be used");
        else
            session_.tell("Color Scheme File: " + shown + " cannot be read ("
                          + (!path               ? std::string("it is no scheme file")
                             : !read.whole()      ? read.reason
                             : read.bytes.empty() ? std::string("it is empty")
                             : !problem.empty()   ? problem
                                                  : std::string("it holds no colour scheme"))
                          + "), defaults will be used");
    }
    // The name is forgotten along with the colours, so the next save() does not record a scheme
    // that failed to load.
    schemeFileName_.clear();
    const sudoku::SudokuColours defaults;
    c.candidateBack = defaults.candidateBack;
    c.candidateFore = defaults.candidateFore;
    c.givenBack = defaults.givenBack;
    c.givenFore = defaults.givenFore;
    c.areaHighlight = defaults.areaHighlight;
    c.deadCell = defaults.deadCell;
    return false;
}

void SudokuOptions::askRuleOrder()
{
    if (session_.busyNow()) return;
    sudoku::SudokuEngine& engine = session_.engine();
    for (;;) {
        const std::string& order = engine.settings().ruleOrder;
        // An empty rule order stands for a random sequence, which is why the answer 0 clears the
        // string below.
        const std::string current = order.empty() ? "RANDOM" : order;
        const QString answer = platform::inputBox(
            qs("Specify the order in which to apply the rules, default=23456\r\nEnter 0 for a random sequence\r\n\r\n"
               "Current setting=" + current),
            QStringLiteral("How to apply Rules"), QString(), &session_.window());
        const std::string a = answer.toStdString();
        if (a.empty()) return;
        // The whole settings are copied and only the order is changed, so the retry limit survives
        // setSettings.
        sudoku::SolveSettings settings = engine.settings();
        if (a == "0") {
            settings.ruleOrder.clear();
            engine.setSettings(settings);
            return;
        }
        if (!sudoku::ruleOrderValid(a)) {
            session_.tell("Rules are 2 to 6 only");
            continue;
        }
        settings.ruleOrder = a;
        engine.setSettings(settings);
        return;
    }
}
