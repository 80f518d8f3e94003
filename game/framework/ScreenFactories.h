#pragma once
// Screens by name without the framework knowing their classes: the program fills the table
// before start-up, and the application creates each screen when its turn comes.

#include <string>

namespace vgk
{
class cWidget;
}

using ScreenFactory = vgk::cWidget* (*)();

void SetScreenFactory(const std::string& name, ScreenFactory factory);
// The new screen (registered with the engine core), or null with a warning when no factory
// is known for the name.
vgk::cWidget* CreateScreen(const std::string& name);
