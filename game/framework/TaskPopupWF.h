#pragma once
// The goal tooltip "level_task": it fades like every game window but keeps its full size.

#include "game/framework/BaseWF.h"

class cTaskPopupWF : public cBaseWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
};
