/*
 * Checks the solving rules one at a time, then the order in which they are applied. Each test
 * fills chosen cells with candidates, applies a rule and compares the remaining candidates, the
 * exact log lines and the counters. Cells are numbered 1 to 81 along the rows, so cell 23 is row
 * 3, column 5, box 2. The fixture starts in run-on mode, and tests that look at the highlighting
 * switch to step mode and inspect the colours from the view's wait callback. Rules 2 to 6 call
 * rule 1 when they have reduced something, so its lines can follow theirs in the log.
 */
#include "games/sudoku/engine/SudokuEngine.h"
#include "games/sudoku/engine/tests/TestView.h"

#include <gtest/gtest.h>

using namespace sudoku;
using namespace sudoku::test;

namespace {

using Lines = std::vector<std::string>;

struct RuleFixture : ::testing::Test {
    TestView view;
    SudokuEngine engine{&view};
    void SetUp() override { engine.setStepMode(StepRunOn); }
    // Works on a copy of the settings, so everything but the rule order stays as it was.
    void setRuleOrder(const std::string& order)
    {
        SolveSettings s = engine.settings();
        s.ruleOrder = order;
        engine.setSettings(s);
    }
    std::string cand(int cell) const { return engine.grid().candidateText(cell); }
    // The lines up to and including the rule's closing line.
    Lines ruleLines(int rule) const
    {
        Lines out;
        const std::string end = "End Rule " + std::to_string(rule) + ":";
        for (const auto& [colour, text] : view.log) {
            out.push_back(text);
            if (text.rfind(end, 0) == 0) break;
        }
        return out;
    }
    // A missing closing line gives false as well, so a rule that broke off early cannot pass.
    bool allBlueUntilEnd(int rule) const
    {
        const std::string end = "End Rule " + std::to_string(rule) + ":";
        for (const auto& [colour, text] : view.log) {
            if (colour != Blue) return false;
            if (text.rfind(end, 0) == 0) return true;
        }
        return false;
    }
};

} // namespace

// ---- rule 1 -------------------------------------------------------------------

TEST_F(RuleFixture, Rule1ChainsEliminationsInOnePassAndPlacesTheSingles)
{
    putCandidates(engine, {{1, "3"}, {2, "37"}, {3, "79"}, {12, "78"}});
    ASSERT_TRUE(engine.applyRule(1));
    EXPECT_EQ(cand(2), "7");
    EXPECT_EQ(cand(3), "9");
    EXPECT_EQ(cand(12), "8") << "cell 2 removed its 7 from its box in the same pass";
    const Lines expected = {
        "Apply Rule 1",
        "Remove row duplicate 3 from choice 37 in row 1, col 2, cell 2",
        "Remove row duplicate 7 from choice 79 in row 1, col 3, cell 3",
        "Remove box duplicate 7 from choice 78 in row 2, col 3, cell 12",
        "Place additional 4 single values generated",
        "Set row 1, col 1, cell 1 to value 3",
        "Set row 1, col 2, cell 2 to value 7",
        "Set row 1, col 3, cell 3 to value 9",
        "Set row 2, col 3, cell 12 to value 8",
    };
    EXPECT_EQ(view.texts(), expected);
    EXPECT_EQ(view.log[0].first, Blue);
    EXPECT_EQ(view.log[1].first, Black);
    // Entry 5 is the first "Set" line, after the opening line, three removals and the summary.
    EXPECT_EQ(view.log[5].first, Green);
    // Four placements leave 81 - 4 = 77 cells. They count as placements but not as guesses, so no
    // saved guess may appear either.
    EXPECT_EQ(engine.counts().unsolved, 77);
    EXPECT_EQ(engine.counts().placements, 4);
    EXPECT_EQ(engine.counts().guesses, 0);
    EXPECT_TRUE(engine.guesses().saved().empty());
}

