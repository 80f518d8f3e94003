#pragma once
// Moves a value towards a target at a fixed speed. Step answers 0 idle, 1 moving, 2 arrived.

#include <cstdint>

enum eTweenStep
{
    TWEEN_IDLE = 0,
    TWEEN_MOVING = 1,
    TWEEN_ARRIVED = 2,
};

// T is float or int32_t; speed, time and duration are always float, and an int value is the
// float interpolation truncated toward zero.
template <typename T>
struct LinearTweenOf
{
    T from = 0;
    T to = 0;
    T value = 0;
    float speed = 1.0f;
    float time = 0.0f;
    float duration = 0.0f;

    void Reset(T v)
    {
        from = to = value = v;
        time = duration = 0.0f;
    }

    void SetTarget(T target)
    {
        from = value;
        to = target;
        Restart();
    }

    void SetSpeed(float s)
    {
        speed = s;
        from = value;
        Restart();
    }

    int Step(float dt)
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
        value = static_cast<T>(static_cast<float>(from) + static_cast<float>(to - from) * (time / duration));
        return TWEEN_MOVING;
    }

private:
    void Restart()
    {
        // A speed of zero or below would divide by zero or run backwards: it counts as 1.
        if (!(speed > 0.0f))
            speed = 1.0f;
        time = 0.0f;
        duration = static_cast<float>(to > from ? to - from : from - to) / speed;
        if (duration < 0.0001f)
        {
            duration = 0.0f;
            value = to;
        }
    }
};

using LinearTween = LinearTweenOf<float>;
using LinearTweenInt = LinearTweenOf<int32_t>;
