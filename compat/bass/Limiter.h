#pragma once
// The output's peak limiter: many voices at once may add up past full scale, so the sum is
// turned down just enough to stay under a ceiling and comes back up slowly. Quieter sound
// passes unchanged.

class cLimiter
{
public:
    static constexpr float kCeiling = 0.891f;  // -1 dB
    static constexpr float kReleaseSeconds = 0.25f;

    // Interleaved stereo frames at 44,100 Hz, in place; both sides share one gain.
    void Process(float* frames, int count);
    void Reset() { m_gain = 1.0f; }

private:
    float m_gain = 1.0f;
};