// The singles are placed only after the sweeps have come to rest. The first pass gets just the 1
// out of cell 1, and the second then runs through cells 1, 2, 3 and 12. The "Set" lines come in
// cell order, not in the order in which the cells became singles.
TEST_F(RuleFixture, Rule1SweepsASingleMadeBehindItsPassInTheNextPass)
{
    // Cell 10's sweep leaves cell 1 a single after the pass went by it; the
    // next pass sweeps it, and the singles that sweep makes further on.
    putCandidates(engine, {{1, "12"}, {2, "23"}, {3, "35"}, {10, "1"}, {12, "58"}});
    ASSERT_TRUE(engine.applyRule(1));
    const Lines expected = {
        "Apply Rule 1",
        "Remove col duplicate 1 from choice 12 in row 1, col 1, cell 1",
        "Remove row duplicate 2 from choice 23 in row 1, col 2, cell 2",
        "Remove row duplicate 3 from choice 35 in row 1, col 3, cell 3",
        "Remove col duplicate 5 from choice 58 in row 2, col 3, cell 12",
        "Place additional 5 single values generated",
        "Set row 1, col 1, cell 1 to value 2",
        "Set row 1, col 2, cell 2 to value 3",
        "Set row 1, col 3, cell 3 to value 5",
        "Set row 2, col 1, cell 10 to value 1",
        "Set row 2, col 3, cell 12 to value 8",
    };
    EXPECT_EQ(view.texts(), expected);
    EXPECT_EQ(engine.counts().unsolved, 76);
}

TEST_F(RuleFixture, Rule1ReportsItsPlacementsAsValues)
{
    putCandidates(engine, {{1, "3"}, {2, "37"}, {3, "79"}, {12, "78"}});
    ASSERT_TRUE(engine.applyRule(1));
    // The report holds the placements as cell and digit pairs, in the same order as the "Set"
    // lines.
    const auto& report = engine.lastSinglesPlaced();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->count, 4);
    EXPECT_FALSE(report->solved);
    const std::vector<Placement> expected = {{1, 3}, {2, 7}, {3, 9}, {12, 8}};
    EXPECT_EQ(report->placed, expected);

    // The next command starts without a report until its rule 1 places something.
    putCandidates(engine, {{1, "12"}, {2, "34"}});
    ASSERT_TRUE(engine.applyRule(1));
    EXPECT_FALSE(engine.lastSinglesPlaced());
}

// Two equal pairs are no business of rule 1: it acts on cells with one candidate. Without any it
// logs the closing line in blue and leaves the counter alone.
TEST_F(RuleFixture, Rule1WithoutSinglesSaysSoAndPlacesNothing)
{
    putCandidates(engine, {{1, "12"}, {2, "12"}});
    engine.applyRule(1);
    EXPECT_EQ(view.texts(), (Lines{"Apply Rule 1", "No additional single values found"}));
    EXPECT_EQ(view.log[1].first, Blue);
    EXPECT_EQ(engine.counts().placements, 0);
}

TEST_F(RuleFixture, Rule1SaysWhenTheSinglesFinishThePuzzle)
{
    const std::string solution =
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    putPuzzle(engine, solution);
    // Cells 1 and 41 share no row, column or box, so both can hold a 5 without removing it from
    // each other. Value and given mark are both cleared to make them open cells again.
    for (int cell : {1, 41}) {
        engine.editGrid()->setValue(cell, 0);
        engine.editGrid()->setGiven(cell, false);
    }
    engine.editGrid()->setCandidateText(1, "5");
    engine.editGrid()->setCandidateText(41, "5");
    engine.applyRule(1);
    EXPECT_TRUE(view.logged("Place additional 2 single values generated, the puzzle appears to have been solved"));
    EXPECT_EQ(engine.counts().unsolved, 0);
    EXPECT_EQ(engine.grid().value(41), 5);
    ASSERT_TRUE(engine.lastSinglesPlaced());
    EXPECT_TRUE(engine.lastSinglesPlaced()->solved);
    EXPECT_EQ(engine.lastSinglesPlaced()->placed, (std::vector<Placement>{{1, 5}, {41, 5}}));
}

TEST_F(RuleFixture, ANumberThatNamesNoRuleIsRefused)
{
    putCandidates(engine, {{20, "35"}, {23, "2589"}});
    // False means the number names no rule. A valid rule that finds nothing to do still returns
    // true, as the next test shows.
    for (int rule : {0, 7, -1}) EXPECT_FALSE(engine.applyRule(rule)) << rule;
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(cand(23), "2589");
}

