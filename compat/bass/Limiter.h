#pragma once
// The output's peak limiter: many voices at once may add up past full scale, so the sum is
// turned down just enough to stay under a ceiling and comes back up slowly. It looks a few
// milliseconds ahead, so the gain glides down before a peak instead of jumping at it; the
// output runs that much behind. It watches the level between samples too, as a converter
// rebuilds it, so the true peak stays under the ceiling. Quieter sound passes unchanged.

class cLimiter
{
public:
    // -1.3 dB: the estimate between samples runs up to 0.15 dB low on a real mix (a game
    // recording peaked at -0.96 dBTP under -1.1), so the true peak stays under -1 dB.
    static constexpr float kCeiling = 0.861f;
    static constexpr float kReleaseSeconds = 0.1f;
    static constexpr int kLookAheadFrames = 88;  // 2 ms
    // The level between two frames is known once the frames either side of them are in.
    static constexpr int kBetweenTaps = 8;
    static constexpr int kLatencyFrames = kLookAheadFrames + kBetweenTaps / 2;

    cLimiter() { Reset(); }

    // Interleaved stereo frames at 44,100 Hz, in place; both sides share one gain.
    void Process(float* frames, int count);
    void Reset();

private:
    static constexpr int kWindow = kLookAheadFrames + 1;

    // The largest magnitude of the frame half the taps back and of the level after it, up to
    // the next frame, from the latest input.
    float PeakAround() const;
    // One frame through the look-ahead: its gain comes from its own peak and those ahead.
    void Limit(float& left, float& right, float peak);

    float m_recent[kBetweenTaps * 2] = {};  // the latest input frames, oldest first
    float m_gain = 1.0f;
    float m_delayed[kLookAheadFrames * 2] = {};
    float m_need[kWindow];   // the gain each of the latest frames needs
    float m_least[kWindow];  // the least of those within reach of each
    double m_shortfall = 0;       // sum of 1 - least over the window
    int m_at = 0;
};
