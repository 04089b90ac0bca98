#include "games/words/huntlet2/WordSearch.h"

#include "platform/files.h"

#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <filesystem>

namespace {

using namespace huntlet;

// Finds `word` in a square grid of letters in any of eight directions.
bool findsWord(const std::vector<std::string>& grid, const std::string& word)
{
    const int n = static_cast<int>(grid.size());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            for (int d = 1; d <= 8; ++d) {
                int j = 0;
                for (; j < static_cast<int>(word.size()); ++j) {
                    const int rr = r + kDirectionSteps[d].row * j, cc = c + kDirectionSteps[d].col * j;
                    if (rr < 0 || cc < 0 || rr >= n || cc >= n || grid[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] != word[static_cast<std::size_t>(j)])
                        break;
                }
                if (j == static_cast<int>(word.size()))
                    return true;
            }
    return false;
}

const std::vector<std::string> kWords = {"PLANET", "comet", "ORBIT", "STAR", "MOON", "NEBULA", "SUN", "GALAXY", "ASTEROID", "METEOR"};

TEST(Placement, EveryWordReadsAlongItsRecordOverManySeeds)
{
    // Placement mixes the clock into the generator before every draw, so the
    // seeds only vary the start: every check holds for any placement.
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        platform::Random rng(seed * 7919);
        Layout layout;
        const auto result = PlaceWords(kWords, 13, rng, layout);
        ASSERT_EQ(result, PlaceResult::AllPlaced) << seed;
        ASSERT_EQ(layout.records.size(), kWords.size());
        ASSERT_TRUE(std::is_sorted(layout.words.begin(), layout.words.end())) << seed;
        for (std::size_t i = 0; i < layout.records.size(); ++i) {
            const auto& rec = layout.records[i];
            // Normalised steps only.
            const bool normal = (rec.rowStep == 1 && rec.colStep == 0) || (rec.rowStep == 1 && rec.colStep == 1) ||
                                (rec.rowStep == -1 && rec.colStep == 1) || (rec.rowStep == 0 && rec.colStep == 1);
            EXPECT_TRUE(normal) << rec.word;
            EXPECT_EQ(rec.typed(), layout.words[i]);
            // Words can start on one cell: its mark is the last of them.
            int last = 0;
            for (std::size_t k = 0; k < layout.records.size(); ++k)
                if (layout.records[k].startRow == rec.startRow && layout.records[k].startCol == rec.startCol)
                    last = static_cast<int>(k) + 1;
            EXPECT_GE(last, static_cast<int>(i) + 1);
            EXPECT_EQ(layout.startMarks[static_cast<std::size_t>(rec.startRow)][static_cast<std::size_t>(rec.startCol)], last);
            for (std::size_t j = 0; j < rec.word.size(); ++j) {
                const int r = rec.startRow + rec.rowStep * static_cast<int>(j);
                const int c = rec.startCol + rec.colStep * static_cast<int>(j);
                ASSERT_TRUE(r >= 0 && c >= 0 && r < 13 && c < 13) << rec.word;
                EXPECT_EQ(layout.cell(r, c), std::toupper(static_cast<unsigned char>(rec.word[j]))) << seed << " " << rec.word;
            }
        }
    }
}

// Letters beyond ASCII are several bytes: whichever way a word is laid, the
// cells hold the bytes the fit check compared, so every word (the crossing
// ones too) still reads along its record.
TEST(Placement, WordsBeyondAsciiReadAlongTheirRecords)
{
    const std::vector<std::string> words = {"\xC3\xBF\xC3\xBF\xC3\xBF", "\xC3\xA9T\xC3\xA9", "\xC3\xBF\xC3\xA9", "SUN"};
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        platform::Random rng(seed * 104729);
        Layout layout;
        ASSERT_EQ(PlaceWords(words, 7, rng, layout), PlaceResult::AllPlaced) << seed;
        for (const auto& rec : layout.records)
            for (std::size_t j = 0; j < rec.word.size(); ++j) {
                const int r = rec.startRow + rec.rowStep * static_cast<int>(j);
                const int c = rec.startCol + rec.colStep * static_cast<int>(j);
                EXPECT_EQ(layout.cell(r, c), platform::asciiUpper(rec.word[j])) << seed << " " << j;
            }
    }
}

