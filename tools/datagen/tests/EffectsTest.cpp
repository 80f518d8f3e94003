// The built data set's effects and beds: each its own sound, within one band of loudness,
// vehicles a small speaker can play, and beds that fill their period.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "OggDecode.h"
#include "SoundMeasures.h"
#include "tools/datagen/AmbienceSynth.h"
#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/MusicScore.h"
#include "tools/datagen/SoundSynth.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr double kMostEffectBand = 8;
constexpr double kMostOnsetCorrelation = 0.9;
constexpr double kMostBassShare = 0.2;
constexpr double kBassHz = 150;
constexpr double kTopHz = 3000;
constexpr double kLeastMiddleShare = 0.6;
constexpr double kMostLikeness = 0.85;
constexpr double kLeastOpenVoiceShare = 0.03;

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

// Sounds a player hears side by side, each told apart from the others: the explosion from the
// thunder, the workers' calls from one another, the jobs, the fire from the hose, and each of
// the grounds, the joy calls and the coin takes from every other of its group.
TEST(Effects, SoundsHeardSideBySideAreUnlikeInColourAndShape) {
  std::vector<std::pair<std::string, std::string>> pairs = {
      {"explosion00", "lighting"},  {"explosion01", "lighting"},   {"explosion02", "lighting"},
      {"worker_out", "firefighter_out"}, {"worker_out", "doctor_out0"}, {"firefighter_out", "doctor_out0"},
      {"worker_in", "worker_out"},  {"build", "bar_tree"},          {"build", "bar_tree2"},
      {"build", "bar_stone"},       {"fire_start", "firefighter_stew"}, {"people_joy", "firefighter_out"},
      {"burger_start", "firefighter_stew"}};
  const std::vector<std::vector<std::string>> groups = {
      {"ambi_sea", "ambi_mountain", "ambi_winter", "ambi_sands"},
      {"people_joy", "people_joy_man0", "people_joy_man1", "people_joy_woman0", "people_joy_woman1"},
      {"res_income", "res_income1", "res_income2"}};
  for (const std::vector<std::string>& group : groups)
    for (size_t a = 0; a < group.size(); ++a)
      for (size_t b = a + 1; b < group.size(); ++b) pairs.emplace_back(group[a], group[b]);
  auto decode = [](const std::string& name) {
    const DecodedSound sound = DecodeOgg(kData + "/sound/" + name + ".ogg", 8);
    return std::make_pair(sound.rate, Mono(sound.stereo));
  };
  for (const auto& [first, second] : pairs) {
    const auto a = decode(first), b = decode(second);
    ASSERT_FALSE(a.second.empty() || b.second.empty()) << first << " " << second;
    const Likeness likeness = SoundLikeness(a.second, b.second, a.first);
    std::printf("%-17s %-17s timbre %5.2f shape %5.2f\n", first.c_str(), second.c_str(), likeness.timbre, likeness.shape);
    EXPECT_LE(std::max(likeness.timbre, likeness.shape), kMostLikeness) << first << " and " << second;
  }
  // The bound tells two takes of one sound for one: the job knocks' takes score over it.
  for (const char* take : {"build1", "bar_tree1", "bar_stone1"}) {
    const std::string job = std::string(take).substr(0, std::string(take).size() - 1);
    const Likeness takes = SoundLikeness(decode(job).second, decode(take).second, 44100);
    std::printf("%-17s %-17s timbre %5.2f shape %5.2f\n", job.c_str(), take, takes.timbre, takes.shape);
    EXPECT_GT(std::max(takes.timbre, takes.shape), kMostLikeness) << job << " and " << take;
  }
  // The measure catches one recipe under two names: the same bed a little darker and quieter.
  const auto sea = decode("ambi_sea");
  std::vector<float> darker(sea.second.size());
  for (size_t i = 1; i < darker.size(); ++i) darker[i] = 0.4f * (sea.second[i] + 0.5f * sea.second[i - 1]);
  EXPECT_GT(SoundLikeness(sea.second, darker, sea.first).timbre, kMostLikeness);
}

// Loudness of the loudest 400 ms of a sound (a momentary meter's window) scaled by gain.
double MomentaryPeak(std::vector<float> stereo, double gain, int rate) {
  const size_t window = size_t(0.4 * rate) * 2;
  stereo.resize(std::max(stereo.size(), window), 0.0f);
  double loudest = -70;
  for (size_t at = 0; at + window <= stereo.size(); at += size_t(rate / 20) * 2)
    loudest = std::max(loudest, datagen::IntegratedLoudness({stereo.begin() + long(at), stereo.begin() + long(at + window)}));
  return loudest + 20 * std::log10(gain);
}

