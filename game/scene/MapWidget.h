#pragma once
// Stand-in for the level map, the screen "map".

#include "game/scene/StandInScreen.h"

class cMapWidget : public cStandInScreen
{
public:
    cMapWidget() : cStandInScreen("map") {}
};
