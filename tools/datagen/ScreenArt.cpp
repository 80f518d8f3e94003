// Full pictures: the splash sequence, the loading window's background, pie and pictures, and the
// localised title logo.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"

namespace datagen {

using namespace palette;

namespace {

// Screen pictures are drawn whole, with no sprite description.
ArtItem Plain(const std::string& folder, const std::string& name, int w, int h,
              std::function<void(Canvas&, TextPainter&)> draw) {
  ArtItem item = Picture(folder, name, w, h, std::move(draw));
  item.sprite = false;
  return item;
}

// Works from back to front: shallows, sand, grass, then three trees at the centre and 0.4 rx to
// either side, with their feet inside the grass.
void Island(Canvas& c, float cx, float cy, float rx, float ry) {
  c.FillEllipse(cx, cy + ry * 0.2f, rx * 1.08f, ry * 0.55f, Rgb(kSky, 120));
  c.FillEllipse(cx, cy, rx, ry * 0.5f, Rgb(0xE8D49A));
  c.FillEllipse(cx, cy - ry * 0.12f, rx * 0.8f, ry * 0.38f, Rgb(kGreen));
  for (int i = 0; i < 3; ++i) {
    const float tx = cx - rx * 0.4f + i * rx * 0.4f, ty = cy - ry * 0.3f;
    c.FillRect(tx - 2, ty - ry * 0.5f, 4, ry * 0.5f, Rgb(kWood));
    c.FillCircle(tx, ty - ry * 0.55f, ry * 0.16f, Shade(Rgb(kGreen), 0.75f));
  }
}

// Takes its measures from the canvas, so the square splash and the 512 x 256 loading pictures can
// share it. Sky and sea meet at 0.55 of the height.
void Seascape(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.VerticalGradient(0, 0, w, h * 0.55f, 0, Rgb(0x24476B), Rgb(kSky));
  c.VerticalGradient(0, h * 0.55f, w, h * 0.45f, 0, Rgb(kSea), Rgb(0x173F66));
  c.FillCircle(w * 0.8f, h * 0.2f, h * 0.08f, Rgb(0xFFE7A0));
  // Six dashes in three rows, at 0.65, 0.73 and 0.81 of the height, as i % 3 repeats.
  for (int i = 0; i < 6; ++i)
    c.Line(w * (0.1f + i * 0.15f), h * (0.65f + (i % 3) * 0.08f), w * (0.16f + i * 0.15f),
           h * (0.65f + (i % 3) * 0.08f), 2, Rgb(kCream, 120));
}

// index must be 0, 1 or 2: it picks the caption without a check. It also moves the island to 0.35,
// 0.5 or 0.65 of the width; 0 shows the island alone.
void LoadingPlain(Canvas& c, TextPainter& text, int index) {
  Seascape(c);
  const float w = float(c.Width()), h = float(c.Height());
  Island(c, w * (0.35f + 0.15f * index), h * 0.6f, w * 0.22f, h * 0.3f);
  if (index == 1) {
    Person(c, w * 0.45f, h * 0.62f, h * 0.28f, kAmberDark);
    Person(c, w * 0.56f, h * 0.62f, h * 0.26f, kTeal);
  } else if (index == 2) {
    // The boat ends at 0.3 of the width, clear of the island, whose shallows start at 0.65 - 0.22
    // * 1.08, about 0.41.
    c.FillPolygon({{w * 0.15f, h * 0.72f}, {w * 0.3f, h * 0.72f}, {w * 0.27f, h * 0.78f}, {w * 0.18f, h * 0.78f}},
                  Rgb(kWood));
    c.Line(w * 0.22f, h * 0.72f, w * 0.22f, h * 0.55f, 3, Rgb(kInk));
    c.FillPolygon({{w * 0.225f, h * 0.56f}, {w * 0.29f, h * 0.68f}, {w * 0.225f, h * 0.68f}}, Rgb(kCream));
  }
  c.StrokeRoundRect(1, 1, w - 2, h - 2, 10, 3, Rgb(kAmber));
  static const char* captions[] = {"Islands in need", "Lead your crew", "Save every soul"};
  Caption(c, text, captions[index], h * 0.9f, h * 0.1f);
}

}  // namespace

std::vector<ArtItem> ScreenArt() {
  std::vector<ArtItem> items;
  items.push_back(Plain("splash", "splash_studio", 512, 512, [](Canvas& c, TextPainter& text) {
    c.Clear(Rgb(kInk));
    c.FillCircle(256, 200, 90, Rgb(kTeal));
    c.FillPolygon({{200, 245}, {256, 132}, {312, 245}}, Rgb(kAmber));
    c.FillCircle(256, 188, 20, Rgb(kCream));
    Caption(c, text, "Morvane Games", 350, 48);
    text.Centered(c, "presents", 256, 405, 24, Rgb(kTealLight));
  }));
  items.push_back(Plain("splash", "splash_title", 512, 512, [](Canvas& c, TextPainter& text) {
    Seascape(c);
    // The sky again, without its sun: the title takes that place.
    c.VerticalGradient(0, 0, 512, 512 * 0.55f, 0, Rgb(0x24476B), Rgb(kSky));
    Island(c, 256, 340, 160, 130);
    Caption(c, text, "Quorvel", 110, 80);
    text.Centered(c, "A rescue on the islands", 256, 180, 24, Rgb(kCream), Rgb(kInk), 2);
  }));
  items.push_back(Plain("system", "loading_base", 512, 512, [](Canvas& c, TextPainter&) {
    c.VerticalGradient(0, 0, 512, 512, 0, Rgb(kPanelLight), Rgb(kInk));
    for (int i = 0; i < 16; ++i) c.FillRect(0, float(i * 32), 512, 2, Rgb(kPanel, 120));
    c.StrokeRoundRect(8, 8, 496, 496, 24, 4, Rgb(kAmberDark));
  }));
  items.push_back(Plain("system", "loading_progress", 64, 64, [](Canvas& c, TextPainter&) {
    // The spokes of a loading wheel, lit one by one as the sweep passes them.
    for (int k = 0; k < 12; ++k) {
      // The extra 15 degrees put the spokes in the middle of twelve 30 degree sectors, at 15, 45,
      // 75 and so on, so a sweep that stops at a multiple of 30 falls between two spokes.
      const float a = float(k) * float(M_PI) / 6.0f + float(M_PI) / 12.0f, ca = std::cos(a), sa = std::sin(a);
      // Seven wide under five wide leaves a darker edge of one pixel on both sides.
      c.Line(32 + 13 * ca, 32 + 13 * sa, 32 + 26 * ca, 32 + 26 * sa, 7, Rgb(kAmberDark));
      c.Line(32 + 13 * ca, 32 + 13 * sa, 32 + 26 * ca, 32 + 26 * sa, 5, Rgb(kAmber));
    }
  }));
  // Three pictures, one for each caption in LoadingPlain. i is captured by value, since the
  // drawing can run after the loop has ended.
  for (int i = 0; i < 3; ++i)
    items.push_back(Plain("system", "loading_image" + std::to_string(i), 512, 256,
                            [i](Canvas& c, TextPainter& text) { LoadingPlain(c, text, i); }));
  items.push_back(Plain("locale/en", "gui_logo", 512, 128, [](Canvas& c, TextPainter& text) {
    text.Centered(c, "Quorvel", 256, 62, 84, Rgb(kAmber), Rgb(kInk), 5);
    c.Line(96, 112, 416, 112, 4, Rgb(kTealLight));
  }));
  return items;
}

}  // namespace datagen
