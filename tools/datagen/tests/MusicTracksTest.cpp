// The generated music of the built data set: every track long, and through-composed rather
// than one phrase looped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "OggDecode.h"
#include "SelfSimilarity.h"
#include "tools/datagen/MusicScore.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr double kMinSeconds = 90;
// Any signal nearly matches itself at tiny lags, so the search for a repeat starts at 2 s.
constexpr double kMinLagSeconds = 2;
// Used from both sides: a real track must stay below this, and a phrase looped on purpose must
// reach it.
constexpr double kRepeatingCorrelation = 0.9;

std::string TrackPath(int index) { return kData + "/music/music" + std::to_string(index) + ".ogg"; }

std::vector<float> DecodeMono(const std::string& path, int& rate, double maxSeconds = 1e9) {
  const DecodedSound sound = DecodeOgg(path, maxSeconds);
  rate = sound.rate;
  return Mono(sound.stereo);
}

TEST(Music, EveryTrackLastsLongEnoughAndRepeatsNoPhrase) {
  struct Measure {
    bool decoded = false;
    double seconds = 0;
    SelfSimilarity similar;
  };
  // One track a thread: the measure takes a while in a sanitised build.
  std::vector<Measure> measures(datagen::kMusicTracks);
  // Each thread writes only its own element of a vector sized beforehand, so no lock is needed;
  // growing the vector while they run would break that.
  std::vector<std::thread> threads;
  for (int i = 0; i < datagen::kMusicTracks; ++i)
    threads.emplace_back([i, &measures] {
      int rate = 0;
      const std::vector<float> mono = DecodeMono(TrackPath(i), rate);
      // Leaves decoded false for the main thread to report after the joins, and keeps the division
      // below from meeting a rate of 0.
      if (mono.empty()) return;
      measures[size_t(i)] = {true, double(mono.size()) / rate, MostSelfSimilarLag(mono, rate, kMinLagSeconds)};
    });
  for (std::thread& t : threads) t.join();
  for (int i = 0; i < datagen::kMusicTracks; ++i) {
    const Measure& m = measures[size_t(i)];
    ASSERT_TRUE(m.decoded) << TrackPath(i);
    std::printf("music%d: %.1f s, most alike %.2f at a lag of %.2f s\n", i, m.seconds, m.similar.correlation,
                m.similar.lagSeconds);
    EXPECT_GE(m.seconds, kMinSeconds) << "music" << i;
    EXPECT_LT(m.similar.correlation, kRepeatingCorrelation) << "music" << i << " repeats after " << m.similar.lagSeconds << " s";
  }
}

TEST(Music, OnePhraseLoopedReadsAsRepeating) {
  // Phrase lengths on and off the coarse pass's grid.
  for (const size_t extra : {0, 3}) {
    int rate = 0;
    const std::vector<float> phrase = DecodeMono(TrackPath(0), rate, 10.0);
    ASSERT_FALSE(phrase.empty());
    // Dropping 0 or 3 samples shifts the loop length: at 44100 Hz, 10 s gives 441000 or 440997
    // samples.
    const std::vector<float> cut(phrase.begin(), phrase.end() - long(extra));
    std::vector<float> looped;
    for (int repeat = 0; repeat < 4; ++repeat) looped.insert(looped.end(), cut.begin(), cut.end());
    const SelfSimilarity similar = MostSelfSimilarLag(looped, rate, kMinLagSeconds);
    EXPECT_GE(similar.correlation, kRepeatingCorrelation) << extra;
    const double phraseSeconds = double(cut.size()) / rate;
    const double periods = similar.lagSeconds / phraseSeconds;
    // Four copies also match at two or three phrase lengths, so a whole multiple passes: with a 10
    // s phrase, a lag of 20 s is 2 periods. The tolerance is a thousandth of a phrase, here 10 ms.
    EXPECT_NEAR(periods, std::round(periods), 1e-3) << extra;
  }
}

}  // namespace
