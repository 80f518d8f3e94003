// The beds' seam heard up close: where a bed's end runs into its start, the wave goes on as
// it does anywhere else, without the step of a splice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/datagen/SoundSynth.h"
#include "tools/datagen/tests/SanitizerSample.h"

namespace {

// A seam that runs on stands at the bed's own worst or under it (the error is the bed's grain,
// its worst in a thousand windows); a splice that breaks the wind's whistle stands near 28 dB over.
constexpr double kMostSeamStepDb = 10;
constexpr size_t kOrder = 16, kWindow = 22;  // half a millisecond

// The squared error of predicting each frame of the loop from the frames before it, both sides,
// with a linear predictor of the bed's own colour fitted to the whole loop: where the wave goes
// on as it went, the error is the bed's own grain; where it jumps, the error is the jump.
std::vector<double> PredictionError(const std::vector<float>& loop) {
  const size_t frames = loop.size() / 2;
  std::vector<double> squared(frames, 0.0);
  for (size_t side = 0; side < 2; ++side) {
    const auto x = [&](size_t f) { return double(loop[(f % frames) * 2 + side]); };
    std::vector<double> r(kOrder + 1, 0.0), a(kOrder + 1, 0.0);
    for (size_t lag = 0; lag <= kOrder; ++lag)
      for (size_t f = 0; f < frames; ++f) r[lag] += x(f) * x(f + frames - lag);
    a[0] = 1;
    double left = r[0];
    for (size_t i = 1; i <= kOrder && left > 0; ++i) {  // Levinson-Durbin
      double acc = r[i];
      for (size_t j = 1; j < i; ++j) acc += a[j] * r[i - j];
      const double k = -acc / left;
      const std::vector<double> before = a;
      for (size_t j = 1; j < i; ++j) a[j] = before[j] + k * before[i - j];
      a[i] = k;
      left *= 1 - k * k;
    }
    for (size_t f = 0; f < frames; ++f) {
      double e = 0;
      for (size_t j = 0; j <= kOrder; ++j) e += a[j] * x(f + frames - j);
      squared[f] += e * e;
    }
  }
  return squared;
}

// The prediction error just after the seam (the loop's first frames, predicted from its last)
// against the loudest one in a thousand of the same windows elsewhere, in dB.
double SeamStepDb(const std::vector<float>& loop) {
  const std::vector<double> error = PredictionError(loop);
  const auto sum = [&](size_t from) {
    double s = 0;
    for (size_t f = from; f < from + kWindow; ++f) s += error[f];
    return s;
  };
  std::vector<double> elsewhere;
  for (size_t from = 4 * kWindow; from + 5 * kWindow < error.size(); from += kWindow) elsewhere.push_back(sum(from));
  const auto rank = elsewhere.begin() + long(elsewhere.size() * 999 / 1000);
  std::nth_element(elsewhere.begin(), rank, elsewhere.end());
  return 10 * std::log10(std::max(sum(0), 1e-30) / std::max(*rank, 1e-30));
}

TEST(AmbienceSeam, BedsRunOnAcrossTheirSeamWithoutAStep) {
  std::vector<float> mountain;
  for (const datagen::SoundItem& item : datagen::SoundCatalogue()) {
    if (item.name.rfind("ambi_", 0) != 0 && item.name != "storm") continue;
    // Under the sanitizers the one bed the control below needs.
    if (kSanitized && item.name != "ambi_mountain") continue;
    const std::vector<float> bed = item.make();
    const double step = SeamStepDb(bed);
    std::printf("%s: the step at its seam %.1f dB over the bed's own worst\n", item.name.c_str(), step);
    EXPECT_LE(step, kMostSeamStepDb) << item.name;
    if (item.name == "ambi_mountain") mountain = bed;
  }
  // The measure catches a bed spliced without a fade: its first 30 s looped.
  ASSERT_GT(mountain.size(), 44100u * 2 * 30);
  mountain.resize(44100u * 2 * 30);
  const double spliced = SeamStepDb(mountain);
  std::printf("ambi_mountain spliced at 30 s without a fade: %.1f dB\n", spliced);
  EXPECT_GT(spliced, kMostSeamStepDb);
}

}  // namespace
