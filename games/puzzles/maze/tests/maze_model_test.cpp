/*
 * Builds mazes from fixed seeds and checks their structure, their text form and the monster's walk
 * through them. The state of platform::rng() is set before the builds, so a run meets the same
 * mazes each time. inspect judges a maze from its wall codes and top line alone, and expectPerfect
 * compares that result with the columns the model itself reports. A single BuildMaze(false) may
 * fail, so tests over larger sizes skip such seeds or retry, while buildWithRetries is expected to
 * deliver.
 */
#include "games/puzzles/maze/MazeModel.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <vector>

using namespace maze;

namespace {

// An independent look at a finished maze: openings between cells, the
// border's two openings, and whether every cell is reached from the entrance.
struct Check {
    // Columns count from 1, so an entry or exit of 0 means that none was found.
    int inner = 0, topOpenings = 0, bottomOpenings = 0, reached = 0, entry = 0, exit = 0;
    bool exitReached = false;
};

// Counts openings from the codes, where bit 2 opens a cell to the right and bit 1 opens it
// downwards, then floods the maze breadth first from the entrance. Each passage is stored once, in
// its left or upper cell, so going left or up has to read the neighbour's code.
Check inspect(const MazeModel& m)
{
    Check k;
    const int cols = m.cols(), rows = m.rows();
    for (int c = 1; c <= cols; ++c) {
        // A column takes three characters of the top line, a corner post and two more, so column 4
        // starts at index 9. Two blanks after the post are an opening.
        if (m.topLine().substr(static_cast<std::size_t>(3 * (c - 1)), 3) == ":  ") {
            ++k.topOpenings;
            k.entry = c;
        }
        for (int r = 1; r <= rows; ++r) {
            const int w = m.code(c, r);
            if ((w & 2) && c < cols) ++k.inner;
            // Adding 100 makes the callers' check for exactly one bottom opening fail, whatever
            // the bottom row holds.
            if ((w & 2) && c == cols) ++k.inner, k.bottomOpenings += 100; // a hole in the right border
            if ((w & 1) && r < rows) ++k.inner;
            if ((w & 1) && r == rows) ++k.bottomOpenings, k.exit = c;
        }
    }
    // Without an entrance there is no cell to start from, and reached stays 0, which fails the
    // callers' count.
    if (k.entry == 0)
        return k;
    // Row 0 and column 0 go unused so that cells can be indexed from 1. A 5 by 5 maze has 36
    // entries, and its last cell lands on 5 * 6 + 5 = 35.
    std::vector<char> seen(static_cast<std::size_t>((cols + 1) * (rows + 1)), 0);
    auto at = [&](int c, int r) -> char& { return seen[static_cast<std::size_t>(r * (cols + 1) + c)]; };
    std::queue<std::pair<int, int>> todo;
    at(k.entry, 1) = 1;
    todo.push({k.entry, 1});
    while (!todo.empty()) {
        auto [c, r] = todo.front();
        todo.pop();
        ++k.reached;
        if (r == rows && c == k.exit)
            k.exitReached = true;
        auto go = [&](int nc, int nr) {
            if (!at(nc, nr)) {
                // Marked when queued, not when taken out, so a cell with two open neighbours
                // cannot be counted twice.
                at(nc, nr) = 1;
                todo.push({nc, nr});
            }
        };
        if ((m.code(c, r) & 2) && c < cols) go(c + 1, r);
        if ((m.code(c, r) & 1) && r < rows) go(c, r + 1);
        if (c > 1 && (m.code(c - 1, r) & 2)) go(c - 1, r);
        if (r > 1 && (m.code(c, r - 1) & 1)) go(c, r - 1);
    }
    return k;
}

// A perfect maze of the size asked: a tree over every cell (connected, one
// opening fewer than cells), one entrance on top, one exit below, reached
// from the entrance; the text form agrees on both ends.
void expectPerfect(MazeModel& m, int cols, int rows)
{
    ASSERT_EQ(m.cols(), cols);
    ASSERT_EQ(m.rows(), rows);
    const Check k = inspect(m);
    EXPECT_EQ(k.topOpenings, 1);
    EXPECT_EQ(k.bottomOpenings, 1);
    // With every cell reached, one opening fewer than cells rules out loops: 25 cells need exactly
    // 24 openings.
    EXPECT_EQ(k.inner, cols * rows - 1);
    EXPECT_EQ(k.reached, cols * rows);
    EXPECT_TRUE(k.exitReached);
    (void)m.renderPlain();
    EXPECT_EQ(m.entryCol(), k.entry);
    EXPECT_EQ(m.exitCol(), k.exit);
}

} // namespace

