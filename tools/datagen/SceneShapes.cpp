/*
 * Paints trees, islands, clouds and ships out of plain circles, polygons and lines. Sizes are
 * fractions of a given height, length or radius, apart from a few fixed pixel values, so a shape
 * scales as a whole. The varied shapes start a Dice of their own from the seed and take numbers
 * from it as they paint, so an added or moved draw changes what comes after it. Within a shape,
 * later strokes cover earlier ones.
 */
#include "tools/datagen/SceneShapes.h"

#include <cmath>

#include "tools/datagen/Palette.h"

namespace datagen {

using namespace palette;

// Steps a linear congruential generator whose 32-bit state wraps on overflow. The low 8 bits, the
// least random ones of such a generator, are dropped; the 24 left fit a float exactly, so the
// largest result is 16777215 / 16777216 and 1 is not reached.
float Dice::Next() {
  m_state = m_state * 1664525u + 1013904223u;
  return float(m_state >> 8) / 16777216.0f;
}

// The lean and the leaf colour are drawn for each kind before the switch. The cactus and the rock
// use neither and draw no more, so the seed changes nothing in them.
void Tree(Canvas& c, TreeKind kind, float cx, float baseY, float height, uint32_t seed) {
  Dice dice(seed);
  const float lean = dice.Range(-0.08f, 0.08f) * height;
  const Color leaf = Mix(Rgb(kGreen), Rgb(kFoliage), dice.Next());
  switch (kind) {
    case TREE_PALM: {
      const float topX = cx + lean, topY = baseY - height * 0.78f;
      c.Line(cx, baseY, topX, topY, height * 0.07f, Rgb(kWood));
      for (int i = 0; i < 6; ++i) {
        const float a = float(i) / 6 * 6.2831855f + dice.Range(-0.2f, 0.2f);
        const float ex = topX + std::cos(a) * height * 0.22f, ey = topY + std::sin(a) * height * 0.16f + height * 0.06f;
        c.Line(topX, topY, ex, ey, height * 0.07f, leaf);
      }
      c.FillCircle(topX, topY + height * 0.03f, height * 0.05f, Rgb(kWood));
      break;
    }
    case TREE_BROADLEAF:
      c.FillRect(cx - height * 0.04f, baseY - height * 0.45f, height * 0.08f, height * 0.45f, Rgb(kWood));
      for (int i = 0; i < 5; ++i)
        c.FillCircle(cx + lean * 0.3f + dice.Range(-0.1f, 0.1f) * height, baseY - height * dice.Range(0.55f, 0.75f),
                     height * dice.Range(0.11f, 0.14f), Shade(leaf, dice.Range(0.85f, 1.15f)));
      break;
    case TREE_PINE:
    case TREE_SNOWY_PINE:
      c.FillRect(cx - height * 0.035f, baseY - height * 0.2f, height * 0.07f, height * 0.2f, Rgb(kWood));
      for (int i = 0; i < 3; ++i) {
        // For a height of 100 the tiers' lower edges sit 12, 32 and 52 above the base and their
        // tips at 55, 75 and 95, so each tier overlaps the one below. The half-widths shrink from
        // 26 to 20 to 14.
        const float top = baseY - height * (0.45f + 0.2f * i), bottom = baseY - height * (0.12f + 0.2f * i);
        const float half = height * (0.26f - 0.06f * i);
        c.FillPolygon({{cx + lean * 0.5f, top - height * 0.1f}, {cx + half, bottom}, {cx - half, bottom}},
                      Rgb(kFoliage));
        if (kind == TREE_SNOWY_PINE)
          c.FillPolygon({{cx + lean * 0.5f, top - height * 0.1f}, {cx + half * 0.5f, top + height * 0.06f},
                         {cx - half * 0.5f, top + height * 0.06f}},
                        Rgb(kSnow));
      }
      break;
    case TREE_CACTUS: {
      const Color green = Shade(Rgb(kGreen), 0.8f);
      c.FillRoundRect(cx - height * 0.07f, baseY - height * 0.8f, height * 0.14f, height * 0.8f, height * 0.07f, green);
      c.FillRoundRect(cx - height * 0.25f, baseY - height * 0.55f, height * 0.1f, height * 0.3f, height * 0.05f, green);
      c.FillRoundRect(cx + height * 0.15f, baseY - height * 0.65f, height * 0.1f, height * 0.32f, height * 0.05f, green);
      c.Line(cx - height * 0.2f, baseY - height * 0.3f, cx, baseY - height * 0.3f, height * 0.08f, green);
      c.Line(cx + height * 0.2f, baseY - height * 0.38f, cx, baseY - height * 0.38f, height * 0.08f, green);
      break;
    }
    case TREE_BUSH:
      for (int i = 0; i < 4; ++i)
        c.FillCircle(cx + dice.Range(-0.14f, 0.14f) * height, baseY - height * dice.Range(0.15f, 0.3f),
                     height * dice.Range(0.1f, 0.13f), Shade(leaf, dice.Range(0.85f, 1.1f)));
      break;
    case TREE_ROCK:
      c.FillEllipse(cx, baseY - height * 0.25f, height * 0.4f, height * 0.25f, Rgb(kStone));
      c.FillEllipse(cx - height * 0.1f, baseY - height * 0.33f, height * 0.2f, height * 0.1f,
                    Shade(Rgb(kStone), 1.25f));
      break;
    case TREE_DEAD:
      c.Line(cx, baseY, cx + lean, baseY - height * 0.8f, height * 0.06f, Shade(Rgb(kWood), 0.7f));
      c.Line(cx + lean * 0.5f, baseY - height * 0.45f, cx - height * 0.2f, baseY - height * 0.65f, height * 0.04f,
             Shade(Rgb(kWood), 0.7f));
      c.Line(cx + lean * 0.7f, baseY - height * 0.6f, cx + height * 0.22f, baseY - height * 0.78f, height * 0.04f,
             Shade(Rgb(kWood), 0.7f));
      break;
  }
}

void Island(Canvas& c, float cx, float cy, float rx, float ry, Color ground, uint32_t seed) {
  Dice dice(seed);
  struct Lobe {
    float x, y, rx, ry;
  } lobes[6];
  // With rx 100 a lobe's centre lies up to 35 sideways and its radius is 55 to 70, so the ground
  // reaches 98 at most, the sand 107.8 and the water 117.6.
  for (Lobe& l : lobes) {
    const float a = dice.Range(0, 6.2831855f);
    l = {cx + std::cos(a) * rx * 0.35f, cy + std::sin(a) * ry * 0.35f, rx * dice.Range(0.55f, 0.7f),
         ry * dice.Range(0.55f, 0.7f)};
  }
  // Each layer covers all lobes before the next begins. Lobe by lobe, the sand of one would cut
  // across the ground of another.
  for (const Lobe& l : lobes) c.FillEllipse(l.x, l.y, l.rx * 1.18f, l.ry * 1.22f, Rgb(kSky, 110));
  for (const Lobe& l : lobes) c.FillEllipse(l.x, l.y, l.rx * 1.04f, l.ry * 1.06f, Rgb(kSand));
  for (const Lobe& l : lobes) c.FillEllipse(l.x, l.y - l.ry * 0.04f, l.rx * 0.9f, l.ry * 0.88f, ground);
  for (int i = 0; i < 40; ++i) {
    // The square root spreads the dabs evenly by area: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    const float a = dice.Range(0, 6.2831855f), r = std::sqrt(dice.Next()) * 0.75f;
    c.FillCircle(cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r, dice.Range(3, 9),
                 Shade(ground, dice.Range(0.85f, 1.12f)));
  }
}

void Cloud(Canvas& c, float x, float y, float w, float h, uint8_t alpha, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < 9; ++i) {
    const float px = x + w * dice.Range(0.2f, 0.8f), py = y + h * dice.Range(0.4f, 0.65f);
    const float r = h * dice.Range(0.22f, 0.36f);
    c.FillCircle(px, py + r * 0.15f, r, Color{200, 214, 228, uint8_t(alpha * 0.6f)});
    c.FillCircle(px, py, r * 0.92f, Rgb(0xFFFFFF, alpha));
  }
}

