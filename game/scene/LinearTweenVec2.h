#pragma once
// A straight move between two points over a set duration. Step answers the tween results of
// LinearTween: 0 idle, 1 moving, 2 arrived.

#include "engine/base/LinearTween.h"
#include "engine/base/MathTypes.h"

struct LinearTweenVec2
{
    vec2 from;
    vec2 to;
    vec2 current;
    float speed = 100.0f;  // world units per unit of move time
    float elapsed = 0.0f;
    float duration = 0.0f;

    int Step(float dt)
    {
        if (elapsed == duration)
            return TWEEN_IDLE;
        elapsed += dt;
        if (elapsed >= duration)
        {
            elapsed = duration;
            current = to;
            return TWEEN_ARRIVED;
        }
        current = vec2{from.x + (to.x - from.x) * elapsed / duration,
                       from.y + (to.y - from.y) * elapsed / duration};
        return TWEEN_MOVING;
    }
};
