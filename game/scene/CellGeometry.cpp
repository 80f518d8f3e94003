/*
 * Converts between world positions and grid cells, and measures paths given as world points.
 * CellUnits turns a point into fractional cell coordinates from the origin, and CellIndex makes
 * whole cells of them; the way back averages a cell's corners. The grid's size is not known here,
 * so results may lie outside it. Both sides of cellSize must be non-zero, because CellUnits
 * divides by them.
 */
#include "game/scene/CellGeometry.h"

#include <cmath>

namespace
{
// Far outside any grid, yet footprint arithmetic around it cannot overflow.
constexpr float kFarCell = 1073741824.0f;

// The integer part of a cell coordinate that is 0 or more.
int32_t CellIndex(float units)
{
    // Converting a float beyond the int32_t range is undefined, so huge values, infinity and NaN
    // take the far cell. For the rest truncation rounds down, because units is not negative.
    return units < kFarCell ? static_cast<int32_t>(units) : static_cast<int32_t>(kFarCell);
}

// False for points left of or below the origin, and for points that are not numbers.
bool CellUnits(const cCellGeometry& geometry, const vec2& point, float& u, float& v)
{
    if (!(point.x >= geometry.origin.x) || !(point.y >= geometry.origin.y))
        return false;
    u = (point.x - geometry.origin.x) / geometry.cellSize.x;
    v = (point.y - geometry.origin.y) / geometry.cellSize.y;
    return true;
}

// An odd size is centred on the cell itself: units 3.7 and size 3 give cells 2 to 4. An even size
// is centred on the nearest cell edge: size 2 gives 3 to 4 for units 3.7, but 2 to 3 for units
// 3.2. Near the origin min can be negative.
void FootprintSpan(float units, int32_t size, int32_t& min, int32_t& max)
{
    if (size % 2 != 0)
    {
        min = CellIndex(units) - size / 2;
        max = CellIndex(units) + size / 2;
        return;
    }
    const int32_t nearest = CellIndex(units + 0.5f);
    min = nearest - size / 2;
    max = nearest + size / 2 - 1;
}
}  // namespace

GridCell cCellGeometry::WorldToCell(const vec2& point) const
{
    float u = 0.0f;
    float v = 0.0f;
    if (!CellUnits(*this, point, u, v))
        return {};
    return {CellIndex(u), CellIndex(v)};
}

void cCellGeometry::GetCellCorners(int32_t column, int32_t row, vec2* corner0, vec2* corner1,
                                   vec2* corner2, vec2* corner3) const
{
    // A cell's right edge is the same expression as its neighbour's left edge, so rounding opens
    // no gap between them.
    const float left = origin.x + static_cast<float>(column) * cellSize.x;
    const float right = origin.x + static_cast<float>(column + 1) * cellSize.x;
    const float bottom = origin.y + static_cast<float>(row) * cellSize.y;
    const float top = origin.y + static_cast<float>(row + 1) * cellSize.y;
    if (corner0)
        *corner0 = {left, bottom};
    if (corner1)
        *corner1 = {left, top};
    if (corner2)
        *corner2 = {right, top};
    if (corner3)
        *corner3 = {right, bottom};
}

vec2 cCellGeometry::GetCellCenter(const GridCell& cell) const
{
    vec2 corner0;
    vec2 corner2;
    GetCellCorners(cell.column, cell.row, &corner0, nullptr, &corner2, nullptr);
    return {(corner0.x + corner2.x) * 0.5f, (corner0.y + corner2.y) * 0.5f};
}

bool cCellGeometry::GetFootprintRange(const vec2& position, int32_t width, int32_t height,
                                      GridCell& min, GridCell& max) const
{
    float u = 0.0f;
    float v = 0.0f;
    if (!CellUnits(*this, position, u, v))
        return false;
    FootprintSpan(u, width, min.column, max.column);
    FootprintSpan(v, height, min.row, max.row);
    return true;
}

void cCellGeometry::CellsToPoints(const std::vector<GridCell>& cells,
                                  std::vector<vec2>& points) const
{
    for (const GridCell& cell : cells)
        points.push_back(GetCellCenter(cell));
}

float GetPathLength(const std::vector<vec2>& points)
{
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const float dx = points[i].x - points[i - 1].x;
        const float dy = points[i].y - points[i - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}