TEST(Placement, TwentyLongWordsFitFifteenSquareWithinOneClockTick)
{
    // Every draw reseeds from the clock; held still, the draws must still
    // wander the whole sequence or each word runs out of its attempts.
    const std::vector<std::string> words = {"PLANETS", "COMETARY", "ORBITAL", "STARLIGHT", "MOONBEAM",
                                            "NEBULAE", "SUNSPOT", "GALAXIES", "ASTEROID", "METEORS",
                                            "ECLIPSE", "QUASAR", "PULSAR", "GRAVITY", "ZENITH",
                                            "AURORA", "COSMOS", "SATURN", "JUPITER", "MERCURY"};
    ASSERT_EQ(words.size(), 20u);
    platform::HeldClock clock(45000.5f);
    int placed = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        platform::Random rng(seed * 104729);
        Layout layout;
        if (PlaceWords(words, 15, rng, layout) != PlaceResult::AllPlaced)
            continue;
        ++placed;
        for (const auto& word : words)
            EXPECT_TRUE(findsWord(layout.cells, word)) << seed << " " << word;
    }
    // An ordinary generator places all twenty in about nine tries of ten.
    EXPECT_GE(placed, 30);
}

TEST(Placement, WordLongerThanTheGridFailsAndNoWordsSucceed)
{
    platform::Random rng(3);
    Layout layout;
    EXPECT_EQ(PlaceWords({"ABCDEFG"}, 5, rng, layout), PlaceResult::AttemptLimit);
    ASSERT_EQ(PlaceWords({}, 5, rng, layout), PlaceResult::AllPlaced);
    EXPECT_EQ(layout.cells, std::vector<std::string>(5, "....."));
}

TEST(Placement, CapitalsAndSmallLettersNeverShareACell)
{
    // Two words that fill the 5 x 5 grid only if they could share: they cannot.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        platform::Random rng(seed);
        Layout layout;
        if (PlaceWords({"AAAAA", "aaaaa", "AAAAA", "aaaaa", "AAAAA", "aaaaa"}, 5, rng, layout) != PlaceResult::AllPlaced)
            continue;
        int caps = 0;
        for (const auto& row : layout.cells)
            caps += static_cast<int>(std::count(row.begin(), row.end(), 'A'));
        EXPECT_GE(caps, 10) << seed; // at least the two distinct lines
    }
}

class PuzzleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("huntlet-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST(PuzzleFileFormat, CountsLineIsEighteenCharactersAndReadsCommaForm)
{
    EXPECT_EQ(countsLine(12, 13), " 12            13 ");
    EXPECT_EQ(countsLine(12, 13).size(), 18u);
    const auto read = parsePuzzleLines({" 1 ", "Mixed", "5,13", "A", "B", "C", "D", "E"});
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.puzzles.size(), 1u);
    EXPECT_EQ(read.puzzles[0].rows, 13);
    EXPECT_EQ(read.puzzles[0].words.size(), 5u);
}

