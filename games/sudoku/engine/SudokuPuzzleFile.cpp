// Puzzle file reading and appending, and the engine's loadPuzzle,
// savePuzzle and colourGivens.
#include "games/sudoku/engine/SudokuPuzzleFile.h"

#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/SudokuCommand.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace sudoku {

namespace {

// The existing file whose name matches without regard to case, else the path.
std::filesystem::path onDisk(const std::string& path)
{
    const std::filesystem::path p(path);
    if (!p.has_filename()) return p;
    return platform::findFile(p.has_parent_path() ? p.parent_path() : std::filesystem::path("."), p.filename().string());
}
} // namespace

namespace {

// The file's lines one at a time, split as lines() splits them: at CR LF, LF
// or CR, with a last line without an end kept when it is not empty.
class LineScan {
public:
    explicit LineScan(std::string_view bytes, std::size_t from = 0)
        : bytes_(bytes), at_(std::min(from, bytes.size())), cr_(find('\r')), lf_(find('\n'))
    {
    }
    bool next(std::string_view& line)
    {
        if (at_ >= bytes_.size()) return false;
        // The next CR and the next LF, each looked for again only once passed.
        if (cr_ < at_) cr_ = find('\r');
        if (lf_ < at_) lf_ = find('\n');
        const std::size_t end = std::min(cr_, lf_);
        if (end == std::string_view::npos) {
            line = bytes_.substr(at_);
            at_ = bytes_.size();
            return true;
        }
        line = bytes_.substr(at_, end - at_);
        at_ = end + (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1);
        return true;
    }

private:
    std::size_t find(char c) const
    {
        const void* hit = std::memchr(bytes_.data() + at_, c, bytes_.size() - at_);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - bytes_.data()) : std::string_view::npos;
    }

    std::string_view bytes_;
    std::size_t at_;
    std::size_t cr_, lf_; // the next of each from at_ on, or npos
};

// Calls `take` with the start of each header line, in order: a "#" where a
// line starts (at the beginning or after CR or LF) is one, whatever ends the
// lines, and no other "#" is.
template <class Take> void forEachHeader(std::string_view bytes, Take take)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const void* hit = std::memchr(bytes.data() + at, '#', bytes.size() - at);
        if (!hit) return;
        const std::size_t p = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data());
        if (p == 0 || bytes[p - 1] == '\r' || bytes[p - 1] == '\n') take(p);
        at = p + 1;
    }
}

} // namespace

std::vector<std::string_view> SudokuPuzzleFile::lines(std::string_view bytes)
{
    std::vector<std::string_view> out;
    LineScan scan(bytes);
    for (std::string_view line; scan.next(line);) out.push_back(line);
    return out;
}

int SudokuPuzzleFile::countHeaders(std::string_view bytes)
{
    int count = 0;
    forEachHeader(bytes, [&](std::size_t) { ++count; });
    return count;
}

SudokuPuzzleFile::Read SudokuPuzzleFile::read(std::string_view bytes, double number)
{
    Read result;
    // One pass counts the headers and notes where the lines after header
    // `number` start (the last header's, for -1).
    std::size_t header = std::string_view::npos;
    forEachHeader(bytes, [&](std::size_t at) {
        ++result.count;
        if (result.count == number || number == -1) header = at;
    });
    if (result.count > kMaxPuzzles) {
        result.status = Status::ReadError;
        return result;
    }
    if (result.count == 0) {
        result.status = Status::NoPuzzles;
        return result;
    }
    if (header == std::string_view::npos) {
        result.status = Status::NotFound;
        return result;
    }
    std::array<std::string_view, 9> rows;
    LineScan rest(bytes, header);
    std::string_view line;
    rest.next(line); // the header itself
    for (std::string_view& row : rows) {
        if (!rest.next(row)) {
            result.status = Status::ReadError;
            return result;
        }
    }
    result.cells.assign(81, '0');
    char* cell = result.cells.data();
    for (const std::string_view row : rows) {
        const std::size_t n = std::min<std::size_t>(row.size(), 9);
        for (std::size_t c = 0; c < n; ++c) {
            const char ch = row[c];
            if (static_cast<unsigned char>(ch - '1') < 9) cell[c] = ch; // "1" to "9"
        }
        cell += 9;
    }
    result.status = Status::Ok;
    return result;
}

