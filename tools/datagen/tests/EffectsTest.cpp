// The built data set's effects and beds: each its own sound, within one band of loudness,
// vehicles a small speaker can play, and beds that fill their period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "OggDecode.h"
#include "SoundMeasures.h"
#include "tools/datagen/AmbienceSynth.h"
#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/SoundSynth.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr double kMostEffectBand = 8;
constexpr double kMostOnsetCorrelation = 0.9;
constexpr double kMostBassShare = 0.2;
constexpr double kBassHz = 150;
constexpr double kTopHz = 3000;
constexpr double kLeastMiddleShare = 0.6;

struct Effect {
  std::string name;
  DecodedSound sound;
  std::vector<float> mono;
};

bool IsBed(const std::string& name) { return name.rfind("ambi_", 0) == 0 || name == "storm"; }

// Every short effect of the catalogue, decoded from the data set.
std::vector<Effect> Effects() {
  std::vector<Effect> effects;
  for (const datagen::SoundItem& item : datagen::SoundCatalogue()) {
    if (item.folder != "sound" || IsBed(item.name)) continue;
    Effect e{item.name, DecodeOgg(kData + "/sound/" + item.name + ".ogg"), {}};
    e.mono = Mono(e.sound.stereo);
    effects.push_back(std::move(e));
  }
  return effects;
}

TEST(Effects, EveryEffectIsItsOwnAndAllSitInOneBandOfLoudness) {
  const std::vector<Effect> effects = Effects();
  ASSERT_GT(effects.size(), 50u);
  double quietest = 1e9, loudest = -1e9;
  for (const Effect& e : effects) {
    ASSERT_FALSE(e.sound.stereo.empty()) << e.name;
    const double lufs = datagen::IntegratedLoudness(e.sound.stereo);
    std::printf("%s: %.1f LUFS\n", e.name.c_str(), lufs);
    quietest = std::min(quietest, lufs);
    loudest = std::max(loudest, lufs);
  }
  EXPECT_LE(loudest - quietest, kMostEffectBand);
  for (size_t a = 0; a < effects.size(); ++a)
    for (size_t b = a + 1; b < effects.size(); ++b)
      EXPECT_LE(OnsetCorrelation(effects[a].mono, effects[b].mono, effects[a].sound.rate), kMostOnsetCorrelation)
          << effects[a].name << " and " << effects[b].name;
}

// The measure catches one noise sequence under two recipes: another envelope, another gain
// and a tone added, as two effects made from the same burst were.
TEST(Effects, OnsetMeasureCatchesOneNoiseUnderTwoRecipes) {
  const DecodedSound burst = DecodeOgg(kData + "/sound/fire_start.ogg");
  ASSERT_FALSE(burst.stereo.empty());
  const std::vector<float> mono = Mono(burst.stereo);
  std::vector<float> other(mono.size());
  for (size_t i = 0; i < mono.size(); ++i) {
    const double t = double(i) / burst.rate;
    other[i] = float(0.93 * mono[i] * std::exp(-t / 0.1) + 0.002 * std::sin(2 * 3.14159265358979 * 160 * t));
  }
  EXPECT_GT(OnsetCorrelation(mono, other, burst.rate), kMostOnsetCorrelation);
}

TEST(Effects, VehiclesSoundBetweenTheBassAndTheTop) {
  for (const char* name : {"heli_start", "heli_stop", "boat_start", "boat_stop", "train_start", "train_stop", "gas_start"}) {
    const DecodedSound sound = DecodeOgg(kData + "/sound/" + name + ".ogg");
    ASSERT_FALSE(sound.stereo.empty()) << name;
    const std::vector<float> mono = Mono(sound.stereo);
    const double share = ShareBelow(mono, sound.rate, kBassHz);
    const double between = ShareBelow(mono, sound.rate, kTopHz) - share;
    std::printf("%s: %.0f %% of its energy below %.0f Hz, %.0f %% up to %.0f Hz\n", name, 100 * share, kBassHz,
                100 * between, kTopHz);
    EXPECT_LE(share, kMostBassShare) << name;
    EXPECT_GE(between, kLeastMiddleShare) << name;
  }
  // The measure catches a rumble: a 40 Hz hum is nearly all bass.
  std::vector<float> hum(44100);
  for (size_t i = 0; i < hum.size(); ++i) hum[i] = float(std::sin(2 * 3.14159265358979 * 40 * double(i) / 44100));
  EXPECT_GT(ShareBelow(hum, 44100, kBassHz), kMostBassShare);
}

// A bed played once a period fills its period: no gap or deep dip where its end meets the
// start of its next play (how the two pass into each other is the ambience test's).
TEST(Effects, BedsPlayedOnceAPeriodRunOnIntoTheirNextPlay) {
  const size_t period = size_t(datagen::kAmbiencePeriodSeconds * 44100);
  for (const char* name : {"ambi_sea", "ambi_jungle", "ambi_mountain", "ambi_winter", "ambi_sands"}) {
    const DecodedSound bed = DecodeOgg(kData + "/sound/" + name + ".ogg");
    ASSERT_GT(bed.stereo.size(), period * 2) << name;
    const std::vector<float> played(bed.stereo.begin(), bed.stereo.begin() + long(period * 2));
    const double gap = SeamGapSeconds(played, bed.rate, -50), drop = SeamDropDb(played, bed.rate);
    std::printf("%s: %.1f s, %.1f LUFS, %.2f s under -50 dBFS and its quietest second %.1f dB under the "
                "median where it plays again\n",
                name, double(bed.stereo.size() / 2) / bed.rate, datagen::IntegratedLoudness(bed.stereo), gap, drop);
    EXPECT_LE(gap, 0.1) << name;
    EXPECT_LE(drop, 10.0) << name;  // the swell of the waves and the wind is its own
  }
  // The measure catches a bed of 20 s that fades out and leaves the rest of the period silent.
  DecodedSound bed = DecodeOgg(kData + "/sound/ambi_sea.ogg");
  ASSERT_FALSE(bed.stereo.empty());
  std::vector<float> short20(bed.stereo.begin(), bed.stereo.begin() + 20 * 44100 * 2);
  short20.resize(period * 2, 0.0f);
  EXPECT_GT(SeamGapSeconds(short20, bed.rate, -50), 0.1);
}

}  // namespace
