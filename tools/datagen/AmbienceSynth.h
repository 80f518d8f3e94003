#pragma once
// Ambient beds: filtered noise that swells slowly, an unpitched rumble under it and a few
// soft bird calls. Every bed is a loop that crossfades its end into its start, so it has no
// seam: the game loops it for as long as its screen shows.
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
  float seconds;         // of the loop
  // What tells one ground from another:
  float lowCut = 0;     // Hz under which the noise thins out: a band instead of a low-pass
  float surf = 0;       // 0..1: a hiss that rises with each swell, as a wave breaks
  float whistle = 0;    // level of a narrow whistle of the wind, gliding around whistleHz
  float whistleHz = 0;
  float grains = 0;     // short dry ticks a second, of sand or ice
};

// The loop of a ground's bed: as long as the level's ambience timer.
constexpr float kAmbiencePeriodSeconds = 35.0f;

std::vector<float> RenderAmbience(const AmbienceStyle& style, float loudness, uint32_t seed);

}  // namespace datagen
