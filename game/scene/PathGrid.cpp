/*
 * Stores the walking costs of a cell grid, finds paths over them with A* and straightens the
 * result. A negative cost means impassable, and the cost query also answers that for cells
 * outside, so one test covers both. A search resets its state, then alternates between taking the
 * best open cell and relaxing its neighbours, and at last follows the parent links back from the
 * goal. The open list spans several arrays, which the heap methods have to keep in step. Smoothing
 * is a separate step that works on a finished path and reads only costs.
 */
#include "game/scene/PathGrid.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kEpsilon = 1.1920929e-7f;

// The column at which the line through a and b (in different columns) crosses the row.
float LineColumnAtRow(int32_t row, const GridCell& a, const GridCell& b)
{
    const float slope = static_cast<float>(b.row - a.row) / static_cast<float>(b.column - a.column);
    // A nearly level line has no single crossing and would divide by about 0. The caller below
    // uses this for lines with more rows than columns, where the slope is steeper than 1. From
    // (0,0) to (1,2) the slope is 2, so row 1 is crossed at column 0.5.
    if (std::fabs(slope) < kEpsilon)
        return -1.0f;
    const float offset = static_cast<float>(a.row) - static_cast<float>(a.column) * slope;
    return (static_cast<float>(row) - offset) / slope;
}

// The distance estimate in cells, rounded through double as the paths have always been.
float Estimate(const GridCell& cell, const GridCell& goal)
{
    // This is the straight-line distance. It stays at or below the remaining cost as long as each
    // step costs at least 1.
    const int32_t dx = goal.column - cell.column;
    const int32_t dy = goal.row - cell.row;
    const float sum = static_cast<float>(static_cast<int64_t>(dy) * dy) +
                      static_cast<float>(dx) * static_cast<float>(dx);
    return static_cast<float>(std::sqrt(static_cast<double>(sum)));
}
}  // namespace

void cPathGrid::Resize(int32_t columns, int32_t rows)
{
    if (columns <= 0 || rows <= 0)
        return;
    // The product is taken in 64 bits, so that it cannot overflow before it is compared with the
    // limit.
    const int64_t count = static_cast<int64_t>(columns) * rows;
    if (count > kMaxCells)
    {
        Log("cPathGrid", "^5", "A grid of %i x %i cells is too large; the grid stays as it is",
            columns, rows);
        return;
    }
    m_heap.clear();
    m_nextEntry.clear();
    m_columns = columns;
    m_rows = rows;
    const size_t size = static_cast<size_t>(count);
    // Existing costs keep their index. When 4 columns become 5, the cost at index 4 moves from
    // column 0 of row 1 to column 4 of row 0, so a caller that changes the width has to set the
    // costs anew.
    m_baseCosts.resize(size, 0.0f);
    m_cells.resize(size);
    for (size_t i = 0; i < size; ++i)
    {
        m_cells[i].column = static_cast<int32_t>(i % static_cast<size_t>(columns));
        m_cells[i].row = static_cast<int32_t>(i / static_cast<size_t>(columns));
    }
    m_heapPosition.assign(size, -1);
    m_firstEntry.assign(size, -1);
    m_lastEntry.assign(size, -1);
    m_heap.reserve(size);
    // A cell can be queued more than once, so there may be more entries than cells. The
    // reservation only saves reallocations and is no limit.
    m_nextEntry.reserve(2 * size);
}

bool cPathGrid::Contains(const GridCell& cell) const
{
    return cell.column >= 0 && cell.column < m_columns && cell.row >= 0 && cell.row < m_rows;
}

float cPathGrid::GetCost(const GridCell& cell) const
{
    return GetCellCost(cell.column, cell.row, true);
}

float cPathGrid::GetCellCost(int32_t column, int32_t row, bool useDynamic) const
{
    const GridCell cell{column, row};
    if (!Contains(cell))
        return -1.0f;
    const int32_t index = IndexOf(cell);
    // Since 0 means "not set", a dynamic cost can block a cell or change its price but cannot make
    // it free. The base cost stays untouched beneath it and applies again once the dynamic cost
    // returns to 0.
    if (useDynamic && m_cells[index].dynamicCost != 0.0f)
        return m_cells[index].dynamicCost;
    return m_baseCosts[index];
}

