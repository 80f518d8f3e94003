#pragma once
// Stand-in for the main menu, the screen "menu": it opens the main menu's window as the real
// screen does.

#include "game/scene/StandInScreen.h"

class cMenuWidget : public cStandInScreen
{
public:
    cMenuWidget() : cStandInScreen("menu") {}

    void Activate() override;
};
