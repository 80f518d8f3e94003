#pragma once
// The screen areas that hide the world in a played level, read from the data set's real window
// layouts: the level window's panels over the world and the tutorial's hint frame.

#include "engine/base/MathTypes.h"

#include <string>
#include <vector>

class cGUI;

namespace vgk
{
class cWindow;
class cWindowFunction;
}

struct cHudPanel
{
    std::string name;
    rect area;
};

struct cHudLayout
{
    // In the game's order (HudPanelsOverTheWorld).
    std::vector<cHudPanel> panels;
    rect hintFrame;
};

// Builds one window in the GUI the way the game does, from the data set's built layout, with
// the window function the game gives it (none: a plain window); false with a message in error.
bool FillLayoutWindow(cGUI& gui, const std::string& dataDir, const std::string& name, vgk::cWindow*& window,
                      std::string& error, vgk::cWindowFunction* function = nullptr);

// Runs the built layouts of "level" and "training" in a real GUI; false with a message in error.
bool ReadHudLayout(const std::string& dataDir, cHudLayout& layout, std::string& error);

// The picture rectangle of a sprite's first frame at a world point, from the data set's sprite
// file; false when the sprite has no file.
bool ReadSpriteRect(const std::string& dataDir, const std::string& sprite, const vec2& at, rect& out);

bool Overlap(const rect& a, const rect& b);