TEST(MazeBuild, EveryFinishedMazeIsASpanningTreeWithTwoOpenings)
{
    const std::pair<int, int> kSizes[] = {{5, 5}, {6, 9}, {12, 7}, {20, 20}, {32, 5}, {5, 24}, {32, 24}};
    for (auto [cols, rows] : kSizes) {
        int built = 0;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            platform::rng().setState(seed * 2654435u);
            MazeModel m;
            m.setSize(cols, rows);
            if (!m.BuildMaze(false))
                continue;
            ++built;
            const Check k = inspect(m);
            SCOPED_TRACE(testing::Message() << cols << "x" << rows << " seed " << seed);
            EXPECT_EQ(k.inner, cols * rows - 1);
            EXPECT_EQ(k.topOpenings, 1);
            EXPECT_EQ(k.bottomOpenings, 1);
            EXPECT_EQ(k.reached, cols * rows);
            std::set<int> orders;
            for (int c = 1; c <= cols; ++c)
                for (int r = 1; r <= rows; ++r)
                    orders.insert(m.order(c, r));
            // As many distinct numbers as cells, with 1 the lowest and the cell count the highest,
            // leave no gap or repeat in the visiting order.
            EXPECT_EQ(orders.size(), static_cast<std::size_t>(cols * rows));
            EXPECT_EQ(*orders.begin(), 1);
            EXPECT_EQ(*orders.rbegin(), cols * rows);
            EXPECT_EQ(m.order(k.entry, 1), 1);
        }
        // Failed builds are skipped above, so this keeps the test from passing with hardly any
        // maze checked.
        EXPECT_GT(built, 10) << cols << "x" << rows;
    }
}

TEST(MazeBuild, FiveByFiveAlwaysSucceeds)
{
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        platform::rng().setState(seed);
        MazeModel m;
        m.setSize(5, 5);
        EXPECT_TRUE(m.BuildMaze(false)) << seed;
    }
}

TEST(MazeBuild, SizesAreHeldToTheGrid)
{
    MazeModel m;
    m.setSize(40, 2);
    EXPECT_EQ(m.cols(), 32);
    EXPECT_EQ(m.rows(), 5);
    m.setSize(-3, 99);
    EXPECT_EQ(m.cols(), 5);
    EXPECT_EQ(m.rows(), 24);
}

TEST(MazeBuild, ShrinkingLeavesNothingOutsideTheNewGrid)
{
    platform::rng().setState(11);
    MazeModel m;
    m.setSize(32, 24);
    // Repeats until a build succeeds, so the large grid is completely filled before it shrinks.
    while (!m.BuildMaze(false)) {}
    m.setSize(5, 5);
    ASSERT_TRUE(m.BuildMaze(false));
    // Runs over the full capacity instead of the model's current size, since leftovers could only
    // sit outside the 5 by 5 part.
    for (int c = 1; c <= kMaxCols; ++c)
        for (int r = 1; r <= kMaxRows; ++r)
            if (c > 5 || r > 5) {
                EXPECT_EQ(m.order(c, r), 0);
                EXPECT_EQ(m.walls(c, r), 0);
            }
}

TEST(MazeBuild, EveryFreshMazeHasAWayThrough)
{
    // The smallest, the settings' default, the largest and the two long shapes.
    const std::pair<int, int> kSizes[] = {{5, 5}, {20, 20}, {32, 24}, {32, 5}, {5, 24}};
    for (auto [cols, rows] : kSizes)
        for (std::uint32_t n = 1; n <= 1000; ++n) {
            SCOPED_TRACE(testing::Message() << cols << "x" << rows << " maze " << n);
            platform::rng().setState(n * 40503u + static_cast<std::uint32_t>(cols * 100 + rows));
            MazeModel m;
            m.setSize(cols, rows);
            m.buildWithRetries();
            expectPerfect(m, cols, rows);
            // An ASSERT inside expectPerfect leaves only that helper, so the loop has to stop
            // itself at the first bad maze.
            if (HasFailure())
                return;
        }
}

