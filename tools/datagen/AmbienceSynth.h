#pragma once
// Ambient beds: filtered noise that swells slowly, an unpitched rumble under it and a few
// soft bird calls. A looping bed crossfades its end into its start, so it has no seam. A bed
// played once a period lasts the period and a tail, and fades in: the next play takes over
// its voice, which the output then fades out under the new one while the new one fades in,
// so the bed goes on without a hole. Its swell repeats with the period, so the level it has
// when it plays again is the level it starts with.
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
  // What tells one ground from another:
  float lowCut = 0;     // Hz under which the noise thins out: a band instead of a low-pass
  float surf = 0;       // 0..1: a hiss that rises with each swell, as a wave breaks
  float whistle = 0;    // level of a narrow whistle of the wind, gliding around whistleHz
  float whistleHz = 0;
  float grains = 0;     // short dry ticks a second, of sand or ice
};

// Beds played now and then sound again this often (the level's ambience timer).
constexpr float kAmbiencePeriodSeconds = 35.0f;
constexpr float kAmbienceTailSeconds = 1.5f;
// As long as the output's fade of a voice taken over.
constexpr float kAmbienceFadeInSeconds = 1.0f;

std::vector<float> RenderAmbience(const AmbienceStyle& style, float loudness, uint32_t seed);

}  // namespace datagen
