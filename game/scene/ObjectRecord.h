#pragma once
// The object's part of a level record, after the type number and the id that the level record
// puts in front of it. Classes may append fields of their own after it.

#include "engine/base/MathTypes.h"

#include <cstdint>
#include <string>

class cByteBuffer;

struct ObjectRecord
{
    int32_t layer = 0;
    std::string name;
    std::string typeName;
    std::string tag;
    int32_t data = 0;
    vec2 position;
    float angle = 0.0f;
    vec2 scale{1.0f, 1.0f};

    // Past the end of the buffer everything reads as zero or empty.
    void Read(cByteBuffer& buffer);
    void Write(cByteBuffer& buffer) const;
};