void cPathGrid::SetBaseCost(const GridCell& cell, float cost)
{
    if (Contains(cell))
        m_baseCosts[IndexOf(cell)] = cost;
}

cPathCell* cPathGrid::GetCell(const GridCell& cell)
{
    return Contains(cell) ? &m_cells[IndexOf(cell)] : nullptr;
}

const cPathCell* cPathGrid::GetCell(const GridCell& cell) const
{
    return Contains(cell) ? &m_cells[IndexOf(cell)] : nullptr;
}

void cPathGrid::ResetSearch()
{
    // The entry chains index into the entry list, so the list and the first and last entries must
    // be reset together. The parent of -1, -1 is what later marks the start of a path.
    m_heap.clear();
    m_nextEntry.clear();
    for (cPathCell& cell : m_cells)
    {
        cell.g = 0.0f;
        cell.f = 0.0f;
        cell.open = 0;
        cell.closed = 0;
        cell.parentColumn = -1;
        cell.parentRow = -1;
    }
    std::fill(m_heapPosition.begin(), m_heapPosition.end(), -1);
    std::fill(m_firstEntry.begin(), m_firstEntry.end(), -1);
    std::fill(m_lastEntry.begin(), m_lastEntry.end(), -1);
}

void cPathGrid::ClearCosts()
{
    std::fill(m_baseCosts.begin(), m_baseCosts.end(), 0.0f);
    for (cPathCell& cell : m_cells)
        cell.dynamicCost = 0.0f;
}

float cPathGrid::GetLineCost(const GridCell& a, const GridCell& b) const
{
    const float costA = GetCost(a);
    if (!Contains(a) || !Contains(b) || costA < 0.0f || GetCost(b) < 0.0f)
        return -1.0f;
    const int32_t dc = b.column - a.column;
    const int32_t dr = b.row - a.row;
    // A diagonal step never cuts the corner of an impassable cell.
    if (std::abs(dc) == 1 && std::abs(dr) == 1 &&
        (GetCost({b.column, a.row}) < 0.0f || GetCost({a.column, b.row}) < 0.0f))
        return -1.0f;
    // For neighbours, and for a cell to itself, the answer is the cost of a alone, which agrees
    // with the longer lines below: they count a and leave out b.
    if (std::abs(dc) <= 1 && std::abs(dr) <= 1)
        return costA;

    float sum = 0.0f;
    if (dc == 0 || dr == 0)
    {
        // Along one column or one row, from the lower end to the higher one.
        const int32_t length = std::abs(dc) + std::abs(dr);
        const GridCell from{std::min(a.column, b.column), std::min(a.row, b.row)};
        for (int32_t step = 0; step <= length; ++step)
        {
            const float cost = GetCost(dc == 0 ? GridCell{from.column, from.row + step}
                                               : GridCell{from.column + step, from.row});
            if (cost < 0.0f)
                return -1.0f;
            sum += cost;
        }
    }
    else if (std::abs(dc) >= std::abs(dr))
    {
        const float slope = static_cast<float>(dr) / static_cast<float>(dc);
        for (int32_t x = std::min(a.column, b.column); x <= std::max(a.column, b.column); ++x)
        {
            // The row of the line at this column. Both the truncated and the rounded row are
            // tested, and the dearer one counts. From (0,0) to (4,2), column 1 gives 0.5 and so
            // tests rows 0 and 1, while column 2 gives 1.0 and tests row 1 twice. One blocked cell
            // of the pair blocks the line.
            const float t = static_cast<float>(x) * slope + static_cast<float>(a.row) -
                            static_cast<float>(a.column) * slope;
            const float low = GetCost({x, static_cast<int32_t>(t)});
            const float high = GetCost({x, static_cast<int32_t>(t + 0.5f)});
            if (low < 0.0f || high < 0.0f)
                return -1.0f;
            sum += std::max(low, high);
        }
    }
    else
    {
        // A steep line is sampled once per row instead, as stepping by column would skip rows.
        for (int32_t y = std::min(a.row, b.row); y <= std::max(a.row, b.row); ++y)
        {
            const float t = LineColumnAtRow(y, a, b);
            const float low = GetCost({static_cast<int32_t>(t), y});
            const float high = GetCost({static_cast<int32_t>(t + 0.5f), y});
            if (low < 0.0f || high < 0.0f)
                return -1.0f;
            sum += std::max(low, high);
        }
    }
    // The loops count both ends, so b is taken off again. Cells costing 1, 1, 1 and 5 in a row sum
    // to 8 and give 3. Legs joined end to end therefore count the shared cell once.
    return sum - GetCost(b);
}

