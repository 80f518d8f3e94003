#pragma once
// Synthesised stand-in sounds: short effects, ambient loops and music tracks, stereo at 44.1 kHz.
#include <functional>
#include <string>
#include <vector>

namespace datagen {

struct SoundItem {
  std::string folder;  // below {StaticPath}: "sound" or "music"
  std::string name;
  std::function<std::vector<float>()> make;  // interleaved stereo samples
};

std::vector<SoundItem> SoundCatalogue();

}  // namespace datagen
