#pragma once
// A named screen that clears to the application's colour, draws the GUI and closes its windows
// when left. It stands in for a level-based screen until that screen is built, so that start-up
// and the screen switches by name work.

#include "engine/platform/Widget.h"

class cStandInScreen : public vgk::cWidget
{
public:
    explicit cStandInScreen(const std::string& name) : vgk::cWidget(name) {}

    void Draw() override;
    void Deactivate() override;
};
