#pragma once
// Overlaps and enclosing boxes of rects; an empty rect (no width or no height) covers nothing.

#include "engine/base/MathTypes.h"

#include <algorithm>
#include <cmath>

inline bool IsEmptyRect(const rect& r)
{
    return !(r.w > 0.0f) || !(r.h > 0.0f);
}

// The area two rects share; 0 when they only touch.
inline float OverlapArea(const rect& a, const rect& b)
{
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

// The smallest rect holding both; an empty one adds nothing.
inline rect Enclose(const rect& a, const rect& b)
{
    if (IsEmptyRect(b))
        return a;
    if (IsEmptyRect(a))
        return b;
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return rect{x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// How far apart two rects lie at their nearest points; 0 when they touch or overlap.
inline float GapBetween(const rect& a, const rect& b)
{
    const float dx = std::max({a.x - (b.x + b.w), b.x - (a.x + a.w), 0.0f});
    const float dy = std::max({a.y - (b.y + b.h), b.y - (a.y + a.h), 0.0f});
    return std::sqrt(dx * dx + dy * dy);
}
