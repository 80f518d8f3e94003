/*
 * Measures text and blends it onto a canvas glyph by glyph through FreeType. Centered measures the
 * text, derives the baseline from the font's metrics, then calls Draw for the outline copies and
 * last for the text itself. All calls share one face whose pixel size is changed by each Measure
 * and Draw.
 */
#include "tools/datagen/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "tools/datagen/Utf8.h"

namespace datagen {

struct TextPainter::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

std::string DejaVuPath(const std::string& fileName) {
  return "/usr/share/fonts/truetype/dejavu/" + fileName;
}

TextPainter::TextPainter(const std::string& fontFile) : m_impl(new Impl) {
  if (FT_Init_FreeType(&m_impl->library) != 0) return;
  if (FT_New_Face(m_impl->library, fontFile.c_str(), 0, &m_impl->face) != 0) m_impl->face = nullptr;
}

TextPainter::~TextPainter() {
  // The face goes first, because closing the library also frees the faces it still holds.
  if (m_impl->face) FT_Done_Face(m_impl->face);
  if (m_impl->library) FT_Done_FreeType(m_impl->library);
}

bool TextPainter::Ok() const { return m_impl->face != nullptr; }

float TextPainter::Measure(const std::string& utf8, float size) {
  if (!Ok()) return 0;
  FT_Set_Pixel_Sizes(m_impl->face, 0, FT_UInt(std::lround(size)));
  float width = 0;
  // Advances are in 1/64 pixel; a character that fails to load adds no width, just as Draw skips
  // it.
  for (char32_t c : DecodeUtf8(utf8))
    if (FT_Load_Char(m_impl->face, c, FT_LOAD_DEFAULT) == 0) width += m_impl->face->glyph->advance.x / 64.0f;
  return width;
}

// The result may still be too wide, as shrinking stops once the size is 6 or less. Without a font
// Measure gives 0, so the size comes back unchanged.
float TextPainter::Fit(const std::string& utf8, float size, float width) {
  while (size > 6 && Measure(utf8, size) > width) size -= 1;
  return size;
}

// Needs a loaded face; Centered checks Ok() before calling.
void TextPainter::Draw(Canvas& canvas, const std::string& utf8, float x, float baseline, float size,
                       Color color) {
  FT_Set_Pixel_Sizes(m_impl->face, 0, FT_UInt(std::lround(size)));
  float pen = x;
  for (char32_t c : DecodeUtf8(utf8)) {
    if (FT_Load_Char(m_impl->face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = m_impl->face->glyph;
    const int left = int(std::lround(pen)) + g->bitmap_left;
    const int top = int(std::lround(baseline)) - g->bitmap_top;
    for (unsigned row = 0; row < g->bitmap.rows; ++row)
      for (unsigned col = 0; col < g->bitmap.width; ++col)
        canvas.Blend(left + int(col), top + int(row), color,
                     g->bitmap.buffer[row * g->bitmap.pitch + col] / 255.0f);
    pen += g->advance.x / 64.0f;
  }
}

void TextPainter::Centered(Canvas& canvas, const std::string& utf8, float cx, float cy, float size,
                           Color color, Color outline, float outlineWidth) {
  if (!Ok()) return;
  const float width = Measure(utf8, size);
  // These metrics belong to the size that Measure has just set, so it must run first.
  const float ascent = m_impl->face->size->metrics.ascender / 64.0f;
  const float descent = -m_impl->face->size->metrics.descender / 64.0f;
  const float x = cx - width * 0.5f;
  // With ascent 15, descent 4 and size 16 the baseline lies 5.5 - 1.28 = 4.22 below cy.
  const float baseline = cy + (ascent - descent) * 0.5f - size * 0.08f;
  if (outline.a > 0 && outlineWidth > 0) {
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
      const float a = 6.2831853f * i / steps;
      Draw(canvas, utf8, x + std::cos(a) * outlineWidth, baseline + std::sin(a) * outlineWidth, size, outline);
    }
  }
  Draw(canvas, utf8, x, baseline, size, color);
}

}  // namespace datagen
