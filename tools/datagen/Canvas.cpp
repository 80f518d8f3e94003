/*
 * Draws anti-aliased shapes into an RGBA byte buffer, four bytes a pixel, row by row from the top.
 * Most shapes are a signed distance function, negative inside and zero on the outline, which
 * FillShape samples at pixel centres and turns into a coverage. Polygons and pie slices count
 * sample points instead. Either way the coverage ends in Blend, which clips to the picture and
 * lays the colour over what is there, so later calls cover earlier ones.
 */
#include "tools/datagen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace datagen {

namespace {

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The radius is capped at half the shorter side, so an oversized one gives a capsule. The last
// min() supplies the negative distance inside, where ox and oy are both zero.
float RoundRectDistance(float px, float py, float x, float y, float w, float h, float r) {
  r = std::min(r, std::min(w, h) * 0.5f);
  const float cx = x + w * 0.5f, cy = y + h * 0.5f;
  const float qx = std::fabs(px - cx) - (w * 0.5f - r);
  const float qy = std::fabs(py - cy) - (h * 0.5f - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float len2 = dx * dx + dy * dy;
  // A segment of no length counts as its start point, which avoids dividing by zero and lets Line
  // draw a dot.
  float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
  t = Clamp01(t);
  const float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so winding does not
// matter and doubly covered areas are holes. The unequal y tests skip horizontal edges, which
// keeps the division below from hitting zero.
bool InsidePolygon(const std::vector<Point>& pts, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    if ((pts[i].y > y) != (pts[j].y > y) &&
        x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      inside = !inside;
  }
  return inside;
}

}  // namespace

Color Mix(Color a, Color b, float t) {
  t = Clamp01(t);
  auto m = [t](uint8_t u, uint8_t v) { return uint8_t(std::lround(u + (v - u) * t)); };
  return Color{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Above 1 the factor moves each channel towards white: 100 at 1.2 becomes 100 + 155 * 0.2 = 131.
// Alpha is kept.
Color Shade(Color c, float factor) {
  auto s = [factor](uint8_t v) {
    const float f = factor < 1 ? v * factor : v + (255 - v) * (factor - 1);
    return uint8_t(std::lround(std::min(255.0f, std::max(0.0f, f))));
  };
  return Color{s(c.r), s(c.g), s(c.b), c.a};
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(size_t(width) * height * 4, 0) {}

// Does no bounds check, unlike Set and Blend: x and y must lie inside the picture.
Color Canvas::At(int x, int y) const {
  const uint8_t* p = &m_pixels[(size_t(y) * m_width + x) * 4];
  return Color{p[0], p[1], p[2], p[3]};
}

void Canvas::Set(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  uint8_t* p = &m_pixels[(size_t(y) * m_width + x) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

void Canvas::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const float sa = c.a / 255.0f * Clamp01(coverage);
  // Leaving here also keeps oa above zero for the division in ch.
  if (sa <= 0) return;
  uint8_t* p = &m_pixels[(size_t(y) * m_width + x) * 4];
  const float da = p[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  // Colours are stored without alpha multiplied in, hence the division by oa. On a fully
  // transparent pixel the result is the source colour itself, with no dark fringe.
  auto ch = [&](uint8_t s, uint8_t d) {
    return uint8_t(std::lround((s * sa + d * da * (1 - sa)) / oa));
  };
  p[0] = ch(c.r, p[0]), p[1] = ch(c.g, p[1]), p[2] = ch(c.b, p[2]);
  p[3] = uint8_t(std::lround(oa * 255));
}

void Canvas::Clear(Color c) {
  // Set replaces alpha too, so a transparent colour erases; Blend would leave the pixels as they
  // were.
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) Set(x, y, c);
}

template <typename Distance>
void Canvas::FillShape(float x0, float y0, float x1, float y1, Color c, Distance distance) {
  const int ix0 = std::max(0, int(std::floor(x0 - 1))), iy0 = std::max(0, int(std::floor(y0 - 1)));
  const int ix1 = std::min(m_width - 1, int(std::ceil(x1 + 1)));
  const int iy1 = std::min(m_height - 1, int(std::ceil(y1 + 1)));
  // A centre on the outline gets half coverage, one half a pixel inside gets full. The box is
  // widened by a pixel to include the soft edge.
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) Blend(x, y, c, 0.5f - distance(x + 0.5f, y + 0.5f));
}

void Canvas::FillRect(float x, float y, float w, float h, Color c) {
  FillRoundRect(x, y, w, h, 0, c);
}

void Canvas::FillRoundRect(float x, float y, float w, float h, float radius, Color c) {
  FillShape(x, y, x + w, y + h, c, [&](float px, float py) {
    return RoundRectDistance(px, py, x, y, w, h, radius);
  });
}

void Canvas::StrokeRoundRect(float x, float y, float w, float h, float radius, float width, Color c) {
  FillShape(x, y, x + w, y + h, c, [&](float px, float py) {
    // The stroke's middle line is inset by half the width, so the stroke stays within the given
    // rectangle.
    return std::fabs(RoundRectDistance(px, py, x + width * 0.5f, y + width * 0.5f, w - width,
                                       h - width, radius - width * 0.5f)) - width * 0.5f;
  });
}

void Canvas::VerticalGradient(float x, float y, float w, float h, float radius, Color top, Color bottom) {
  const int iy0 = std::max(0, int(y)), iy1 = std::min(m_height, int(std::ceil(y + h)));
  for (int py = iy0; py < iy1; ++py) {
    const Color row = Mix(top, bottom, h > 1 ? (py + 0.5f - y) / h : 0);
    for (int px = std::max(0, int(x) - 1); px <= std::min(m_width - 1, int(x + w) + 1); ++px)
      Blend(px, py, row, 0.5f - RoundRectDistance(px + 0.5f, py + 0.5f, x, y, w, h, radius));
  }
}

void Canvas::FillCircle(float cx, float cy, float r, Color c) {
  FillShape(cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
    return std::hypot(px - cx, py - cy) - r;
  });
}

void Canvas::StrokeCircle(float cx, float cy, float r, float width, Color c) {
  // Here the stroke straddles the radius: r 6.5 and width 1 cover 6 to 7.
  FillShape(cx - r - width, cy - r - width, cx + r + width, cy + r + width, c,
            [&](float px, float py) { return std::fabs(std::hypot(px - cx, py - cy) - r) - width * 0.5f; });
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Color c) {
  const float k = std::min(rx, ry);
  FillShape(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](float px, float py) {
    const float nx = (px - cx) / rx, ny = (py - cy) / ry;
    // An approximate distance, exact only for a circle; the edge is softer at the ends of the
    // longer axis.
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * k;
  });
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Color c) {
  const float h = width * 0.5f;
  FillShape(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, c,
            [&](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - h; });
}

void Canvas::FillPolygon(const std::vector<Point>& points, Color c) {
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Point& p : points)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  const int ix0 = std::max(0, int(x0)), ix1 = std::min(m_width - 1, int(x1) + 1);
  const int iy0 = std::max(0, int(y0)), iy1 = std::min(m_height - 1, int(y1) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          hits += InsidePolygon(points, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
      // Coverage is the share of a 4 by 4 sample grid that falls inside.
      Blend(x, y, c, hits / 16.0f);
    }
}

void Canvas::FillPie(float cx, float cy, float r, float a0, float a1, Color c) {
  std::vector<Point> pts{{cx, cy}};
  // About one step per 4 pixels of arc, at least 8; expects a1 above a0.
  const int steps = std::max(8, int((a1 - a0) * r / 4));
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * i / steps;
    pts.push_back({cx + std::cos(a) * r, cy - std::sin(a) * r});
  }
  FillPolygon(pts, c);
}

void Canvas::Draw(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.Height(); ++sy)
    for (int sx = 0; sx < src.Width(); ++sx) {
      const Color c = src.At(sx, sy);
      // Source alpha is passed as coverage with the colour made opaque, otherwise it would count
      // twice.
      Blend(x + sx, y + sy, Color{c.r, c.g, c.b, 255}, c.a / 255.0f);
    }
}

}  // namespace datagen
