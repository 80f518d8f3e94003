#pragma once
// A level's weather: a scene tint and an emitter of the application's weather particles,
// "snow", "rain" (with its sound loop), "shine" or "night" (a tint alone).

#include <cstdint>
#include <string>

namespace vgk
{
class cSound;
}
class cBaseWidget;

// White for a name that is none of the four.
uint32_t WeatherTint(const std::string& name);
// Tints the level and starts the weather's particles over its world; rain starts its loop
// into ambienceLoop unless a loop already runs there.
void SetLevelWeather(cBaseWidget& level, const std::string& name, vgk::cSound*& ambienceLoop);
