#pragma once
// One generated picture: where it goes, how big it is, how it is drawn and how it is cut into frames.
#include <functional>
#include <string>
#include <vector>

#include "tools/datagen/Canvas.h"
#include "tools/datagen/TextPainter.h"

namespace datagen {

struct ArtItem {
  std::string folder;  // below {StaticPath}/texture
  std::string name;
  int width = 64, height = 64;
  int columns = 1, rows = 1;  // frame grid; frames run left to right, top row first
  int frames = 1;
  float fps = 0;
  bool sprite = true;  // writes name.lua with the sprite description beside the picture
  std::function<void(Canvas&, TextPainter&)> draw;
};

// Every picture of the game's GUI and framework, with its folder.
std::vector<ArtItem> ArtCatalogue();

// The sprite description script of an item: frames of the grid, anchored at their centre.
std::string SpriteScript(const ArtItem& item);

}  // namespace datagen
