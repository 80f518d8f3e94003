// The built beds as the game plays them: through the real output, started with the screen and
// played again by the level's timer or the map's, each play taking over the one before.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

  // The output of a bed played, as the game loads it (one voice, taken over), at each moment;
  // cut stops the voice before each play, as a take-over did once.
  static std::vector<float> Played(const std::vector<uint8_t>& file, const std::vector<double>& plays, double seconds,
                                   bool cut = false) {
    const HSAMPLE sample =
        BASS_SampleLoad(1, file.data(), 0, DWORD(file.size()), 1, BASS_SAMPLE_OVER_POS);
    EXPECT_NE(sample, 0u);
    std::vector<float> out(size_t(seconds * kRate) * 2, 0.0f);
    size_t done = 0;
    HCHANNEL voice = 0;
    for (size_t p = 0; p <= plays.size(); ++p) {
      const size_t until = p < plays.size() ? size_t(plays[p] * kRate) : out.size() / 2;
      BassRenderToMemory(out.data() + done * 2, int(until - done));
      done = until;
      if (p == plays.size()) break;
      if (cut) BASS_ChannelStop(voice);
      voice = BASS_SampleGetChannel(sample, 0);
      BASS_ChannelPlay(voice, 0);
    }
    BASS_SampleFree(sample);
    return out;
  }
};

struct Schedule {
  const char* name;
  std::vector<double> plays;  // the screen's start, then its timer's
};

TEST_F(AmbienceTest, BedsPassFromPlayToPlayWithoutAHole) {
  const double period = datagen::kAmbiencePeriodSeconds;
  const std::vector<double> level = {0.5, 0.5 + period, 0.5 + 2 * period};
  // The map's sea: its timer comes back after 10 to 15 s.
  const Schedule schedules[] = {{"ambi_jungle", level}, {"ambi_mountain", level}, {"ambi_winter", level},
                                {"ambi_sands", level},  {"ambi_sea", level},      {"ambi_sea", {1, 11.4, 26.1, 36.7, 51.2}}};
  for (const Schedule& s : schedules) {
    const std::vector<uint8_t> file = ReadFile(kData + "/sound/" + s.name + ".ogg");
    ASSERT_FALSE(file.empty()) << s.name;
    const std::vector<float> out = Played(file, s.plays, s.plays.back() + 5);
    const std::vector<double> takeOvers(s.plays.begin() + 1, s.plays.end());
    const double dip = DeepestDipDb(out, kRate, takeOvers);
    // The same measure in the middle of the plays, where nothing starts: the bed's own grain.
    std::vector<double> between;
    for (size_t i = 0; i + 1 < s.plays.size(); ++i) between.push_back((s.plays[i] + s.plays[i + 1]) / 2);
    const double own = DeepestDipDb(out, kRate, between);
    std::printf("%s: at its next plays %.1f dB under the level around, between them %.1f dB\n", s.name, dip, own);
    EXPECT_LE(dip, own + kMostDipDb) << s.name;
  }
  // The measure catches a bed whose voice is cut where it plays again.
  const std::vector<uint8_t> file = ReadFile(kData + "/sound/ambi_jungle.ogg");
  const std::vector<float> out = Played(file, level, level.back() + 5, true);
  EXPECT_GT(DeepestDipDb(out, kRate, {level[1], level[2]}),
            DeepestDipDb(out, kRate, {(level[0] + level[1]) / 2, (level[1] + level[2]) / 2}) + kMostDipDb);
}

}  // namespace
