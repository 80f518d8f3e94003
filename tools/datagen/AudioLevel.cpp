#include "tools/datagen/AudioLevel.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "tools/datagen/OggWriter.h"

namespace datagen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSilence = -70.0;
// The limiter's reach on either side of a peak.
constexpr size_t kLimitFrames = kSampleRate / 200;
constexpr size_t kLoudnessStepFrames = kSampleRate / 10;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double Next(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K-weighting, derived for the sample rate so that at 48 kHz they are
// the standard's coefficients: a high shelf of +4 dB above about 1.7 kHz, then a high-pass at
// about 38 Hz.
Biquad Shelf() {
  const double q = 0.7071752369554196, k = std::tan(kPi * 1681.974450955533 / kSampleRate);
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0,
          (1 - k / q + k * k) / a0};
}

Biquad HighPass() {
  const double q = 0.5003270373238773, k = std::tan(kPi * 38.13547087602444 / kSampleRate);
  const double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double Lufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilence - 1; }

// The K-weighted energy of both sides, summed over each step of 100 ms. A loop's filters
// first run over its last second, so its start sounds as it does after its end.
std::vector<double> WeightedSteps(const std::vector<float>& stereo, Edges edges) {
  const size_t frames = stereo.size() / 2, step = kLoudnessStepFrames;
  std::vector<double> steps((frames + step - 1) / step, 0.0);
  const size_t lead = edges == Edges::Loop ? std::min(frames, size_t(kSampleRate)) : 0;
  for (int side = 0; side < 2; ++side) {
    Biquad shelf = Shelf(), pass = HighPass();
    for (size_t i = frames - lead; i < frames; ++i) pass.Next(shelf.Next(double(stereo[i * 2 + size_t(side)])));
    for (size_t i = 0; i < frames; ++i) {
      const double y = pass.Next(shelf.Next(double(stereo[i * 2 + size_t(side)])));
      steps[i / step] += y * y;
    }
  }
  return steps;
}

// The smallest gain of each frame that keeps its peak under the ceiling, then the least of
// those within reach on either side, averaged over the reach: a gain that never lets a
// peak through and never jumps.
std::vector<float> LimiterGain(const std::vector<float>& stereo, float ceiling, Edges edges) {
  const size_t frames = stereo.size() / 2;
  const long reach = long(std::min(kLimitFrames, std::max<size_t>(1, frames / 4)));
  auto need = [&](long i) {
    if (edges == Edges::Open && (i < 0 || i >= long(frames))) return 1.0f;
    const size_t f = size_t((i % long(frames) + long(frames)) % long(frames));
    const float peak = std::max(std::fabs(stereo[f * 2]), std::fabs(stereo[f * 2 + 1]));
    return peak > ceiling ? ceiling / peak : 1.0f;
  };
  // Sliding minimum over [i - reach, i + reach] for i in [-reach/2, frames + reach/2).
  const long from = -reach / 2 - reach, to = long(frames) + reach / 2 + reach;
  std::vector<float> least;
  least.reserve(size_t(to - from));
  std::deque<std::pair<long, float>> window;
  for (long i = from - reach; i < to + reach; ++i) {
    const float v = need(i);
    while (!window.empty() && window.back().second >= v) window.pop_back();
    window.emplace_back(i, v);
    const long centre = i - reach;
    if (centre < from) continue;
    while (window.front().first < centre - reach) window.pop_front();
    least.push_back(window.front().second);
  }
  // Moving average of width reach + 1 centred on each frame.
  std::vector<float> gain(frames);
  double sum = 0;
  const long half = reach / 2;
  auto at = [&](long i) { return double(least[size_t(i - from)]); };
  for (long i = -half; i <= half; ++i) sum += at(i);
  for (long i = 0; i < long(frames); ++i) {
    gain[size_t(i)] = float(sum / double(2 * half + 1));
    sum += at(i + half + 1) - at(i - half);
  }
  return gain;
}

}  // namespace

