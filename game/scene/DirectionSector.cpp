#include "game/scene/DirectionSector.h"

#include <cmath>

int32_t GetDirectionSector(const vec2& direction, int32_t count)
{
    if (count <= 0)
        return 0;
    const float twoPi = 6.2831855f;
    const float s = twoPi / static_cast<float>(count);
    float a = std::atan2(direction.y, direction.x) + s / 2.0f;
    if (a < 0.0f)
        a += twoPi;
    // Rounding can put a direction just below +x into sector count.
    return static_cast<int32_t>(a / s) % count;
}
