#pragma once
// Stand-in for the main menu: the screen "menu", registered with the engine core so that start-up and
// the screen switches by name work. It draws only the GUI; the level-based screen replaces it.

#include "engine/platform/Widget.h"

class cMenuWidget : public vgk::cWidget
{
public:
    cMenuWidget();

    // Opens the main menu's window, as the real screen does.
    void Activate() override;
    void Deactivate() override;
};
