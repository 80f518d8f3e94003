// The built data set's music as the player hears it looping: no silence and no drop at the
// seam, no jump onto its first beat, one loudness for every track, and two sides that differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "OggDecode.h"
#include "SoundMeasures.h"
#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/MusicRender.h"
#include "tools/datagen/MusicStyles.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr double kMostSeamGapSeconds = 0.5;
constexpr double kMostSeamDropDb = 10;
constexpr double kMostLoudnessSpread = 1;
constexpr double kMostSideCorrelation = 0.8;
constexpr double kMostSeamStep = 3;
// In 200 ms windows the tracks step up 4.5 to 9.4 dB across their bar lines, from a bar's
// fading end onto the next downbeat, and 0 to 4.7 dB across the beats inside a bar (medians). A seam that
// jumps like a bar line after a phrase's end is heard as the track starting again; one that
// steps like a beat inside a bar is heard as going on.
constexpr double kMostSeamBeatStepDb = 4;

std::string TrackPath(int index) { return kData + "/music/music" + std::to_string(index) + ".ogg"; }

struct TrackMeasure {
  bool decoded = false;
  double seconds = 0, lufs = 0, seamGap = 0, seamDrop = 0, seamStep = 0, sides = 0;
  double seamBeat = 0;
};

TrackMeasure Measure(const DecodedSound& track) {
  if (track.stereo.empty()) return {};
  return {true,
          double(track.stereo.size() / 2) / track.rate,
          datagen::IntegratedLoudness(track.stereo),
          SeamGapSeconds(track.stereo, track.rate),
          SeamDropDb(track.stereo, track.rate),
          SeamLoudnessStep(track.stereo),
          SideCorrelation(track.stereo),
          SeamBeatStepDb(track.stereo, track.rate)};
}

std::string FormOf(int track) {
  static const char* const kRoles[] = {"theme", "answer", "bridge", "breakdown", "climax"};
  std::string form;
  for (const datagen::Section& s : datagen::StyleOf(track).form)
    form += std::string(form.empty() ? "" : " ") + s.chords + std::to_string(s.bars) + " " + kRoles[int(s.role)];
  return form;
}

std::vector<TrackMeasure> MeasureEveryTrack() {
  std::vector<TrackMeasure> measures(datagen::kMusicTracks);
  std::vector<std::thread> threads;
  for (int i = 0; i < datagen::kMusicTracks; ++i)
    threads.emplace_back([i, &measures] { measures[size_t(i)] = Measure(DecodeOgg(TrackPath(i))); });
  for (std::thread& t : threads) t.join();
  return measures;
}

TEST(MusicLoops, EveryTrackRunsOnAcrossItsSeamAtOneLoudnessInStereo) {
  const std::vector<TrackMeasure> measures = MeasureEveryTrack();
  double quietest = 1e9, loudest = -1e9;
  for (int i = 0; i < datagen::kMusicTracks; ++i) {
    const TrackMeasure& m = measures[size_t(i)];
    ASSERT_TRUE(m.decoded) << TrackPath(i);
    std::printf("music%d: %.1f s, %.1f LUFS, %.2f s under -30 dBFS and its quietest second at the seam %.1f dB under the body, "
                "a step of %.1f LU at the seam (%+.1f dB in 200 ms), sides correlate %.2f; %s\n",
                i, m.seconds, m.lufs, m.seamGap, m.seamDrop, m.seamStep, m.seamBeat, m.sides, FormOf(i).c_str());
    EXPECT_LE(m.seamGap, kMostSeamGapSeconds) << "music" << i;
    EXPECT_LE(m.seamDrop, kMostSeamDropDb) << "music" << i;
    EXPECT_LE(m.seamStep, kMostSeamStep) << "music" << i;
    EXPECT_LE(std::fabs(m.seamBeat), kMostSeamBeatStepDb) << "music" << i;
    EXPECT_LE(m.sides, kMostSideCorrelation) << "music" << i;
    quietest = std::min(quietest, m.lufs);
    loudest = std::max(loudest, m.lufs);
  }
  EXPECT_LE(loudest - quietest, kMostLoudnessSpread);
  EXPECT_NEAR(loudest, datagen::kMusicLoudness, 1.0);
}

