#include "tools/datagen/ArtItem.h"

#include <sstream>

namespace datagen {

std::string SpriteScript(const ArtItem& item) {
  const int used = item.usedHeight > 0 ? item.usedHeight : item.height;
  const float part = float(used) / item.height;  // of the picture's height, from the top
  const float w = float(item.width) / item.columns * item.scale, h = float(used) / item.rows * item.scale;
  const std::string sprite = item.spriteName.empty() ? item.name : item.spriteName;
  std::ostringstream s;
  s << "-- Sprite " << sprite << ": " << item.frames << " frame(s) of " << w << " x " << h << ".\n"
    << "local sprite = createTextureInfoEx(\"" << sprite << "\")\n"
    << "addTextureInfoExNodes(sprite, \"" << item.name << "\", {\n";
  for (int i = 0; i < item.frames; ++i) {
    const int col = i % item.columns, row = i / item.columns;
    s << "  {dx = " << w * item.anchorX << ", dy = " << h * item.anchorY << ", u = " << float(col) / item.columns
      << ", v = " << 1.0f - part * float(row + 1) / item.rows << ", cu = " << 1.0f / item.columns
      << ", cv = " << part / item.rows << ", w = " << w << ", h = " << h << "},\n";
  }
  s << "}, " << item.fps << ")\n";
  return s.str();
}

}  // namespace datagen