std::vector<std::string> SudokuPuzzleFile::appendedLines(const std::string& puzzle, int number, bool fileHasContent)
{
    std::vector<std::string> out;
    if (fileHasContent) out.emplace_back();
    out.push_back("#" + std::to_string(number));
    for (std::size_t r = 0; r < 9; ++r) out.push_back(puzzle.size() > r * 9 ? puzzle.substr(r * 9, 9) : std::string());
    return out;
}

// ---- the engine's file commands --------------------------------------------------

platform::WriteResult SudokuPuzzleFile::append(const std::string& path, const std::string& puzzle, int& number)
{
    // The whole file is written anew through a temporary file, so a write
    // that fails half-way (a full disk) leaves the old puzzles as they were
    // instead of a cut-off puzzle that would shift every later one.
    const std::filesystem::path file = onDisk(path);
    std::error_code ec;
    std::string bytes;
    if (std::filesystem::exists(file, ec)) {
        auto old = platform::readBytes(file);
        if (!old) return platform::WriteResult{platform::WriteError::Failed, errno};
        bytes = std::move(*old);
    }
    number = appendTo(bytes, puzzle);
    return platform::writeAtomic(file, bytes);
}

int SudokuPuzzleFile::appendTo(std::string& bytes, const std::string& puzzle)
{
    const bool hasContent = !bytes.empty();
    const int number = (hasContent ? SudokuPuzzleFile::countHeaders(bytes) : 0) + 1;
    bytes += platform::joinLines(SudokuPuzzleFile::appendedLines(puzzle, number, hasContent));
    return number;
}

namespace {
// The frame caption of puzzle `number` of `count`.
std::string puzzleCaption(double number, int count, int blanks)
{
    return "Puzzle" + numberText(number) + " of" + numberText(count) + " (" + std::to_string(blanks) + " blanks)";
}
} // namespace

bool SudokuEngine::loadPuzzle(const std::string& path, double number)
{
    Command cmd(*this);
    if (!cmd) return false;
    readPuzzle(path, number);
    return true;
}

bool SudokuEngine::loadPuzzleBytes(std::string_view bytes, const std::string& path, double number)
{
    Command cmd(*this);
    if (!cmd) return false;
    view_->setBusy(true);
    takePuzzle(bytes, path, number);
    return true;
}

void SudokuEngine::readPuzzle(const std::string& path, double number)
{
    view_->setBusy(true);
    const auto bytes = platform::readBytes(onDisk(path));
    if (!bytes) {
        view_->setBusy(false);
        return message("Error reading Puzzle File: " + path);
    }
    takePuzzle(*bytes, path, number);
}

