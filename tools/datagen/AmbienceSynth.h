#pragma once
// Ambient beds: filtered noise that swells slowly, an unpitched rumble under it and a few
// soft bird calls. A looping bed crossfades its end into its start, so it has no seam; a bed
// played now and then fades in and out, and is a little longer than the time between two
// plays, so one crossfades into the next.
#include <cstdint>
#include <vector>

namespace datagen {

struct AmbienceStyle {
  float noise;           // level of the noise bed
  float brightness;      // Hz where the noise rolls off
  float swell;           // 0 steady .. 1 the noise comes and goes
  float swellSeconds;    // period of the swell
  float rumble;          // level of a low, unpitched rumble that swells with the noise
  std::vector<int> calls;   // MIDI notes where short chirps start, at random times
  bool loops;
};

// Beds played now and then sound again this often (the level's ambience timer).
constexpr float kAmbiencePeriodSeconds = 35.0f;

std::vector<float> RenderAmbience(const AmbienceStyle& style, float seconds, float loudness, uint32_t seed);

}  // namespace datagen
