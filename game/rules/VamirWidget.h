#pragma once
// Stand-in for the played level, the screen "level".

#include "game/scene/StandInScreen.h"

class cVamirWidget : public cStandInScreen
{
public:
    cVamirWidget() : cStandInScreen("level") {}
};
