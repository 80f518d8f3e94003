#pragma once
// The played level's cell grid: the path finder, the table that turns cell kinds into path
// costs, occupation, and the free cells that random walks draw from.

#include "game/scene/PathFinder.h"
#include "game/scene/PathRegions.h"

#include <functional>
#include <vector>

struct CellKindCost
{
    int32_t kind = CELL_BLOCKED;
    float cost = -1.0f;
};

class cLevelGrid
{
public:
    cLevelGrid();

    cPathFinder& GetPathFinder() { return m_pathFinder; }
    cPathGrid& GetGrid() { return m_pathFinder.GetGrid(); }
    const cPathGrid& GetGrid() const { return m_pathFinder.GetGrid(); }

    // -1.0 for a kind the table does not hold.
    float KindToCost(int32_t kind) const;
    // The first kind whose cost is within 1.1920929e-7; -1 when none is.
    int32_t CostToKind(float cost) const;

    // The base cost; nothing outside the grid.
    void SetCellKind(const GridCell& cell, int32_t kind);
    // -2 for an occupied cell, else the kind of its base cost (-1 outside the grid).
    int32_t GetCellKind(const GridCell& cell) const;
    // Nothing outside the grid.
    void SetCellBlocked(const GridCell& cell, bool occupied);
    bool IsCellBlocked(const GridCell& cell) const;

    // The cell itself when usable, else the first usable cell on the rings 1 to 9 around it;
    // (-1, -1) when there is none.
    GridCell FindFreeCell(const GridCell& cell) const;

    // Every cell of kind 0 or more, column by column.
    void CollectFreeCells();
    const std::vector<GridCell>& GetFreeCells() const { return m_freeCells; }
    // Every cost 0 and no free cells.
    void Clear();

    // A search that frees an occupied start or goal cell for its own duration.
    bool FindCellPath(std::vector<GridCell>& out, const GridCell& start, const GridCell& goal,
                      bool smooth);
    // Whether FindCellPath would find a path, from regions labelled on the grid as it is.
    bool CanReach(const cPathRegions& regions, const GridCell& start, const GridCell& goal) const;
    // Up to 10 draws from the free cells (the application's generator); a usable cell near
    // own is handed to walkTo, and the first walk it accepts ends the search.
    bool FindRandomWalk(const GridCell& own,
                        const std::function<bool(const GridCell&)>& walkTo) const;

private:
    cPathFinder m_pathFinder;
    std::vector<CellKindCost> m_kindCosts;
    std::vector<GridCell> m_freeCells;
};
