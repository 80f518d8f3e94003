// A generated sound's seed is its name's: a sound added to the catalogue, or one moved in it,
// re-rolls no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SanitizerSample.h"
#include "tools/datagen/SoundSynth.h"

namespace {

using Seeding = std::function<std::vector<datagen::SoundItem>(const std::vector<datagen::SoundRecipe>&)>;

// Each sound's samples by name.
std::map<std::string, std::vector<float>> Rendered(const std::vector<datagen::SoundItem>& items) {
  std::map<std::string, std::vector<float>> out;
  for (const datagen::SoundItem& item : items) out[item.name] = item.make();
  return out;
}

// The names of the recipes whose sounds differ once a sound is added in front and the rest are
// put in reverse order.
std::vector<std::string> ChangedByAnAddedSound(const std::vector<datagen::SoundRecipe>& recipes, const Seeding& seeded) {
  std::vector<datagen::SoundRecipe> moved(recipes.rbegin(), recipes.rend());
  moved.insert(moved.begin(), {"sound", "added", recipes.front().make});
  const auto before = Rendered(seeded(recipes)), after = Rendered(seeded(moved));
  std::vector<std::string> changed;
  for (const auto& [name, samples] : before)
    if (after.at(name) != samples) changed.push_back(name);
  return changed;
}

// The effects and beds; the music is composed from its track's number alone.
std::vector<datagen::SoundRecipe> SoundRecipes() {
  std::vector<datagen::SoundRecipe> sounds;
  for (const datagen::SoundRecipe& r : datagen::SoundRecipes())
    if (r.folder == "sound") sounds.push_back(r);
  return SampleUnderSanitizers(sounds, 8);
}

TEST(SoundSeeds, AddingOrMovingASoundRerollsNoOther) {
  const std::vector<datagen::SoundRecipe> recipes = SoundRecipes();
  ASSERT_GT(recipes.size(), 3u);
  EXPECT_EQ(ChangedByAnAddedSound(recipes, datagen::Seeded), std::vector<std::string>{});
  // The check catches sounds seeded by their place in the catalogue, as they once were (the
  // pure tones use no seed at all).
  const Seeding byPlace = [](const std::vector<datagen::SoundRecipe>& list) {
    std::vector<datagen::SoundItem> items;
    for (size_t i = 0; i < list.size(); ++i) {
      auto make = list[i].make;
      items.push_back({list[i].folder, list[i].name, [make, i] { return make(uint32_t(100 + i)); }});
    }
    return items;
  };
  EXPECT_FALSE(ChangedByAnAddedSound(recipes, byPlace).empty());
}

}  // namespace
