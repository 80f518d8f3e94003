/*
 * Shared shapes and labels for the generated pictures, and builders that fill in an ArtItem. The
 * builders paint nothing themselves: they store a callback that draws once it is handed a canvas.
 * For animations that callback paints each frame on a small canvas of its own and copies it into
 * the sheet, so a frame's drawing works in coordinates from 0 and cannot spill into its neighbour.
 */
#include "tools/datagen/ArtHelpers.h"

#include <algorithm>
#include <cmath>

namespace datagen {

using namespace palette;

void Badge(Canvas& c, TextPainter& text, uint32_t color, const std::string& label) {
  const float s = float(std::min(c.Width(), c.Height()));
  const float cx = c.Width() * 0.5f, cy = c.Height() * 0.5f, r = s * 0.46f;
  c.FillCircle(cx, cy + s * 0.02f, r, Rgb(kInk, 180));
  c.FillCircle(cx, cy, r - 1, Rgb(color));
  c.StrokeCircle(cx, cy, r - 2, s * 0.05f, Rgb(kCream));
  c.FillEllipse(cx, cy - r * 0.5f, r * 0.6f, r * 0.25f, Color{255, 255, 255, 50});
  const float size = text.Fit(label, s * 0.36f, r * 1.6f);
  text.Centered(c, label, cx, cy, size, Rgb(kCream), Rgb(kInk), std::max(1.0f, s / 40));
}

// Points left with its tip at x. With half 12 the arms end 10 pixels to the right of the tip, 12
// above and 12 below mid.
void DrainChevron(Canvas& c, float x, float mid, float half, float width, Color color) {
  c.Line(x + half * 5 / 6, mid - half, x, mid, width, color);
  c.Line(x, mid, x + half * 5 / 6, mid + half, width, color);
}

void Tile(Canvas& c, TextPainter& text, uint32_t color, const std::string& label) {
  const float w = float(c.Width()), h = float(c.Height());
  c.VerticalGradient(2, 2, w - 4, h - 4, 6, Shade(Rgb(color), 1.25f), Rgb(color));
  c.StrokeRoundRect(2, 2, w - 4, h - 4, 6, 2, Rgb(kInk));
  const float size = text.Fit(label, h * 0.34f, w - 8);
  text.Centered(c, label, w * 0.5f, h * 0.5f, size, Rgb(kCream), Rgb(kInk), 1);
}

void Caption(Canvas& c, TextPainter& text, const std::string& label, float y, float size) {
  size = text.Fit(label, size, c.Width() * 0.92f);
  text.Centered(c, label, c.Width() * 0.5f, y, size, Rgb(kCream), Rgb(kInk), std::max(1.5f, size / 12));
}

// Numbers longer than digits are kept whole: 7 with 3 digits gives 007, 1234 stays 1234. A minus
// sign counts as a digit and would end up behind the zeros.
std::string Numbered(const std::string& prefix, int number, int digits) {
  std::string text = std::to_string(number);
  if (int(text.size()) < digits) text.insert(0, size_t(digits) - text.size(), '0');
  return prefix + text;
}

std::vector<Point> StarPoints(float cx, float cy, float outer, float inner) {
  std::vector<Point> star;
  for (int k = 0; k < 10; ++k) {
    // Starts at the top and steps 36 degrees, outer and inner points in turn; the sine is
    // subtracted because y grows downwards.
    const float a = float(M_PI) / 2 + k * float(M_PI) / 5, r = k % 2 ? inner : outer;
    star.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
  }
  return star;
}

// The feet stand on baseY. For height 100 the body is 62 tall and the head, 16 in radius, ends
// about 92 above the base, so the figure stays a little under the height asked for.
void Person(Canvas& c, float cx, float baseY, float height, uint32_t clothes) {
  const float head = height * 0.16f;
  c.FillRoundRect(cx - height * 0.2f, baseY - height * 0.62f, height * 0.4f, height * 0.62f, height * 0.12f,
                  Rgb(clothes));
  c.FillCircle(cx, baseY - height * 0.62f - head * 0.9f, head, Rgb(kSkin));
}

// A size that is already a power of two is kept: 256 stays 256, 300 becomes 512. Zero or less
// gives 1.
int PowerOfTwo(int size) {
  int pot = 1;
  while (pot < size) pot *= 2;
  return pot;
}

ArtItem Picture(const std::string& folder, const std::string& name, int w, int h,
                std::function<void(Canvas&, TextPainter&)> draw) {
  ArtItem item;
  item.folder = folder;
  item.name = name;
  item.width = w;
  item.height = h;
  item.draw = std::move(draw);
  return item;
}

ArtItem Frames(ArtItem item, int columns, int rows, float fps) {
  item.columns = columns;
  item.rows = rows;
  item.frames = columns * rows;
  item.fps = fps;
  return item;
}

ArtItem FrameStrip(const std::string& folder, const std::string& name, int w, int h, int frames, float fps,
                   float anchorY, std::function<void(Canvas&, TextPainter&, int)> draw) {
  ArtItem item;
  item.folder = folder;
  item.name = name;
  // The frames side by side in the top left of a power-of-two picture, as textures want.
  item.width = PowerOfTwo(w * frames);
  item.height = PowerOfTwo(h);
  item.frameWidth = w;
  item.frameHeight = h;
  item.columns = item.frames = frames;
  item.fps = fps;
  // The caller gives the anchor in pixels of one frame; it is stored as a fraction of the frame's
  // height, not of the padded picture's.
  item.anchorY = anchorY / h;
  item.draw = [w, h, frames, draw](Canvas& c, TextPainter& text) {
    for (int i = 0; i < frames; ++i) {
      Canvas frame(w, h);
      draw(frame, text, i);
      c.Draw(frame, i * w, 0);
    }
  };
  return item;
}

ArtItem FrameGrid(const std::string& folder, const std::string& name, int w, int h, int frames, float fps,
                  float anchorY, const std::vector<std::string>& names,
                  std::function<void(Canvas&, TextPainter&, int row, int frame)> draw) {
  // The strip's callback may be null because it is replaced below before the item is returned.
  // Width, columns and anchor stay as the strip set them.
  ArtItem item = FrameStrip(folder, name, w, h, frames, fps, anchorY, nullptr);
  const int rows = int(names.size());
  item.height = PowerOfTwo(h * rows);
  item.rows = rows;
  // From here frames counts the whole grid, while columns still holds the frames of one row: 4
  // frames and 3 names give 12.
  item.frames = frames * rows;
  item.rowSprites = names;
  item.draw = [w, h, frames, rows, draw](Canvas& c, TextPainter& text) {
    for (int r = 0; r < rows; ++r)
      for (int f = 0; f < frames; ++f) {
        Canvas frame(w, h);
        draw(frame, text, r, f);
        c.Draw(frame, f * w, r * h);
      }
  };
  return item;
}

}  // namespace datagen
