#pragma once
// An RGBA picture with anti-aliased shapes, drawn by the generators of the stand-in art.
#include <cstdint>
#include <string>
#include <vector>

namespace datagen {

struct Color {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Color Rgb(uint32_t rgb, uint8_t a = 255) {
  return Color{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), a};
}

Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // factor < 1 darkens, > 1 lightens

struct Point {
  float x, y;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const std::vector<uint8_t>& Pixels() const { return m_pixels; }
  Color At(int x, int y) const;

  // Coordinates are pixels of the image, y down, (0, 0) the top-left corner.
  void Blend(int x, int y, Color c, float coverage);
  void Set(int x, int y, Color c);
  void Clear(Color c);
  void FillRect(float x, float y, float w, float h, Color c);
  void FillRoundRect(float x, float y, float w, float h, float radius, Color c);
  void StrokeRoundRect(float x, float y, float w, float h, float radius, float width, Color c);
  void VerticalGradient(float x, float y, float w, float h, float radius, Color top, Color bottom);
  void FillCircle(float cx, float cy, float r, Color c);
  void StrokeCircle(float cx, float cy, float r, float width, Color c);
  void FillEllipse(float cx, float cy, float rx, float ry, Color c);
  void Line(float x0, float y0, float x1, float y1, float width, Color c);
  void FillPolygon(const std::vector<Point>& points, Color c);
  // Pie slice from angle a0 to a1 (radians, 0 = right, counter-clockwise on screen).
  void FillPie(float cx, float cy, float r, float a0, float a1, Color c);
  // Copies another canvas over this one with alpha blending.
  void Draw(const Canvas& src, int x, int y);

 private:
  template <typename Distance>
  void FillShape(float x0, float y0, float x1, float y1, Color c, Distance distance);

  int m_width;
  int m_height;
  std::vector<uint8_t> m_pixels;
};

}  // namespace datagen
