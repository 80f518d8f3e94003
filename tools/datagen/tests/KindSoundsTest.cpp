// Every sound the kinds' table names is made: a worker's job in each of its takes, a building's
// start as it reaches a level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/scene/WorldKinds.h"
#include "game/world/JobSoundTakes.h"
#include "tools/datagen/SoundSynth.h"

namespace {

TEST(KindSounds, EverySoundTheKindsNameIsMade) {
  std::set<std::string> made;
  for (const datagen::SoundItem& item : datagen::SoundCatalogue())
    if (item.folder == "sound") made.insert(item.name);
  for (const cWorldKind& kind : kBarrierKinds) {
    const std::string job = kind.barrier.work.sound;
    if (job.empty()) continue;
    for (int take = 0; take < kJobSoundTakes; ++take) {
      EXPECT_EQ(made.count(take ? job + std::to_string(take) : job), 1u) << kind.name << " take " << take;
    }
  }
  for (const cWorldKind& kind : kBuildingKinds) {
    if (!kind.economy.startSound) continue;
    EXPECT_EQ(made.count(kind.economy.startSound), 1u) << kind.name;
  }
}

}  // namespace
