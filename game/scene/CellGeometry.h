#pragma once
// Where the cells of a grid laid from an origin lie in the world: square cells, columns along
// x and rows along y (row 0 at the bottom).

#include "engine/base/MathTypes.h"
#include "game/scene/PathGrid.h"

#include <vector>

struct cCellGeometry
{
    vec2 origin;
    vec2 cellSize;

    // (-1, -1) left of or below the origin; points past the grid give cells outside it.
    GridCell WorldToCell(const vec2& point) const;
    // Corner 0 at the cell's origin, then (0, 1), (1, 1) and (1, 0) cells from it; each
    // output is optional and the cell need not be inside the grid.
    void GetCellCorners(int32_t column, int32_t row, vec2* corner0, vec2* corner1, vec2* corner2,
                        vec2* corner3) const;
    vec2 GetCellCenter(const GridCell& cell) const;
    // The width x height cells around the cell under the position (an even size leans to the
    // nearer cell edge); false, outputs untouched, left of or below the origin.
    bool GetFootprintRange(const vec2& position, int32_t width, int32_t height, GridCell& min,
                           GridCell& max) const;
    // Appends the centre of every cell, in order.
    void CellsToPoints(const std::vector<GridCell>& cells, std::vector<vec2>& points) const;
};

// The sum of the distances between consecutive points; 0 for fewer than two.
float GetPathLength(const std::vector<vec2>& points);