void SudokuEngine::takePuzzle(std::string_view bytes, const std::string& path, double number)
{
    auto fail = [&](const std::string& text) {
        view_->setBusy(false);
        message(text);
    };
    const SudokuPuzzleFile::Read read = SudokuPuzzleFile::read(bytes, number);
    if (read.status == SudokuPuzzleFile::Status::ReadError) {
        if (read.count <= SudokuPuzzleFile::kMaxPuzzles) place_.count = read.count;
        return fail("Error reading Puzzle File: " + path);
    }
    place_.count = read.count;
    if (read.status == SudokuPuzzleFile::Status::NoPuzzles)
        return fail(path + " does not appear to have any puzzles");
    if (number == -1) number = place_.count;
    if (read.status == SudokuPuzzleFile::Status::NotFound)
        return fail("Puzzle number" + numberText(number) + " not found in file: " + path);

    controls_.puzzleNumberText = platform::plainNumberText(number);
    place_.current = static_cast<int>(number);
    place_.isNew = false;
    int blanks = 0;
    for (int cell = 1; cell <= 81; ++cell) {
        const char ch = read.cells[static_cast<std::size_t>(cell - 1)];
        const bool given = ch != '0';
        grid_.setValue(cell, given ? ch - '0' : 0);
        grid_.setGiven(cell, given);
        blanks += given ? 0 : 1;
    }
    controls_.puzzleNumberCaption = puzzleCaption(number, place_.count, blanks);
    colourGivenCells();
    bool manual;
    {
        InView in(inView_);
        manual = view_->manualTabShowing();
    }
    if (manual) view_->showManualChoices();
    controls_.solutionsEnabled = true;
    controls_.nextStepEnabled = false;
    controls_.startEnabled = true;
    controls_.editEnabled = true;
    controls_.solveMessage.clear();
    // The note speaks of a made puzzle, not of one from a file.
    controls_.createNote.clear();
    clearLogAndHints();
    if (!grid_.noClashes())
        return fail("This Puzzle does not appear to be valid, please check fixed values for duplicates");
    int unused = 0;
    computeCandidates(unused, 1);
    int givens = 0;
    bool dead = false;
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = grid_.cell(cell);
        givens += c.given ? 1 : 0;
        dead = dead || (!c.value && c.candidates == 0);
    }
    counts_.givens = givens;
    if (dead) message("This Puzzle appears unsolvable!! Please check fixed values");
    setProgress(-1);
    view_->setBusy(false);
    logLine(Black, "Puzzle has been read and analysed");
    logLine(Black, "Possible candidate numbers for each cell are shown in 'Choices for cells'");
    logLine(Black, "");
    logLine(Black, "There are" + numberText(81 - counts_.givens) + " blank cells in the puzzle");
    logLine(Black, "");
    // The closing line does not wait: Next Step is disabled after a load and
    // Start, not Next Step, is what the user is asked to click.
    if (dead) logLine(Red, "This puzzle does not appear to have a solution!");
    else logLine(Black, "Click Start to commence");
    stepMode_ = StepWaiting;
    if (!stopped_) view_->saveSettings();
}

bool SudokuEngine::savePuzzle(const std::string& path)
{
    Command cmd(*this);
    if (!cmd) return false;
    return savePuzzleToFile(path);
}

std::string SudokuEngine::savedPuzzleText() const
{
    std::string puzzle(81, '.');
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = grid_.cell(cell);
        if (c.given && c.value) puzzle[static_cast<std::size_t>(cell - 1)] = static_cast<char>('0' + c.value);
    }
    return puzzle;
}

bool SudokuEngine::savePuzzleToFile(const std::string& path)
{
    const std::string puzzle = savedPuzzleText();
    const int blanks = static_cast<int>(std::count(puzzle.begin(), puzzle.end(), '.'));
    int number = 0;
    if (const platform::WriteResult written = SudokuPuzzleFile::append(path, puzzle, number); !written) {
        message("Error writing Puzzle File: " + path + " (" + written.reason() + ")");
        return false;
    }
    place_.count = number;
    controls_.puzzleNumberCaption = puzzleCaption(number, number, blanks);
    controls_.puzzleNumberText = std::to_string(number);
    // The grid now holds puzzle `number` of the file.
    place_.current = number;
    place_.isNew = false;
    return true;
}

bool SudokuEngine::colourGivens()
{
    Command cmd(*this);
    if (!cmd) return false;
    colourGivenCells();
    return true;
}

void SudokuEngine::colourGivenCells()
{
    for (int cell = 1; cell <= 81; ++cell) {
        const SudokuGrid::Cell& c = grid_.cell(cell);
        if (!c.given) {
            grid_.setCandidates(cell, 0);
            looks_.showPlain(cell);
        } else {
            looks_.showGiven(cell);
            grid_.setCandidates(cell, c.value ? bit(c.value) : 0);
        }
    }
    controls_.solveMessage.clear();
}

} // namespace sudoku