bool cPathGrid::FindPath(std::vector<GridCell>& out, const GridCell& start, const GridCell& goal)
{
    out.clear();
    // An occupied start or goal fails here too, because its dynamic cost is negative. A caller
    // whose own object stands on the start must lift that cost first.
    if (!Contains(start) || !Contains(goal) || GetCost(start) < 0.0f || GetCost(goal) < 0.0f)
        return false;
    ResetSearch();
    const int32_t startIndex = IndexOf(start);
    m_cells[startIndex].open = 1;
    PushOpen(startIndex);

    for (;;)
    {
        // The heap is never empty here: the start was pushed before the loop, and the check at the
        // loop's end leaves when nothing is queued. The reference stays valid because the search
        // does not resize the cells.
        cPathCell& cell = m_cells[PopBestOpen()];
        const GridCell at{cell.column, cell.row};
        // The goal is tested when it is taken from the heap, not when it is first reached, so a
        // cheaper way found in the meantime can still replace its parent.
        if (at == goal)
            break;
        // The order up, left, right, down sets the entry numbers and so decides between neighbours
        // with equal f. Changing it changes the paths.
        RelaxNeighbour({at.column, at.row - 1}, cell, goal);
        RelaxNeighbour({at.column - 1, at.row}, cell, goal);
        RelaxNeighbour({at.column + 1, at.row}, cell, goal);
        RelaxNeighbour({at.column, at.row + 1}, cell, goal);
        cell.closed = 1;
        if (m_heap.empty())
            return false;
    }

    m_cells[IndexOf(goal)].closed = 1;
    // The walk ends at the start, whose parent is still -1, -1: its g is 0 and costs are not
    // negative here, so no neighbour can improve on it.
    for (GridCell at = goal; at.column != -1 || at.row != -1;)
    {
        out.push_back(at);
        const cPathCell& cell = m_cells[IndexOf(at)];
        at = {cell.parentColumn, cell.parentRow};
    }
    std::reverse(out.begin(), out.end());
    return true;
}

void cPathGrid::RelaxNeighbour(const GridCell& at, const cPathCell& from, const GridCell& goal)
{
    const float cost = GetCost(at);
    if (!Contains(at) || cost < 0.0f)
        return;
    cPathCell& cell = m_cells[IndexOf(at)];
    // A step costs what the entered cell costs, so g leaves out the start and includes the goal,
    // the reverse of a line cost.
    const float g = from.g + cost;
    // An equal g is refused as well. The first parent found stays, and cells of cost 0 cannot
    // queue each other forever.
    if ((cell.open || cell.closed) && g >= cell.g)
        return;
    cell.parentColumn = from.column;
    cell.parentRow = from.row;
    cell.g = g;
    cell.f = g + Estimate(at, goal);
    cell.open = 1;
    // A closed cell is opened again and expanded once more.
    cell.closed = 0;
    PushOpen(IndexOf(at));
}

