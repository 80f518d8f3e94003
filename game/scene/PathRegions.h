#pragma once
// The passable cells of a grid numbered by region: two cells share a number when a walk of side
// steps over passable cells joins them, as the search walks. One pass over the grid answers
// whether a path exists for any number of questions against the same costs.

#include "game/scene/PathGrid.h"

#include <vector>

class cPathRegions
{
public:
    explicit cPathRegions(const cPathGrid& grid);

    // Whether the search finds a path from start to goal with both passable for it: one cell,
    // side by side, or a region that touches both (an occupied end freed for the search is no
    // region's, but its passable neighbours are).
    bool Joins(const GridCell& start, const GridCell& goal) const;

private:
    // -1 outside the grid or for a cell that is not passable.
    int32_t RegionAt(const GridCell& cell) const;

    int32_t m_columns = 0;
    int32_t m_rows = 0;
    std::vector<int32_t> m_regions;
};
