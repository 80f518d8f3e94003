#pragma once
// Over the achievements screen: the player's achievement score and the way back to the menu.
// No fade and no readiness test, unlike the other game windows.

#include "engine/gui/WindowFunction.h"

namespace vgk
{
class cCtrl;
}

class cAchieveWF : public vgk::cWindowFunction
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;

    // The points of every achievement the active profile has completed.
    static int ComputeScore();

private:
    vgk::cCtrl* m_score = nullptr;
};
