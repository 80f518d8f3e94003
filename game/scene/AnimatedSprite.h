#pragma once
// Frame timing of the effect lists' animated entries.

#include "game/framework/SpriteInfoEx.h"

#include <cmath>

// 1 / fps, or 0 for a sprite without a rate.
inline float FrameTimeOf(const cSpriteInfoEx& sprite)
{
    return sprite.fps > 0.0f ? 1.0f / sprite.fps : 0.0f;
}

// Without a rate every moment after the start is past the end.
inline bool HasShownLastFrame(float time, float frameTime, int frameCount)
{
    if (frameTime <= 0.0f)
        return time > 0.0f;
    return time / frameTime >= static_cast<float>(frameCount);
}

// trunc(time / frame time), kept inside the frames.
inline int CurrentFrame(float time, float frameTime, int frameCount)
{
    if (frameTime <= 0.0f || frameCount <= 0)
        return 0;
    const float frame = std::trunc(time / frameTime);
    if (!(frame >= 0.0f))
        return 0;
    return frame >= static_cast<float>(frameCount) ? frameCount - 1 : static_cast<int>(frame);
}
