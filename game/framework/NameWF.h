#pragma once
// The editor's dialog "name": the name of the level being edited; Enter applies it.

#include "game/framework/EditDialogWF.h"

class cNameWF : public cEditDialogWF
{
public:
    int Call(vgk::cWindow* window, int message, int p1, int p2) override;
};
