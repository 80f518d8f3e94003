/*
 * Measures decoded sounds held as float samples, either mono or stereo with left and right
 * interleaved, so stereo frame i sits at indices 2i and 2i + 1. The functions keep no state
 * between calls. The level measures slide a window over the sound, turn its mean square into dB
 * and compare windows with a floor, a median or each other; those about the seam first join the
 * loop's end to its start. Likeness runs both sounds through a bank of band-pass filters and
 * correlates the resulting tables of levels.
 */
#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>

namespace {

// Averages over both sides' samples, hence the division by twice the frames. Nothing checks
// bounds: the caller keeps firstFrame + frames within size() / 2.
double MeanSquare(const std::vector<float>& stereo, size_t firstFrame, size_t frames) {
  double sum = 0;
  for (size_t i = firstFrame; i < firstFrame + frames; ++i)
    sum += double(stereo[i * 2]) * stereo[i * 2] + double(stereo[i * 2 + 1]) * stereo[i * 2 + 1];
  return sum / double(2 * std::max<size_t>(1, frames));
}

// The floor turns digital silence into -200 dB instead of minus infinity, so differences and
// medians stay finite.
double Db(double meanSquare) { return 10 * std::log10(std::max(meanSquare, 1e-20)); }

// The span either side of the seam: the loop's end, then its start.
std::vector<float> AcrossSeam(const std::vector<float>& stereo, size_t spanFrames) {
  const size_t frames = stereo.size() / 2;
  // Neither half may take more than half the loop, or the same frames would appear twice. A 6 s
  // loop asked for 5 s gives its last 3 s, then its first 3 s.
  spanFrames = std::min(spanFrames, frames / 2);
  std::vector<float> seam(stereo.end() - long(spanFrames * 2), stereo.end());
  seam.insert(seam.end(), stereo.begin(), stereo.begin() + long(spanFrames * 2));
  return seam;
}

}  // namespace

double SeamGapSeconds(const std::vector<float>& stereo, int rate, double floorDb, double spanSeconds) {
  const std::vector<float> seam = AcrossSeam(stereo, size_t(spanSeconds * rate));
  // At 48000 Hz these are 2400 and 480 frames. The rate must be at least 100, or the hop is 0 and
  // the loop cannot advance.
  const size_t window = size_t(rate / 20), hop = size_t(rate / 100);
  double quiet = 0;
  // Each quiet window adds one hop, not its own length. A silence of 0.2 s between loud parts,
  // aligned to the hop, holds 16 whole windows and counts as 0.16 s.
  for (size_t at = 0; at + window <= seam.size() / 2; at += hop)
    if (Db(MeanSquare(seam, at, window)) < floorDb) quiet += double(hop) / rate;
  return quiet;
}

double SeamDropDb(const std::vector<float>& stereo, int rate) {
  const size_t second = size_t(rate);
  std::vector<double> body;
  for (size_t at = 0; at + second <= stereo.size() / 2; at += second) body.push_back(Db(MeanSquare(stereo, at, second)));
  if (body.empty()) return 0;
  // Only the element at this index is in its sorted place afterwards, so the return reads the same
  // index. With an even count it is the upper of the two middle values.
  std::nth_element(body.begin(), body.begin() + long(body.size() / 2), body.end());
  const std::vector<float> seam = AcrossSeam(stereo, 5 * second);
  double quietest = 1e9;
  for (size_t at = 0; at + second <= seam.size() / 2; at += second / 10)
    quietest = std::min(quietest, Db(MeanSquare(seam, at, second)));
  return body[body.size() / 2] - quietest;
}

double SideCorrelation(const std::vector<float>& stereo) {
  double ll = 0, rr = 0, lr = 0, l = 0, r = 0;
  const double n = double(stereo.size() / 2);
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    l += stereo[i];
    r += stereo[i + 1];
  }
  // Removing each side's mean keeps a constant offset from passing for likeness. Empty input makes
  // the means NaN, but no sample then uses them and the result is 0.
  l /= n;
  r /= n;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double a = stereo[i] - l, b = stereo[i + 1] - r;
    ll += a * a;
    rr += b * b;
    lr += a * b;
  }
  return lr / std::sqrt(std::max(ll * rr, 1e-30));
}

