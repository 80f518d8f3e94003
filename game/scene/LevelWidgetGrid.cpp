// The level screen's cell grid: kinds, occupation, geometry and path searches.

#include "game/scene/GameObject.h"
#include "game/scene/LevelWidget.h"

#include <cmath>

namespace
{
// Columns or rows to cover a world length; a huge or broken size gives a count the grid refuses.
int32_t CellsToCover(float length, float cell)
{
    // Rounds up so that a remainder still gets a cell of its own: a length of 1000 with 48-unit
    // cells is 20.83 and gives 21.
    const float count = std::ceil(length / cell);
    // A NaN fails the first comparison and ends as -1, like a negative or too large count. The
    // upper limit lies just below 2^31, because casting a float outside the range of int32_t is
    // undefined.
    return count >= 0.0f && count < 2147483520.0f ? static_cast<int32_t>(count) : -1;
}
}  // namespace

vec2 cLevelWidget::GetCellSize() const
{
    return {48.0f, 48.0f};
}

void cLevelWidget::ResizeGrid()
{
    m_gridOrigin = {0.0f, 0.0f};
    const vec2 cell = GetCellSize();
    // The counts are taken from m_worldSize at this moment, so the world size has to be set before
    // the call.
    m_grid.GetGrid().Resize(CellsToCover(m_worldSize.x, cell.x), CellsToCover(m_worldSize.y, cell.y));
}

void cLevelWidget::GetGridAxes(vec2& origin, vec2& columnAxis, vec2& rowAxis) const
{
    // The axes have length 1 and not the length of a cell: columns run along world x, rows along
    // world y, without rotation.
    origin = m_gridOrigin;
    columnAxis = {1.0f, 0.0f};
    rowAxis = {0.0f, 1.0f};
}

void cLevelWidget::GetCellCorners(int32_t column, int32_t row, vec2* corner0, vec2* corner1,
                                  vec2* corner2, vec2* corner3) const
{
    Geometry().GetCellCorners(column, row, corner0, corner1, corner2, corner3);
}

void cLevelWidget::GetCellCenter(vec2& out, const GridCell& cell) const
{
    out = Geometry().GetCellCenter(cell);
}

void cLevelWidget::WorldToCell(GridCell& out, const vec2& point) const
{
    out = Geometry().WorldToCell(point);
}

void cLevelWidget::GetObjectCell(GridCell& out, cObject* object) const
{
    // Only the object's position counts here; for all the cells it covers use GetObjectCellRange.
    WorldToCell(out, object->GetPosition());
}

// An object that is no cGameObject counts as one cell. Callers must test the result before they
// read min and max.
bool cLevelWidget::GetObjectCellRange(cObject* object, GridCell& min, GridCell& max) const
{
    const auto* game = dynamic_cast<const cGameObject*>(object);
    const int32_t width = game ? game->GetFootprintWidth() : 1;
    const int32_t height = game ? game->GetFootprintHeight() : 1;
    return Geometry().GetFootprintRange(object->GetPosition(), width, height, min, max);
}

bool cLevelWidget::IsCellOnObject(cObject* object, const GridCell& cell) const
{
    GridCell min;
    GridCell max;
    // An object off the grid covers no cell.
    if (!GetObjectCellRange(object, min, max))
        return false;
    // Both ends belong to the range: columns 3 to 5 cover 3, 4 and 5.
    return min.column <= cell.column && cell.column <= max.column && min.row <= cell.row &&
           cell.row <= max.row;
}

bool cLevelWidget::IsPointOnObjectCells(cObject* object, const vec2& point) const
{
    // The test works on whole cells, so a point anywhere in a covered cell counts as a hit, even
    // beside the object's picture.
    GridCell cell;
    WorldToCell(cell, point);
    return IsCellOnObject(object, cell);
}

float cLevelWidget::KindToCost(int32_t kind) const
{
    return m_grid.KindToCost(kind);
}

int32_t cLevelWidget::CostToKind(float cost) const
{
    return m_grid.CostToKind(cost);
}

void cLevelWidget::SetCellKind(int32_t column, int32_t row, int32_t kind)
{
    m_grid.SetCellKind({column, row}, kind);
}

void cLevelWidget::SetCellKindAt(const GridCell& cell, int32_t kind)
{
    SetCellKind(cell.column, cell.row, kind);
}

int32_t cLevelWidget::GetCellKind(int32_t column, int32_t row) const
{
    return m_grid.GetCellKind({column, row});
}