TEST(PuzzleFileFormat, DamagedFilesGiveClearReasons)
{
    struct Case { std::vector<std::string> lines; std::string reason; };
    const std::vector<Case> cases = {
        {{}, "empty"},
        {{" 1 ", "T"}, "counts line"},
        {{" 1 ", "T", "x y"}, "counts"},
        {{" 1 ", "T", " 31            13 "}, "30 words"},
        {{" 1 ", "T", " 1             19 ", "A"}, "5 to 18 rows"},
        {{" 1 ", "T", " 1             4 ", "A"}, "5 to 18 rows"},
        {{" 1 ", "T", " 3             13 ", "A", "B"}, "ends inside"},
        // Lines that are not text are named, never quoted; text is quoted cut short.
        {{" 1 ", "T", "\x01\x02\xC3\x28 99"}, "line 3: the counts line of \"T\" holds characters that are not text"},
        {{" 1 ", "\x1B[2J\x7F"}, "line 2: the title holds characters that are not text"},
        {{" 1 ", "T", " 2             13 ", "A", "B\x07"}, "line 5: a word of \"T\" holds characters that are not text"},
        {{" 1 ", "T", std::string(60, 'x')}, "line 3: the counts line \"" + std::string(40, 'x') + "...\" holds no"},
    };
    for (const auto& c : cases) {
        const auto read = parsePuzzleLines(c.lines);
        EXPECT_FALSE(read.ok());
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        EXPECT_EQ(platform::printableText(read.error, read.error.size()), read.error);
        EXPECT_TRUE(read.puzzles.empty());
    }
}

TEST_F(PuzzleFiles, RoundTripFromAnotherCurrentFolderWithReplaceAndRemove)
{
    const auto old = std::filesystem::current_path();
    std::filesystem::create_directories(dir_ / "elsewhere");
    std::filesystem::current_path(dir_ / "elsewhere");
    const auto path = dir_ / kPuzzleFileName;

    auto read = readPuzzleFile(path);
    EXPECT_TRUE(read.missing);
    std::vector<Puzzle> puzzles = {{"Space", 13, {"STAR", "MOON"}}, {"Fruit", 10, {"APPLE"}}};
    ASSERT_TRUE(writePuzzleFile(path, puzzles));
    // Replace by a title in other capitals: the new one goes last, the old one goes.
    read = readPuzzleFile(path);
    ASSERT_TRUE(read.ok());
    const int found = findTitleNoCase(read.puzzles, "SPACE");
    ASSERT_EQ(found, 0);
    read.puzzles.push_back({"SPACE", 12, {"SUN"}});
    read.puzzles.erase(read.puzzles.begin() + found);
    ASSERT_TRUE(writePuzzleFile(path, read.puzzles));
    read = readPuzzleFile(path);
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read.puzzles.size(), 2u);
    EXPECT_EQ(read.puzzles[0].title, "Fruit");
    EXPECT_EQ(read.puzzles[1].title, "SPACE");
    EXPECT_EQ(read.puzzles[1].words, std::vector<std::string>{"SUN"});
    // Nothing was written in the current folder; one file in the program folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "elsewhere"));
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
    // Removing the last puzzles leaves the count line alone.
    ASSERT_TRUE(writePuzzleFile(path, {}));
    EXPECT_EQ(platform::readBytes(path), std::optional<std::string>(" 0 \r\n"));
    read = readPuzzleFile(path);
    EXPECT_TRUE(read.ok());
    EXPECT_TRUE(read.puzzles.empty());
    std::filesystem::current_path(old);
}

TEST_F(PuzzleFiles, RewriteKeepsTheExistingSpelling)
{
    ASSERT_TRUE(platform::writeAtomic(dir_ / "huntlet.PUZ", " 0 \r\n"));
    ASSERT_TRUE(writePuzzleFile(dir_ / kPuzzleFileName, {{"A", 5, {"AB"}}}));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "huntlet.PUZ"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / kPuzzleFileName));
    EXPECT_EQ(readPuzzleFile(dir_ / kPuzzleFileName).puzzles.size(), 1u);
}

TEST_F(PuzzleFiles, ADamagedOrReadOnlyFileIsNeverWrittenOver)
{
    const auto path = dir_ / kPuzzleFileName;
    std::ofstream(path, std::ios::binary) << " 2 \r\nA\r\n";
    EXPECT_FALSE(readPuzzleFile(path).ok());
    EXPECT_EQ(writePuzzleFile(path, {{"A", 5, {"AB"}}}).error, platform::WriteError::DamagedNotSetAside);
    EXPECT_EQ(platform::readBytes(path), std::optional<std::string>(" 2 \r\nA\r\n"));

    std::ofstream(path, std::ios::binary | std::ios::trunc) << " 0 \r\n";
    ASSERT_TRUE(readPuzzleFile(path).ok());
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_EQ(writePuzzleFile(path, {{"A", 5, {"AB"}}}).error, platform::WriteError::ReadOnlyFile);
    EXPECT_EQ(platform::readBytes(path), std::optional<std::string>(" 0 \r\n"));
}

