#pragma once
// The level's coarse grid of square cells and its A* search over the four side neighbours.
// Costs, g and f are single-precision and summed in a fixed order: ties between equal paths,
// and so the paths themselves, depend on it.

#include <cstdint>
#include <vector>

struct GridCell
{
    int32_t column = -1;
    int32_t row = -1;

    bool operator==(const GridCell& other) const
    {
        return column == other.column && row == other.row;
    }
    bool operator!=(const GridCell& other) const { return !(*this == other); }
};

// The kind of a cell as the level reports it; the stored kinds are -1 to 2.
enum eCellKind
{
    CELL_OCCUPIED = -2,
    CELL_BLOCKED = -1,
    CELL_OPEN = 0,
    CELL_LOW_COST = 1,
    CELL_HIGH_COST = 2,
};

// The dynamic cost of a cell an object stands on.
constexpr float kOccupiedCost = -2.0f;

struct cPathCell
{
    int32_t column = 0;
    int32_t row = 0;
    // 0 lets the base cost apply.
    float dynamicCost = 0.0f;
    // Kept and stored with the cell; nothing reads it.
    int32_t tag = -1;
    float g = 0.0f;
    float f = 0.0f;
    int32_t parentColumn = -1;
    int32_t parentRow = -1;
    uint8_t open = 0;
    uint8_t closed = 0;
};

class cPathGrid
{
public:
    // Far more than any level's world needs; a larger size is refused rather than allocated.
    static constexpr int64_t kMaxCells = 1 << 22;

    // Nothing unless both are above 0. Cells keep their array index, not their position.
    void Resize(int32_t columns, int32_t rows);
    int32_t GetColumns() const { return m_columns; }
    int32_t GetRows() const { return m_rows; }
    bool Contains(const GridCell& cell) const;

    // The dynamic cost when it is not 0, else the base cost; -1.0 outside.
    float GetCost(const GridCell& cell) const;
    float GetCellCost(int32_t column, int32_t row, bool useDynamic) const;
    // Nothing outside.
    void SetBaseCost(const GridCell& cell, float cost);
    // None outside.
    cPathCell* GetCell(const GridCell& cell);
    const cPathCell* GetCell(const GridCell& cell) const;

    void ResetSearch();
    // Every base and dynamic cost 0; tags stay.
    void ClearCosts();

    // The cost of walking straight from a to b without the cell b; -1.0 when impossible.
    float GetLineCost(const GridCell& a, const GridCell& b) const;
    // The cells from start to goal, both included; the output is emptied first.
    bool FindPath(std::vector<GridCell>& out, const GridCell& start, const GridCell& goal);
    // Per pass, the longest run of cells a straight line skips at no extra cost is removed.
    void SmoothPath(std::vector<GridCell>& cells) const;

private:
    int32_t IndexOf(const GridCell& cell) const { return cell.column + cell.row * m_columns; }
    void RelaxNeighbour(const GridCell& cell, const cPathCell& from, const GridCell& goal);

    // The open list is a binary heap of cells keyed by (f, the cell's earliest pending entry).
    // A cell may be queued several times; its entries are chained in the order they were
    // added, so the cell a front-to-back scan of the plain list would pick (smallest f, the
    // earliest of equals) is always the heap's top.
    void PushOpen(int32_t index);
    int32_t PopBestOpen();
    bool OpensBefore(int32_t a, int32_t b) const;
    void SiftUp(int32_t position);
    void SiftDown(int32_t position);
    void PlaceInHeap(int32_t position, int32_t index);

    std::vector<cPathCell> m_cells;
    std::vector<float> m_baseCosts;
    int32_t m_columns = 0;
    int32_t m_rows = 0;

    std::vector<int32_t> m_heap;
    std::vector<int32_t> m_heapPosition;
    std::vector<int32_t> m_firstEntry;
    std::vector<int32_t> m_lastEntry;
    // The next entry of the same cell, by entry number (entries are numbered as added).
    std::vector<int32_t> m_nextEntry;
};
