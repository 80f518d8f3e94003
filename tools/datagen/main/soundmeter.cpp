// Measures a recording of the game's output (SDL's disk audio: 32-bit float stereo at 44.1 kHz):
// its integrated loudness, its true peak, and its short-term loudness (3 s windows) over time,
// one line a second, with the median and how far the quietest and loudest windows stand from it.
// Beside it the level under the passing effects, as the ambience bed gives it: the median of the
// 400 ms windows within each 3 s. Last the loudest moment (momentary loudness, 400 ms), where
// effects started together pile up.
//   vgk_soundmeter <recording> [from seconds] [to seconds]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/OggWriter.h"

namespace {

// Of the windows of 3 s, one from every 100 ms, the median of the momentary loudness (400 ms)
// of the windows within each.
std::vector<double> UnderTheEffects(const std::vector<float>& stereo, size_t windows) {
  const std::vector<double> momentary = datagen::ShortTermLoudness(stereo, datagen::Edges::Open, 4);
  std::vector<double> under;
  for (size_t w = 0; w < windows; ++w) {
    std::vector<double> within(momentary.begin() + long(w), momentary.begin() + long(std::min(momentary.size(), w + 27)));
    std::nth_element(within.begin(), within.begin() + long(within.size() / 2), within.end());
    under.push_back(within[within.size() / 2]);
  }
  return under;
}

void PrintSpread(const char* what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const double median = values[values.size() / 2];
  std::printf("%s: median %.1f LUFS, the quietest window %.1f LU under it, the loudest %.1f LU over it\n", what, median,
              median - values.front(), values.back() - median);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vgk_soundmeter <recording> [from seconds] [to seconds]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vgk_soundmeter: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<float> all;
  float sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) all.push_back(sample);
  const double rate = datagen::kSampleRate, seconds = double(all.size() / 2) / rate;
  const double from = std::clamp(argc > 2 ? std::atof(argv[2]) : 0.0, 0.0, seconds);
  const double to = std::clamp(argc > 3 ? std::atof(argv[3]) : seconds, from, seconds);
  const std::vector<float> stereo(all.begin() + long(from * rate) * 2, all.begin() + long(to * rate) * 2);
  std::printf("%.1f s to %.1f s: %.1f LUFS integrated, true peak %.2f dBTP\n", from, to,
              datagen::IntegratedLoudness(stereo), datagen::TruePeakDb(stereo));
  const std::vector<double> windows = datagen::ShortTermLoudness(stereo, datagen::Edges::Open);
  if (windows.empty()) return 0;
  const std::vector<double> under = UnderTheEffects(stereo, windows.size());
  std::printf("the 3 s from each second on: short-term loudness, and the level under the effects\n");
  for (size_t w = 0; w < windows.size(); w += 10)
    std::printf("  %6.1f s  %6.1f LUFS  %6.1f LUFS\n", from + double(w) / 10, windows[w], under[w]);
  PrintSpread("short-term loudness", windows);
  PrintSpread("the level under the effects", under);
  const std::vector<double> momentary = datagen::ShortTermLoudness(stereo, datagen::Edges::Open, 4);
  const auto loudest = std::max_element(momentary.begin(), momentary.end());
  std::printf("the loudest moment: %.1f LUFS momentary (400 ms) at %.1f s\n", *loudest,
              from + double(loudest - momentary.begin()) / 10);
  return 0;
}
