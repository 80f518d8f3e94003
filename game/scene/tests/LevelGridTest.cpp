/*
 * Checks the rules of the level grid on small maps written as text, where FillGrid turns '.' into
 * kind 0, '-' into 1, 'x' into 2, '#' into blocked and 'o' into an occupied cell of kind 0. Cells
 * are named column first, then row. The tests go from single cells to the search for a free cell,
 * the list of free cells, paths and random walks. Region labels are compared with the path search
 * itself, and the walks are pinned down by the generator's seed.
 */
#include "GridFixture.h"

#include <functional>
#include <random>

namespace
{
TEST(LevelGridTest, KindsAndCostsFollowTheTableAndOccupationHidesTheKind)
{
    cLevelGrid grid;
    const struct
    {
        int32_t kind;
        float cost;
    } table[] = {{-1, -1.0f}, {0, 0.0f}, {1, 0.7f}, {2, 10.0f}, {7, -1.0f}};
    for (const auto& row : table)
        EXPECT_FLOAT_EQ(grid.KindToCost(row.kind), row.cost) << row.kind;
    // 0.70000005f is the float next above 0.7f, so a cost need not match the table exactly; 5.0 is
    // near no entry and counts as blocked.
    EXPECT_EQ(grid.CostToKind(0.70000005f), 1);
    EXPECT_EQ(grid.CostToKind(5.0f), -1);
    EXPECT_EQ(grid.CostToKind(-2.0f), -1);

    FillGrid(grid, {"x-"});
    EXPECT_EQ(grid.GetCellKind({0, 0}), 2);
    // Occupation lies over the kind without replacing it: -2 is answered while the cell is taken,
    // and the old 2 returns afterwards.
    grid.SetCellBlocked({0, 0}, true);
    EXPECT_TRUE(grid.IsCellBlocked({0, 0}));
    EXPECT_EQ(grid.GetCellKind({0, 0}), -2);
    grid.SetCellBlocked({0, 0}, false);
    EXPECT_EQ(grid.GetCellKind({0, 0}), 2);
    grid.SetCellKind({1, 0}, 7);
    EXPECT_EQ(grid.GetCellKind({1, 0}), -1);

    // Outside the grid setters do nothing and getters answer blocked, not occupied.
    grid.SetCellKind({2, 0}, 0);
    grid.SetCellBlocked({2, 0}, true);
    EXPECT_EQ(grid.GetCellKind({2, 0}), -1);
    EXPECT_FALSE(grid.IsCellBlocked({2, 0}));
}

TEST(LevelGridTest, NearestFreeCellScansRowsOfEachRingBeforeItsColumns)
{
    // In the second case both (0, 1) and (1, 2) touch the start, and the one in the row above
    // wins. In the last case the free cell is ten columns away, one ring too far, and (-1, -1)
    // stands for no cell.
    const struct
    {
        const char* name;
        std::vector<std::string> rows;
        GridCell from;
        GridCell found;
    } cases[] = {
        {"a usable cell is its own answer", {"-"}, {0, 0}, {0, 0}},
        {"upper neighbour before the left one", {"###", ".##", "#.#"}, {1, 1}, {1, 2}},
        {"occupied cells are skipped", {"ooo", "o#.", "ooo"}, {1, 1}, {2, 1}},
        {"cells outside are skipped", {"##..."}, {0, 0}, {2, 0}},
        {"from no cell at all", {"."}, {-1, -1}, {0, 0}},
        {"nothing within nine rings", {"##########."}, {0, 0}, {-1, -1}},
    };
    for (const auto& c : cases)
    {
        cLevelGrid grid;
        FillGrid(grid, c.rows);
        EXPECT_EQ(CellsText({grid.FindFreeCell(c.from)}), CellsText({c.found})) << c.name;
    }
}

TEST(LevelGridTest, FreeCellsAreTheUsableCellsColumnByColumn)
{
    cLevelGrid grid;
    FillGrid(grid, {".#", "o-"});
    grid.CollectFreeCells();
    EXPECT_EQ(CellsText(grid.GetFreeCells()), "(0,0)(1,1)");
    // Clear keeps the size: a cell outside would answer -1, while the former '#' and 'o' now
    // answer 0.
    grid.Clear();
    EXPECT_TRUE(grid.GetFreeCells().empty());
    EXPECT_EQ(grid.GetCellKind({1, 0}), 0);
    EXPECT_EQ(grid.GetCellKind({0, 1}), 0);
}

TEST(LevelGridTest, CellPathsFreeOccupiedEndsOnlyForTheSearch)
{
    cLevelGrid grid;
    FillGrid(grid, {"o...o"});
    std::vector<GridCell> cells;
    // With true as the last argument the straight run of five cells comes back as its two ends.
    ASSERT_TRUE(grid.FindCellPath(cells, {0, 0}, {4, 0}, true));
    EXPECT_EQ(CellsText(cells), "(0,0)(4,0)");
    EXPECT_TRUE(grid.IsCellBlocked({0, 0}));
    EXPECT_TRUE(grid.IsCellBlocked({4, 0}));
    ASSERT_TRUE(grid.FindCellPath(cells, {0, 0}, {0, 0}, false));
    EXPECT_EQ(CellsText(cells), "(0,0)");
    EXPECT_TRUE(grid.IsCellBlocked({0, 0}));

    // A blocked goal stays blocked even when an object stands on it.
    grid.SetCellKind({4, 0}, -1);
    EXPECT_FALSE(grid.FindCellPath(cells, {0, 0}, {4, 0}, false));
    // A failed search empties the list, which still held (0,0) from the call before.
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(grid.IsCellBlocked({0, 0}));
    EXPECT_TRUE(grid.IsCellBlocked({4, 0}));
}

// Regions labelled once answer as the search does, occupied ends freed, for every pair of cells.
TEST(LevelGridTest, RegionsAnswerWhetherTheSearchFindsAPath)
{
    // The repeated marks set the odds: of eight, two are blocked and two are occupied.
    const char marks[] = "..-x##oo";
    // A fixed seed and plain remainders give the same 60 grids on any standard library, so a
    // failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round)
    {
        const int columns = 1 + static_cast<int>(random() % 9);
        const int rows = 1 + static_cast<int>(random() % 7);
        std::vector<std::string> text(static_cast<size_t>(rows), std::string());
        for (std::string& row : text)
            for (int c = 0; c < columns; ++c)
                row += marks[random() % (sizeof(marks) - 1)];
        cLevelGrid grid;
        FillGrid(grid, text);
        // The labels are made once, before the searches, so they stay true only if FindCellPath
        // puts back the occupation it lifts.
        const cPathRegions regions(grid.GetGrid());
        std::vector<GridCell> cells;
        for (int from = 0; from < columns * rows; ++from)
            for (int to = -1; to <= columns * rows; ++to)  // and one cell outside
            {
                const GridCell start{from % columns, from / columns};
                // The first goal, -1, becomes (-1, 0), or (0, -1) in a grid of one column; the
                // last becomes (0, rows). Both lie outside the grid.
                const GridCell goal{to % columns, to / columns};
                ASSERT_EQ(grid.CanReach(regions, start, goal), grid.FindCellPath(cells, start, goal, false))
                    << "round " << round << " from " << CellsText({start}) << " to " << CellsText({goal});
            }
    }
}

TEST(LevelGridTest, RandomWalksDrawFromTheApplicationsGenerator)
{
    // From seed 0 the generator's 15-bit values are 1, 3534, 1015, 14284, 2653, 1402, 5299,
    // 10840, 24697, 26086.
    const uint32_t seedAfterFour = 3277404108u;
    const uint32_t seedAfterTen = 3788989926u;
    // A drawn value modulo the number of free cells picks the cell. In the first case six cells
    // are listed column by column: 1 gives the own cell (0,1), 3534 gives (0,0), which is refused,
    // 1015 gives the own cell again and 14284 gives (2,0). A walk gives up after ten draws,
    // skipped cells included.
    const struct
    {
        const char* name;
        std::vector<std::string> rows;
        std::function<void(cLevelGrid&)> afterStart;
        GridCell own;
        GridCell accepted;
        const char* tried;
        bool found;
        uint32_t seed;
    } cases[] = {
        {"own cell skipped, a refused walk counts as a try", {"...", "..."}, nullptr, {0, 1},
         {2, 0}, "(0,0)(2,0)", true, seedAfterFour},
        {"cells more than 8 columns away are skipped", {"...................."}, nullptr,
         {0, 0}, {}, "(1,0)(4,0)(2,0)(6,0)", false, seedAfterTen},
        {"cells occupied or blocked since the start are skipped", {"...", "..."},
         [](cLevelGrid& grid) {
             grid.SetCellBlocked({0, 0}, true);
             grid.SetCellKind({2, 0}, -1);
         },
         {0, 1}, {2, 0}, "", false, seedAfterTen},
        {"only the own cell is free", {"."}, nullptr, {0, 0}, {0, 0}, "", false, seedAfterTen},
        {"no free cells, no draws", {"#"}, nullptr, {0, 0}, {0, 0}, "", false, 0u},
    };
    cTestMiddle app;
    for (const auto& c : cases)
    {
        cLevelGrid grid;
        FillGrid(grid, c.rows);
        // The list is collected before afterStart changes the grid, so it still names cells that
        // are no longer usable and the walk has to check them again.
        grid.CollectFreeCells();
        if (c.afterStart)
            c.afterStart(grid);
        app.SetSeed(0);
        std::vector<GridCell> tried;
        const bool found = grid.FindRandomWalk(c.own, [&](const GridCell& cell) {
            tried.push_back(cell);
            return cell == c.accepted;
        });
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(CellsText(tried), c.tried) << c.name;
        EXPECT_EQ(app.GetSeed(), c.seed) << c.name;
    }
}
}  // namespace
