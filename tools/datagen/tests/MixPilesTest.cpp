// The moments where the game starts several effects at once, played through the real sound
// manager and output at the default effect volume: none stands more than 2 LU over the
// loudest single effect (momentary loudness, 400 ms) and the true peak stays under -1 dBTP.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "SanitizerSample.h"
#include "compat/bass/BassMemoryOutput.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/base/FixedStep.h"
#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/SoundSynth.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr int kRate = 44100;
constexpr float kDefaultEffectVolume = 0.5f;
constexpr double kMostOverLoudestLu = 2;
constexpr double kMostTruePeakDb = -1;

struct Start {
  double seconds;
  std::string name;
};

struct Pile {
  const char* what;
  std::vector<Start> starts;
};

// A building finished sends five fireworks 0.65 s apart; three finished within a few steps.
Pile Fireworks() {
  Pile pile{"fireworks of three buildings", {}};
  const double offsets[] = {0, kFixedStep, 10 * kFixedStep};
  for (int building = 0; building < 3; ++building)
    for (int shot = 0; shot < 5; ++shot)
      pile.starts.push_back({offsets[building] + 0.65 * shot, "salute0" + std::to_string((building + shot) % 3)});
  return pile;
}

const std::vector<Pile>& Piles() {
  static const std::vector<Pile> piles = {
      Fireworks(),
      {"the win chord",
       {{0, "level_done"}, {0, "task_done"}, {0, "achieve_done"}, {0, "res_income"}, {0, "people_joy_man0"}}},
      {"four joy calls", {{0, "people_joy"}, {0, "people_joy_man0"}, {0, "people_joy_woman1"}, {0, "people_joy_man1"}}},
      {"an income ring that pays two kinds", {{0, "res_income"}, {0, "res_income1"}}},
      {"a sound started again a step later", {{0, "salute00"}, {kFixedStep, "salute00"}}},
  };
  return piles;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MixPiles : public ::testing::Test {
 protected:
  void SetUp() override {
    BassSetMemoryOutput(true);
    ASSERT_TRUE(CreateSoundManager());
    g_soundManager->SetVolume(kDefaultEffectVolume, 1);
  }
  void TearDown() override {
    DestroySoundManager();
    BassSetMemoryOutput(false);
  }

  // Loads an effect of the data set as the game's loading screen does: one voice.
  static HSAMPLE Load(const std::string& name) {
    const int known = g_soundManager->FindSoundBuffer(name);
    if (known) return g_soundManager->GetSoundBuffers()[size_t(known)]->handle;
    const std::vector<uint8_t> file = ReadFile(kData + "/sound/" + name + ".ogg");
    EXPECT_FALSE(file.empty()) << name;
    const HSAMPLE handle = BASS_SampleLoad(1, file.data(), 0, DWORD(file.size()), 1, BASS_SAMPLE_OVER_POS);
    new vgk::cSoundManager::cSoundBuffer(name, handle);
    return handle;
  }

  // The output while the starts are made, one fixed step at a time, through the manager; or
  // each started on a voice of its own at once, as they once were.
  static std::vector<float> Played(const std::vector<Start>& starts, bool throughManager = true) {
    for (const Start& s : starts) Load(s.name);
    const double end = std::max_element(starts.begin(), starts.end(), [](const Start& a, const Start& b) {
                         return a.seconds < b.seconds;
                       })->seconds + 3;
    const int stepFrames = int(kFixedStep * kRate + 0.5f);
    std::vector<float> out;
    size_t next = 0;
    for (double now = 0; now < end; now += double(kFixedStep)) {
      g_soundManager->NextStep();
      for (; next < starts.size() && starts[next].seconds <= now + 1e-6; ++next)
        if (throughManager)
          PlaySoundOnce(starts[next].name);
        else
          BASS_ChannelPlay(BASS_SampleGetChannel(Load(starts[next].name), 0), 0);
      std::vector<float> block(size_t(stepFrames) * 2);
      BassRenderToMemory(block.data(), stepFrames);
      out.insert(out.end(), block.begin(), block.end());
    }
    return out;
  }

  static double LoudestMoment(const std::vector<float>& out) {
    const std::vector<double> momentary = datagen::ShortTermLoudness(out, datagen::Edges::Open, 4);
    return *std::max_element(momentary.begin(), momentary.end());
  }

  // The loudest momentary loudness of any effect of the catalogue played alone; under the
  // sanitizers, of the piles' own.
  static double LoudestSingleEffect() {
    std::set<std::string> effects;
    if (kSanitized) {
      for (const Pile& pile : Piles())
        for (const Start& s : pile.starts) effects.insert(s.name);
    } else {
      for (const datagen::SoundItem& item : datagen::SoundCatalogue())
        if (item.folder == "sound" && item.name.rfind("ambi_", 0) != 0 && item.name != "storm")
          effects.insert(item.name);
    }
    double loudest = -70;
    std::string which;
    for (const std::string& name : effects) {
      const double moment = LoudestMoment(Played({{0, name}}));
      if (moment > loudest) loudest = moment, which = name;
    }
    std::printf("the loudest single effect: %s, %.1f LUFS momentary\n", which.c_str(), loudest);
    return loudest;
  }
};

TEST_F(MixPiles, NoPileStandsOverTheLoudestSingleEffect) {
  const double loudest = LoudestSingleEffect();
  double worstOld = -70;
  for (const Pile& pile : Piles()) {
    const std::vector<float> out = Played(pile.starts);
    const double moment = LoudestMoment(out), peak = datagen::TruePeakDb(out);
    const double old = LoudestMoment(Played(pile.starts, false));
    std::printf("%s: %.1f LU over the loudest single effect, true peak %.2f dBTP (started at once: %.1f LU)\n",
                pile.what, moment - loudest, peak, old - loudest);
    EXPECT_LE(moment - loudest, kMostOverLoudestLu) << pile.what;
    EXPECT_LT(peak, kMostTruePeakDb) << pile.what;
    worstOld = std::max(worstOld, old);
  }
  // The measure catches the piles as the effects were once started, each at once on its voice.
  EXPECT_GT(worstOld - loudest, kMostOverLoudestLu);
}

}  // namespace
