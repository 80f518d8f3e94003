/*
 * Turns a sprite frame into four world corners: anchor offset, then scale, rotation and position.
 */
#include "game/scene/SpriteTransform.h"

#include <cmath>

void GetFrameCorners(const vec2& offset, const vec2& size, vec2 out[4])
{
    // Puts the anchor at the origin, so scaling and rotation pivot on it.
    out[0] = vec2{-offset.x, -offset.y};
    out[1] = vec2{size.x - offset.x, -offset.y};
    out[2] = vec2{size.x - offset.x, size.y - offset.y};
    out[3] = vec2{-offset.x, size.y - offset.y};
}

void RotateCorners(vec2 corners[4], float angle)
{
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (int i = 0; i < 4; ++i)
    {
        // A copy, because both new coordinates need the old x and y.
        const vec2 p = corners[i];
        corners[i] = vec2{p.x * c - p.y * s, p.y * c + p.x * s};
    }
}

void SpriteTransform::GetQuad(vec2 out[4]) const
{
    GetFrameCorners(offset, size, out);
    for (int i = 0; i < 4; ++i)
        out[i] = vec2{out[i].x * scale.x, out[i].y * scale.y};
    if (angle != 0.0f)
        RotateCorners(out, angle);
    // The move comes last; earlier, the position itself would be scaled and rotated.
    for (int i = 0; i < 4; ++i)
        out[i] = vec2{out[i].x + position.x, out[i].y + position.y};
}
