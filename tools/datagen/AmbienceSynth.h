#pragma once
// Ambient beds: filtered noise that swells slowly, low drones and a few soft calls (birds,
// chimes). A looping bed crossfades its end into its start, so it has no seam; a bed played
// now and then fades in and out instead.
#include <cstdint>
#include <vector>

namespace datagen {

struct AmbienceStyle {
  float noise;           // level of the noise bed
  float brightness;      // Hz where the noise rolls off
  float swell;           // 0 steady .. 1 the noise comes and goes
  float swellSeconds;    // period of the swell
  std::vector<int> drones;  // MIDI notes held softly throughout
  std::vector<int> calls;   // MIDI notes of short calls at random times
  bool loops;
};

std::vector<float> RenderAmbience(const AmbienceStyle& style, float seconds, uint32_t seed);

}  // namespace datagen
