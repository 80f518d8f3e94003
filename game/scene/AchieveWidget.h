#pragma once
// Stand-in for the achievements screen, the screen "achieve".

#include "game/scene/StandInScreen.h"

class cAchieveWidget : public cStandInScreen
{
public:
    cAchieveWidget() : cStandInScreen("achieve") {}
};
