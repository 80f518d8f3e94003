/*
 * Moves one record between memory and a byte buffer, field by field, with no names or tags between
 * the values. Read and Write must therefore keep the same fields in the same order, or each later
 * value shifts.
 */
#include "game/scene/ObjectRecord.h"

#include "engine/files/ByteBuffer.h"

namespace
{
float ReadFloat(cByteBuffer& buffer)
{
    // Preset, so the result is defined even when ReadRaw4 stores nothing.
    float value = 0.0f;
    buffer.ReadRaw4(&value);
    return value;
}
}  // namespace

void ObjectRecord::Read(cByteBuffer& buffer)
{
    layer = buffer.ReadInt();
    name = buffer.ReadString();
    typeName = buffer.ReadString();
    tag = buffer.ReadString();
    data = buffer.ReadInt();
    position.x = ReadFloat(buffer);
    position.y = ReadFloat(buffer);
    angle = ReadFloat(buffer);
    scale.x = ReadFloat(buffer);
    scale.y = ReadFloat(buffer);
}

void ObjectRecord::Write(cByteBuffer& buffer) const
{
    // Strings too long for the 16-bit length are cut at a UTF-8 boundary by the buffer.
    buffer.WriteInt(layer);
    buffer.WriteString(name);
    buffer.WriteString(typeName);
    buffer.WriteString(tag);
    buffer.WriteInt(data);
    buffer.WriteRaw4(&position.x);
    buffer.WriteRaw4(&position.y);
    buffer.WriteRaw4(&angle);
    buffer.WriteRaw4(&scale.x);
    buffer.WriteRaw4(&scale.y);
}
