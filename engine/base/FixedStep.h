#pragma once
// The game's fixed step: every update advances the world by one thirtieth of a second, and the
// timers count in sums of it, so every clock reads this one constant.

inline constexpr float kFixedStep = 1.0f / 30.0f;  // 0.033333335f