TEST_F(RuleFixture, RulesDoNothingWhileNothingIsUnsolved)
{
    // A full grid leaves nothing unsolved; the texts below would give every
    // rule something to do.
    putPuzzle(engine, kSolution);
    int result = 0;
    engine.findCandidates(result, 1);
    // The rest of the test depends on this count: it is what keeps the rules from starting,
    // whatever candidate texts the cells hold.
    ASSERT_EQ(engine.counts().unsolved, 0);
    engine.editGrid()->setCandidateText(20, "35");
    engine.editGrid()->setCandidateText(23, "2589");
    for (int rule = 1; rule <= 6; ++rule) EXPECT_TRUE(engine.applyRule(rule)) << rule;
    EXPECT_TRUE(view.log.empty());
    for (int rule = 2; rule <= 6; ++rule) EXPECT_EQ(engine.counts().rules[rule].applications, 0);
    EXPECT_EQ(cand(23), "2589");
}

// Cell 2 is a single and keeps its 5 although it clashes with cell 1, so a sweep never empties a
// single. Cells 3 and 10 each share two areas with cell 1, and counting them per area would give 4
// instead of 2.
TEST_F(RuleFixture, RemovingPeerCandidatesSkipsSinglesAndCountsASharedPeerOnce)
{
    putCandidates(engine, {{1, "5"}, {2, "5"}, {3, "56"}, {10, "57"}, {11, "8"}});
    int count = -1;
    engine.removePeerCandidates(1, 5, count);
    EXPECT_EQ(count, 2) << "cell 3 (row and box) and cell 10 (column and box)";
    EXPECT_EQ(cand(2), "5");
    EXPECT_EQ(cand(3), "6");
    EXPECT_EQ(cand(10), "7");
}

// ---- rule 2 -------------------------------------------------------------------

TEST_F(RuleFixture, Rule2RemovesABoxLoneDigitFromItsRowOutsideTheBox)
{
    putCandidates(engine, {{20, "35"}, {23, "2589"}});
    engine.applyRule(2);
    EXPECT_EQ(cand(23), "289");
    const Lines expected = {
        "Apply Rule 2",
        "Rule 2: in box 1, choice 5 appears once in row 3",
        "Remove 5 from choice 2589 in row  3, col  5, cell 23",
        "End Rule 2: made 1 reductions",
    };
    EXPECT_EQ(ruleLines(2), expected);
    EXPECT_TRUE(allBlueUntilEnd(2));
    EXPECT_EQ(view.texts().at(4), "Apply Rule 1") << "reductions call rule 1";
    EXPECT_EQ(engine.counts().rules[2].last, 1);
    EXPECT_EQ(engine.counts().rules[2].applications, 1);
    EXPECT_EQ(engine.counts().rules[2].total, 1);
}

// Cell 29 is a given with a single candidate and is still emptied. Rule 2 does not skip such
// targets, unlike rule 4, which leaves singles alone.
TEST_F(RuleFixture, Rule2ColumnHalfReachesGivenCellsToo)
{
    putCandidates(engine, {{20, "47"}, {29, "4"}});
    engine.editGrid()->setGiven(29, true);
    engine.applyRule(2);
    EXPECT_EQ(cand(29), "") << "targets are all cells holding the digit, given ones included";
    EXPECT_TRUE(view.logged("Rule 2: in box 1, choice 4 appears once in col 2"));
    EXPECT_TRUE(view.logged("Remove 4 from choice 4 in row  4, col  2, cell 29"));
}

TEST_F(RuleFixture, Rule2LeavesADigitThatTwoCellsOfTheBoxHold)
{
    // Boxes 1 and 2 each hold their digits in two cells, so no digit is alone in its box. The
    // application is still counted, but the total stays at 0.
    putCandidates(engine, {{19, "56"}, {20, "56"}, {22, "2589"}, {23, "2589"}});
    engine.applyRule(2);
    EXPECT_EQ(cand(23), "2589");
    EXPECT_EQ(view.texts(), (Lines{"Apply Rule 2", "End Rule 2: no reductions"}));
    EXPECT_EQ(engine.counts().rules[2].applications, 1);
    EXPECT_EQ(engine.counts().rules[2].total, 0);
}

// ---- rule 3 -------------------------------------------------------------------

TEST_F(RuleFixture, Rule3RemovesAPairsDigitsFromTheRestOfTheBox)
{
    putCandidates(engine, {{29, "36"}, {38, "36"}, {47, "1367"}});
    engine.applyRule(3);
    EXPECT_EQ(cand(47), "17");
    const Lines expected = {
        "Apply Rule 3",
        "Rule 3: box 4 has duplicate pair",
        "Remove 3 from choice 1367 in cell 47",
        "Rule 3: box 4 has duplicate pair",
        "Remove 6 from choice 167 in cell 47",
        "End Rule 3: made 2 reductions",
    };
    EXPECT_EQ(ruleLines(3), expected);
    EXPECT_TRUE(allBlueUntilEnd(3));
}