float PitchFrequency(int pitch) { return 440.0f * std::pow(2.0f, float(pitch - 69) / 12.0f); }

double IntegratedLoudness(const std::vector<float>& stereo) {
  const size_t frames = stereo.size() / 2;
  if (frames == 0) return kSilence;
  const size_t step = kLoudnessStepFrames;
  const std::vector<double> steps = WeightedSteps(stereo, Edges::Open);
  std::vector<double> blocks;
  if (frames < 4 * step) {
    double sum = 0;
    for (double s : steps) sum += s;
    blocks.push_back(sum / double(frames));
  }
  for (size_t b = 0; b + 4 <= frames / step; ++b)
    blocks.push_back((steps[b] + steps[b + 1] + steps[b + 2] + steps[b + 3]) / double(4 * step));
  auto gatedMean = [&](double gate) {
    double sum = 0;
    size_t count = 0;
    for (double z : blocks)
      if (Lufs(z) > gate) {
        sum += z;
        ++count;
      }
    return count ? sum / double(count) : 0.0;
  };
  const double absolute = gatedMean(kSilence);
  if (absolute <= 0) return kSilence;
  const double loudness = Lufs(gatedMean(Lufs(absolute) - 10));
  return std::max(kSilence, loudness);
}

std::vector<double> ShortTermLoudness(const std::vector<float>& stereo, Edges edges, size_t steps) {
  const std::vector<double> energy = WeightedSteps(stereo, edges);
  const size_t count = energy.size();
  const size_t windows = edges == Edges::Loop ? count : (count >= steps ? count - steps + 1 : 0);
  std::vector<double> loudness;
  loudness.reserve(windows);
  for (size_t w = 0; w < windows; ++w) {
    double sum = 0;
    for (size_t k = 0; k < steps; ++k) sum += energy[(w + k) % count];
    loudness.push_back(std::max(kSilence, Lufs(sum / double(steps * kLoudnessStepFrames))));
  }
  return loudness;
}

double TruePeakDb(const std::vector<float>& stereo) {
  constexpr int kFactor = 4, kHalf = 16;
  const double pi = 3.14159265358979;
  double kernel[kFactor][2 * kHalf];
  for (int phase = 0; phase < kFactor; ++phase)
    for (int tap = 0; tap < 2 * kHalf; ++tap) {
      const double t = double(tap - kHalf + 1) - double(phase) / kFactor;
      const double window = 0.5 * (1 + std::cos(pi * t / kHalf));
      kernel[phase][tap] = std::fabs(t) < 1e-9 ? 1.0 : std::sin(pi * t) / (pi * t) * window;
    }
  const long frames = long(stereo.size() / 2);
  double peak = 0;
  for (int side = 0; side < 2; ++side)
    for (long i = 0; i < frames; ++i)
      for (int phase = 0; phase < kFactor; ++phase) {
        double level = 0;
        for (int tap = 0; tap < 2 * kHalf; ++tap) {
          const long j = i + tap - kHalf + 1;
          if (j >= 0 && j < frames) level += kernel[phase][tap] * stereo[size_t(j) * 2 + size_t(side)];
        }
        peak = std::max(peak, std::fabs(level));
      }
  return 20 * std::log10(std::max(peak, 1e-10));
}

void MasterToLoudness(std::vector<float>& stereo, float targetLufs, float peakCeiling, Edges edges) {
  // The limiter takes a little loudness, so a second round makes it up.
  for (int round = 0; round < 2; ++round) {
    const double loudness = IntegratedLoudness(stereo);
    if (loudness <= kSilence) return;
    const float scale = float(std::pow(10.0, (double(targetLufs) - loudness) / 20));
    for (float& s : stereo) s *= scale;
    const std::vector<float> gain = LimiterGain(stereo, peakCeiling, edges);
    for (size_t i = 0; i < gain.size(); ++i) {
      stereo[i * 2] *= gain[i];
      stereo[i * 2 + 1] *= gain[i];
    }
  }
}

}  // namespace datagen
