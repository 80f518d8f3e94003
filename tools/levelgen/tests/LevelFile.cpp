/*
 * Reads a level record back from its binary form in a fixed order, header, objects, then the grid
 * of costs, and offers lookups by cell and by id on the result.
 */
#include "tools/levelgen/tests/LevelFile.h"

#include "engine/files/ByteBuffer.h"

#include <fstream>
#include <iterator>

float cLevelFile::Cost(int32_t column, int32_t row) const
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return -1.0f;
    // Columns come first in the index: column 2, row 3 with 24 rows is entry 51.
    return costs[static_cast<size_t>(column * rows + row)];
}

const cFileObject* cLevelFile::Find(int32_t id) const
{
    for (const cFileObject& object : objects)
        if (object.id == id)
            return &object;
    return nullptr;
}

bool ReadLevelFile(const std::string& path, cLevelFile& level)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    cByteBuffer buffer;
    buffer.SetData({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    level = cLevelFile();
    level.version = buffer.ReadInt();
    level.name = buffer.ReadString();
    level.lastId = buffer.ReadInt();
    const int32_t count = buffer.ReadInt();
    // A count larger than the data ends with the buffer, and the function still returns true, so
    // the sizes need a check of their own.
    for (int32_t i = 0; i < count && buffer.Remaining() > 0; ++i)
    {
        cFileObject object;
        object.type = buffer.ReadInt();
        object.id = buffer.ReadInt();
        object.record.Read(buffer);
        level.objects.push_back(object);
    }
    level.columns = buffer.ReadInt();
    level.rows = buffer.ReadInt();
    // A cell takes 8 bytes, the cost and an integer that is read past.
    for (int32_t i = 0; i < level.columns * level.rows && buffer.Remaining() >= 8; ++i)
    {
        float cost = 0.0f;
        buffer.ReadRaw4(&cost);
        buffer.ReadInt();
        level.costs.push_back(cost);
    }
    level.trailingBytes = buffer.Remaining();
    return true;
}