// The pair in cells 1 and 2 lies in both box 1 and row 1. The box clears cell 3, and the row then
// reaches cell 9, which lies in box 3. The log names the area that justified each removal.
TEST_F(RuleFixture, Rule3MeetsAPairAgainInItsRowWithItsOwnReason)
{
    putCandidates(engine, {{1, "12"}, {2, "12"}, {3, "123"}, {9, "19"}});
    engine.applyRule(3);
    EXPECT_EQ(cand(3), "3");
    EXPECT_EQ(cand(9), "9");
    EXPECT_TRUE(view.logged("Rule 3: box 1 has duplicate pair"));
    EXPECT_TRUE(view.logged("Rule 3: row 1 has duplicate pair"));
    EXPECT_TRUE(view.logged("Remove 1 from choice 19 in cell 9"));
}

TEST_F(RuleFixture, Rule3NeedsTwoEqualTextsOfExactlyTwoDigits)
{
    // In box 4 the texts 36 and 37 have two digits but differ. In box 1 the two 123 texts are
    // equal but have three digits, which is a matter for rule 6.
    putCandidates(engine, {{29, "36"}, {38, "37"}, {47, "1367"}, {1, "123"}, {2, "123"}, {3, "1234"}});
    engine.applyRule(3);
    EXPECT_EQ(cand(47), "1367");
    EXPECT_EQ(cand(3), "1234");
    EXPECT_EQ(view.texts(), (Lines{"Apply Rule 3", "End Rule 3: no reductions"}));
    EXPECT_EQ(engine.counts().rules[3].applications, 1);
}

// ---- rule 4 -------------------------------------------------------------------

TEST_F(RuleFixture, Rule4RemovesAColumnsBoxBoundDigitFromTheRestOfTheBox)
{
    putCandidates(engine, {{11, "47"}, {20, "49"}, {3, "148"}, {14, "47"}, {23, "49"}});
    engine.applyRule(4);
    EXPECT_EQ(cand(3), "18");
    const Lines expected = {
        "Apply Rule 4",
        "Rule 4: box 1, choice 4 occurs in col 2 of this box only",
        "Remove 4 from choice 148 in cell 3",
        "End Rule 4: made 1 reductions",
    };
    EXPECT_EQ(ruleLines(4), expected);
    EXPECT_TRUE(allBlueUntilEnd(4));
}

TEST_F(RuleFixture, Rule4HighlightsTheLineNotTheBox)
{
    putCandidates(engine, {{11, "47"}, {20, "49"}, {3, "148"}, {14, "47"}, {23, "49"}});
    engine.setStepMode(StepProceed);
    std::vector<Colour> column2, box1;
    view.onWait = [&] {
        // Only the first wait is recorded, while the removal is being shown. Advancing with 2 then
        // lets the rule run on.
        if (column2.empty()) {
            for (int cell : kIndex.colCell[2]) column2.push_back(engine.looks().at(cell).labelBack);
            box1.push_back(engine.looks().at(1).labelBack);
        }
        engine.advanceStep(2);
        return true;
    };
    engine.applyRule(4);
    ASSERT_FALSE(column2.empty());
    for (Colour c : column2) EXPECT_EQ(c, engine.colours().areaHighlight);
    // Cell 1 lies in box 1 but outside column 2, so it shows that the box as a whole is not
    // highlighted.
    EXPECT_EQ(box1[0], engine.colours().candidateBack);
}

TEST_F(RuleFixture, Rule4LeavesDigitsSpreadOverTwoBoxesAndSingles)
{
    // Every row and column with candidates has them in two boxes.
    putCandidates(engine, {{1, "47"}, {4, "47"}, {28, "47"}, {31, "47"},
                           {11, "148"}, {14, "148"}, {38, "148"}, {41, "148"}});
    engine.applyRule(4);
    EXPECT_EQ(view.texts(), (Lines{"Apply Rule 4", "End Rule 4: no reductions"}));

    view.log.clear();
    // The 4s of column 2 all lie in box 1, which would make cell 3 a target if it were not a
    // single.
    putCandidates(engine, {{11, "4"}, {20, "4"}, {3, "4"}});
    engine.applyRule(4);
    EXPECT_EQ(cand(3), "4") << "a single candidate is no target";
}