TEST(PuzzleOfLayoutWords, DotRecordsAreLeftOutAndCounted)
{
    Layout layout;
    layout.rows = 8;
    layout.records = {{"TAC", 0, 2, 0, 1, true}, {".X", 1, 0, 0, 1, false}, {"DOG", 2, 0, 0, 1, false}};
    const auto p = puzzleOfLayout("Pets", layout);
    EXPECT_EQ(p.words, (std::vector<std::string>{"CAT", "DOG"}));
    const auto lines = puzzleFileLines({p});
    EXPECT_EQ(lines[2], countsLine(2, 8));
    EXPECT_EQ(lines.size(), 5u);
}

TEST(Sheets, ExportHoldsEveryWordAndMarksStarts)
{
    platform::Random rng(77);
    Layout layout;
    ASSERT_EQ(PlaceWords(kWords, 13, rng, layout), PlaceResult::AllPlaced);
    const auto text = sheetText(exportSheet(layout, " Night Sky ", rng));
    // The puzzle grid: lines 3..15, each cell at column 23 + 2r.
    EXPECT_EQ(text[1], std::string(32, ' ') + "Night Sky");
    std::vector<std::string> grid;
    for (int c = 0; c < 13; ++c) {
        const std::string& line = text[static_cast<std::size_t>(3 + c)];
        std::string column;
        for (int r = 0; r < 13; ++r) {
            const char cell = line.at(static_cast<std::size_t>(22 + 2 * r));
            EXPECT_TRUE(cell >= 'A' && cell <= 'Z') << line;
            column += cell;
        }
        grid.push_back(column);
    }
    for (const auto& word : kWords) {
        std::string upper = word;
        for (char& ch : upper)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(findsWord(grid, upper)) << word;
    }
    EXPECT_EQ(text[17], std::string(25, ' ') + "FIND THESE 10 WORDS");
    // Words at columns 15, 30, 45.
    EXPECT_EQ(text[19].substr(14, layout.words[0].size()), layout.words[0]);
    // Solution: small letters except where a word starts in typed order or at its record start.
    const auto sol = std::find_if(text.begin(), text.end(), [](const std::string& l) { return l.find("SOLUTION (Capital") != std::string::npos; });
    ASSERT_NE(sol, text.end());
    const std::size_t first = static_cast<std::size_t>(sol - text.begin()) + 3;
    int capitals = 0;
    for (int c = 0; c < 13; ++c)
        for (int r = 0; r < 13; ++r) {
            const char cell = text[first + static_cast<std::size_t>(c)].at(static_cast<std::size_t>(22 + 2 * r));
            capitals += cell >= 'A' && cell <= 'Z';
            if (layout.cell(r, c) == '.') {
                EXPECT_EQ(cell, '.');
            }
        }
    int expected = 0;
    for (const auto& rec : layout.records)
        expected += rec.reversed ? 2 : 1;
    EXPECT_LE(capitals, expected); // crossings may share a start cell
    EXPECT_GE(capitals, static_cast<int>(kWords.size()) / 2);
}

// A 5 x 5 layout holding one word written backwards from the top left
// (`stored` is the word as the record keeps it) and the cells given.
Layout oneWordLayout(const std::string& word, const std::string& stored, std::vector<std::string> cells)
{
    Layout layout;
    layout.rows = 5;
    layout.words = {word};
    layout.records = {{stored, 0, 0, 0, 1, true}};
    layout.cells = std::move(cells);
    layout.startMarks.assign(5, std::vector<int>(5, -1));
    layout.startMarks[0][0] = 1;
    return layout;
}

