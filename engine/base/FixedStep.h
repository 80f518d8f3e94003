#pragma once
// The game's fixed step: every update advances the world by one thirtieth of a second, and the
// timers count in sums of it, so every clock reads this one constant.

inline constexpr float kStepsPerSecond = 30.0f;
// A rate per second becomes its share of one step as rate / kStepsPerSecond: multiplying by
// kFixedStep instead would round differently.
inline constexpr float kFixedStep = 1.0f / kStepsPerSecond;  // 0.033333335f