// ---- rule 5 -------------------------------------------------------------------

TEST_F(RuleFixture, Rule5ReducesTheOnlyPlaceOfADigitInABox)
{
    putCandidates(engine, {{22, "58"}, {23, "578"}, {24, "58"}, {31, "58"}, {33, "58"}});
    engine.applyRule(5);
    EXPECT_EQ(cand(23), "7");
    const Lines expected = {
        "Apply Rule 5",
        "Rule 5: in box 2, choice 7 occurs only once in row 3, col 5,cell 23 (578)",
        "Set row 3, col 5, cell 23 to value 7",
        "End Rule 5: made 1 reductions",
        "Apply Rule 1",
    };
    const Lines got = view.texts();
    ASSERT_GE(got.size(), expected.size());
    // Only the opening lines are compared, as rule 1 adds its own placement lines after them.
    EXPECT_EQ(Lines(got.begin(), got.begin() + 5), expected);
    EXPECT_EQ(engine.counts().rules[5].total, 1);
    EXPECT_EQ(engine.grid().value(23), 7) << "rule 1 placed it";
}

TEST_F(RuleFixture, Rule5RowPassAndTwoDigitsInOneCell)
{
    // 7 is once in row 3 but twice in box 2; 1 and 2 are both only in cell 19 of box 1.
    putCandidates(engine, {{23, "57"}, {13, "57"}, {21, "58"}, {19, "1235"}, {20, "35"}, {28, "35"}, {29, "35"}});
    // The box pass takes box 1 and reduces cell 19 to 1, the first of its two lone digits, after
    // which the 2 is gone from it. The 7 of cell 23 has to wait for the row pass, because cell 13
    // is a second place for it in box 2. The messages differ in one space: the box form has none
    // before "cell".
    engine.applyRule(5);
    EXPECT_EQ(cand(23), "7");
    EXPECT_TRUE(view.logged("Rule 5: in row 3, choice 7 occurs only once in row 3, col 5, cell 23 (57)"));
    EXPECT_EQ(cand(19), "1") << "the lower digit wins";
    EXPECT_TRUE(view.logged("Rule 5: in box 1, choice 1 occurs only once in row 3, col 1,cell 19 (1235)"));
}

TEST_F(RuleFixture, Rule5FindsNothingWhenEveryDigitHasTwoPlaces)
{
    // Rows 3 and 4 and boxes 2 and 5 hold both digits three times, and columns 4 to 6 hold them
    // twice.
    putCandidates(engine, {{22, "58"}, {23, "58"}, {24, "58"}, {31, "58"}, {32, "58"}, {33, "58"}});
    engine.applyRule(5);
    EXPECT_EQ(view.texts(), (Lines{"Apply Rule 5", "End Rule 5: no reductions"}));
    EXPECT_EQ(engine.counts().rules[5].applications, 1);
    EXPECT_EQ(engine.counts().rules[5].total, 0);
}

// ---- rule 6 -------------------------------------------------------------------

TEST_F(RuleFixture, Rule6RemovesAGroupsDigitsFromTheRestOfTheColumn)
{
    putCandidates(engine, {{4, "37"}, {40, "37"}, {22, "1378"}});
    engine.applyRule(6);
    EXPECT_EQ(cand(22), "18");
    const Lines expected = {
        "Apply Rule 6",
        "Rule 6: 2 choice 37 found 2 times in col 4",
        "Remove 37 from choice 1378 in cell 22",
        "End Rule 6: made 1 reductions",
    };
    EXPECT_EQ(ruleLines(6), expected);
    EXPECT_TRUE(allBlueUntilEnd(6));
}

// A target may lose all its candidates, as cell 5 does, and the rule goes on without stopping. The
// line for cell 7 names the whole group 137, although only its 1 was there to remove.
TEST_F(RuleFixture, Rule6TripleInARowAndATargetInsideTheGroup)
{
    putCandidates(engine, {{1, "137"}, {2, "137"}, {3, "137"}, {5, "13"}, {6, "2489"}, {7, "1289"}});
    engine.applyRule(6);
    EXPECT_EQ(cand(5), "") << "all its digits belong to the group";
    EXPECT_EQ(cand(6), "2489") << "no digit of the group";
    EXPECT_EQ(cand(7), "289");
    EXPECT_TRUE(view.logged("Rule 6: 3 choice 137 found 3 times in row 1"));
    EXPECT_TRUE(view.logged("Remove 137 from choice 13 in cell 5"));
    EXPECT_TRUE(view.logged("Remove 137 from choice 1289 in cell 7"));
}

