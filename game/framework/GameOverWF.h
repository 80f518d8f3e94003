#pragma once
// A lost level "game_over": restart it in place, or leave for the map.

#include "game/framework/BaseWF.h"

class cGameOverWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
};
