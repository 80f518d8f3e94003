#pragma once
// Synthesised stand-in sounds: short effects, ambient loops and music tracks, stereo at 44.1 kHz.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datagen {

struct SoundItem {
  std::string folder;  // below {StaticPath}: "sound" or "music"
  std::string name;
  std::function<std::vector<float>()> make;  // interleaved stereo samples
};

// A sound as its recipe makes it from a seed; the catalogue seeds each by its name.
struct SoundRecipe {
  std::string folder;
  std::string name;
  std::function<std::vector<float>(uint32_t seed)> make;
};

// A stable hash of the name (FNV-1a), so that adding or moving a sound re-rolls no other.
uint32_t SoundSeed(const std::string& name);
std::vector<SoundItem> Seeded(const std::vector<SoundRecipe>& recipes);

std::vector<SoundRecipe> SoundRecipes();
std::vector<SoundItem> SoundCatalogue();

}  // namespace datagen
