#pragma once
// Rasterises a TrueType font into a bitmap-font texture and the Lua script that defines the font.
#include <string>
#include <vector>

#include "tools/datagen/Canvas.h"

namespace datagen {

struct FontStyle {
  std::string name;      // font and texture name
  std::string ttf;       // file name of a DejaVu font
  int pixelSize = 12;
};

struct FontGlyph {
  char32_t code = 0;
  float width = 0;     // quad width
  int u = 0, v = 0;    // cell corner in texture pixels, top-down rows
  int cu = 0, cv = 0;  // cell size in texture pixels
  float bearingX = 0;
  float advance = 0;
};

struct BitmapFont {
  FontStyle style;
  int height = 0;  // line height = glyph quad height
  std::vector<FontGlyph> glyphs;
  Canvas texture{1, 1};
};

// The characters every font carries: printable ASCII and Latin-1, common typography, plus extra.
std::u32string FontCharacterSet(const std::u32string& extra);

// The four resource glyphs of the HUD, drawn as icons: food, wood, money, gas.
constexpr char32_t kResourceGlyphs[4] = {0x00BD, 0x00BC, 0x00BE, 0x2030};

bool RasteriseFont(const FontStyle& style, const std::u32string& characters, BitmapFont& out);
std::string FontScript(const BitmapFont& font);

// The game's four fonts.
std::vector<FontStyle> GameFonts();

}  // namespace datagen
