#pragma once
// The game's achievements in their table order: id, description key, points (500 in all).

#include "game/framework/Middle.h"

#include <cstddef>

constexpr size_t kAchievementCount = 18;
extern const cAchievementInfo kAchievements[kAchievementCount];

// Registers the table with the application, in order.
void RegisterAchievements(cMiddle& middle);
