#include "tools/datagen/ArtItem.h"

#include <sstream>

namespace datagen {

std::string SpriteScript(const ArtItem& item) {
  const int used = item.usedHeight > 0 ? item.usedHeight : item.height;
  const float part = float(used) / item.height;  // of the picture's height, from the top
  const float w = float(item.width) / item.columns * item.scale, h = float(used) / item.rows * item.scale;
  const std::string sprite = item.spriteName.empty() ? item.name : item.spriteName;
  std::ostringstream s;
  s << "-- Sprite " << sprite << ": " << item.frames << " frame(s) of "
    << (item.frameWidth > 0 ? item.frameWidth * item.scale : w) << " x "
    << (item.frameHeight > 0 ? item.frameHeight * item.scale : h) << ".\n"
    << "local sprite = createTextureInfoEx(\"" << sprite << "\")\n"
    << "addTextureInfoExNodes(sprite, \"" << item.name << "\", {\n";
  const bool placed = item.frameWidth > 0 && item.frameHeight > 0;
  const float fw = placed ? item.frameWidth * item.scale : w, fh = placed ? item.frameHeight * item.scale : h;
  const float cu = placed ? float(item.frameWidth) / item.width : 1.0f / item.columns;
  const float cv = placed ? float(item.frameHeight) / item.height : part / item.rows;
  for (int i = 0; i < item.frames; ++i) {
    const int col = i % item.columns, row = i / item.columns;
    s << "  {dx = " << fw * item.anchorX << ", dy = " << fh * item.anchorY << ", u = " << cu * col
      << ", v = " << 1.0f - cv * float(row + 1) << ", cu = " << cu << ", cv = " << cv << ", w = " << fw
      << ", h = " << fh << "},\n";
  }
  s << "}, " << item.fps << ")\n";
  return s.str();
}

}  // namespace datagen
