#pragma once
// The box that a run of the batch's vertices covers: what a drawing test reads of a quad or a
// whole drawing call.

#include "engine/render/Batch.h"

#include <algorithm>

inline rect VertexArea(const cBatchVertex* v, int32_t count)
{
    float left = v[0].x, right = v[0].x, low = v[0].y, high = v[0].y;
    for (int32_t i = 1; i < count; ++i)
    {
        left = std::min(left, v[i].x);
        right = std::max(right, v[i].x);
        low = std::min(low, v[i].y);
        high = std::max(high, v[i].y);
    }
    return rect{left, low, right - left, high - low};
}
