#pragma once
// The view of one registered sprite that drawing objects copy: it owns nothing and stays valid
// while its description is registered. A null texture means the sprite is missing.

#include "engine/base/MathTypes.h"

namespace vgk
{
class cTexture;
}

struct cSpriteInfoEx
{
    vgk::cTexture* texture = nullptr;
    const rect* uv = nullptr;  // per frame {u, v, cu, cv}
    int frameCount = 0;
    float fps = 0.0f;
    const vec2* offsets = nullptr;  // per frame {dx, dy}
    const vec2* sizes = nullptr;    // per frame {w, h}

    // {point - offset, size} of a frame; all zero for an index outside the frames.
    rect GetFrameRect(int frame, const vec2& point) const;
};
