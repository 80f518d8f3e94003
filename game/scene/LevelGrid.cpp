/*
 * Answers questions about the level's cells and searches paths over them. A cell has two costs:
 * the base cost, which stands for its kind through the cost table, and the dynamic cost, which
 * marks it as occupied, so a cell can be taken and left without losing its kind. CollectFreeCells
 * must run once the kinds are set and before FindRandomWalk, which draws from the list it leaves;
 * Clear empties that list again.
 */
#include "game/scene/LevelGrid.h"

#include "game/framework/Middle.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kEpsilon = 1.1920929e-7f;
// How far, in columns or rows, a random walk may lead.
constexpr int32_t kWalkReach = 8;
constexpr int kWalkTries = 10;
constexpr int32_t kFreeCellRings = 9;
}  // namespace

cLevelGrid::cLevelGrid()
    : m_kindCosts{{CELL_BLOCKED, -1.0f}, {CELL_OPEN, 0.0f}, {CELL_LOW_COST, 0.7f},
                  {CELL_HIGH_COST, 10.0f}}
{
}

float cLevelGrid::KindToCost(int32_t kind) const
{
    for (const CellKindCost& entry : m_kindCosts)
        if (entry.kind == kind)
            return entry.cost;
    return -1.0f;
}

int32_t cLevelGrid::CostToKind(float cost) const
{
    // The tolerance is absolute, so a cost must come from the table nearly unchanged: 0.7 gives
    // CELL_LOW_COST, while 0.8 matches nothing and counts as blocked.
    for (const CellKindCost& entry : m_kindCosts)
        if (std::fabs(entry.cost - cost) < kEpsilon)
            return entry.kind;
    return CELL_BLOCKED;
}

void cLevelGrid::SetCellKind(const GridCell& cell, int32_t kind)
{
    GetGrid().SetBaseCost(cell, KindToCost(kind));
}

int32_t cLevelGrid::GetCellKind(const GridCell& cell) const
{
    // Occupation hides the base kind, so this test comes first.
    if (IsCellBlocked(cell))
        return CELL_OCCUPIED;
    return CostToKind(GetGrid().GetCellCost(cell.column, cell.row, false));
}

void cLevelGrid::SetCellBlocked(const GridCell& cell, bool occupied)
{
    if (cPathCell* record = GetGrid().GetCell(cell))
        record->dynamicCost = occupied ? kOccupiedCost : 0.0f;
}

bool cLevelGrid::IsCellBlocked(const GridCell& cell) const
{
    const cPathCell* record = GetGrid().GetCell(cell);
    return record && std::fabs(record->dynamicCost - kOccupiedCost) < kEpsilon;
}

GridCell cLevelGrid::FindFreeCell(const GridCell& cell) const
{
    const auto usable = [this](int32_t column, int32_t row) {
        return GetCellKind({column, row}) >= 0;
    };
    const int32_t x = cell.column;
    const int32_t y = cell.row;
    if (usable(x, y))
        return cell;
    // Nearer rings come first, but within a ring the order is fixed and not by distance: around
    // (5, 5), ring 1 tries (4, 4) and (4, 6) before (5, 4).
    for (int32_t i = 1; i <= kFreeCellRings; ++i)
    {
        for (int32_t j = x - i; j <= x + i; ++j)
        {
            if (usable(j, y - i))
                return {j, y - i};
            if (usable(j, y + i))
                return {j, y + i};
        }
        for (int32_t k = y - i; k <= y + i; ++k)
        {
            if (usable(x - i, k))
                return {x - i, k};
            if (usable(x + i, k))
                return {x + i, k};
        }
    }
    return {};
}

void cLevelGrid::CollectFreeCells()
{
    const cPathGrid& grid = GetGrid();
    // Appends to the list, so a second call without Clear would enter the free cells twice.
    for (int32_t column = 0; column < grid.GetColumns(); ++column)
        for (int32_t row = 0; row < grid.GetRows(); ++row)
            if (GetCellKind({column, row}) >= 0)
                m_freeCells.push_back({column, row});
}

void cLevelGrid::Clear()
{
    m_pathFinder.Clear();
    m_freeCells.clear();
}

bool cLevelGrid::FindCellPath(std::vector<GridCell>& out, const GridCell& start,
                              const GridCell& goal, bool smooth)
{
    const bool startOccupied = IsCellBlocked(start);
    if (startOccupied)
        SetCellBlocked(start, false);
    // Read after the start was freed: when both ends are the same occupied cell, only the start's
    // flag is set, and the cell is marked again once.
    const bool goalOccupied = IsCellBlocked(goal);
    if (goalOccupied)
        SetCellBlocked(goal, false);

    const bool found = GetGrid().FindPath(out, start, goal);
    if (found && smooth)
        GetGrid().SmoothPath(out);

    // The marks return whether or not a path was found.
    if (startOccupied)
        SetCellBlocked(start, true);
    if (goalOccupied)
        SetCellBlocked(goal, true);
    return found;
}

bool cLevelGrid::CanReach(const cPathRegions& regions, const GridCell& start,
                          const GridCell& goal) const
{
    // The search frees an occupied end: then its base cost decides.
    const auto passable = [this](const GridCell& cell) {
        return GetGrid().GetCellCost(cell.column, cell.row, !IsCellBlocked(cell)) >= 0.0f;
    };
    return passable(start) && passable(goal) && regions.Joins(start, goal);
}

bool cLevelGrid::FindRandomWalk(const GridCell& own,
                                const std::function<bool(const GridCell&)>& walkTo) const
{
    if (m_freeCells.empty())
        return false;
    const int count = static_cast<int>(m_freeCells.size());
    for (int attempt = 0; attempt < kWalkTries; ++attempt)
    {
        const GridCell cell = m_freeCells[static_cast<size_t>(g_middle->Random(0, count - 1))];
        // The cell may have been taken since the list was made, so it is tested again; a rejected
        // draw still uses up one of the tries.
        if (IsCellBlocked(cell) || cell == own || std::abs(cell.column - own.column) > kWalkReach ||
            std::abs(cell.row - own.row) > kWalkReach || GetCellKind(cell) < 0)
            continue;
        if (walkTo(cell))
            return true;
    }
    return false;
}
