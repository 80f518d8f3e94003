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
  std::string spriteName;         // the sprite's name when it differs from the picture's
  int usedHeight = 0;             // rows from the top that the frames cut from; 0: all
  // Frames of this size in the top left corner of a larger picture (a power-of-two texture);
  // 0: the grid fills the picture.
  int frameWidth = 0, frameHeight = 0;
  // Several sprites in one picture: row r of placed frames is the sprite rowSprites[r].
  std::vector<std::string> rowSprites;
  float scale = 1;                // frame size on screen per picture pixel
  float anchorX = 0.5f, anchorY = 0.5f;  // drawing point in the frame, from its left and bottom
  std::function<void(Canvas&, TextPainter&)> draw;
};

// Every picture of the game's GUI and framework, with its folder.
std::vector<ArtItem> ArtCatalogue();

// The sprite description script of an item: frames of the grid, anchored at the item's anchor.
std::string SpriteScript(const ArtItem& item);

}  // namespace datagen
