/*
 * Checks path search, smoothing, line pricing and resizing of a cell grid on small maps written as
 * rows of text. Fixed cases spell out the cells expected, and a second, simpler search written
 * here supplies the expected paths for random grids. The distance estimate can exceed the real
 * cost, so a found path need not be the cheapest; the tests therefore compare the cells in order,
 * and the way ties are broken is part of the result.
 */
#include "GridFixture.h"

#include <cmath>
#include <random>

namespace
{
struct PathCase
{
    const char* name;
    std::vector<std::string> rows;
    GridCell start;
    GridCell goal;
    std::string path;
    std::string smoothed;
};

TEST(PathGridTest, SmallGridsGiveTheirPathsAndSmoothedPaths)
{
    // In the tie case a '.' costs nothing, so the distance alone ranks the cells. From (0,0) the
    // right and lower neighbours both lie sqrt(5) from (2,2), and the right one wins because it
    // was pushed first. At (1,1) the right and lower cells are both 1 away, and the right one wins
    // again.
    const PathCase cases[] = {
        {"straight run of kind 0", {"....."}, {0, 0}, {4, 0}, "(0,0)(1,0)(2,0)(3,0)(4,0)",
         "(0,0)(4,0)"},
        {"start is the goal", {"...", "..."}, {2, 1}, {2, 1}, "(2,1)", "(2,1)"},
        {"ties go to the earlier open entry", {"...", "...", "..."}, {0, 0}, {2, 2},
         "(0,0)(1,0)(1,1)(2,1)(2,2)", "(0,0)(2,2)"},
        {"round a wall", {"...", "##.", "..."}, {0, 0}, {0, 2},
         "(0,0)(1,0)(2,0)(2,1)(2,2)(1,2)(0,2)", "(0,0)(2,0)(2,2)(0,2)"},
        {"no corner cut past a blocked cell", {"..", "#."}, {0, 0}, {1, 1}, "(0,0)(1,0)(1,1)",
         "(0,0)(1,0)(1,1)"},
        {"the cheaper detour round a kind-2 cell stays", {"..x..", "....."}, {0, 0}, {4, 0},
         "(0,0)(1,0)(1,1)(2,1)(3,1)(3,0)(4,0)", "(0,0)(2,1)(4,0)"},
    };
    for (const PathCase& c : cases)
    {
        cLevelGrid grid;
        FillGrid(grid, c.rows);
        std::vector<GridCell> cells;
        ASSERT_TRUE(grid.GetGrid().FindPath(cells, c.start, c.goal)) << c.name;
        EXPECT_EQ(CellsText(cells), c.path) << c.name;
        // Smoothing rewrites the list in place, so the full path has to be compared before this
        // call.
        grid.GetGrid().SmoothPath(cells);
        EXPECT_EQ(CellsText(cells), c.smoothed) << c.name;
    }
}

TEST(PathGridTest, SearchesThatCannotSucceedFailWithAnEmptyPath)
{
    const PathCase cases[] = {
        {"blocked goal", {"..#"}, {0, 0}, {2, 0}, "", ""},
        {"occupied goal", {"..o"}, {0, 0}, {2, 0}, "", ""},
        {"blocked start", {"#.."}, {0, 0}, {2, 0}, "", ""},
        {"walled in", {"..#.."}, {0, 0}, {4, 0}, "", ""},
        {"start outside", {"..."}, {-1, 0}, {2, 0}, "", ""},
        {"goal past the grid", {"..."}, {0, 0}, {3, 0}, "", ""},
    };
    for (const PathCase& c : cases)
    {
        cLevelGrid grid;
        FillGrid(grid, c.rows);
        // The list starts with a stale cell, so the check for an empty one proves that a failed
        // search clears its output.
        std::vector<GridCell> cells{{9, 9}};
        EXPECT_FALSE(grid.GetGrid().FindPath(cells, c.start, c.goal)) << c.name;
        EXPECT_TRUE(cells.empty()) << c.name;
    }
}

// The search as a plain open array scanned in full at every pop, to hold the heap to.
std::vector<GridCell> PlainListPath(const cPathGrid& grid, const GridCell& start,
                                    const GridCell& goal)
{
    struct Node
    {
        float g = 0.0f;
        float f = 0.0f;
        GridCell parent;
        bool open = false;
        bool closed = false;
    };
    const int32_t columns = grid.GetColumns();
    std::vector<Node> nodes(static_cast<size_t>(columns * grid.GetRows()));
    const auto node = [&](const GridCell& c) -> Node& {
        return nodes[static_cast<size_t>(c.column + c.row * columns)];
    };
    // This has to come before the first use of node(), which indexes the array without a range
    // check.
    if (grid.GetCost(start) < 0.0f || grid.GetCost(goal) < 0.0f)
        return {};
    std::vector<GridCell> open{start};
    node(start).open = true;
    for (;;)
    {
        size_t best = 0;
        // The strict comparison keeps the earliest of equal entries, and erase preserves the order
        // of the rest. Moving the last entry into the gap would change which tie wins and so the
        // path.
        for (size_t i = 1; i < open.size(); ++i)
            if (node(open[i]).f < node(open[best]).f)
                best = i;
        const GridCell at = open[best];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        node(at).open = false;
        if (at == goal)
            break;
        for (const GridCell next : {GridCell{at.column, at.row - 1}, GridCell{at.column - 1, at.row},
                                    GridCell{at.column + 1, at.row}, GridCell{at.column, at.row + 1}})
        {
            const float cost = grid.GetCost(next);
            if (!grid.Contains(next) || cost < 0.0f)
                continue;
            const float g = node(at).g + cost;
            Node& n = node(next);
            // A closed cell reached more cheaply is opened again. An open one gets a second entry,
            // but both entries read the same node, so the older one also ranks by the new f.
            if ((n.open || n.closed) && g >= n.g)
                continue;
            const int32_t dx = goal.column - next.column;
            const int32_t dy = goal.row - next.row;
            n = {g, g + static_cast<float>(std::sqrt(static_cast<double>(
                                static_cast<float>(dy * dy) +
                                static_cast<float>(dx) * static_cast<float>(dx)))),
                 at, true, false};
            open.push_back(next);
        }
        node(at).closed = true;
        if (open.empty())
            return {};
    }
    std::vector<GridCell> path;
    // The walk back stops at the start, whose default parent must have column -1. No step can
    // replace that parent, because costs are not negative and the start's g is 0.
    for (GridCell at = goal; at.column != -1; at = node(at).parent)
        path.insert(path.begin(), at);
    return path;
}

TEST(PathGridTest, PathsMatchThePlainOpenListSearchOnRandomGrids)
{
    // Mostly cheap cells, so that the estimate overshoots and closed cells are opened again.
    const char marks[] = "....----x#o";
    // The fixed seed repeats the same grids on every run, so a round number in a failure can be
    // reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round)
    {
        const int columns = 2 + static_cast<int>(random() % 18);
        const int rows = 1 + static_cast<int>(random() % 14);
        std::vector<std::string> text(static_cast<size_t>(rows), std::string());
        // Every fourth round uses '.' alone, which makes ties frequent; the others draw from the
        // 11 marks. Start and goal may land on a blocked cell, and then both searches must fail.
        for (std::string& row : text)
            for (int c = 0; c < columns; ++c)
                row += round % 4 == 0 ? '.' : marks[random() % (sizeof(marks) - 1)];
        cLevelGrid grid;
        FillGrid(grid, text);
        const GridCell start{static_cast<int32_t>(random() % columns),
                             static_cast<int32_t>(random() % rows)};
        const GridCell goal{static_cast<int32_t>(random() % columns),
                            static_cast<int32_t>(random() % rows)};
        std::vector<GridCell> cells;
        const bool found = grid.GetGrid().FindPath(cells, start, goal);
        const std::vector<GridCell> expected = PlainListPath(grid.GetGrid(), start, goal);
        EXPECT_EQ(found, !expected.empty()) << "round " << round;
        EXPECT_EQ(CellsText(cells), CellsText(expected)) << "round " << round;
    }
}

TEST(PathGridTest, LineCostsPriceTheCellsCrossedWithoutTheLastOne)
{
    cLevelGrid grid;
    FillGrid(grid, {"-x..#", "--...", "x...."});
    // Trace of the shallow line from (0,2) to (3,1): column 0 gives 10 for the x, column 1 the
    // dearer of 0 and 0.7, column 2 nothing, and the last cell is left out, so 10.7.
    const struct
    {
        GridCell a;
        GridCell b;
        float cost;
    } cases[] = {
        {{0, 0}, {0, 0}, 0.7f},          // the same cell costs itself
        {{1, 0}, {2, 0}, 10.0f},         // a side step costs the cell it leaves
        {{0, 0}, {1, 1}, 0.7f},          // a diagonal past passable cells
        {{3, 0}, {4, 1}, -1.0f},         // no corner cut past (4, 0)
        {{0, 0}, {0, 2}, 0.7f + 0.7f},   // a column, both ends summed, minus the end
        {{0, 0}, {3, 0}, 0.7f + 10.0f},  // a row
        {{0, 0}, {4, 0}, -1.0f},         // ending on a blocked cell
        {{0, 2}, {3, 1}, 10.0f + 0.7f},  // shallow line: the dearer of the two cells per column
        {{-1, 0}, {2, 0}, -1.0f},        // outside
    };
    for (const auto& c : cases)
        EXPECT_NEAR(grid.GetGrid().GetLineCost(c.a, c.b), c.cost, 1e-5f) << CellsText({c.a, c.b});
}

TEST(PathGridTest, ResizeKeepsArrayIndicesAndRefusesEmptyOrHugeSizes)
{
    cPathGrid grid;
    EXPECT_EQ(grid.GetCell({0, 0}), nullptr);  // a 0 x 0 grid has no first record to answer
    EXPECT_FLOAT_EQ(grid.GetCost({0, 0}), -1.0f);
    grid.Resize(3, 2);
    // Cell (2,0) has index 2 + 0 * 3 = 2 here; with two columns the same index is 0 + 1 * 2, cell
    // (0,1).
    grid.SetBaseCost({2, 0}, 10.0f);
    grid.GetCell({2, 0})->tag = 5;
    grid.Resize(2, 3);
    // Index 2 is now cell (0, 1); cells keep their costs and tags by index.
    EXPECT_FLOAT_EQ(grid.GetCellCost(0, 1, false), 10.0f);
    EXPECT_EQ(grid.GetCell({0, 1})->tag, 5);
    EXPECT_EQ(grid.GetCell({0, 1})->column, 0);
    EXPECT_EQ(grid.GetCell({0, 1})->row, 1);
    EXPECT_EQ(grid.GetCell({1, 2})->tag, -1);
    // The last pair's product does not fit in 32 bits. A refused size must leave the 2 x 3 grid as
    // it was.
    for (const auto& size : {std::pair<int32_t, int32_t>{0, 5}, {5, -1}, {1 << 12, 1 << 11},
                             {0x7FFFFFFF, 0x7FFFFFFF}})
    {
        grid.Resize(size.first, size.second);
        EXPECT_EQ(grid.GetColumns(), 2);
        EXPECT_EQ(grid.GetRows(), 3);
    }
}

TEST(PathGridTest, DynamicCostsOverrideTheBaseCostAndClearingResetsBoth)
{
    cLevelGrid grid;
    FillGrid(grid, {"x.o"});
    cPathGrid& cells = grid.GetGrid();
    cells.GetCell({0, 0})->tag = 3;
    EXPECT_FLOAT_EQ(cells.GetCost({2, 0}), -2.0f);
    EXPECT_FLOAT_EQ(cells.GetCellCost(2, 0, false), 0.0f);
    grid.GetPathFinder().Clear();
    EXPECT_FLOAT_EQ(cells.GetCost({0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(cells.GetCost({2, 0}), 0.0f);
    EXPECT_EQ(cells.GetCell({0, 0})->tag, 3);
}
}  // namespace
