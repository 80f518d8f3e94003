#pragma once
// How long a level left the player with nothing to do: the level clock spent in gaps over
// kGapSeconds between one order and the next (from the start, and on to the end).

class cIdleTally
{
public:
    static constexpr float kGapSeconds = 10.0f;

    // An order was given at this level clock.
    void OnOrder(float clock);
    // The share of the clock up to the end spent in long gaps, 0..1.
    float GetShare(float endClock) const;

private:
    float m_last = 0.0f;
    float m_idle = 0.0f;
};
