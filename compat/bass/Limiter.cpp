#include "compat/bass/Limiter.h"

#include "compat/bass/Resampler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Of the gain's distance to 1, what is left after one frame of release.
const float kReleaseKeep =
    std::exp(-1.0f / (cLimiter::kReleaseSeconds * static_cast<float>(cResampler::kOutputRate)));

constexpr int kTaps = cLimiter::kBetweenTaps;
constexpr int kSteps = 4;  // looks at a quarter, a half and three quarters of the way

using cKernel = std::array<std::array<float, kTaps>, kSteps - 1>;

// A windowed sinc for each point between the middle two of the taps.
cKernel MakeKernel()
{
    const double pi = 3.14159265358979;
    cKernel kernel{};
    for (int step = 1; step < kSteps; ++step)
    {
        std::array<double, kTaps> weights{};
        double sum = 0;
        for (int tap = 0; tap < kTaps; ++tap)
        {
            const double t = (kTaps / 2 - 1) + static_cast<double>(step) / kSteps - tap;
            const double window = 0.5 * (1 + std::cos(pi * t / (kTaps / 2)));
            weights[static_cast<size_t>(tap)] = std::sin(pi * t) / (pi * t) * window;
            sum += weights[static_cast<size_t>(tap)];
        }
        // Slow sound comes through at its own level, so quiet sound stays untouched.
        for (int tap = 0; tap < kTaps; ++tap)
            kernel[static_cast<size_t>(step - 1)][static_cast<size_t>(tap)] =
                static_cast<float>(weights[static_cast<size_t>(tap)] / sum);
    }
    return kernel;
}

const cKernel kKernel = MakeKernel();
}  // namespace

void cLimiter::Reset()
{
    std::fill(std::begin(m_recent), std::end(m_recent), 0.0f);
    m_gain = 1.0f;
    std::fill(std::begin(m_delayed), std::end(m_delayed), 0.0f);
    std::fill(std::begin(m_need), std::end(m_need), 1.0f);
    std::fill(std::begin(m_least), std::end(m_least), 1.0f);
    m_shortfall = 0;
    m_at = 0;
}

float cLimiter::PeakAround() const
{
    const float* centre = m_recent + (kTaps / 2 - 1) * 2;
    float peak = std::max(std::fabs(centre[0]), std::fabs(centre[1]));
    for (const auto& weights : kKernel)
        for (int side = 0; side < 2; ++side)
        {
            float level = 0.0f;
            for (int tap = 0; tap < kTaps; ++tap)
                level += weights[static_cast<size_t>(tap)] * m_recent[tap * 2 + side];
            peak = std::max(peak, std::fabs(level));
        }
    return peak;
}

void cLimiter::Limit(float& left, float& right, float peak)
{
    const int slot = m_at % kWindow;
    // A hair under the ceiling, so rounding the product cannot reach it.
    m_need[slot] = peak > kCeiling ? kCeiling * 0.99999f / peak : 1.0f;
    // The least need over the look-ahead, then its average over the look-ahead: every
    // frame leaving the delay is covered by each term, so none passes the ceiling, and
    // the gain moves in steps of at most a window's share.
    const float least = *std::min_element(std::begin(m_need), std::end(m_need));
    m_shortfall += static_cast<double>(1.0f - least) - static_cast<double>(1.0f - m_least[slot]);
    m_least[slot] = least;
    if (m_shortfall < 1e-9)
        m_shortfall = 0;
    const float smooth = static_cast<float>(1.0 - m_shortfall / kWindow);
    if (m_gain < 1.0f)
    {
        m_gain = 1.0f - (1.0f - m_gain) * kReleaseKeep;
        if (m_gain > 0.99999f)
            m_gain = 1.0f;
    }
    m_gain = std::min(m_gain, smooth);
    float* delayed = m_delayed + static_cast<size_t>(m_at % kLookAheadFrames) * 2;
    const float outLeft = delayed[0], outRight = delayed[1];
    delayed[0] = left;
    delayed[1] = right;
    left = outLeft * m_gain;
    right = outRight * m_gain;
    m_at = (m_at + 1) % (kWindow * kLookAheadFrames);
}

void cLimiter::Process(float* frames, int count)
{
    for (int i = 0; i < count; ++i)
    {
        float* frame = frames + static_cast<size_t>(i) * 2;
        std::copy(m_recent + 2, std::end(m_recent), m_recent);
        m_recent[kTaps * 2 - 2] = frame[0];
        m_recent[kTaps * 2 - 1] = frame[1];
        const float peak = PeakAround();
        frame[0] = m_recent[(kTaps / 2 - 1) * 2];
        frame[1] = m_recent[(kTaps / 2 - 1) * 2 + 1];
        Limit(frame[0], frame[1], peak);
    }
}
