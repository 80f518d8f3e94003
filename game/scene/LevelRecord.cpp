/*
 * Writes the integers and the name that open a level record, and the type and id that precede an
 * object's data, in the order a reader must follow.
 */
#include "game/scene/LevelRecord.h"

#include "engine/files/ByteBuffer.h"

void WriteLevelHeader(cByteBuffer& buffer, int32_t version, const std::string& levelName,
                      int32_t lastId, int32_t count)
{
    buffer.WriteInt(version);
    buffer.WriteString(levelName);
    buffer.WriteInt(lastId);
    buffer.WriteInt(count);
}

void WriteObjectHeader(cByteBuffer& buffer, int32_t type, int32_t id)
{
    buffer.WriteInt(type);
    buffer.WriteInt(id);
}
