/*
 * Stores a level's path grid in a byte buffer and reads it back into a grid that already has its
 * size. Read checks the recorded size and the bytes left before it takes any cells, in the same
 * order in which Write put them.
 */
#include "game/scene/LevelGridRecord.h"

#include "engine/files/ByteBuffer.h"
#include "engine/log/Log.h"
#include "game/scene/PathGrid.h"

#include <cmath>

namespace
{
// A 4-byte cost and a 4-byte tag; this has to change together with what Write puts out per cell.
constexpr size_t kCellBytes = 8;
}

void LevelGridRecord::Write(cByteBuffer& buffer, const cPathGrid& grid)
{
    buffer.WriteInt(grid.GetColumns());
    buffer.WriteInt(grid.GetRows());
    for (int32_t column = 0; column < grid.GetColumns(); ++column)
        for (int32_t row = 0; row < grid.GetRows(); ++row)
        {
            const float cost = grid.GetCellCost(column, row, false);
            buffer.WriteRaw4(&cost);
            buffer.WriteInt(grid.GetCell({column, row})->tag);
        }
}

bool LevelGridRecord::Read(cByteBuffer& buffer, cPathGrid& grid)
{
    // Past the end the sizes would read as zeros, an empty grid.
    if (buffer.Remaining() < 2 * sizeof(int32_t))
    {
        Log("LevelGridRecord", "^5", "The grid record is missing");
        return false;
    }
    const int32_t columns = buffer.ReadInt();
    const int32_t rows = buffer.ReadInt();
    // Widened to 64 bits before multiplying, since the product of two large int32 sizes could
    // overflow and slip under the limit.
    if (columns < 0 || rows < 0 || static_cast<int64_t>(columns) * rows > cPathGrid::kMaxCells)
    {
        Log("LevelGridRecord", "^5", "Grid of %i x %i cells refused", columns, rows);
        return false;
    }
    const int64_t cells = static_cast<int64_t>(columns) * rows;
    // No cells to read: the loops below would still walk every column of an empty one.
    if (cells == 0)
        return true;
    // The division drops a partial cell: 20 bytes left hold 2 cells, and the loops stop after the
    // second.
    const int64_t held = static_cast<int64_t>(buffer.Remaining() / kCellBytes);
    if (held < cells)
        Log("LevelGridRecord", "^5", "Grid record holds %i of its %i cells",
            static_cast<int32_t>(held), static_cast<int32_t>(cells));

    int32_t invalid = 0;
    int64_t read = 0;
    for (int32_t column = 0; column < columns && read < held; ++column)
        for (int32_t row = 0; row < rows && read < held; ++row, ++read)
        {
            float cost = 0.0f;
            buffer.ReadRaw4(&cost);
            const int32_t tag = buffer.ReadInt();
            // A cost that is not a number would keep the search re-opening cells forever.
            if (std::isnan(cost))
            {
                cost = -1.0f;
                ++invalid;
            }
            grid.SetBaseCost({column, row}, cost);
            if (cPathCell* cell = grid.GetCell({column, row}))
                cell->tag = tag;
        }
    if (invalid > 0)
        Log("LevelGridRecord", "^5", "%i grid cells without a valid cost are blocked", invalid);
    // Bytes left over after the last cell do not make the read fail.
    return held >= cells;
}
