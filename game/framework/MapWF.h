#pragma once
// The buttons over the level map: "play" starts the profile's current level, "back" returns
// to the main menu.

#include "game/framework/BaseWF.h"

class cMapWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
};
