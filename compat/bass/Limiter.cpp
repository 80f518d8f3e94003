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

void cLimiter::Process(float* frames, int count)
{
    for (int i = 0; i < count; ++i)
    {
        float* frame = frames + static_cast<size_t>(i) * 2;
        if (m_gain < 1.0f)
        {
            m_gain = 1.0f - (1.0f - m_gain) * kReleaseKeep;
            if (m_gain > 0.99999f)
                m_gain = 1.0f;
        }
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        if (peak * m_gain > kCeiling)
            m_gain = kCeiling / peak;
        frame[0] *= m_gain;
        frame[1] *= m_gain;
    }
}