TEST(MazeBuild, TenFailedAttemptsAreFollowedByMore)
{
    // With this seed the first ten builds of a 32 by 24 maze all run out of scans.
    constexpr std::uint32_t kSeed = 128;
    platform::rng().setState(kSeed);
    MazeModel probe;
    probe.setSize(32, 24);
    // Proves that the seed still fails this often. If a build succeeded here, the checks below
    // would no longer show what happens after ten failures.
    for (int attempt = 0; attempt < kBuildAttempts; ++attempt)
        ASSERT_FALSE(probe.BuildMaze(false)) << "attempt " << attempt;

    platform::rng().setState(kSeed);
    MazeModel m;
    m.setSize(32, 24);
    m.buildWithRetries();
    expectPerfect(m, 32, 24);

    // A smaller maze before it is not what comes back either.
    platform::rng().setState(kSeed);
    MazeModel resized;
    resized.setSize(5, 5);
    resized.buildWithRetries();
    // The 5 by 5 build has used up random numbers, so the seed is set again to bring the large
    // build back to the failing sequence.
    platform::rng().setState(kSeed);
    resized.setSize(32, 24);
    resized.buildWithRetries();
    expectPerfect(resized, 32, 24);
}

TEST(MazeText, PlainFormMatchesTheWallsAndOpenSides)
{
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        platform::rng().setState(seed * 31u);
        MazeModel m;
        // Gives widths 5 to 13 and heights 5 to 11. As 9 and 7 share no factor, the 40 seeds give
        // 40 different shapes.
        m.setSize(5 + static_cast<int>(seed % 9), 5 + static_cast<int>(seed % 7));
        if (!m.BuildMaze(false))
            continue;
        const auto lines = m.renderPlain();
        const int cols = m.cols(), rows = m.rows();
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * rows + 2));
        for (int k = 1; k <= 2 * rows + 1; ++k)
            EXPECT_EQ(lines[static_cast<std::size_t>(k)].size(), static_cast<std::size_t>(3 * cols + 1)) << k;
        EXPECT_EQ(m.plainLines()[1], lines[1]);
        const Check k = inspect(m);
        EXPECT_EQ(m.entryCol(), k.entry);
        EXPECT_TRUE(m.code(m.exitCol(), rows) & 1);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) {
                // The expected text starts with a blank and names the sides in the order L, R, T,
                // B, so a cell open to the left and below reads " LB". The entrance counts as an
                // open top although no cell lies above it.
                std::string want = " ";
                if (c > 1 && (m.code(c - 1, r) & 2)) want += 'L';
                if (m.code(c, r) & 2) want += 'R';
                if ((r > 1 && (m.code(c, r - 1) & 1)) || (r == 1 && c == m.entryCol())) want += 'T';
                if (m.code(c, r) & 1) want += 'B';
                EXPECT_EQ(m.openSides(r, c), want) << "row " << r << " col " << c << " seed " << seed;
                // Skips the left border at index 0 and takes a cell's two inner characters plus
                // its right wall: 1 to 3 for column 1, 13 to 15 for column 5.
                const std::string cell = lines[static_cast<std::size_t>(2 * r)].substr(static_cast<std::size_t>(3 * c - 2), 3);
                EXPECT_EQ(cell, (m.code(c, r) & 2) ? "   " : "  I");
            }
    }
}