TEST_F(RuleFixture, Rule6NeedsExactlyNCellsOfLengthN)
{
    // These are the candidates of the first rule 6 test with cell 58 added. Column 4 now has three
    // cells of two digits instead of two, and that alone stops the pair 37 from being used.
    putCandidates(engine, {{4, "37"}, {40, "37"}, {58, "12"}, {22, "1378"}});
    engine.applyRule(6);
    EXPECT_EQ(cand(22), "1378");
    EXPECT_EQ(view.texts(), (Lines{"Apply Rule 6", "End Rule 6: no reductions"}));
}

// ---- rule order ------------------------------------------------------------------

TEST_F(RuleFixture, RuleSequenceFollowsTheOrderAndPassesOverOtherCharacters)
{
    struct Case { const char* order; Lines applied; };
    const Case cases[] = {
        {"23456", {"Apply Rule 2", "Apply Rule 3", "Apply Rule 4", "Apply Rule 5", "Apply Rule 6"}},
        {"62", {"Apply Rule 6", "Apply Rule 2"}},
        {"2223", {"Apply Rule 2", "Apply Rule 2", "Apply Rule 2", "Apply Rule 3"}},
        {"1x5", {"Apply Rule 5"}},
    };
    for (const Case& c : cases) {
        view.log.clear();
        putCandidates(engine, {}); // nothing for any rule to do
        setRuleOrder(c.order);
        engine.applyRuleSequence();
        Lines applied;
        for (const std::string& t : view.texts())
            if (t.rfind("Apply Rule", 0) == 0) applied.push_back(t);
        EXPECT_EQ(applied, c.applied) << c.order;
    }
}

// The order is random, so both the logged lines and the table are sorted before they are compared.
// That proves each of rules 2 to 6 comes exactly once without tying the test to one shuffle.
TEST_F(RuleFixture, EmptyRuleOrderAppliesEachRuleOnceInAShuffledOrder)
{
    engine.draws().setClockReseeding(false);
    putCandidates(engine, {});
    setRuleOrder("");
    engine.applyRuleSequence();
    Lines applied;
    for (const std::string& t : view.texts())
        if (t.rfind("Apply Rule", 0) == 0) applied.push_back(t);
    std::sort(applied.begin(), applied.end());
    EXPECT_EQ(applied, (Lines{"Apply Rule 2", "Apply Rule 3", "Apply Rule 4", "Apply Rule 5", "Apply Rule 6"}));
    std::array<int, 5> table{};
    // The table's entries start at index 1, hence the shift by one into the array.
    for (int k = 1; k <= 5; ++k) table[static_cast<std::size_t>(k - 1)] = engine.draws().ruleOrder()[static_cast<std::size_t>(k)];
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, (std::array<int, 5>{2, 3, 4, 5, 6}));
}

// The wait comes after the line is logged but before the candidate is removed, so the user sees
// what is about to change. Rule 2 highlights both the row and the box it reasons from, with the
// target in colours of its own. When the rule is over, all labels must be back to normal.
TEST_F(RuleFixture, StepModeStopsAfterEachRemovalWithTheOldCandidatesShowing)
{
    putCandidates(engine, {{20, "35"}, {23, "2589"}});
    engine.setStepMode(StepProceed);
    const auto& c = engine.colours();
    int waits = 0;
    view.onWait = [&] {
        ++waits;
        EXPECT_EQ(view.log.back().second, "Remove 5 from choice 2589 in row  3, col  5, cell 23");
        EXPECT_EQ(cand(23), "2589");
        EXPECT_EQ(engine.looks().at(23).labelBack, c.currentCellBack);
        EXPECT_EQ(engine.looks().at(23).labelFore, c.currentCellFore);
        EXPECT_EQ(engine.looks().at(27).labelBack, c.areaHighlight) << "row 3";
        EXPECT_EQ(engine.looks().at(1).labelBack, c.areaHighlight) << "box 1";
        EXPECT_EQ(engine.looks().at(32).labelBack, c.candidateBack) << "column 5 is not part of it";
        engine.advanceStep(1);
        return true;
    };
    engine.applyRule(2);
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(cand(23), "289");
    for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.looks().at(cell).labelBack, c.candidateBack) << cell;
    EXPECT_EQ(engine.looks().at(23).labelFore, c.candidateFore);
}