// At the default volumes (effects at 0.5, the music at 0.5 on a channel of 0.5) the job knocks
// and the coins, the effects heard most, rise clearly over the loudest stretch of any track.
TEST(Effects, CommonEffectsRiseClearlyOverTheMusic) {
  constexpr double kEffectGain = 0.5, kMusicGain = 0.25, kLeastOverMusic = 3, kLeastPickupOverMusic = 1;
  double music = -70;
  for (int track = 0; track < datagen::kMusicTracks; ++track) {
    const DecodedSound sound = DecodeOgg(kData + "/music/music" + std::to_string(track) + ".ogg");
    ASSERT_FALSE(sound.stereo.empty()) << track;
    const LoudnessRange range = ShortTermRange(sound.stereo, datagen::Edges::Loop);
    music = std::max(music, range.median + range.rise + 20 * std::log10(kMusicGain));
  }
  std::printf("the loudest 3 s of music: %.1f LUFS\n", music);
  for (const char* name : {"build", "build1", "build2", "bar_stone", "bar_stone1", "bar_stone2", "bar_tree", "bar_tree1",
                           "bar_tree2", "res_income", "res_income1", "res_income2"}) {
    const DecodedSound sound = DecodeOgg(kData + "/sound/" + name + ".ogg");
    ASSERT_FALSE(sound.stereo.empty()) << name;
    const double over = MomentaryPeak(sound.stereo, kEffectGain, sound.rate) - music;
    std::printf("%s: %.1f LU over it\n", name, over);
    EXPECT_GE(over, kLeastOverMusic) << name;
  }
  // The pickups, short blips, stand over it too.
  for (const char* name : {"take", "take_chip", "take_rabbit"}) {
    const DecodedSound sound = DecodeOgg(kData + "/sound/" + name + ".ogg");
    ASSERT_FALSE(sound.stereo.empty()) << name;
    const double over = MomentaryPeak(sound.stereo, kEffectGain, sound.rate) - music;
    std::printf("%s: %.1f LU over it\n", name, over);
    EXPECT_GE(over, kLeastPickupOverMusic) << name;
  }
}

// The voices speak, not murmur: most carry a share of their energy above 2 kHz, where the
// consonants and the open vowels are.
TEST(Effects, MostVoicesOpenAboveTwoKilohertz) {
  const char* voices[] = {"worker_in", "worker_out", "firefighter_out", "doctor_out0", "doctor_out1", "people_joy",
                          "people_fear", "person_scarry", "people_joy_man0", "people_joy_man1",
                          "people_joy_woman0", "people_joy_woman1"};
  int open = 0;
  for (const char* name : voices) {
    const DecodedSound sound = DecodeOgg(kData + "/sound/" + name + ".ogg");
    ASSERT_FALSE(sound.stereo.empty()) << name;
    const double above = 1 - ShareBelow(Mono(sound.stereo), sound.rate, 2000);
    std::printf("%s: %.1f %% above 2 kHz\n", name, 100 * above);
    open += above >= kLeastOpenVoiceShare;
  }
  EXPECT_GE(open, 9);  // the doctor's hum and the softest may stay closed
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

// A ground's bed fills its loop: no gap or deep dip where its end runs into its start.
TEST(Effects, BedsRunOnAcrossTheirSeam) {
  const size_t period = size_t(datagen::kAmbiencePeriodSeconds * 44100);
  for (const char* name : {"ambi_sea", "ambi_jungle", "ambi_mountain", "ambi_winter", "ambi_sands"}) {
    const DecodedSound bed = DecodeOgg(kData + "/sound/" + name + ".ogg");
    ASSERT_GE(bed.stereo.size(), period * 2) << name;
    const std::vector<float> played(bed.stereo.begin(), bed.stereo.begin() + long(period * 2));
    const double gap = SeamGapSeconds(played, bed.rate, -50), drop = SeamDropDb(played, bed.rate);
    std::printf("%s: %.1f s, %.1f LUFS, %.2f s under -50 dBFS and its quietest second %.1f dB under the "
                "median at its seam\n",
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