TEST(MazeText, SeededFiveByFiveReadsAsAMaze)
{
    platform::rng().setState(0x50000);
    MazeModel m;
    m.setSize(5, 5);
    ASSERT_TRUE(m.BuildMaze(false));
    const auto lines = m.renderPlain();
    ASSERT_EQ(lines.size(), 12u);
    // Border: one gap on top, one below, closed left and right sides.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '-'), 8);
    // Four closed columns of two dashes each make 8, which leaves one column open.
    EXPECT_EQ(std::count(lines[11].begin(), lines[11].end(), '-'), 8);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(lines[static_cast<std::size_t>(2 * r)].front(), 'I');
        EXPECT_EQ(lines[static_cast<std::size_t>(2 * r)].back(), 'I');
    }
    // Every corner post is in place.
    for (std::size_t k = 1; k <= 11; k += 2)
        for (std::size_t p = 0; p < 16; p += 3)
            EXPECT_EQ(lines[k][p], ':') << k << "," << p;
    // No path marks in a plain form.
    for (const auto& l : lines)
        EXPECT_EQ(l.find('*'), std::string::npos);
}

TEST(MazeWalk, MonsterReachesTheExitWithinTwiceTheCells)
{
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        platform::rng().setState(seed * 977u);
        MazeModel m;
        // Widths run from 5 to 32 and heights from 5 to 24, the whole range the model accepts.
        m.setSize(5 + static_cast<int>(seed % 28), 5 + static_cast<int>(seed % 20));
        if (!m.BuildMaze(false))
            continue;
        (void)m.renderPlain();
        const int n = m.cols() * m.rows();
        m.startWalk();
        EXPECT_EQ(m.walkCol(), m.entryCol());
        while (!m.walkDone())
            ASSERT_EQ(m.walkStep(), MazeModel::Step::Moved) << seed;
        // A tree of n cells has n - 1 openings, and crossing each at most once in either direction
        // gives this bound, 48 steps for 5 by 5.
        EXPECT_LE(m.walkSteps(), 2 * (n - 1)) << seed;
        EXPECT_EQ(m.walkCol(), m.exitCol());
        // The marked cells form the one path from entrance to exit.
        const auto marked = m.renderMarked(m.walkStart());
        int pathCells = 0;
        for (int r = 1; r <= m.rows(); ++r)
            for (int c = 1; c <= m.cols(); ++c)
                pathCells += charAt(marked[static_cast<std::size_t>(2 * r)], 3 * c - 1) == '*';
        // The path leads from the top row to the bottom row, so it marks at least one cell in
        // each.
        EXPECT_GE(pathCells, m.rows());
        const std::string& bottom = marked[static_cast<std::size_t>(2 * m.rows() + 1)];
        EXPECT_EQ(bottom.substr(static_cast<std::size_t>(3 * (m.exitCol() - 1)), 3), ":**");
        // The marked top line is one character shorter than the plain one: 15 instead of 16 for
        // five columns.
        EXPECT_EQ(marked[1].size(), static_cast<std::size_t>(3 * m.cols()));

        // Restore brings back the codes without marks and the visiting numbers.
        ASSERT_TRUE(m.BuildMaze(true));
        for (int c = 1; c <= m.cols(); ++c)
            for (int r = 1; r <= m.rows(); ++r)
                EXPECT_LT(m.walls(c, r), 4);
        EXPECT_EQ(m.order(m.entryCol(), 1), 1);
    }
}

TEST(MazeWalk, StraightColumnWalksStraightDown)
{
    // Find a maze whose exit lies under the entrance in an open column.
    for (std::uint32_t seed = 1; seed <= 5000; ++seed) {
        platform::rng().setState(seed);
        MazeModel m;
        m.setSize(5, 5);
        ASSERT_TRUE(m.BuildMaze(false));
        (void)m.renderPlain();
        // Needs the exit in the entrance's column and an open floor under each row but the last.
        // The first closed floor ends the search in this maze.
        bool straight = m.entryCol() == m.exitCol();
        for (int r = 1; r < 5 && straight; ++r)
            straight = m.code(m.entryCol(), r) & 1;
        if (!straight)
            continue;
        m.startWalk();
        while (!m.walkDone())
            ASSERT_EQ(m.walkStep(), MazeModel::Step::Moved);
        // Going from row 1 to row 5 takes four moves, so any detour into a side passage would show
        // here.
        EXPECT_EQ(m.walkSteps(), 4);
        // One straight maze is enough, so the failure below is reached only when no seed gave one.
        return;
    }
    // The seeds give the same mazes every run: none straight means the
    // build changed, and the seeds must be chosen anew.
    FAIL() << "no straight maze among the seeds";
}
