#pragma once
// Stand-in for the played level: the screen "level", registered with the engine core so that start-up and
// the screen switches by name work. It draws only the GUI; the level-based screen replaces it.

#include "engine/platform/Widget.h"

class cVamirWidget : public vgk::cWidget
{
public:
    cVamirWidget();

    // Leaving a screen closes its windows.
    void Deactivate() override;
};