double OnsetCorrelation(const std::vector<float>& a, const std::vector<float>& b, int rate, double seconds,
                        double maxLagSeconds) {
  const long n = long(std::min({a.size(), b.size(), size_t(seconds * rate)}));
  const long maxLag = long(maxLagSeconds * rate);
  double best = 0;
  for (long lag = -maxLag; lag <= maxLag; ++lag) {
    double ab = 0, aa = 0, bb = 0;
    for (long i = 0; i < n; ++i) {
      const long j = i + lag;
      // Frames of b outside its ends count as silence. The energy of b is summed anew for each
      // lag, since the shift changes which samples take part.
      const double x = a[size_t(i)], y = j >= 0 && j < long(b.size()) ? b[size_t(j)] : 0.0;
      ab += x * y;
      aa += x * x;
      bb += y * y;
    }
    // The absolute value lets a polarity-inverted copy score 1. Lags where either side is silent
    // are skipped, so silence returns 0.
    if (aa > 0 && bb > 0) best = std::max(best, std::fabs(ab) / std::sqrt(aa * bb));
  }
  return best;
}

double ShareBelow(const std::vector<float>& mono, int rate, double hz) {
  // Two poles of a Butterworth low-pass.
  const double w = 2 * 3.14159265358979 * hz / rate, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
  // All coefficients are divided by a0. The third feed-forward one equals b0, which is why b0
  // appears twice in the filter below.
  const double a0 = 1 + alpha, b0 = (1 - c) / 2 / a0, b1 = (1 - c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, low = 0, all = 0;
  for (float s : mono) {
    const double y = b0 * s + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = s;
    y2 = y1;
    y1 = y;
    low += y * y;
    all += double(s) * s;
  }
  // The filter's slope is gradual, so the share is not a sharp cut: a steady tone exactly at hz
  // gives about 0.5.
  return all > 0 ? low / all : 0;
}

namespace {

// The last band is centred on 50 * 2^(24/3) = 12800 Hz.
constexpr int kBands = 25;  // third octaves from 50 Hz

// Band levels of a mono sound in frames of frameSeconds: one row per frame.
std::vector<std::vector<double>> BandFrames(const std::vector<float>& mono, int rate, double frameSeconds) {
  const size_t frame = std::max<size_t>(1, size_t(frameSeconds * rate));
  // Rounds up so that a partial last frame gets a row, and gives empty input one row, which
  // SoundLikeness needs for front().
  const size_t rows = std::max<size_t>(1, (mono.size() + frame - 1) / frame);
  std::vector<std::vector<double>> energy(rows, std::vector<double>(kBands, 0.0));
  for (int band = 0; band < kBands; ++band) {
    // A band-pass biquad of a third of an octave's width.
    const double hz = 50 * std::pow(2.0, band / 3.0);
    // Bands too near half the rate keep zero energy and end at the floor set below. At 22050 Hz
    // the limit is 9922.5 Hz, which drops the last two bands.
    if (hz > rate * 0.45) break;
    const double w = 2 * 3.14159265358979 * hz / rate, q = 4.3, alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha, b0 = alpha / a0, a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < mono.size(); ++i) {
      const double y = b0 * mono[i] - b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = mono[i];
      y2 = y1;
      y1 = y;
      energy[i / frame][size_t(band)] += y * y;
    }
  }
  // In dB, no lower than 40 dB under the loudest band of any frame: what is quieter than that
  // is not heard beside it, and would only add the same fall to every sound.
  double loudest = -1e9;
  // The assignment inside max converts the table to dB in place; the floor needs a second pass
  // because the loudest level is known only after this one.
  for (auto& row : energy)
    for (double& e : row) loudest = std::max(loudest, e = 10 * std::log10(e + 1e-12));
  for (auto& row : energy)
    for (double& e : row) e = std::max(e, loudest - 40);
  return energy;
}

double Pearson(const std::vector<double>& a, const std::vector<double>& b) {
  const size_t n = std::min(a.size(), b.size());
  double ma = 0, mb = 0;
  for (size_t i = 0; i < n; ++i) {
    ma += a[i];
    mb += b[i];
  }
  ma /= double(n);
  mb /= double(n);
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    ab += (a[i] - ma) * (b[i] - mb);
    aa += (a[i] - ma) * (a[i] - ma);
    bb += (b[i] - mb) * (b[i] - mb);
  }
  return ab / std::sqrt(std::max(aa * bb, 1e-30));
}

}  // namespace

