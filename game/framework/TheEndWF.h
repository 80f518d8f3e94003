#pragma once
// The closing screen "the_end" after the last level: fireworks with salute sounds until a key
// or a press returns to the map.

#include "game/framework/BaseWF.h"

class cTheEndWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    int GetBurstCount() const { return m_bursts; }

private:
    void Burst();

    float m_countdown = 0.0f;
    int m_bursts = 0;
};
