/*
 * Turns a TrueType font into a texture atlas and the Lua script that describes it.
 * FontCharacterSet picks the characters, RasteriseFont renders each into a cell of full line
 * height and packs the cells, and FontScript writes out the resulting positions. Script and
 * texture must come from the same BitmapFont, since the script holds pixel positions in that
 * texture.
 */
#include "tools/datagen/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "tools/datagen/Palette.h"
#include "tools/datagen/TextPainter.h"
#include "tools/datagen/Utf8.h"

namespace datagen {

namespace {

constexpr int kPad = 1;

// Resource icons sit in the cells of the four glyphs, sized to the cap height. Their colours are
// light enough to stand out on the dark bar and hint frames.
void DrawResourceIcon(Canvas& c, int which, float x, float y, float s) {
  const float cx = x + s * 0.5f, cy = y + s * 0.5f, r = s * 0.42f;
  // The case numbers are positions in kResourceGlyphs, so reordering that array swaps the icons.
  // Within a case later shapes paint over earlier ones.
  switch (which) {
    case 0:  // food: a red apple with a leaf
      c.FillCircle(cx, cy + s * 0.05f, r, Rgb(0xFF6E5A));
      c.FillCircle(cx - r * 0.35f, cy - r * 0.25f, r * 0.28f, Rgb(0xFFB0A0));
      c.FillEllipse(cx + s * 0.15f, cy - r * 0.95f, s * 0.14f, s * 0.07f, Rgb(0x7FD86A));
      break;
    case 1:  // wood: a log seen from the side with its cut end
      c.FillRoundRect(x + s * 0.08f, cy - s * 0.22f, s * 0.84f, s * 0.44f, s * 0.2f, Rgb(0xD8944A));
      c.FillCircle(x + s * 0.78f, cy, s * 0.2f, Rgb(0xF0C890));
      c.StrokeCircle(x + s * 0.78f, cy, s * 0.1f, s * 0.05f, Rgb(0xD8944A));
      break;
    case 2:  // money: a gold coin
      c.FillCircle(cx, cy, r, Rgb(palette::kGold));
      c.StrokeCircle(cx, cy, r * 0.7f, s * 0.07f, Rgb(0xFFE680));
      break;
    default:  // gas: the red jerry can of the world and the goal icons, with its cap, its spout,
              // the handle's slot at its top and a shine down its side; no cross, which at this
              // size reads as "none"
      c.FillRoundRect(x + s * 0.18f, y + s * 0.22f, s * 0.64f, s * 0.74f, s * 0.1f, Rgb(0xFF5A48));
      c.FillRect(x + s * 0.3f, y + s * 0.06f, s * 0.18f, s * 0.18f, Rgb(0xFFB0A0));
      c.Line(x + s * 0.56f, y + s * 0.16f, x + s * 0.8f, y + s * 0.28f, s * 0.1f, Rgb(0xFFB0A0));
      c.FillRoundRect(x + s * 0.52f, y + s * 0.3f, s * 0.2f, s * 0.08f, s * 0.03f, Rgb(0x8A2418));
      c.FillRect(x + s * 0.28f, y + s * 0.42f, s * 0.08f, s * 0.42f, Rgb(0xFFA898));
      break;
  }
}

// The smallest power of two that holds v, but at least 64: 65 gives 128.
int NextPow2(int v) {
  int p = 64;
  while (p < v) p *= 2;
  return p;
}

struct RenderedGlyph {
  FontGlyph glyph;
  Canvas cell{1, 1};
};

// Escapes quotes and backslashes, so a"b becomes "a\"b". UTF-8 passes through whole, as neither
// byte occurs inside a multi-byte sequence.
std::string LuaString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::u32string FontCharacterSet(const std::u32string& extra) {
  // The set drops duplicates and sorts by code, so the atlas order doesn't depend on the order of
  // extra.
  std::set<char32_t> set;
  for (char32_t c = 32; c < 127; ++c) set.insert(c);
  for (char32_t c = 0xA0; c <= 0xFF; ++c) set.insert(c);
  for (char32_t c : std::u32string(U"\u2013\u2014\u2018\u2019\u201C\u201D\u2026\u2022\u20AC\u2122"))
    set.insert(c);
  for (char32_t c : kResourceGlyphs) set.insert(c);
  for (char32_t c : extra)
    if (c >= 32 && c < 0xFFFF) set.insert(c);
  return std::u32string(set.begin(), set.end());
}

bool RasteriseFont(const FontStyle& style, const std::u32string& characters, BitmapFont& out) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) return false;
  FT_Face face;
  // Both early returns come before out is touched, so a failure leaves the caller's font as it
  // was.
  if (FT_New_Face(library, DejaVuPath(style.ttf).c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    return false;
  }
  FT_Set_Pixel_Sizes(face, 0, style.pixelSize);
  // FreeType gives these metrics in 64ths of a pixel, with the descender negative below the
  // baseline, hence the sign change. Rounding up keeps partial rows: -181 becomes 3.
  const int ascent = int(std::ceil(face->size->metrics.ascender / 64.0));
  const int descent = int(std::ceil(-face->size->metrics.descender / 64.0));
  out.style = style;
  out.height = ascent + descent;

  std::vector<RenderedGlyph> rendered;
  for (char32_t code : characters) {
    RenderedGlyph r;
    r.glyph.code = code;
    // A miss yields the array's length, so the test below needs exactly four entries; with three,
    // every ordinary character would become an icon.
    const int resource = int(std::find(std::begin(kResourceGlyphs), std::end(kResourceGlyphs), code) -
                             std::begin(kResourceGlyphs));
    if (resource < 4) {
      // With an ascent of 12 the icon is 11 px, drawn from row 1 down to the baseline, in a cell
      // 14 wide with an advance of 13.
      const int s = ascent;
      r.cell = Canvas(s + 2 * kPad, out.height);
      DrawResourceIcon(r.cell, resource, kPad, 1, float(s - 1));
      r.glyph.width = float(r.cell.Width());
      r.glyph.bearingX = 0;
      r.glyph.advance = float(s + 1);
    } else {
      // A character that fails to load is skipped and the rest go on. The glyph slot is reused by
      // the next load, so its pixels are copied out here.
      if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) continue;
      const FT_GlyphSlot g = face->glyph;
      r.glyph.advance = std::round(g->advance.x / 64.0f);
      if (g->bitmap.width > 0 && g->bitmap.rows > 0) {
        r.cell = Canvas(int(g->bitmap.width) + 2 * kPad, out.height);
        for (unsigned row = 0; row < g->bitmap.rows; ++row)
          for (unsigned col = 0; col < g->bitmap.width; ++col) {
            // Puts the baseline at the same row of every cell, so the script needs no vertical
            // offset: with an ascent of 19 and a bitmap top of 14 the glyph starts at row 5.
            const int y = ascent - g->bitmap_top + int(row);
            const uint8_t a = g->bitmap.buffer[row * g->bitmap.pitch + col];
            r.cell.Set(kPad + int(col), y, Color{255, 255, 255, a});
          }
        r.glyph.width = float(r.cell.Width());
        // Takes the padding back out, so the ink stays where the font puts it.
        r.glyph.bearingX = float(g->bitmap_left - kPad);
      }
    }
    rendered.push_back(std::move(r));
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  // Shelf packing into a power-of-two texture.
  int width = 256;
  long area = 0;
  // Each cell counts with its one-pixel gap. The width doubles until its square is twice that
  // area, leaving room for row ends: an area of 75000 needs 150000, so 256 grows to 512.
  for (const RenderedGlyph& r : rendered) area += long(r.cell.Width() + 1) * (out.height + 1);
  while (long(width) * width < area * 2 && width < 2048) width *= 2;
  int x = 0, y = 0;
  for (RenderedGlyph& r : rendered) {
    if (r.glyph.width == 0) continue;
    // All cells are equally high, so rows fill in order without sorting. A cell that ends exactly
    // at the edge still fits.
    if (x + r.cell.Width() > width) x = 0, y += out.height + 1;
    r.glyph.u = x, r.glyph.v = y, r.glyph.cu = r.cell.Width(), r.glyph.cv = out.height;
    x += r.cell.Width() + 1;
  }
  out.texture = Canvas(width, NextPow2(y + out.height + 1));
  out.glyphs.clear();
  // Drawing waits for a second pass because the texture's height is known only after packing.
  // Glyphs without pixels, such as the space, still get an entry for their advance.
  for (RenderedGlyph& r : rendered) {
    if (r.glyph.width > 0) out.texture.Draw(r.cell, r.glyph.u, r.glyph.v);
    out.glyphs.push_back(r.glyph);
  }
  return true;
}

std::string FontScript(const BitmapFont& font) {
  std::ostringstream s;
  const std::string name = LuaString(font.style.name);
  s << "-- Bitmap font rasterised from " << font.style.ttf << " at " << font.style.pixelSize << " px.\n"
    << "local font = createFont(" << name << ")\n"
    << "initFont(font, " << name << ", " << LuaString(font.style.ttf) << ", 0, " << font.height << ")\n"
    << "setFontTexture(font, " << name << ", " << font.texture.Width() << ", " << font.texture.Height() << ")\n"
    << "setFontTransform(font, 0, 1, 1)\n"
    << "fillFont(font, {\n";
  for (const FontGlyph& g : font.glyphs)
    s << "  {ch = " << LuaString(EncodeUtf8(g.code)) << ", fWidth = " << g.width << ", u = " << g.u
      << ", v = " << g.v << ", cu = " << g.cu << ", cv = " << g.cv << ", fBearingX = " << g.bearingX
      << ", dx = " << g.advance << "},\n";
  s << "})\n";
  return s.str();
}

// Each size is an entry of its own, even from the same ttf, as RasteriseFont renders one pixel
// size per call.
std::vector<FontStyle> GameFonts() {
  return {
      {"a_fontsystem9", "DejaVuSans.ttf", 12},
      {"a_fontsystem14", "DejaVuSansMono.ttf", 14},
      {"tmpCalibriBold20", "DejaVuSans-Bold.ttf", 20},
      {"tmpCalibriBold25", "DejaVuSans-Bold.ttf", 25},
  };
}

}  // namespace datagen
