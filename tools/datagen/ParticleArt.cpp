// The particles' pictures: weather, stars, sun rays (eight rays stacked in 1/8 steps of v),
// fog, fire (an 8 x 4 atlas played over each particle's life), smoke, leaves, hearts and chips.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"

namespace datagen {

using namespace palette;

namespace {

// Particle textures are pictures only: the systems cut them themselves.
ArtItem Item(const std::string& name, int w, int h, std::function<void(Canvas&, TextPainter&)> draw) {
  ArtItem item = Picture("particles", name, w, h, std::move(draw));
  item.sprite = false;
  return item;
}

// A round spot fading to its edge.
void Glow(Canvas& c, float cx, float cy, float r, Color color) {
  for (int k = 8; k > 0; --k) {
    Color ring = color;
    ring.a = uint8_t(color.a * (9 - k) / 9.0f / 3.0f);
    c.FillCircle(cx, cy, r * k / 8.0f, ring);
  }
}

void StarShape(Canvas& c, float cx, float cy, float r, Color color) {
  Glow(c, cx, cy, r, color);
  c.Line(cx - r, cy, cx + r, cy, r * 0.12f, Rgb(0xFFFFFF));
  c.Line(cx, cy - r, cx, cy + r, r * 0.12f, Rgb(0xFFFFFF));
}

}  // namespace

std::vector<ArtItem> ParticleArt() {
  std::vector<ArtItem> items;
  items.push_back(Item("part_rain", 8, 32, [](Canvas& c, TextPainter&) { c.Line(4, 2, 4, 30, 2.5f, Rgb(0xCFE8FF, 200)); }));
  items.push_back(Item("part_snow", 16, 16, [](Canvas& c, TextPainter&) { Glow(c, 8, 8, 7, Rgb(0xFFFFFF, 255)); }));
  items.push_back(Item("part_star", 32, 32, [](Canvas& c, TextPainter&) { StarShape(c, 16, 16, 15, Rgb(0xFFF4C0)); }));
  items.push_back(Item("part_star_alpha", 32, 32, [](Canvas& c, TextPainter&) { StarShape(c, 16, 16, 15, Rgb(kAmber)); }));
  items.push_back(Item("part_shine", 256, 256, [](Canvas& c, TextPainter&) {
    for (int k = 0; k < 8; ++k) {
      const float top = 32.0f * k, half = 4.0f + k * 1.5f;
      for (int x = 0; x < 256; ++x) {
        const float along = 1.0f - x / 256.0f;
        for (int y = 0; y < 32; ++y) {
          const float across = 1.0f - std::fabs(y + 0.5f - 16) / half;
          // Drawn adding its colour: a faint warm light, dark where the ray ends.
          const float light = 0.22f * along * across;
          if (across > 0)
            c.Set(x, int(top) + y, Color{uint8_t(255 * light), uint8_t(240 * light), uint8_t(200 * light),
                                         uint8_t(255 * light)});
        }
      }
    }
  }));
  items.push_back(Item("part_fog", 64, 64, [](Canvas& c, TextPainter&) { Glow(c, 32, 32, 31, Rgb(0xFFFFFF, 200)); }));
  items.push_back(Item("part_fog_green", 64, 64, [](Canvas& c, TextPainter&) { Glow(c, 32, 32, 31, Rgb(0xB8F0B8, 220)); }));
  items.push_back(Item("part_fire", 256, 128, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 32; ++f) {
      const float x = 32.0f * (f % 8) + 16, y = 32.0f * (f / 8) + 16, life = f / 31.0f;
      const Color flame = Mix(Rgb(kAmber), Rgb(kLava), life);
      Glow(c, x, y, 14 * (1 - life * 0.6f), Color{flame.r, flame.g, flame.b, uint8_t(255 * (1 - life * 0.8f))});
    }
  }));
  items.push_back(Item("part_smoke", 64, 64, [](Canvas& c, TextPainter&) { Glow(c, 32, 32, 31, Rgb(0xD0D0D0, 230)); }));
  items.push_back(Item("part_leaf", 32, 32, [](Canvas& c, TextPainter&) {
    c.FillEllipse(16, 16, 12, 6, Rgb(kGreen));
    c.Line(5, 16, 27, 16, 1.5f, Rgb(kFoliage));
  }));
  items.push_back(Item("part_heart", 32, 32, [](Canvas& c, TextPainter&) {
    c.FillCircle(11, 12, 7, Rgb(kRed));
    c.FillCircle(21, 12, 7, Rgb(kRed));
    c.FillPolygon({{4.5f, 14}, {27.5f, 14}, {16, 28}}, Rgb(kRed));
  }));
  items.push_back(Item("part_wood", 16, 16, [](Canvas& c, TextPainter&) { c.FillRoundRect(2, 5, 12, 6, 2, Rgb(kWoodLight)); }));
  return items;
}

}  // namespace datagen
