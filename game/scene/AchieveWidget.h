#pragma once
// Stand-in for the achievements screen: the screen "achieve", registered with the engine core so that start-up and
// the screen switches by name work. It draws only the GUI; the level-based screen replaces it.

#include "engine/platform/Widget.h"

class cAchieveWidget : public vgk::cWidget
{
public:
    cAchieveWidget();

    // Leaving a screen closes its windows.
    void Deactivate() override;
};
