// The built beds as the game plays them: looped through the real output from the screen's start.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SanitizerSample.h"
#include "SoundMeasures.h"
#include "compat/bass/Bass.h"
#include "compat/bass/BassMemoryOutput.h"
#include "tools/datagen/AmbienceSynth.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr int kRate = 44100;
constexpr double kMostDipDb = 3;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AmbienceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BassSetMemoryOutput(true);
    ASSERT_TRUE(BASS_Init(-1, kRate, 0, nullptr, nullptr));
  }
  void TearDown() override {
    BASS_Free();
    BassSetMemoryOutput(false);
  }

  // The output of a bed looped from its start, as the game plays it, for the seconds; at each
  // of the cuts its voice stops for 50 ms and starts again, as a broken bed would.
  static std::vector<float> Looped(const std::vector<uint8_t>& file, double seconds, const std::vector<double>& cuts = {}) {
    const HSAMPLE sample = BASS_SampleLoad(1, file.data(), 0, DWORD(file.size()), 1, BASS_SAMPLE_OVER_POS);
    EXPECT_NE(sample, 0u);
    HCHANNEL voice = BASS_SampleGetChannel(sample, 0);
    BASS_ChannelFlags(voice, BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP);
    BASS_ChannelPlay(voice, 0);
    std::vector<float> out(size_t(seconds * kRate) * 2, 0.0f);
    size_t done = 0;
    for (size_t c = 0; c <= cuts.size(); ++c) {
      const size_t until = c < cuts.size() ? size_t(cuts[c] * kRate) : out.size() / 2;
      BassRenderToMemory(out.data() + done * 2, int(until - done));
      done = until;
      if (c == cuts.size()) break;
      BASS_ChannelStop(voice);
      const size_t gap = std::min(out.size() / 2, done + size_t(0.05 * kRate));
      BassRenderToMemory(out.data() + done * 2, int(gap - done));
      done = gap;
      voice = BASS_SampleGetChannel(sample, 0);
      BASS_ChannelFlags(voice, BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP);
      BASS_ChannelPlay(voice, 0);
    }
    BASS_SampleFree(sample);
    return out;
  }
};

TEST_F(AmbienceTest, BedsLoopOnWithoutAHoleWhereTheyStartAgain) {
  const double period = datagen::kAmbiencePeriodSeconds;
  const std::vector<double> seams = {period, 2 * period}, between = {period / 2, 1.5 * period};
  const std::vector<const char*> beds = {"ambi_jungle", "ambi_mountain", "ambi_winter", "ambi_sands", "ambi_sea"};
  for (const char* name : SampleUnderSanitizers(beds, beds.size())) {
    const std::vector<uint8_t> file = ReadFile(kData + "/sound/" + name + ".ogg");
    ASSERT_FALSE(file.empty()) << name;
    const std::vector<float> out = Looped(file, 2 * period + 5);
    // The same measure in the middle of the loop, where nothing starts: the bed's own grain.
    const double dip = DeepestDipDb(out, kRate, seams), own = DeepestDipDb(out, kRate, between);
    std::printf("%s: where it starts again %.1f dB under the level around, in the middle of the loop %.1f dB\n", name,
                dip, own);
    EXPECT_LE(dip, own + kMostDipDb) << name;
  }
  // The measure catches a bed whose voice drops out for 50 ms where it starts again.
  const std::vector<uint8_t> file = ReadFile(kData + "/sound/ambi_jungle.ogg");
  const std::vector<float> out = Looped(file, 2 * period + 5, seams);
  EXPECT_GT(DeepestDipDb(out, kRate, seams), DeepestDipDb(out, kRate, between) + kMostDipDb);
}

// Short-term loudness (3 s windows) of each bed played on from its screen's start holds within
// 3 LU of its median: the swell of the wind and the waves never reads as the bed dropping out.
TEST_F(AmbienceTest, BedsHoldTheirLoudnessOverTime) {
  const double period = datagen::kAmbiencePeriodSeconds;
  const std::vector<const char*> beds = {"ambi_jungle", "ambi_mountain", "ambi_winter", "ambi_sands",
                                         "ambi_sea",    "ambi_rain",     "storm"};
  for (const char* name : SampleUnderSanitizers(beds, beds.size())) {
    const std::vector<uint8_t> file = ReadFile(kData + "/sound/" + name + ".ogg");
    ASSERT_FALSE(file.empty()) << name;
    const LoudnessRange range = ShortTermRange(Looped(file, 2 * period), datagen::Edges::Open);
    std::printf("%s: short-term %.1f LUFS, its quietest 3 s %.1f LU under, its loudest %.1f LU over\n", name,
                range.median, range.dip, range.rise);
    EXPECT_LE(range.dip, kMostDipDb) << name;
    EXPECT_LE(range.rise, kMostDipDb) << name;
  }
  // The measure catches a bed that swells by 4 dB either way every 12 s.
  const std::vector<uint8_t> file = ReadFile(kData + "/sound/ambi_jungle.ogg");
  std::vector<float> swelling = Looped(file, period);
  for (size_t i = 0; i < swelling.size(); ++i)
    swelling[i] *= float(std::pow(10.0, 0.2 * std::sin(6.2831853 * double(i / 2) / (12.0 * kRate))));
  EXPECT_GT(ShortTermRange(swelling, datagen::Edges::Open).dip, kMostDipDb);
}

}  // namespace