TEST_F(RuleFixture, ClearingTheLogResetsTheTotalsOfRules2To6)
{
    putCandidates(engine, {{20, "35"}, {23, "2589"}});
    engine.applyRule(2);
    engine.applyRule(5);
    ASSERT_EQ(engine.counts().rules[2].total, 1);
    engine.clearLog();
    for (int rule = 2; rule <= 6; ++rule) {
        EXPECT_EQ(engine.counts().rules[rule].applications, 0) << rule;
        EXPECT_EQ(engine.counts().rules[rule].total, 0) << rule;
    }
    // Clearing resets applications and totals but not the result of the latest application.
    EXPECT_EQ(engine.counts().rules[2].last, 1) << "the last application's count is kept";
    EXPECT_TRUE(view.log.empty());
    EXPECT_EQ(view.clears, 1);
}

// The areas come in the order row, column, box, with one wait for each removal.
TEST_F(RuleFixture, RemovingPeerCandidatesNamesEachAreaAndHighlightsOnlyIt)
{
    // A single 5 in cell 41 (row 5, column 5, box 5) and one peer holding 5 in
    // each of its areas.
    putCandidates(engine, {{41, "5"}, {38, "58"}, {14, "25"}, {31, "57"}});
    engine.setStepMode(StepProceed);
    const Colour hl = engine.colours().areaHighlight;
    struct Seen { bool row5, col5, box5; };
    std::vector<Seen> seen;
    view.onWait = [&] {
        // Cell 45 lies in row 5 only, cell 5 in column 5 only, cell 49 in box 5 only.
        seen.push_back({engine.looks().at(45).labelBack == hl, engine.looks().at(5).labelBack == hl,
                        engine.looks().at(49).labelBack == hl});
        engine.advanceStep(1);
        return true;
    };
    int count = 0;
    ASSERT_TRUE(engine.removePeerCandidates(41, 5, count));
    EXPECT_EQ(count, 3);
    const std::vector<std::pair<int, std::string>> expected = {
        {Black, "Remove row duplicate 5 from choice 58 in row 5, col 2, cell 38"},
        {Black, "Remove col duplicate 5 from choice 25 in row 2, col 5, cell 14"},
        {Black, "Remove box duplicate 5 from choice 57 in row 4, col 4, cell 31"},
    };
    // This compares colours as well as texts: the single removals are black here, where rules 2 to
    // 6 log theirs in blue.
    EXPECT_EQ(view.log, expected);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].row5 && !seen[0].col5 && !seen[0].box5);
    EXPECT_TRUE(!seen[1].row5 && seen[1].col5 && !seen[1].box5);
    EXPECT_TRUE(!seen[2].row5 && !seen[2].col5 && seen[2].box5);
    EXPECT_EQ(cand(38), "8");
    EXPECT_EQ(cand(14), "2");
    EXPECT_EQ(cand(31), "7");
}

// The cells lie in boxes 2, 5 and 8 and in rows 1, 4 and 7, so neither the box pass nor the row
// pass can find the pair.
TEST_F(RuleFixture, Rule3ColumnPassFindsAPairInTwoBoxes)
{
    // Cells 4 and 58 share column 4 only.
    putCandidates(engine, {{4, "12"}, {58, "12"}, {31, "125"}});
    engine.applyRule(3);
    EXPECT_EQ(cand(31), "5");
    const Lines expected = {
        "Apply Rule 3",
        "Rule 3: col 4 has duplicate pair",
        "Remove 1 from choice 125 in cell 31",
        "Rule 3: col 4 has duplicate pair",
        "Remove 2 from choice 25 in cell 31",
        "End Rule 3: made 2 reductions",
    };
    EXPECT_EQ(ruleLines(3), expected);
}

