#pragma once
// A sprite with its own frame counter: the counter's frame is the one drawn.

#include "game/framework/FrameCounter.h"
#include "game/framework/SpriteInfo.h"

#include <cstdint>
#include <string>

class cBatch;

struct cSpriteAnim
{
    cSpriteInfoEx sprite;
    cFrameCounter counter;

    // The sprite from the application (a zero view when missing), its texture wanted (and
    // loaded now when asked), the counter rewound for mode.
    void SetSprite(const std::string& name, int mode, bool loadNow);
    // The current frame with its corner snapped to whole units.
    void Draw(cBatch* batch, const vec2& point, uint32_t color) const;
    void DrawUnsnapped(cBatch* batch, const vec2& point, uint32_t color) const;
    // The index-th of count icons of the current frame set side by side, each half the frame's
    // width apart, the row centred on and standing on that screen point; empty outside the row.
    rect IconInRow(const vec2& bottomCentre, int count, int index) const;
};

// Marks a file texture wanted (it loads before it is drawn) and, with loadNow, loads it.
void WantTexture(vgk::cTexture* texture, bool loadNow);
