#include "compat/bass/Limiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const int kDelay = cLimiter::kLatencyFrames;

// A 441 Hz sine of the amplitude, in stereo frames.
std::vector<float> Sine(int frames, float amplitude)
{
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        out[static_cast<size_t>(i) * 2] = out[static_cast<size_t>(i) * 2 + 1] =
            amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * 441.0 * i / 44100.0));
    return out;
}

TEST(Limiter, QuietSoundPassesExactlyOnlyLate)
{
    const std::vector<float> in = Sine(4410, cLimiter::kCeiling * 0.998f);
    std::vector<float> out = in;
    cLimiter limiter;
    // In odd pieces, as the device asks for them.
    for (size_t at = 0; at < out.size() / 2; at += 97)
        limiter.Process(out.data() + at * 2, static_cast<int>(std::min<size_t>(97, out.size() / 2 - at)));
    for (size_t i = 0; i < static_cast<size_t>(kDelay) * 2; ++i)
        ASSERT_EQ(out[i], 0.0f) << i;
    for (size_t i = static_cast<size_t>(kDelay) * 2; i < out.size(); ++i)
        ASSERT_EQ(out[i], in[i - static_cast<size_t>(kDelay) * 2]) << i;
}

// A burst to twice full scale after quiet sound: nothing passes the ceiling, the gain starts
// down before the burst comes out and never jumps.
TEST(Limiter, LoudBurstStaysUnderTheCeilingWithAGainThatGlides)
{
    std::vector<float> in = Sine(8820, 0.5f);
    for (size_t i = 4410 * 2; i < 4410 * 2 + 2205 * 2; ++i)
        in[i] *= 4.0f;
    std::vector<float> out = in;
    cLimiter limiter;
    limiter.Process(out.data(), static_cast<int>(out.size() / 2));
    float largestStep = 0, previous = 1, before = 1;
    size_t previousFrame = static_cast<size_t>(kDelay);
    for (size_t f = static_cast<size_t>(kDelay); f < out.size() / 2; ++f)
    {
        const float source = in[(f - static_cast<size_t>(kDelay)) * 2];
        ASSERT_LE(std::fabs(out[f * 2]), cLimiter::kCeiling + 1e-6f) << f;
        if (std::fabs(source) < 0.05f)
            continue;  // the gain is only seen where there is sound
        const float gain = out[f * 2] / source;
        if (f - static_cast<size_t>(kDelay) == 4409)
            before = gain;
        largestStep = std::max(largestStep, std::fabs(gain - previous) / static_cast<float>(f - previousFrame));
        previous = gain;
        previousFrame = f;
    }
    EXPECT_LT(before, 0.95f);
    // The old limiter cut from 1 to 0.45 in one frame.
    EXPECT_LT(largestStep, 0.01f);
}
// A sine at a quarter of the rate, sampled half-way between its crests: every sample sits
// 3 dB under the peak that the converter rebuilds between them, which the limiter must see.
TEST(Limiter, PeaksBetweenSamplesAreCaughtToo)
{
    const int frames = 4410;
    std::vector<float> in(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i)
        in[static_cast<size_t>(i) * 2] = in[static_cast<size_t>(i) * 2 + 1] =
            static_cast<float>(std::sin(3.14159265358979 * (i / 2.0 + 0.25)));
    std::vector<float> out = in;
    cLimiter limiter;
    limiter.Process(out.data(), frames);
    float settled = 0;
    for (size_t f = static_cast<size_t>(frames) / 2; f < static_cast<size_t>(frames); ++f)
        settled = std::max(settled, std::fabs(out[f * 2]));
    // The samples alone (0.707) are under the ceiling; the crests between them (1.0) are not.
    EXPECT_LT(settled, cLimiter::kCeiling * 0.7072f * 1.06f);
    EXPECT_GT(settled, cLimiter::kCeiling * 0.7072f * 0.9f);
}
}  // namespace
