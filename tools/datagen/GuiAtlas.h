#pragma once
// The GUI's system texture: one atlas of the control looks that the window layouts cut by name.
#include <string>
#include <vector>

#include "game/framework/GoldTime.h"
#include "tools/datagen/Canvas.h"

namespace datagen {

struct AtlasRegion {
  std::string name;
  int x, y, w, h;  // the normal cell, pixels, top-left origin
  int border;      // 9-slice border in pixels (0 for plain pictures)
};

constexpr int kGuiAtlasSize = 512;
// The share of the time bar, from its left end, that is left when gold time ends.
constexpr float kGoldShareOfBar = 1.0f - kGoldShareOfLimit;

const std::vector<AtlasRegion>& GuiAtlasRegions();
Canvas DrawGuiAtlas();
// Lua table GuiAtlas = { size = 512, <name> = {x, y, w, h, border}, ... } for the layouts.
std::string GuiAtlasScript();

}  // namespace datagen