TEST_F(RuleFixture, Rule4RowPassRemovesFromTheBoxOutsideTheRowWithTheRowHighlighted)
{
    // In row 2 the digit 4 lies only in cells 11 and 12 (box 1); every column
    // and the first row spread their digits over two boxes.
    putCandidates(engine, {{11, "47"}, {12, "49"}, {3, "148"}, {4, "48"}, {38, "47"}, {39, "48"}});
    engine.setStepMode(StepProceed);
    const Colour hl = engine.colours().areaHighlight;
    bool row2 = false, box1 = true;
    // Cell 18 is in row 2 but outside box 1, and cell 1 is in box 1 but outside row 2. Together
    // they tell a highlighted row from a highlighted box. The flags start at the opposite of what
    // is expected, so a rule that never waited would fail.
    view.onWait = [&] {
        row2 = engine.looks().at(18).labelBack == hl; // row 2, box 3
        box1 = engine.looks().at(1).labelBack == hl;  // box 1, row 1
        engine.advanceStep(2);
        return true;
    };
    engine.applyRule(4);
    EXPECT_EQ(cand(3), "18");
    const Lines expected = {
        "Apply Rule 4",
        "Rule 4: box 1, choice 4 occurs in row 2 of this box only",
        "Remove 4 from choice 148 in cell 3",
        "End Rule 4: made 1 reductions",
    };
    EXPECT_EQ(ruleLines(4), expected);
    EXPECT_TRUE(row2);
    EXPECT_FALSE(box1);
}

TEST_F(RuleFixture, Rule5ColumnPassWhenTheBoxAndRowHoldTheDigitTwice)
{
    // 7 is twice in box 2 and row 3 (cells 23 and 24) but once in column 5;
    // the single-candidate cells only lift the tallies of the other areas.
    putCandidates(engine, {{23, "57"}, {24, "57"}, {33, "7"}, {42, "5"}, {59, "5"}});
    engine.applyRule(5);
    EXPECT_EQ(cand(23), "7");
    const Lines expected = {
        "Apply Rule 5",
        "Rule 5: in col 5, choice 7 occurs only once in row 3, col 5, cell 23 (57)",
        "Set row 3, col 5, cell 23 to value 7",
        "End Rule 5: made 1 reductions",
    };
    EXPECT_EQ(ruleLines(5), expected);
    EXPECT_EQ(engine.counts().rules[5].total, 1);
}

// In row 9 the pair takes 1 and 2 out of cell 78 first, and the triple then works on the shortened
// 34567 and leaves 67. Cells 1, 11 and 21 lie on a diagonal of box 1 and share no row or column,
// so that group can only be found in the box.
TEST_F(RuleFixture, Rule6AppliesAPairBeforeATripleAndFindsGroupsInBoxes)
{
    putCandidates(engine, {{73, "12"}, {74, "12"}, {75, "345"}, {76, "345"}, {77, "345"}, {78, "1234567"},
                           {1, "49"}, {11, "49"}, {21, "149"}});
    engine.applyRule(6);
    EXPECT_EQ(cand(78), "67");
    EXPECT_EQ(cand(21), "1");
    const Lines expected = {
        "Apply Rule 6",
        "Rule 6: 2 choice 12 found 2 times in row 9",
        "Remove 12 from choice 1234567 in cell 78",
        "Rule 6: 3 choice 345 found 3 times in row 9",
        "Remove 345 from choice 34567 in cell 78",
        "Rule 6: 2 choice 49 found 2 times in box 1",
        "Remove 49 from choice 149 in cell 21",
        "End Rule 6: made 3 reductions",
    };
    EXPECT_EQ(ruleLines(6), expected);
    EXPECT_EQ(engine.counts().rules[6].total, 3);
}

TEST_F(RuleFixture, RunningOnFromARemovalStepGivesTheTargetItsNormalColoursBack)
{
    // A right click, or unticking Pause, during the wait switches to run-on,
    // which turns the step's own restore into a no-op.
    for (int how = 0; how < 2; ++how) {
        // The log, candidates and step mode are set afresh, as the first round has changed all
        // three.
        view.log.clear();
        putCandidates(engine, {{20, "35"}, {23, "2589"}});
        engine.setStepMode(StepProceed);
        view.onWait = [&] {
            if (how == 0) engine.advanceStep(2);
            else engine.setPause(false);
            return true;
        };
        engine.applyRule(2);
        const auto& c = engine.colours();
        EXPECT_EQ(cand(23), "289") << how;
        // The target had its own text colour during the wait, so the text colour is checked as
        // well as the background.
        EXPECT_EQ(engine.looks().at(23).labelFore, c.candidateFore) << how;
        for (int cell = 1; cell <= 81; ++cell) EXPECT_EQ(engine.looks().at(cell).labelBack, c.candidateBack) << how << " " << cell;
    }
}
