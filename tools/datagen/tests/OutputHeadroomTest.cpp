// The built music and effects through the output's limiter at full volumes: the music alone
// never touches it, and effect hits over the music make it work rarely and dip briefly, so
// it catches peaks instead of riding the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "OggDecode.h"
#include "SanitizerSample.h"
#include "compat/bass/Limiter.h"
#include "tools/datagen/MusicScore.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
// At full volumes, with the coins and knocks coming every 1.5 s, twice as often as in play.
constexpr double kMostWorkingShare = 0.25;
constexpr double kMostDipDb = 4;
// A gain more than 0.1 dB under 1.
constexpr double kAtWork = 0.9886;
// Under the sanitizers, the first seconds of one track.
constexpr int kTracksMeasured = kSanitized ? 1 : datagen::kMusicTracks;

struct LimiterWork {
  double share = 0;      // of the frames loud enough to tell, those turned down
  double deepestDb = 0;  // the lowest gain
};

LimiterWork ThroughLimiter(const std::vector<float>& mix) {
  std::vector<float> out = mix;
  cLimiter limiter;
  limiter.Process(out.data(), int(out.size() / 2));
  const size_t delay = cLimiter::kLatencyFrames;
  size_t counted = 0, working = 0;
  double least = 1;
  for (size_t i = delay; i < out.size() / 2; ++i) {
    const float* in = &mix[(i - delay) * 2];
    const int side = std::fabs(in[0]) >= std::fabs(in[1]) ? 0 : 1;
    if (std::fabs(in[side]) < 1e-3f) continue;
    ++counted;
    const double gain = double(out[i * 2 + size_t(side)]) / double(in[side]);
    working += gain < kAtWork;
    least = std::min(least, gain);
  }
  return {counted ? double(working) / double(counted) : 0, 20 * std::log10(std::max(least, 1e-6))};
}

std::vector<float> Decoded(const std::string& path) {
  std::vector<float> stereo = DecodeOgg(kData + "/" + path + ".ogg", kMeasuredSeconds).stereo;
  EXPECT_FALSE(stereo.empty()) << path;
  return stereo;
}

// The effects, one every 1.5 s in turn, over the track; each at its volume.
std::vector<float> WithEffectHits(std::vector<float> music, const std::vector<const char*>& names, float musicGain = 1,
                                  float effectGain = 1) {
  for (float& s : music) s *= musicGain;
  std::vector<std::vector<float>> hits;
  for (const char* name : names) hits.push_back(Decoded(std::string("sound/") + name));
  const size_t every = size_t(1.5 * 44100) * 2;
  for (size_t at = 0, n = 0; at < music.size(); at += every, ++n) {
    const std::vector<float>& hit = hits[n % hits.size()];
    for (size_t i = 0; i < hit.size() && at + i < music.size(); ++i) music[at + i] += effectGain * hit[i];
  }
  return music;
}

// The effects heard most, the coins and the job knocks, and the loudest.
const std::vector<const char*> kCommon = {"res_income", "build", "res_income1", "bar_tree", "res_income2", "bar_stone"};
const std::vector<const char*> kBig = {"explosion00", "lighting", "salute00"};

TEST(OutputHeadroom, MusicPassesTheLimiterAndEffectHitsMakeItWorkRarely) {
  for (int track = 0; track < kTracksMeasured; ++track) {
    const std::vector<float> music = Decoded("music/music" + std::to_string(track));
    const LimiterWork alone = ThroughLimiter(music), common = ThroughLimiter(WithEffectHits(music, kCommon));
    std::printf("music%d at full volume: the limiter at work %.2f %% of the time alone; with coins and knocks at full "
                "volume every 1.5 s, %.2f %% of the time, dipping at most %.1f dB;",
                track, 100 * alone.share, 100 * common.share, -common.deepestDb);
    for (const char* big : kBig) std::printf(" %s %.1f dB", big, -ThroughLimiter(WithEffectHits(music, {big})).deepestDb);
    std::vector<const char*> all = kCommon;
    all.insert(all.end(), kBig.begin(), kBig.end());
    // At the default volumes: the music at 0.25, the effects at 0.5.
    const LimiterWork byDefault = ThroughLimiter(WithEffectHits(music, all, 0.25f, 0.5f));
    std::printf(" at the default volumes, with the loudest too, at work %.2f %% of the time\n", 100 * byDefault.share);
    EXPECT_EQ(alone.share, 0) << track;
    EXPECT_EQ(byDefault.share, 0) << track;
    EXPECT_LE(common.share, kMostWorkingShare) << track;
    EXPECT_LE(-common.deepestDb, kMostDipDb) << track;
  }
  // The measure catches a track mastered 3 dB hotter, with its true peaks over full scale, as
  // the limiter rides it alone.
  std::vector<float> hot = Decoded("music/music0");
  for (float& s : hot) s *= 1.41f;
  EXPECT_GT(ThroughLimiter(hot).share, 0.001);
}

}  // namespace
