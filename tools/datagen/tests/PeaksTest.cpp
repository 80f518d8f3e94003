// Every built sound and track leaves headroom for the converter: its true peak, between the
// samples, stays under -1 dBTP once decoded, so nothing clips and the output's limiter has
// only the sums of voices to catch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "OggDecode.h"
#include "SanitizerSample.h"
#include "SoundMeasures.h"
#include "tools/datagen/AudioLevel.h"
#include "tools/datagen/SoundSynth.h"

namespace {

const std::string kData = VGK_BIN_DIR "/data";
constexpr double kMostTruePeakDb = -1.0;

TEST(Peaks, EverySoundAndTrackPeaksUnderMinusOneDbTruePeak) {
  const std::vector<datagen::SoundItem> catalogue = datagen::SoundCatalogue();
  EXPECT_GT(catalogue.size(), 60u);
  for (const datagen::SoundItem& item : SampleUnderSanitizers(catalogue, 4)) {
    const DecodedSound sound = DecodeOgg(kData + "/" + item.folder + "/" + item.name + ".ogg", kMeasuredSeconds);
    ASSERT_FALSE(sound.stereo.empty()) << item.name;
    float samplePeak = 0;
    for (float v : sound.stereo) samplePeak = std::max(samplePeak, std::fabs(v));
    const double truePeak = datagen::TruePeakDb(sound.stereo);
    std::printf("%s/%s: sample peak %.2f dBFS, true peak %.2f dBTP\n", item.folder.c_str(), item.name.c_str(),
                20 * std::log10(double(samplePeak)), truePeak);
    EXPECT_LE(truePeak, kMostTruePeakDb) << item.name;
  }
}

// The measure sees between the samples: a sine at a quarter of the rate sampled half-way
// between its crests peaks 3 dB over its samples.
TEST(Peaks, TruePeakSeesTheCrestsBetweenSamples) {
  std::vector<float> stereo(2 * 4410);
  for (size_t i = 0; i < stereo.size() / 2; ++i)
    stereo[i * 2] = stereo[i * 2 + 1] = float(0.5 * std::sin(3.14159265358979 * (double(i) / 2 + 0.25)));
  EXPECT_NEAR(datagen::TruePeakDb(stereo), 20 * std::log10(0.5), 0.1);
}

}  // namespace
