#pragma once
// The cell grid appended to a level record: int32 columns, int32 rows, then per cell, column
// in the outer loop and row in the inner, its base cost's 4 bytes and its int32 tag. Occupied
// marks are not stored.

class cByteBuffer;
class cPathGrid;

struct LevelGridRecord
{
    static void Write(cByteBuffer& buffer, const cPathGrid& grid);
    // The grid keeps its size: recorded cells outside it are read and dropped, cells the
    // record does not cover keep their values. A negative or impossible size is refused, and
    // only the whole cells the buffer holds are read. False when the record was missing, refused
    // or short of cells.
    static bool Read(cByteBuffer& buffer, cPathGrid& grid);
};
