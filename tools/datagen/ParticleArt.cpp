// The particles' pictures: weather, stars, sun rays (eight rays stacked in 1/8 steps of v),
// fog, fire (an 8 x 4 atlas of flame tongues played over each particle's life), smoke, leaves, hearts and chips.
#include <cmath>
#include <tuple>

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

// A sparkle: thin rays round a small glow, so that a burst of them over a panel leaves its
// picture and words readable between the rays.
void StarShape(Canvas& c, float cx, float cy, float r, Color color) {
  Glow(c, cx, cy, r * 0.4f, color);
  c.Line(cx - r, cy, cx + r, cy, r * 0.1f, Rgb(0xFFFFFF));
  c.Line(cx, cy - r, cx, cy + r, r * 0.1f, Rgb(0xFFFFFF));
  const float d = r * 0.35f;
  c.Line(cx - d, cy - d, cx + d, cy + d, r * 0.07f, Rgb(0xFFFFFF, 200));
  c.Line(cx - d, cy + d, cx + d, cy - d, r * 0.07f, Rgb(0xFFFFFF, 200));
}

// A tongue of flame standing on (cx, baseY), opaque from its first frame so that a new fire reads
// as fire and not as smoke: a red edge round orange round a yellow core, shrinking and reddening
// over its life, its tip flickering from frame to frame.
void Flame(Canvas& c, float cx, float baseY, float life, int frame) {
  const float height = 28 * (1 - 0.45f * life), width = 19 * (1 - 0.35f * life);
  const float sway = 3.5f * std::sin(frame * 1.9f);
  const Color layers[] = {Mix(Rgb(0xD8321E), Rgb(0x8A1E14), life), Mix(Rgb(0xF7861E), Rgb(0xD8451E), life),
                          Mix(Rgb(0xFFE27A), Rgb(0xF7A22E), life)};
  for (int k = 0; k < 3; ++k) {
    const float scale = 1 - k * 0.3f, r = width * scale / 2, bottom = baseY - 1 - k * 1.5f;
    const float tipY = bottom - height * scale;
    c.FillCircle(cx, bottom - r, r, layers[k]);
    c.FillPolygon({{cx - r, bottom - r}, {cx - r * 0.55f, bottom - r - height * scale * 0.4f},
                   {cx + sway * scale, tipY}, {cx + r * 0.6f, bottom - r - height * scale * 0.35f},
                   {cx + r, bottom - r}},
                  layers[k]);
  }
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
  // The poison fog: the system tints it a sickly yellow-green. Each puff is a thin, soft-edged veil
  // of gas, shaded darker below its lighter billows and curling in swirls, so that the puffs
  // drifting over each other read as gas hanging in the air through which the ground shows,
  // never a solid bush or a slime.
  items.push_back(Item("part_fog_green", 64, 64, [](Canvas& c, TextPainter&) {
    Glow(c, 32, 32, 31, Rgb(0xFFFFFF, 200));
    const Point billows[] = {{22, 30}, {38, 25}, {42, 39}, {27, 41}};
    for (const Point& p : billows) Glow(c, p.x + 3, p.y + 4, 16, Rgb(0x8A928A, 240));  // the shade below
    for (const Point& p : billows) {  // half-clear billows, soft at their edges, lit on top
      Glow(c, p.x, p.y, 15, Rgb(0xFFFFFF, 255));
      c.FillCircle(p.x, p.y, 9, Rgb(0xF4F6F4, 130));
      c.FillCircle(p.x - 3, p.y - 3, 5, Rgb(0xFFFFFF, 110));
    }
    // A swirl of gas: one open curl, darker than the veil, with a light edge.
    auto curl = [&](float dx, float dy, float width, Color col) {
      const int steps = 20;
      for (int i = 0; i < steps; ++i) {
        const float a0 = 0.4f + i * 0.3f, a1 = 0.4f + (i + 1) * 0.3f;
        const float r = 13 * (1.0f - i * 0.04f), q = 13 * (1.0f - (i + 1) * 0.04f);
        c.Line(32 + dx + r * std::cos(a0), 33 + dy + r * std::sin(a0) * 0.75f, 32 + dx + q * std::cos(a1),
               33 + dy + q * std::sin(a1) * 0.75f, width, col);
      }
    };
    curl(0.8f, 0.8f, 3.0f, Rgb(0x6E766E, 170));
    curl(0, 0, 1.3f, Rgb(0xFFFFFF, 220));
  }));
  items.push_back(Item("part_fire", 256, 128, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 32; ++f) Flame(c, 32.0f * (f % 8) + 16, 32.0f * (f / 8) + 30, f / 31.0f, f);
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
