/*
 * Writes the Lua text that registers an item's picture grid as sprites. SpriteScript decides how
 * the grid is divided, as one sprite over the item's frames or one per named row, and WriteSprite
 * appends a block for each to the same stream.
 */
#include "tools/datagen/ArtItem.h"

#include <sstream>

namespace datagen {

namespace {

// One sprite of frames [first, first + count) of the item's grid.
void WriteSprite(std::ostringstream& s, const ArtItem& item, const std::string& sprite, int first, int count) {
  const int used = item.usedHeight > 0 ? item.usedHeight : item.height;
  const float part = float(used) / item.height;  // of the picture's height, from the top
  const float w = float(item.width) / item.columns * item.scale, h = float(used) / item.rows * item.scale;
  const bool placed = item.frameWidth > 0 && item.frameHeight > 0;
  const float fw = placed ? item.frameWidth * item.scale : w, fh = placed ? item.frameHeight * item.scale : h;
  // A placed frame's cell comes from its own pixel size, not from an even split of the picture.
  const float cu = placed ? float(item.frameWidth) / item.width : 1.0f / item.columns;
  const float cv = placed ? float(item.frameHeight) / item.height : part / item.rows;
  s << "-- Sprite " << sprite << ": " << count << " frame(s) of " << fw << " x " << fh << ".\n"
    << "local sprite = createTextureInfoEx(\"" << sprite << "\")\n"
    << "addTextureInfoExNodes(sprite, \"" << item.name << "\", {\n";
  for (int i = first; i < first + count; ++i) {
    const int col = i % item.columns, row = i / item.columns;
    // Rows count down from the top but v counts up from the bottom: with two rows filling the
    // picture, cv is 0.5, so row 0 gets v = 0.5 and row 1 gets 0.
    s << "  {dx = " << fw * item.anchorX << ", dy = " << fh * item.anchorY << ", u = " << cu * col
      << ", v = " << 1.0f - cv * float(row + 1) << ", cu = " << cu << ", cv = " << cv << ", w = " << fw
      << ", h = " << fh << "},\n";
  }
  s << "}, " << item.fps << ")\n";
}

}  // namespace

std::string SpriteScript(const ArtItem& item) {
  std::ostringstream s;
  if (item.rowSprites.empty()) {
    WriteSprite(s, item, item.spriteName.empty() ? item.name : item.spriteName, 0, item.frames);
    return s.str();
  }
  // Here a row always spans every column; item.frames is not consulted.
  for (size_t row = 0; row < item.rowSprites.size(); ++row)
    WriteSprite(s, item, item.rowSprites[row], int(row) * item.columns, item.columns);
  return s.str();
}

}  // namespace datagen