// The same seed gives three identical clouds one picture width apart: on a picture 512 wide, a
// puff at x 520 shows at 8 through the left copy.
void WrappedCloud(Canvas& c, float x, float y, float w, float h, uint8_t alpha, uint32_t seed) {
  for (float shift : {-1.0f, 0.0f, 1.0f}) Cloud(c, x + shift * c.Width(), y, w, h, alpha, seed);
}

void Ship(Canvas& c, float cx, float waterY, float length, bool sail) {
  const float h = length * 0.22f;
  c.FillPolygon({{cx - length * 0.5f, waterY - h}, {cx + length * 0.5f, waterY - h},
                 {cx + length * 0.36f, waterY}, {cx - length * 0.4f, waterY}},
                Rgb(kWood));
  c.FillRect(cx - length * 0.5f, waterY - h, length, h * 0.25f, Rgb(kRed));
  if (sail) {
    c.Line(cx, waterY - h, cx, waterY - h - length * 0.6f, length * 0.03f, Rgb(kInk));
    c.FillPolygon({{cx + length * 0.03f, waterY - h - length * 0.58f}, {cx + length * 0.36f, waterY - h * 1.4f},
                   {cx + length * 0.03f, waterY - h * 1.4f}},
                  Rgb(kCream));
  } else {
    // With h 20 the cabin runs from 42 to 19 above the water, one pixel into the hull, and the
    // stack from 58 to 40, so no gap shows between them.
    c.FillRoundRect(cx - length * 0.2f, waterY - h * 2.1f, length * 0.4f, h * 1.15f, 3, Rgb(kCream));
    c.FillRect(cx + length * 0.05f, waterY - h * 2.9f, length * 0.1f, h * 0.9f, Rgb(kInk));
  }
  c.Line(cx - length * 0.5f, waterY + 2, cx + length * 0.45f, waterY + 2, 2, Rgb(kCream, 140));
}

}  // namespace datagen
