/*
 * Packs one level's results into a byte buffer and unpacks them again, and folds a new score into
 * them. The stream has no field tags, so Read and Write must go through the fields in the same
 * order. Seven 4-byte fields come first, then each list as a count and its values.
 */
#include "game/framework/PlayerLevel.h"

#include "engine/files/ByteBuffer.h"

#include <algorithm>

bool ReadCount(cByteBuffer& buffer, size_t itemBytes, size_t& count)
{
    const int32_t stored = buffer.ReadInt();
    // Dividing what is left avoids a product that could overflow: with 10 bytes left and 4-byte
    // items, a count of 2 passes and 3 fails.
    if (stored < 0 || static_cast<size_t>(stored) > buffer.Remaining() / itemBytes)
        return false;
    count = static_cast<size_t>(stored);
    return true;
}

bool ReadIntList(cByteBuffer& buffer, std::vector<int32_t>& values)
{
    size_t count = 0;
    if (!ReadCount(buffer, 4, count))
        return false;
    values.resize(count);
    for (int32_t& value : values)
        value = buffer.ReadInt();
    return true;
}

void WriteIntList(cByteBuffer& buffer, const std::vector<int32_t>& values)
{
    buffer.WriteInt(static_cast<int32_t>(values.size()));
    for (int32_t value : values)
        buffer.WriteInt(value);
}

float ReadFloat(cByteBuffer& buffer)
{
    float value = 0.0f;
    buffer.ReadRaw4(&value);
    return value;
}

void WriteFloat(cByteBuffer& buffer, float value)
{
    buffer.WriteRaw4(&value);
}

bool cPlayerLevel::Read(cByteBuffer& buffer)
{
    cPlayerLevel read;
    read.state = buffer.ReadInt();
    read.plays = buffer.ReadInt();
    read.lastTime = ReadFloat(buffer);
    read.bestTime = ReadFloat(buffer);
    read.lastScore = buffer.ReadInt();
    read.bestScore = buffer.ReadInt();
    read.totalScore = buffer.ReadInt();
    if (!ReadIntList(buffer, read.listA) || !ReadIntList(buffer, read.listB))
        return false;
    *this = std::move(read);
    return true;
}

void cPlayerLevel::Write(cByteBuffer& buffer) const
{
    buffer.WriteInt(state);
    buffer.WriteInt(plays);
    WriteFloat(buffer, lastTime);
    WriteFloat(buffer, bestTime);
    buffer.WriteInt(lastScore);
    buffer.WriteInt(bestScore);
    buffer.WriteInt(totalScore);
    WriteIntList(buffer, listA);
    WriteIntList(buffer, listB);
}

void cPlayerLevel::AddScore(int32_t score)
{
    lastScore = score;
    // The state must still be the one from before the win. With best and total at 900, a score of
    // 500 makes both 500 in state 1, but gives 900 and 1400 in state 2.
    if (state == 1)
    {
        bestScore = score;
        totalScore = score;
        return;
    }
    bestScore = std::max(bestScore, score);
    totalScore += score;
}