Likeness SoundLikeness(const std::vector<float>& a, const std::vector<float>& b, int rate) {
  // A frame of 1e9 s outlasts the sound, so the single row holds its whole energy per band.
  const auto whole = [&](const std::vector<float>& mono) { return BandFrames(mono, rate, 1e9).front(); };
  const auto framesA = BandFrames(a, rate, 0.02), framesB = BandFrames(b, rate, 0.02);
  std::vector<double> flatA, flatB;
  for (size_t row = 0; row < std::min(framesA.size(), framesB.size()); ++row) {
    flatA.insert(flatA.end(), framesA[row].begin(), framesA[row].end());
    flatB.insert(flatB.end(), framesB[row].begin(), framesB[row].end());
  }
  return {Pearson(whole(a), whole(b)), Pearson(flatA, flatB)};
}

double DeepestDipDb(const std::vector<float>& stereo, int rate, const std::vector<double>& atSeconds,
                    double windowSeconds) {
  const size_t window = size_t(windowSeconds * rate), hop = size_t(rate / 200);
  std::vector<double> levels;
  for (size_t at = 0; at + window <= stereo.size() / 2; at += hop) levels.push_back(Db(MeanSquare(stereo, at, window)));
  const long reach = long(rate / hop) / 2;  // half a second either side
  double deepest = 0;
  for (double seconds : atSeconds) {
    // Converts by the real hop, not by 5 ms: at 44100 Hz the hop is 220 frames, and a nominal 5 ms
    // would drift.
    const long centre = long(seconds * rate / double(hop));
    const long from = std::max(0L, centre - reach), to = std::min(long(levels.size()), centre + reach);
    // Also skips moments past the end, where clamping leaves from beyond to.
    if (to - from < 3) continue;
    // A copy, because nth_element reorders and levels must stay in time order.
    std::vector<double> around(levels.begin() + from, levels.begin() + to);
    std::nth_element(around.begin(), around.begin() + long(around.size() / 2), around.end());
    const double median = around[around.size() / 2];
    // Only right at the moment: a quarter of a second either side of it.
    const long near = reach / 2;
    for (long i = std::max(from, centre - near); i < std::min(to, centre + near); ++i)
      deepest = std::max(deepest, median - levels[size_t(i)]);
  }
  return deepest;
}

double SeamLoudnessStep(const std::vector<float>& stereo) {
  const std::vector<double> windows = datagen::ShortTermLoudness(stereo, datagen::Edges::Loop);
  const long count = long(windows.size()), apart = 30, near = 15;  // 3 s apart, within 1.5 s
  if (count <= apart) return 0;
  // The second modulo wraps negative indices: with 100 windows, -45 becomes 55.
  const auto at = [&](long w) { return windows[size_t((w % count + count) % count)]; };
  double step = 0;
  for (long w = -near; w <= near; ++w) step = std::max(step, std::fabs(at(w) - at(w - apart)));
  return step;
}

double SeamBeatStepDb(const std::vector<float>& stereo, int rate) {
  const size_t frames = stereo.size() / 2, window = size_t(rate / 5);
  if (frames < 2 * window) return 0;
  return Db(MeanSquare(stereo, 0, window)) - Db(MeanSquare(stereo, frames - window, window));
}

LoudnessRange ShortTermRange(const std::vector<float>& stereo, datagen::Edges edges) {
  const std::vector<double> windows = datagen::ShortTermLoudness(stereo, edges);
  // Without windows the defaults stand: a median of -70 and no dip or rise.
  if (windows.empty()) return {};
  std::vector<double> sorted = windows;
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[sorted.size() / 2];
  return {median, median - sorted.front(), sorted.back() - median};
}