TEST(Sheets, PrintBoldsTypedStartsOnly)
{
    const Layout layout = oneWordLayout("CAT", "TAC", {"TAC..", ".....", ".....", ".....", "....."});
    platform::Random rng(1);
    const auto sheet = printSheet(layout, "Cat", rng);
    // The last five lines are the solution grid; grid line c holds column c.
    const auto& col2 = sheet[sheet.size() - 3];
    ASSERT_EQ(col2.size(), 5u);
    EXPECT_EQ(col2[0].text, "C");
    EXPECT_TRUE(col2[0].bold);
    EXPECT_FALSE(sheet[sheet.size() - 5][0].bold); // the T: its record start, not its first letter
    const auto text = sheetText(exportSheet(layout, "Cat", rng));
    EXPECT_EQ(text[text.size() - 5].at(34), 'T');
    EXPECT_EQ(text[text.size() - 4].at(34), 'a');
    EXPECT_EQ(text[text.size() - 3].at(34), 'C');
}

// Printed in any font, the grid stays square: every cell of a row stays on
// its line, cells of one column share their centre across rows, and no two
// neighbours touch, even where a bold W is wider than a column.
TEST(Sheets, PlacedCellsFormASquareGridInAnyFont)
{
    const Layout layout = oneWordLayout("WWW", "WWW", {"WWW..", "WWW..", ".....", ".....", "....."});
    platform::Random rng(1);
    const Sheet sheet = printSheet(layout, "Wide", rng);
    std::size_t pieces = 0;
    for (const auto& line : sheet)
        pieces += line.size();
    struct Font { const char* name; double narrow, wide, boldWide, digit; };
    constexpr Font kFonts[] = {{"fixed pitch", 6, 6, 6, 6}, {"proportional", 5, 11, 14, 6}};
    for (const Font& f : kFonts) {
        auto width = [&](const Piece& p) {
            double w = 0;
            for (char c : p.text)
                w += c == 'W' || c == 'M' ? (p.bold ? f.boldWide : f.wide) : f.narrow;
            return w;
        };
        auto centre = [&](const PlacedPiece* p) { return p->x + width(*p->piece) / 2; };
        const double unit = columnUnit(f.digit, f.boldWide);
        const auto placed = placeSheet(sheet, unit, f.narrow, width);
        ASSERT_EQ(placed.size(), pieces) << f.name;
        // The solution grid: the last five lines, five cells each.
        std::vector<std::vector<const PlacedPiece*>> rows(5);
        for (const PlacedPiece& p : placed)
            if (p.line + 5 >= sheet.size())
                rows[p.line + 5 - sheet.size()].push_back(&p);
        for (std::size_t r = 0; r < 5; ++r) {
            ASSERT_EQ(rows[r].size(), 5u) << f.name;
            for (std::size_t c = 0; c < 5; ++c) {
                EXPECT_DOUBLE_EQ(centre(rows[r][c]), centre(rows[0][c])) << f.name << " row " << r << " cell " << c;
                if (c == 0)
                    continue;
                EXPECT_DOUBLE_EQ(centre(rows[r][c]) - centre(rows[r][c - 1]), 2 * unit) << f.name;
                EXPECT_GT(rows[r][c]->x, rows[r][c - 1]->x + width(*rows[r][c - 1]->piece)) << f.name;
            }
        }
        // In a fixed-pitch font every piece sits where its tab column put it.
        if (f.narrow == f.boldWide) {
            for (const PlacedPiece& p : placed)
                EXPECT_DOUBLE_EQ(p.x, (p.piece->column - 1) * unit) << p.piece->text;
        }
    }
    // A text that runs past the next piece's column pushes it one blank on, on its line.
    const Sheet words = {{{1, "ABCDEFGHIJ"}, {5, "XY"}}};
    const auto placed = placeSheet(words, 1, 1, [](const Piece& p) { return static_cast<double>(p.text.size()); });
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[1].line, 0u);
    EXPECT_DOUBLE_EQ(placed[1].x, 11);
}

} // namespace
