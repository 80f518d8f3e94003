#pragma once
// Moves a value towards a target at a fixed speed. Step answers 0 idle, 1 moving, 2 arrived.

#include <cstdint>

enum eTweenStep
{
    TWEEN_IDLE = 0,
    TWEEN_MOVING = 1,
    TWEEN_ARRIVED = 2,
};

struct LinearTween
{
    float from = 0.0f;
    float to = 0.0f;
    float value = 0.0f;
    float speed = 1.0f;
    float time = 0.0f;
    float duration = 0.0f;

    void Reset(float v);
    void SetTarget(float target);
    void SetSpeed(float s);
    int Step(float dt);
};

struct LinearTweenInt
{
    int32_t from = 0;
    int32_t to = 0;
    int32_t value = 0;
    float speed = 1.0f;
    float time = 0.0f;
    float duration = 0.0f;

    void Reset(int32_t v);
    void SetTarget(int32_t target);
    void SetSpeed(float s);
    int Step(float dt);
};
