#pragma once
// One-shot bursts of star particles over the current screen. The particle set lives above the
// framework; it hands itself in at start-up.

#include "engine/base/MathTypes.h"

#include <cstdint>

class cStarBursts
{
public:
    virtual ~cStarBursts() = default;
    virtual void AddStars(int count, const vec2& position, uint32_t color, float spread) = 0;
};

// Null until the particle set is made, and again once it is gone.
void SetStarBursts(cStarBursts* bursts);
cStarBursts* GetStarBursts();