int32_t cLevelWidget::GetCellKindAt(const GridCell& cell) const
{
    return GetCellKind(cell.column, cell.row);
}

void cLevelWidget::SetCellBlocked(int32_t column, int32_t row, bool occupied)
{
    m_grid.SetCellBlocked({column, row}, occupied);
}

void cLevelWidget::SetCellBlockedAt(const GridCell& cell, bool occupied)
{
    SetCellBlocked(cell.column, cell.row, occupied);
}

bool cLevelWidget::IsCellBlocked(int32_t column, int32_t row) const
{
    return m_grid.IsCellBlocked({column, row});
}

bool cLevelWidget::IsCellBlockedAt(const GridCell& cell) const
{
    return IsCellBlocked(cell.column, cell.row);
}

// Callers have to check the result: cMan::CheckStuck reads column -1 with row -1 as no free cell.
void cLevelWidget::FindFreeCell(GridCell& out, const GridCell& cell) const
{
    out = m_grid.FindFreeCell(cell);
}

void cLevelWidget::FindFreeCellNear(GridCell& out, cObject* object) const
{
    GridCell cell;
    GetObjectCell(cell, object);
    FindFreeCell(out, cell);
}

void cLevelWidget::CellsToPoints(const std::vector<GridCell>& cells,
                                 std::vector<vec2>& points) const
{
    Geometry().CellsToPoints(cells, points);
}

float cLevelWidget::GetPathLength(const std::vector<vec2>& points) const
{
    return ::GetPathLength(points);
}

bool cLevelWidget::AppendCellPath(std::vector<vec2>& out, const GridCell& start,
                                  const GridCell& goal, bool smooth)
{
    std::vector<GridCell> cells;
    // A failed search returns before out is touched, which callers that try several goals rely on.
    if (!m_grid.FindCellPath(cells, start, goal, smooth))
        return false;
    CellsToPoints(cells, out);
    return true;
}

bool cLevelWidget::FindPathToCell(std::vector<vec2>& out, cObject* object, const GridCell& goal,
                                  bool smooth)
{
    // The search starts from the first node of the object's route and not from its position;
    // without nodes there is no path.
    const std::vector<vec2> route = object->GetNodeRoute();
    if (route.empty())
        return false;
    GridCell start;
    WorldToCell(start, route.front());
    // The caller's vector may already hold points, so the place where the new path begins is noted
    // before the search adds to it.
    const size_t first = out.size();
    if (!AppendCellPath(out, start, goal, smooth))
        return false;
    // The point of the start cell gives way to the object's exact position, so that the walk
    // begins where it stands. If out held 3 points before, this replaces index 3.
    out[first] = object->GetPosition();
    return true;
}

// Each end is the first node of that object's route. On false neither cell has been written.
bool cLevelWidget::RouteEndCells(cObject* a, cObject* b, GridCell& start, GridCell& goal) const
{
    const std::vector<vec2> from = a->GetNodeRoute();
    const std::vector<vec2> to = b->GetNodeRoute();
    if (from.empty() || to.empty())
        return false;
    WorldToCell(start, from.front());
    WorldToCell(goal, to.front());
    return true;
}

bool cLevelWidget::FindPathBetween(std::vector<vec2>& out, cObject* a, cObject* b, bool smooth)
{
    GridCell start;
    GridCell goal;
    // The path is searched only once both cells are filled; the && keeps unset ends away from the
    // grid.
    return RouteEndCells(a, b, start, goal) && AppendCellPath(out, start, goal, smooth);
}

bool cLevelWidget::CanReachBetween(const cPathRegions& regions, cObject* a, cObject* b) const
{
    GridCell start;
    GridCell goal;
    // Takes its ends from RouteEndCells just as FindPathBetween does, so both ask about the same
    // pair of cells.
    return RouteEndCells(a, b, start, goal) && m_grid.CanReach(regions, start, goal);
}

bool cLevelWidget::FindRandomWalk(std::vector<vec2>& out, cObject* object)
{
    GridCell own;
    GetObjectCell(own, object);
    // Each cell offered to the callback is tried with a full path search that writes straight into
    // out. A refused cell leaves nothing behind, since FindPathToCell adds points only on success.
    return m_grid.FindRandomWalk(
        own, [&](const GridCell& cell) { return FindPathToCell(out, object, cell, false); });
}
