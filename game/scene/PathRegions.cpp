/*
 * Labels the connected areas of passable cells once, when built, so that a question about
 * reachability needs only a few lookups instead of a search. The labels are a snapshot: after
 * costs change, a new object has to be built from the grid. Impassable cells keep -1, which is
 * also the answer for cells outside.
 */
#include "game/scene/PathRegions.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The cell and its four side neighbours.
void CellAndSides(const GridCell& cell, GridCell out[5])
{
    out[0] = cell;
    out[1] = {cell.column, cell.row - 1};
    out[2] = {cell.column - 1, cell.row};
    out[3] = {cell.column + 1, cell.row};
    out[4] = {cell.column, cell.row + 1};
}
}  // namespace

cPathRegions::cPathRegions(const cPathGrid& grid)
    : m_columns(grid.GetColumns()), m_rows(grid.GetRows()),
      m_regions(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), -1)
{
    std::vector<GridCell> pending;
    int32_t region = 0;
    for (int32_t row = 0; row < m_rows; ++row)
        for (int32_t column = 0; column < m_columns; ++column)
        {
            const size_t first = static_cast<size_t>(column + row * m_columns);
            // A cell that is already labelled belongs to an earlier fill, so each fill that starts
            // here is a new region.
            if (m_regions[first] >= 0 || grid.GetCost({column, row}) < 0.0f)
                continue;
            m_regions[first] = region;
            pending.push_back({column, row});
            while (!pending.empty())
            {
                GridCell sides[5];
                CellAndSides(pending.back(), sides);
                pending.pop_back();
                // Index 0 is the cell itself, which already has its label.
                for (int i = 1; i < 5; ++i)
                {
                    const GridCell& next = sides[i];
                    if (!grid.Contains(next) || grid.GetCost(next) < 0.0f)
                        continue;
                    int32_t& label = m_regions[static_cast<size_t>(next.column + next.row * m_columns)];
                    if (label < 0)
                    {
                        // The label is set before the cell is queued, so no cell is queued twice.
                        label = region;
                        pending.push_back(next);
                    }
                }
            }
            ++region;
        }
}

int32_t cPathRegions::RegionAt(const GridCell& cell) const
{
    if (cell.column < 0 || cell.column >= m_columns || cell.row < 0 || cell.row >= m_rows)
        return -1;
    return m_regions[static_cast<size_t>(cell.column + cell.row * m_columns)];
}

bool cPathRegions::Joins(const GridCell& start, const GridCell& goal) const
{
    // The same cell or a side neighbour counts as joined whatever the costs are.
    if (std::abs(start.column - goal.column) + std::abs(start.row - goal.row) <= 1)
        return true;
    GridCell fromCells[5];
    GridCell toCells[5];
    CellAndSides(start, fromCells);
    CellAndSides(goal, toCells);
    int32_t from[5];
    int32_t to[5];
    for (int i = 0; i < 5; ++i)
    {
        from[i] = RegionAt(fromCells[i]);
        to[i] = RegionAt(toCells[i]);
    }
    // Comparing the sides too lets a blocked or occupied end still join: its own label is -1, but
    // a passable neighbour lends it a region. The test for -1 keeps two blocked cells from
    // matching each other.
    for (int32_t region : from)
        if (region >= 0 && std::find(std::begin(to), std::end(to), region) != std::end(to))
            return true;
    return false;
}
