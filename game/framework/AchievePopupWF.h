#pragma once
// The popup "level_achieve" of a completed achievement: it closes itself after 5 s. Opening
// other windows spares it, so it stays over window changes until its time is up.

#include "game/framework/BaseWF.h"

class cAchievePopupWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

private:
    float m_countdown = 0.0f;
};
