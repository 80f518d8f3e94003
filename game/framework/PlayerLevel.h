#pragma once
// A profile's record of one level: its medal state, plays, times and scores.

#include <cstddef>
#include <cstdint>
#include <vector>

class cByteBuffer;

class cPlayerLevel
{
public:
    // Bytes of a record with two empty lists: the least a stored record can take.
    static constexpr size_t kMinRecordBytes = 9 * 4;

    // False, with the record unchanged, when a list count claims more than the buffer holds.
    bool Read(cByteBuffer& buffer);
    void Write(cByteBuffer& buffer) const;
    // A first win (state 1) restarts best and total score; later wins keep the best and add up.
    void AddScore(int32_t score);

    int32_t state = 0;  // 0 locked, 1 open, 2 bronze, 3 silver, 4 gold
    int32_t plays = 0;
    float lastTime = 0.0f;
    float bestTime = 0.0f;
    int32_t lastScore = 0;
    int32_t bestScore = 0;
    int32_t totalScore = 0;
    std::vector<int32_t> listA;
    std::vector<int32_t> listB;
};

// Reads a count and that many int32 values; false when the count is negative or more than the
// buffer can still hold (a damaged file must not make us allocate or loop on its word).
bool ReadIntList(cByteBuffer& buffer, std::vector<int32_t>& values);
void WriteIntList(cByteBuffer& buffer, const std::vector<int32_t>& values);
// Reads a count of 4-byte items and checks it against what is left; false when it cannot fit.
bool ReadCount(cByteBuffer& buffer, size_t itemBytes, size_t& count);
float ReadFloat(cByteBuffer& buffer);
void WriteFloat(cByteBuffer& buffer, float value);
