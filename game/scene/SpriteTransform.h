#pragma once
// One sprite frame placed in the world, as an object drew it.

#include "engine/base/MathTypes.h"

namespace vgk
{
class cTexture;
}

struct SpriteTransform
{
    vgk::cTexture* texture = nullptr;  // null: never drawn
    rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    vec2 offset;
    vec2 size;
    vec2 position;
    float angle = 0.0f;
    vec2 scale{1.0f, 1.0f};

    void Clear() { *this = SpriteTransform(); }
    // The corners of the frame scaled, rotated (when the angle is not 0) and placed.
    void GetQuad(vec2 out[4]) const;
};

// Corner i of a frame with offset (dx, dy) and size (w, h), before scale and rotation.
void GetFrameCorners(const vec2& offset, const vec2& size, vec2 out[4]);
// x' = x cos a - y sin a, y' = y cos a + x sin a, for every corner.
void RotateCorners(vec2 corners[4], float angle);
