/*
 * Moves a float or an int towards a target at a fixed speed, by interpolating over a duration
 * worked out beforehand. SetTarget and SetSpeed restart the clock from the current value, and Step
 * advances it until it meets the duration. Equal time and duration mean the tween is at rest,
 * which is also how Reset leaves it.
 */
#include "engine/base/LinearTween.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr float kSnapDuration = 0.0001f;

// A speed of zero or below would divide by zero or run backwards: it counts as 1.
float SafeSpeed(float s) { return s > 0.0f ? s : 1.0f; }
} // namespace

void LinearTween::Reset(float v)
{
    from = to = value = v;
    time = duration = 0.0f;
}

void LinearTween::SetTarget(float target)
{
    from = value;
    to = target;
    time = 0.0f;
    // Going from 0 to 1 at speed 2 lasts 0.5, so a first Step of 0.25 gives the value 0.5.
    duration = std::fabs(to - from) / SafeSpeed(speed);
    if (duration < kSnapDuration)
    {
        duration = 0.0f;
        value = to;
    }
}

void LinearTween::SetSpeed(float s)
{
    speed = SafeSpeed(s);
    from = value;
    time = 0.0f;
    duration = std::fabs(to - value) / speed;
    if (duration < kSnapDuration)
    {
        duration = 0.0f;
        value = to;
    }
}

int LinearTween::Step(float dt)
{
    if (time == duration)
        return TWEEN_IDLE;
    time += dt;
    if (duration <= time)
    {
        // The target is assigned rather than computed, so no rounding error remains; cutting time
        // back to duration makes the next Step answer idle.
        value = to;
        time = duration;
        return TWEEN_ARRIVED;
    }
    value = from + (to - from) * (time / duration);
    return TWEEN_MOVING;
}

void LinearTweenInt::Reset(int32_t v)
{
    from = to = value = v;
    time = duration = 0.0f;
}

void LinearTweenInt::SetTarget(int32_t target)
{
    from = value;
    to = target;
    time = 0.0f;
    duration = static_cast<float>(std::abs(to - from)) / SafeSpeed(speed);
    if (duration < kSnapDuration)
    {
        duration = 0.0f;
        value = to;
    }
}

void LinearTweenInt::SetSpeed(float s)
{
    speed = SafeSpeed(s);
    from = value;
    time = 0.0f;
    duration = static_cast<float>(std::abs(to - value)) / speed;
    if (duration < kSnapDuration)
    {
        duration = 0.0f;
        value = to;
    }
}

int LinearTweenInt::Step(float dt)
{
    if (time == duration)
        return TWEEN_IDLE;
    time += dt;
    if (duration <= time)
    {
        value = to;
        time = duration;
        return TWEEN_ARRIVED;
    }
    // From 0 to 10 with 0.55 of the duration gone, 5.5 is stored as 5.
    value = static_cast<int32_t>(static_cast<float>(from) +
                                 static_cast<float>(to - from) * (time / duration));
    return TWEEN_MOVING;
}
