#pragma once
// Draws labels on the stand-in art with a Debian TrueType font.
#include <memory>
#include <string>

#include "tools/datagen/Canvas.h"

namespace datagen {

class TextPainter {
 public:
  explicit TextPainter(const std::string& fontFile);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool Ok() const;
  float Measure(const std::string& utf8, float size);
  // Text centred on (cx, cy) in pixels; an outline of the given width keeps it readable on art.
  void Centered(Canvas& canvas, const std::string& utf8, float cx, float cy, float size, Color color,
                Color outline = Color{0, 0, 0, 0}, float outlineWidth = 0);
  // Shrinks the size until the text fits the width.
  float Fit(const std::string& utf8, float size, float width);

 private:
  void Draw(Canvas& canvas, const std::string& utf8, float x, float baseline, float size, Color color);
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

// The system's DejaVu fonts.
std::string DejaVuPath(const std::string& fileName);

}  // namespace datagen