// For each cell the run grows while the direct line to the next cell costs no more than the line
// so far plus one more leg. Four cells of cost 1 in a row give the first a run of 2 (2 against 1 +
// 1, then 3 against 2 + 1), so the middle two go and the ends remain.
void cPathGrid::SmoothPath(std::vector<GridCell>& cells) const
{
    std::vector<size_t> counts;
    while (cells.size() >= 3)
    {
        const size_t n = cells.size();
        counts.assign(n, 0);
        for (size_t i = 0; i + 2 < n; ++i)
            for (size_t g = i + 1; g + 1 < n; ++g)
            {
                const float over = GetLineCost(cells[i], cells[g + 1]);
                const float to = GetLineCost(cells[i], cells[g]);
                const float on = GetLineCost(cells[g], cells[g + 1]);
                if (over < 0.0f || to < 0.0f || on < 0.0f || over > to + on)
                    break;
                ++counts[i];
            }
        // Among equal runs the earliest is taken.
        const size_t best =
            static_cast<size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        // Each pass that goes on removes at least one cell, so the loop ends. The first and last
        // cells are never part of a run.
        if (counts[best] == 0)
            return;
        const auto first = cells.begin() + static_cast<std::ptrdiff_t>(best) + 1;
        cells.erase(first, first + static_cast<std::ptrdiff_t>(counts[best]));
    }
}

// Adds one entry to the end of the cell's chain, and puts the cell in the heap only if it is not
// there yet. A cell thus has at most one place in the heap, however many entries wait.
void cPathGrid::PushOpen(int32_t index)
{
    const int32_t entry = static_cast<int32_t>(m_nextEntry.size());
    m_nextEntry.push_back(-1);
    if (m_lastEntry[index] >= 0)
        m_nextEntry[m_lastEntry[index]] = entry;
    else
        m_firstEntry[index] = entry;
    m_lastEntry[index] = entry;

    if (m_heapPosition[index] < 0)
    {
        m_heap.push_back(index);
        m_heapPosition[index] = static_cast<int32_t>(m_heap.size()) - 1;
    }
    // A new entry never raises a queued cell's key: its f only falls when it is relaxed again.
    SiftUp(m_heapPosition[index]);
}

// Needs a heap that is not empty. It takes off one entry, not always the cell: with another entry
// pending, the cell stays at the top under that later number and is sifted down to its new place.
int32_t cPathGrid::PopBestOpen()
{
    const int32_t index = m_heap.front();
    m_cells[index].open = 0;
    m_firstEntry[index] = m_nextEntry[m_firstEntry[index]];
    if (m_firstEntry[index] < 0)
    {
        m_lastEntry[index] = -1;
        m_heapPosition[index] = -1;
        const int32_t last = m_heap.back();
        m_heap.pop_back();
        if (m_heap.empty())
            return index;
        // The last cell fills the gap at the top, and the sift below restores the order.
        PlaceInHeap(0, last);
    }
    SiftDown(0);
    return index;
}

bool cPathGrid::OpensBefore(int32_t a, int32_t b) const
{
    const float fa = m_cells[a].f;
    const float fb = m_cells[b].f;
    // Entry numbers are unique, so two different cells never tie and the order of the heap is
    // fully determined.
    return fa < fb || (fa == fb && m_firstEntry[a] < m_firstEntry[b]);
}

void cPathGrid::SiftUp(int32_t position)
{
    // The moving cell is held aside while parents slide down into the gap, and is written once at
    // the end.
    const int32_t index = m_heap[position];
    while (position > 0)
    {
        const int32_t parent = (position - 1) / 2;
        if (!OpensBefore(index, m_heap[parent]))
            break;
        PlaceInHeap(position, m_heap[parent]);
        position = parent;
    }
    PlaceInHeap(position, index);
}

void cPathGrid::SiftDown(int32_t position)
{
    const int32_t size = static_cast<int32_t>(m_heap.size());
    const int32_t index = m_heap[position];
    for (;;)
    {
        int32_t child = 2 * position + 1;
        if (child >= size)
            break;
        // The better child has to move up, or it would end below its worse sibling.
        if (child + 1 < size && OpensBefore(m_heap[child + 1], m_heap[child]))
            ++child;
        if (!OpensBefore(m_heap[child], index))
            break;
        PlaceInHeap(position, m_heap[child]);
        position = child;
    }
    PlaceInHeap(position, index);
}

// Moves within the heap go through here, so that a cell's recorded position always matches its
// slot. A stale position would make a later push sift the wrong cell.
void cPathGrid::PlaceInHeap(int32_t position, int32_t index)
{
    m_heap[position] = index;
    m_heapPosition[index] = position;
}
