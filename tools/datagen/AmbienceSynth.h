#pragma once
// Ambient beds: filtered noise that swells slowly, an unpitched rumble under it and a few
// soft bird calls. Every bed crossfades its end into its start, so it has no seam: a looping
// one is that loop; one played once a period is a loop of the period that runs on a little
// past it, so the next play, which takes over its voice, goes on where it was.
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
  float seconds;  // of a looping bed; one played once a period lasts the period and a tail
};

// Beds played now and then sound again this often (the level's ambience timer).
constexpr float kAmbiencePeriodSeconds = 35.0f;
constexpr float kAmbienceTailSeconds = 1.5f;

std::vector<float> RenderAmbience(const AmbienceStyle& style, float loudness, uint32_t seed);

}  // namespace datagen
