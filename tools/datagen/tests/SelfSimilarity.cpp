/*
 * Finds the lag, up to half the sound, at which a mono signal best correlates with a delayed copy
 * of itself. The signal is summed down to a coarse envelope, whose autocorrelation comes from a
 * forward and an inverse FFT. The strongest local peaks then give small windows of full-rate lags,
 * each measured directly on the original samples, and the best of those is returned in seconds.
 */
#include "SelfSimilarity.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Candidate lags come from a coarse pass at a 32nd of the rate; the best few are then
// measured at every full-rate lag around them, summing over one block of frames in sixteen.
constexpr size_t kDecimation = 32;
constexpr size_t kCandidates = 4;
constexpr size_t kBlock = 256;
constexpr size_t kBlockStride = 16 * kBlock;
constexpr double kPi = 3.14159265358979323846;

// In place, on separate real and imaginary parts; the size is a power of two.
void Fft(std::vector<double>& re, std::vector<double>& im, bool inverse) {
  const size_t n = re.size();
  // Bit-reversal reordering: j is i with its bits mirrored, and i < j makes each pair swap once
  // rather than back again.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  std::vector<double> cosines(n / 2), sines(n / 2);
  for (size_t k = 0; k < n / 2; ++k) {
    cosines[k] = std::cos(2 * kPi * double(k) / double(n));
    sines[k] = (inverse ? 1 : -1) * std::sin(2 * kPi * double(k) / double(n));
  }
  // The inverse is left unscaled, so the caller must divide by the size.
  for (size_t length = 2; length <= n; length <<= 1) {
    const size_t half = length / 2, step = n / length;
    for (size_t i = 0; i < n; i += length)
      for (size_t k = 0; k < half; ++k) {
        const size_t a = i + k, b = a + half;
        const double wr = cosines[k * step], wi = sines[k * step];
        const double vr = re[b] * wr - im[b] * wi, vi = re[b] * wi + im[b] * wr;
        re[b] = re[a] - vr;
        im[b] = im[a] - vi;
        re[a] += vr;
        im[a] += vi;
      }
  }
}

// Correlation at one lag over the overlap, each side normalised by its own energy.
double CorrelationAt(const std::vector<float>& x, size_t lag) {
  double product = 0, head = 0, tail = 0;
  // Blocks start at 0, 4096, 8192 and so on, 256 frames each.
  for (size_t start = 0; start + lag < x.size(); start += kBlockStride)
    for (size_t i = start; i < start + kBlock && i + lag < x.size(); ++i) {
      product += double(x[i]) * x[i + lag];
      head += double(x[i]) * x[i];
      tail += double(x[i + lag]) * x[i + lag];
    }
  // Silence on either side gives 0 instead of a division by zero.
  return head > 0 && tail > 0 ? product / std::sqrt(head * tail) : 0;
}

}  // namespace

SelfSimilarity MostSelfSimilarLag(const std::vector<float>& mono, int rate, double minLagSeconds) {
  const size_t n = mono.size() / kDecimation;
  // At least twice n, so the zero padding stops the circular correlation wrapping the end onto the
  // start: n = 1000 gives 2048.
  size_t size = 1;
  while (size < 2 * n) size <<= 1;
  std::vector<double> re(size, 0.0), im(size, 0.0);
  for (size_t i = 0; i < n; ++i)
    for (size_t k = 0; k < kDecimation; ++k) re[i] += mono[i * kDecimation + k];
  std::vector<double> energy(n + 1, 0.0);  // energy[i]: of the first i values
  for (size_t i = 0; i < n; ++i) energy[i + 1] = energy[i] + re[i] * re[i];
  Fft(re, im, false);
  // The inverse transform of the power spectrum is the autocorrelation.
  for (size_t i = 0; i < size; ++i) {
    re[i] = re[i] * re[i] + im[i] * im[i];
    im[i] = 0;
  }
  Fft(re, im, true);

  const size_t minLag = std::max<size_t>(2, size_t(std::ceil(minLagSeconds * rate / kDecimation)));
  std::vector<double> coarse(n / 2 + 2, 0.0);
  // Starts one below minLag because the peak test reads the left neighbour.
  for (size_t lag = minLag - 1; lag < coarse.size() && lag < n; ++lag) {
    // Energies of the two overlapping parts, so long lags with less overlap compete fairly.
    const double norm = std::sqrt(energy[n - lag] * (energy[n] - energy[lag]));
    coarse[lag] = norm > 0 ? re[lag] / double(size) / norm : 0;
  }
  std::vector<std::pair<double, size_t>> peaks;
  for (size_t lag = minLag; lag + 1 < coarse.size(); ++lag)
    if (coarse[lag] >= coarse[lag - 1] && coarse[lag] >= coarse[lag + 1]) peaks.push_back({coarse[lag], lag});
  const size_t keep = std::min(kCandidates, peaks.size());
  std::partial_sort(peaks.begin(), peaks.begin() + long(keep), peaks.end(), std::greater<>());

  SelfSimilarity best;
  const size_t lowest = size_t(std::ceil(minLagSeconds * rate)), highest = mono.size() / 2;
  for (size_t c = 0; c < keep; ++c) {
    // Coarse lag 750 becomes 24000, and lags 23968 to 24032 are tried, clipped to the allowed
    // range.
    const size_t centre = peaks[c].second * kDecimation;
    for (size_t lag = std::max(lowest, centre - kDecimation); lag <= std::min(highest, centre + kDecimation); ++lag) {
      const double correlation = CorrelationAt(mono, lag);
      if (correlation > best.correlation) best = {correlation, double(lag) / rate};
    }
  }
  return best;
}