// The measures catch the faults: a loop that ends in silence after a fade, a track played
// 3 dB louder than another, and the same signal on both sides; a loop whose last bars play
// 6 dB softer than its first, and one whose last beat falls quiet before the downbeat.
TEST(MusicLoops, MeasuresCatchASilentSeamALouderTrackAndMono) {
  DecodedSound track = DecodeOgg(TrackPath(0));
  ASSERT_FALSE(track.stereo.empty());
  const size_t frames = track.stereo.size() / 2, fade = size_t(track.rate / 2);
  std::vector<float> softEnd = track.stereo;
  for (size_t i = (frames - size_t(6 * track.rate)) * 2; i < softEnd.size(); ++i) softEnd[i] *= 0.5f;
  EXPECT_GT(SeamLoudnessStep(softEnd), kMostSeamStep);
  std::vector<float> quietLastBeat = track.stereo;
  for (size_t i = (frames - size_t(track.rate / 2)) * 2; i < quietLastBeat.size(); ++i) quietLastBeat[i] *= 0.5f;
  EXPECT_GT(SeamBeatStepDb(quietLastBeat, track.rate), kMostSeamBeatStepDb);
  for (size_t i = 0; i < fade; ++i)
    for (int side = 0; side < 2; ++side) track.stereo[(frames - 1 - i) * 2 + size_t(side)] *= float(i) / float(fade);
  track.stereo.insert(track.stereo.end(), size_t(3 * track.rate) * 2, 0.0f);
  EXPECT_GT(SeamGapSeconds(track.stereo, track.rate), kMostSeamGapSeconds);
  EXPECT_GT(SeamDropDb(track.stereo, track.rate), kMostSeamDropDb);

  std::vector<float> louder = track.stereo;
  for (float& s : louder) s *= 1.42f;
  EXPECT_GT(datagen::IntegratedLoudness(louder) - datagen::IntegratedLoudness(track.stereo), kMostLoudnessSpread);

  std::vector<float> mono = track.stereo;
  for (size_t i = 0; i + 1 < mono.size(); i += 2) mono[i] = mono[i + 1] = 0.5f * (mono[i] + mono[i + 1]);
  EXPECT_GT(SideCorrelation(mono), kMostSideCorrelation);
}

// The meter reads what the standard says: a 1 kHz sine at -20 dBFS on both sides is
// -20 LUFS, and on one side 3 LU less; half as loud for half the time reads the louder half.
TEST(MusicLoops, LoudnessMeterReadsTheStandardsSine) {
  const int rate = 44100;
  std::vector<float> both(size_t(rate) * 4), one(size_t(rate) * 4);
  for (size_t i = 0; i < both.size() / 2; ++i) {
    const float s = 0.1f * float(std::sin(2 * 3.14159265358979 * 997.0 * double(i) / rate));
    both[i * 2] = both[i * 2 + 1] = s;
    one[i * 2] = s;
  }
  EXPECT_NEAR(datagen::IntegratedLoudness(both), -20.0, 0.1);
  EXPECT_NEAR(datagen::IntegratedLoudness(one), -23.0, 0.1);
  // Silence after it is gated away (the blocks across the edge count in part): not 3 LU less.
  std::vector<float> gated = both;
  gated.insert(gated.end(), both.size(), 0.0f);
  EXPECT_NEAR(datagen::IntegratedLoudness(gated), -20.0, 0.5);
  EXPECT_EQ(datagen::IntegratedLoudness(std::vector<float>(1000, 0.0f)), -70.0);
}

// A score whose beat is 0 renders without dividing by it.
TEST(MusicLoops, ScoreWithoutABeatRenders) {
  datagen::Score score;
  score.seconds = 1;
  score.notes.push_back({&datagen::instruments::kFlute, 0.1f, 0.5f, 69, 0.5f, 0});
  const std::vector<float> stereo = datagen::RenderScore(score);
  ASSERT_EQ(stereo.size(), size_t(44100) * 2);
  for (float s : stereo) ASSERT_TRUE(std::isfinite(s));
}

}  // namespace
