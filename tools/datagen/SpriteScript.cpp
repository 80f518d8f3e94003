#include "tools/datagen/ArtItem.h"

#include <sstream>

namespace datagen {

std::string SpriteScript(const ArtItem& item) {
  const float w = float(item.width) / item.columns, h = float(item.height) / item.rows;
  std::ostringstream s;
  s << "-- Sprite " << item.name << ": " << item.frames << " frame(s) of " << w << " x " << h << ".\n"
    << "local sprite = createTextureInfoEx(\"" << item.name << "\")\n"
    << "addTextureInfoExNodes(sprite, \"" << item.name << "\", {\n";
  for (int i = 0; i < item.frames; ++i) {
    const int col = i % item.columns, row = i / item.columns;
    s << "  {dx = " << w / 2 << ", dy = " << h / 2 << ", u = " << float(col) / item.columns
      << ", v = " << 1.0f - float(row + 1) / item.rows << ", cu = " << 1.0f / item.columns
      << ", cv = " << 1.0f / item.rows << ", w = " << w << ", h = " << h << "},\n";
  }
  s << "}, " << item.fps << ")\n";
  return s.str();
}

}  // namespace datagen
