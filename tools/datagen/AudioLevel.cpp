#include "tools/datagen/AudioLevel.h"

#include <algorithm>
#include <cmath>

namespace datagen {

float PitchFrequency(int pitch) { return 440.0f * std::pow(2.0f, float(pitch - 69) / 12.0f); }

void LevelToLoudness(std::vector<float>& stereo, float targetRms, float peakCeiling) {
  double energy = 0;
  float peak = 1e-6f;
  for (float s : stereo) {
    energy += double(s) * s;
    peak = std::max(peak, std::fabs(s));
  }
  const float rms = float(std::sqrt(energy / double(std::max<size_t>(1, stereo.size()))));
  const float gain = std::min(targetRms / std::max(rms, 1e-6f), peakCeiling / peak);
  for (float& s : stereo) s *= gain;
}

}  // namespace datagen
