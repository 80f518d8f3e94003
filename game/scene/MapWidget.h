#pragma once
// Stand-in for the level map: the screen "map", registered with the engine core so that start-up and
// the screen switches by name work. It draws only the GUI; the level-based screen replaces it.

#include "engine/platform/Widget.h"

class cMapWidget : public vgk::cWidget
{
public:
    cMapWidget();

    // Leaving a screen closes its windows.
    void Deactivate() override;
};
