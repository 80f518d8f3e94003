#pragma once
// Lengths and unit vectors of vec2.

#include "engine/base/MathTypes.h"

#include <cmath>

inline float Length(const vec2& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A length not above FLT_EPSILON has no direction: (0, 0).
inline vec2 Normalize(const vec2& v)
{
    const float length = Length(v);
    if (!(length > 1.1920929e-7f))
        return vec2{};
    return vec2{v.x / length, v.y / length};
}
