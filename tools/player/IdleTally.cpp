/*
 * Adds up order gaps longer than kGapSeconds: with orders at 4 and 30, an end at 35 gives 26/35.
 */
#include "tools/player/IdleTally.h"

void cIdleTally::OnOrder(float clock)
{
    if (clock - m_last > kGapSeconds)
        m_idle += clock - m_last;
    if (clock > m_last)
        m_last = clock;
}

float cIdleTally::GetShare(float endClock) const
{
    if (endClock <= 0.0f)
        return 0.0f;
    const float tail = endClock - m_last > kGapSeconds ? endClock - m_last : 0.0f;
    return (m_idle + tail) / endClock;
}
