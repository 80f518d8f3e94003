#include "compat/bass/Limiter.h"

#include "compat/bass/Resampler.h"

#include <algorithm>
#include <cmath>

namespace
{
// Of the gain's distance to 1, what is left after one frame of release.
const float kReleaseKeep =
    std::exp(-1.0f / (cLimiter::kReleaseSeconds * static_cast<float>(cResampler::kOutputRate)));
}

void cLimiter::Reset()
{
    m_gain = 1.0f;
    std::fill(std::begin(m_delayed), std::end(m_delayed), 0.0f);
    std::fill(std::begin(m_need), std::end(m_need), 1.0f);
    std::fill(std::begin(m_least), std::end(m_least), 1.0f);
    m_shortfall = 0;
    m_at = 0;
}

void cLimiter::Process(float* frames, int count)
{
    for (int i = 0; i < count; ++i)
    {
        float* frame = frames + static_cast<size_t>(i) * 2;
        const int slot = m_at % kWindow;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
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
        const float left = delayed[0], right = delayed[1];
        delayed[0] = frame[0];
        delayed[1] = frame[1];
        frame[0] = left * m_gain;
        frame[1] = right * m_gain;
        m_at = (m_at + 1) % (kWindow * kLookAheadFrames);
    }
}
