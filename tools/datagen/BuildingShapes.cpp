#include "tools/datagen/BuildingShapes.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/Palette.h"
#include "tools/datagen/Pictograms.h"

#include "game/world/TrackLine.h"

namespace datagen {

using namespace palette;

namespace {

const Color kOutline = Rgb(kInk);

void Box(Canvas& c, float x, float y, float w, float h, Color fill) {
  c.FillRect(x, y, w, h, fill);
  c.StrokeRoundRect(x, y, w, h, 1, 2, kOutline);
}

void Pane(Canvas& c, float x, float y, float w, float h, Color glass) {
  c.FillRect(x, y, w, h, kOutline);
  c.FillRect(x + 1.5f, y + 1.5f, w - 3, h - 3, glass);
  c.FillRect(x + 2, y + 2, (w - 4) * 0.4f, h - 4, Color{255, 255, 255, 70});
}

void Outline(Canvas& c, const std::vector<Point>& pts, Color fill) {
  c.FillPolygon(pts, fill);
  for (size_t i = 0; i < pts.size(); ++i) {
    const Point a = pts[i], b = pts[(i + 1) % pts.size()];
    c.Line(a.x, a.y, b.x, b.y, 2, kOutline);
  }
}

void Shadow(Canvas& c, float cx, float ground, float rx) { c.FillEllipse(cx, ground, rx, 6, Rgb(kInk, 90)); }

void Flag(Canvas& c, float x, float top, float phase, Color color) {
  c.Line(x, top + 16, x, top, 1.5f, kOutline);
  const float sway = 3 * std::sin(phase);
  Outline(c, {{x, top}, {x + 13, top + 3 + sway}, {x, top + 7}}, color);
}

// A cottage: cream walls, a terracotta gable roof with a chimney, one row of windows per floor.
void House(Canvas& c, int level, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, wallH = 42.0f + level * 12, top = g - wallH;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, 16, top, w - 32, wallH, Rgb(0xF3E0B5));
  const float apex = top - 38;
  c.FillRect(w * 0.64f, apex + 6, 10, 22, Rgb(0x9A4A34));  // chimney behind the roof line
  c.StrokeRoundRect(w * 0.64f, apex + 6, 10, 22, 1, 2, kOutline);
  Outline(c, {{6, top + 2}, {w / 2, apex}, {w - 6, top + 2}}, Rgb(0xC0462E));
  for (int k = 1; k < 4; ++k) {  // tile rows
    const float y = apex + (top - apex) * k / 4.0f, half = (w / 2 - 6) * k / 4.0f;
    c.Line(w / 2 - half + 3, y, w / 2 + half - 3, y, 1.2f, Rgb(0x8E2E1E));
  }
  for (int floor = 0; floor <= level; ++floor) {
    const float y = g - 34 - floor * 12;
    for (float x : {24.0f, w - 40}) {
      Pane(c, x, y, 16, 12, Rgb(floor == level ? kAmber : kTealLight));
      c.FillRect(x - 4, y, 3, 12, Rgb(0x4F8A3C));  // shutters
      c.FillRect(x + 17, y, 3, 12, Rgb(0x4F8A3C));
    }
  }
  c.FillRoundRect(w / 2 - 8, g - 24, 16, 24, 6, Rgb(0x7A4524));
  c.StrokeRoundRect(w / 2 - 8, g - 24, 16, 24, 6, 2, kOutline);
  if (level >= 1) c.FillCircle(w / 2, apex + 18, 5, Rgb(kAmber));  // attic window
  if (level >= 2) Flag(c, w / 2, apex - 16, phase, Rgb(kGold));
}

// A snack kiosk: yellow walls, a red and white striped awning, a burger sign on the roof.
void Burger(Canvas& c, int level, float) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, wallH = 38.0f + level * 7, top = g - wallH;
  Shadow(c, w / 2, g, w / 2 - 4);
  Box(c, 8, top, w - 16, wallH, Rgb(0xF7C23B));
  Box(c, 5, top - 5, w - 10, 6, Rgb(0xB8281E));
  Pane(c, 14, top + 12, w - 28, 14, Rgb(0x3B2A20));
  const int stripes = 6;
  const float aw = (w - 16) / stripes;
  for (int i = 0; i < stripes; ++i) {  // the awning over the counter, scalloped
    const Color col = Rgb(i % 2 ? 0xFFFFFF : 0xD8322A);
    c.FillRect(8 + i * aw, top + 2, aw, 8, col);
    c.FillCircle(8 + (i + 0.5f) * aw, top + 10, aw / 2, col);
  }
  c.FillRect(14, top + 26, w - 28, 4, Rgb(0xB8281E));  // counter
  // The burger on its pole.
  const float cx = w / 2, cy = top - 22, r = 17 + level * 1.5f;
  c.Line(cx, top - 5, cx, cy, 3, kOutline);
  c.FillRoundRect(cx - r, cy + 3, 2 * r, 7, 3.5f, Rgb(0xE0943A));       // bottom bun
  c.FillRoundRect(cx - r - 1, cy - 1, 2 * r + 2, 5, 2.5f, Rgb(0x5A2E16));  // patty
  c.FillRoundRect(cx - r - 2, cy - 3, 2 * r + 4, 4, 2, Rgb(kGreen));        // lettuce
  c.FillPie(cx, cy - 3, r, 0, float(M_PI), Rgb(0xE8A040));                // top bun
  c.StrokeRoundRect(cx - r - 2, cy - 3 - r, 2 * r + 4, r + 14, 6, 1.5f, Color{16, 24, 34, 120});
  for (float dx : {-8.0f, 0.0f, 8.0f}) c.FillEllipse(cx + dx, cy - 3 - r * 0.55f, 1.6f, 1, Rgb(0xFFF4D0));
}

// An open shed with a lean-to roof, a round saw blade at the front and a log pile.
void Sawmill(Canvas& c, int level, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, wallH = 34.0f + level * 6, top = g - wallH;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, 12, top, w - 24, wallH, Rgb(0xB07840));
  for (float x = 20; x < w - 16; x += 8) c.Line(x, top + 2, x, g - 1, 1, Rgb(0x7A4E26));
  Pane(c, w * 0.42f, top + 8, w * 0.3f, wallH - 8, Rgb(0x3A2414));  // the open front
  Outline(c, {{4, top - 16}, {w - 4, top + 2}, {w - 4, top + 8}, {4, top - 8}}, Rgb(0x5A3A1E));
  if (level >= 2) {
    c.FillRect(w - 30, top - 34, 8, 30, Rgb(kGrey));
    c.FillCircle(w - 24, top - 40, 6, Rgb(0xD8D8D8, 170));
  }
  // The blade turns with the phase.
  const float bx = 30, by = g - 20, r = 17;
  std::vector<Point> teeth;
  for (int k = 0; k < 24; ++k) {
    const float a = phase * 0.4f + k * float(M_PI) / 12, rr = k % 2 ? r : r - 4;
    teeth.push_back({bx + rr * std::cos(a), by + rr * std::sin(a)});
  }
  Outline(c, teeth, Rgb(0xD6DDE4));
  c.FillCircle(bx, by, 5, Rgb(kGrey));
  c.FillCircle(bx, by, 2, kOutline);
  // Logs, end on: three, two, one (one more row per level).
  const int rows = 2 + std::min(level, 1);
  for (int row = 0; row < rows; ++row)
    for (int k = 0; k < rows - row; ++k) {
      const float x = w - 46 + k * 12 + row * 6, y = g - 6 - row * 10;
      c.FillCircle(x, y, 6, Rgb(kWood));
      c.FillCircle(x, y, 4.5f, Rgb(kWoodLight));
      c.StrokeCircle(x, y, 2, 1, Rgb(kWood));
    }
}

// An oil derrick: a tall orange lattice tower on a concrete pad beside storage tanks.
void Derrick(Canvas& c, int level, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, 8, g - 12, w - 16, 12, Rgb(0x6E737C));
  const float tx = w * 0.34f, base = 30, tip = 5, top = g - 110;
  const Color steel = Rgb(0xF08A24);
  c.Line(tx - base, g - 12, tx - tip, top, 3.5f, kOutline);
  c.Line(tx + base, g - 12, tx + tip, top, 3.5f, kOutline);
  c.Line(tx - base, g - 12, tx - tip, top, 2, steel);
  c.Line(tx + base, g - 12, tx + tip, top, 2, steel);
  float prevY = g - 12, prevHalf = base;
  for (int k = 1; k <= 6; ++k) {  // cross braces
    const float t = k / 6.0f, y = g - 12 - (g - 12 - top) * t, half = base + (tip - base) * t;
    c.Line(tx - half, y, tx + half, y, 2, steel);
    c.Line(tx - prevHalf, prevY, tx + half, y, 1.5f, steel);
    c.Line(tx + prevHalf, prevY, tx - half, y, 1.5f, steel);
    prevY = y, prevHalf = half;
  }
  Box(c, tx - 8, top - 6, 16, 7, Rgb(0x3A3F4A));
  c.FillPolygon({{tx, top - 6}, {tx + 5 * std::sin(phase), top - 16}, {tx + 3, top - 6}}, Rgb(kRed));  // pennant
  // Tanks: one, and a smaller second from the first upgrade.
  auto tank = [&](float x, float tw, float th) {
    Box(c, x, g - 12 - th, tw, th, Rgb(0xE6EAEE));
    c.FillEllipse(x + tw / 2, g - 12 - th, tw / 2, 5, Rgb(0xF6F8FA));
    c.FillRect(x + 1, g - 12 - th * 0.55f, tw - 2, 6, steel);
  };
  tank(w * 0.6f, 38, 40);
  if (level >= 1) tank(w * 0.6f + 40, 18, 26);
  c.Line(tx + 12, g - 20, w * 0.6f, g - 20, 3, Rgb(0x3A3F4A));  // pipe
  if (level >= 2) {
    c.Line(w - 14, g - 12, w - 14, g - 70, 3, Rgb(kGrey));
    c.FillEllipse(w - 14, g - 76, 4, 7 + std::sin(phase), Rgb(kAmber));
  }
}

// A white board on two posts standing on the roof line at roofY, centred on cx, that says what
// the station is for: face draws its picture round the board's middle.
void ServiceSign(Canvas& c, float cx, float roofY, const std::function<void(float, float)>& face) {
  const float sy = roofY - 18, s = 15;
  c.Line(cx - 8, roofY, cx - 8, sy, 2, kOutline);
  c.Line(cx + 8, roofY, cx + 8, sy, 2, kOutline);
  Box(c, cx - s, sy - s, 2 * s, 2 * s, Rgb(0xFFFFFF));
  face(cx, sy);
}

// A police station: navy walls with a chequered band, a flat roof with a red and blue light bar
// and a sign with a police officer on it.
void Police(Canvas& c, int, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, top = g - 56;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, 10, top, w - 20, 56, Rgb(0x2F5DA8));
  Box(c, 6, top - 8, w - 12, 9, Rgb(0x1F3A6B));
  for (int i = 0; i * 6 < w - 22; ++i) {  // chequered band
    c.FillRect(11 + i * 6, top + 14, 6, 4, Rgb(i % 2 ? kInk : 0xFFFFFF));
    c.FillRect(11 + i * 6, top + 18, 6, 4, Rgb(i % 2 ? 0xFFFFFF : kInk));
  }
  for (float x : {18.0f, w - 36}) {
    Pane(c, x, top + 28, 18, 14, Rgb(0x9FD0F0));
    for (float bx = x + 5; bx < x + 17; bx += 5) c.Line(bx, top + 29, bx, top + 41, 1, kOutline);
  }
  Box(c, w / 2 - 9, g - 24, 18, 24, Rgb(0x17305A));
  // The light bar blinks between its two lamps.
  const bool red = std::sin(phase) >= 0;
  Box(c, w / 2 - 20, top - 20, 40, 12, Rgb(kInk));
  c.FillRoundRect(w / 2 - 18, top - 18, 17, 8, 3, Rgb(red ? 0xFF4A3A : 0x9A2A22));
  c.FillRoundRect(w / 2 + 1, top - 18, 17, 8, 3, Rgb(red ? 0x2A4A9A : 0x4A8AFF));
  c.FillCircle(red ? w / 2 - 10 : w / 2 + 10, top - 14, 12, red ? Rgb(0xFF4A3A, 70) : Rgb(0x4A8AFF, 70));
  // A gold star on the parapet.
  Outline(c, StarPoints(w / 2, top + 6, 8, 3.5f), Rgb(kGold));
  ServiceSign(c, 21, top - 8, [&c](float x, float y) { Pictogram(c, "cop", x, y, kServiceSignHalf); });
}

// A fire station: red brick with two white garage doors, a tall hose tower and a sign with a
// firefighter's helmet on it.
void FireStation(Canvas& c, int, float) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, top = g - 52, towerX = w * 0.7f;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, towerX, g - 104, w - 8 - towerX, 104, Rgb(0xA82C22));
  Outline(c, {{towerX - 3, g - 104}, {(towerX + w - 8) / 2, g - 122}, {w - 5, g - 104}}, Rgb(0x3A3F4A));
  Pane(c, towerX + 6, g - 96, w - 20 - towerX, 14, Rgb(0x3A2A20));
  c.FillCircle((towerX + w - 8) / 2, g - 88, 5, Rgb(kGold));  // the bell
  Box(c, 8, top, towerX - 8, 52, Rgb(0xC8382C));
  for (float y = top + 6; y < g - 2; y += 6)
    for (float x = 12 + (int(y) % 12 ? 0 : 5); x < towerX - 4; x += 10) c.FillRect(x, y, 1, 5, Rgb(0x8E2018));
  Box(c, 4, top - 6, towerX - 2, 7, Rgb(0xF2F2F2));
  for (float x : {14.0f, 14.0f + (towerX - 20) / 2}) {
    const float dw = (towerX - 28) / 2;
    c.FillRoundRect(x, g - 34, dw, 34, 8, Rgb(0xE8E8E8));
    c.StrokeRoundRect(x, g - 34, dw, 34, 8, 2, kOutline);
    for (float y = g - 26; y < g - 2; y += 6) c.Line(x + 3, y, x + dw - 3, y, 1.2f, Rgb(0x9AA3AD));
  }
  ServiceSign(c, towerX / 2, top - 6,
              [&c](float x, float y) { Pictogram(c, "fire_helmet", x, y, kServiceSignHalf); });
}

void RedCross(Canvas& c, float cx, float cy, float r) {
  c.FillRect(cx - r * 0.36f, cy - r, r * 0.72f, 2 * r, Rgb(0xE02A2A));
  c.FillRect(cx - r, cy - r * 0.36f, 2 * r, r * 0.72f, Rgb(0xE02A2A));
}

// A hospital: white walls, a red roof band and a red cross on a sign above the roof.
void Hospital(Canvas& c, int, float) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, top = g - 58;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, 8, top, w - 16, 58, Rgb(0xF6F6F2));
  Box(c, 4, top - 6, w - 8, 7, Rgb(0xD62E2E));
  for (int row = 0; row < 2; ++row)
    for (float x = 16; x < w - 20; x += 20)
      if (row == 0 || (std::fabs(x + 6 - w / 2) > 14 && x > 20)) Pane(c, x, top + 8 + row * 20, 12, 12, Rgb(0x9FD0F0));
  Box(c, w / 2 - 10, g - 22, 20, 22, Rgb(0x8FB8C8));
  c.FillRect(w / 2 - 16, g - 26, 32, 4, Rgb(0x2E8C9A));
  RedCross(c, 20, g - 12, 9);  // low on the wall, so that a broken hospital keeps one
  ServiceSign(c, w / 2, top - 6, [&c](float x, float y) { RedCross(c, x, y, 11); });
}

// A harbour: a basin of water with a wooden pier on piles running out into it, a red and white
// boat moored at the pier, a small boathouse on the quay and a yellow crane lifting a crate
// over the boat.
void Seaport(Canvas& c, int, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, sea = g - 34;
  Shadow(c, w / 2, g, w / 2 - 6);
  // The basin, with light on its ripples.
  c.FillRoundRect(4, sea, w - 8, g - sea, 6, Rgb(kInk));
  c.FillRoundRect(6, sea + 2, w - 12, g - sea - 4, 5, Rgb(kDeepSea));
  for (const auto& [x0, x1, y] : {std::tuple{12.0f, 30.0f, g - 8}, {64.0f, 86.0f, g - 6}, {40.0f, 56.0f, g - 12}})
    c.Line(x0, y, x1, y, 1.5f, Rgb(kTealLight, 200));
  // The quay along the back, with the boathouse on it.
  Box(c, 4, sea - 8, w - 8, 9, Rgb(0x9A958C));
  const float hx = 8, hw = 40, hTop = sea - 44;
  Box(c, hx, hTop, hw, 36, Rgb(0x2A7F8F));
  for (float x = hx + 5; x < hx + hw - 2; x += 5) c.Line(x, hTop + 2, x, hTop + 35, 1, Rgb(0x1D5C66));
  Outline(c, {{hx - 4, hTop + 1}, {hx + hw / 2, hTop - 16}, {hx + hw + 4, hTop + 1}}, Rgb(0xB5482E));
  Box(c, hx + hw / 2 - 8, hTop + 14, 16, 22, Rgb(0x17404A));
  c.StrokeCircle(hx + 8, hTop + 10, 4.5f, 2.5f, Rgb(0xFFFFFF));  // a lifebuoy on the wall
  c.StrokeCircle(hx + 8, hTop + 10, 4.5f, 2.5f, Rgb(kRed, 140));
  // The pier: a plank deck on piles, out from the quay into the basin.
  const float px = w * 0.42f, pw = 16;
  for (const float y : {sea + 10, sea + 22}) {
    c.Line(px + 2, y, px + 2, y + 8, 2.5f, kOutline);
    c.Line(px + pw - 2, y, px + pw - 2, y + 8, 2.5f, kOutline);
  }
  Box(c, px, sea - 2, pw, g - sea - 6, Rgb(0xB98A52));
  for (float y = sea + 2; y < g - 8; y += 5) c.Line(px + 1, y, px + pw - 1, y, 1, Rgb(0x7A5630));
  // The boat moored beside the pier: a red hull under a white deck and cabin.
  const float bx = px + pw + 4, bw = w - 8 - bx, by = g - 12 + 1.5f * std::sin(phase);
  Outline(c, {{bx, by - 10}, {bx + bw, by - 10}, {bx + bw - 6, by}, {bx + 5, by}}, Rgb(0xD6362E));
  Box(c, bx + 1, by - 14, bw - 2, 4, Rgb(0xFFFFFF));
  Box(c, bx + bw * 0.3f, by - 24, bw * 0.4f, 10, Rgb(0xFFFFFF));
  Pane(c, bx + bw * 0.36f, by - 21, 6, 5, Rgb(0x9FD0F0));
  c.Line(bx + 4, by - 5, px + pw, by - 6, 1, kOutline);  // its mooring line
  // The crane on the quay: mast, jib out over the boat, a crate on its rope.
  const Color yellow = Rgb(0xF2C230);
  const float mx = w * 0.6f, mastTop = g - 122, jibX = w - 8, jibY = mastTop + 10;
  c.Line(mx, sea - 4, mx, mastTop, 6, kOutline);
  c.Line(mx, sea - 4, mx, mastTop, 4, yellow);
  c.Line(mx - 14, mastTop + 6, jibX, jibY, 5, kOutline);
  c.Line(mx - 14, mastTop + 6, jibX, jibY, 3, yellow);
  c.Line(mx, mastTop - 6, jibX, jibY, 1, kOutline);
  c.Line(mx, mastTop - 6, mx - 14, mastTop + 6, 1, kOutline);
  for (float y = sea - 14; y > mastTop; y -= 12) c.Line(mx - 3, y, mx + 3, y - 6, 1, kOutline);
  const float hookX = jibX - 12, rope = 26 + 4 * std::sin(phase);
  c.Line(hookX, jibY - 1, hookX, jibY + rope, 1, kOutline);
  Box(c, hookX - 7, jibY + rope, 14, 9, Rgb(0xC77B3B));  // a crate
}

// A heliport: a raised round pad with a yellow ring and a white H, a control tower, a windsock.
void Heliport(Canvas& c, int, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, cx = w / 2 + 6, cy = g - 26;
  Shadow(c, w / 2, g, w / 2 - 6);
  // The tower at the back left.
  Box(c, 12, g - 96, 10, 80, Rgb(0xB8C2CC));
  Outline(c, {{6, g - 106}, {28, g - 106}, {24, g - 94}, {10, g - 94}}, Rgb(0x4DB6C4));
  Box(c, 4, g - 110, 26, 4, Rgb(0x3A3F4A));
  // The windsock at the right.
  c.Line(w - 10, g - 14, w - 10, g - 86, 2, kOutline);
  const float droop = 4 + 2 * std::sin(phase);
  for (int k = 0; k < 4; ++k) {
    const float x0 = w - 10 - k * 6, x1 = x0 - 6;
    c.FillPolygon({{x0, g - 86 + k * 0.6f}, {x1, g - 86 + droop * (k + 1) / 4}, {x1, g - 78 + droop * (k + 1) / 4 - k},
                   {x0, g - 78 - k * 0.6f}},
                  Rgb(k % 2 ? 0xFFFFFF : 0xF07A24));
  }
  // The pad on its legs.
  for (float x : {cx - 34, cx + 34}) c.Line(x, cy, x, g - 2, 4, Rgb(0x4A4F58));
  c.FillEllipse(cx, cy + 4, 48, 20, Rgb(0x2C3138));
  c.FillEllipse(cx, cy, 48, 20, Rgb(0x4A4F58));
  c.FillEllipse(cx, cy, 36, 15, Rgb(0xF2C230));
  c.FillEllipse(cx, cy, 31, 12.5f, Rgb(0x4A4F58));
  const Color white = Rgb(0xFFFFFF);
  c.Line(cx - 11, cy - 8, cx - 11, cy + 8, 4, white);
  c.Line(cx + 11, cy - 8, cx + 11, cy + 8, 4, white);
  c.Line(cx - 11, cy, cx + 11, cy, 4, white);
  for (int k = 0; k < 8; ++k) {  // edge lights
    const float a = k * float(M_PI) / 4;
    c.FillCircle(cx + 45 * std::cos(a), cy + 18 * std::sin(a), 2, Rgb(kGreen));
  }
}

// A railway terminal: sandstone hall with arched windows, a clock tower, a platform and rails.
void Terminal(Canvas& c, int level, float) {
  // The track runs behind the station, falling to the right as it does across every level: the
  // roofline follows it below the train, the clock tower at its high end on the left.
  const float w = float(c.Width()), g = c.Height() - 6.0f, slope = -kTrackDirectionY / kTrackDirectionX;
  const float anchorY = BuildingAnchorY(*WorldKindOfType(OBJ_TERMINAL));
  const float ridgeLeft = c.Height() - (anchorY + kTrackAboveTerminal - kTrainHalfHeight) + 8 + slope * (36 - w / 2);
  auto roofAt = [&](float x) { return ridgeLeft + slope * (x - 36); };
  Shadow(c, w / 2, g, w / 2 - 4);
  Box(c, 4, g - 10, w - 8, 8, Rgb(0xBFB8AE));  // the platform
  // Rails along the platform's edge: sleepers under two steel lines, as a station's own.
  for (float x = 8; x < w - 6; x += 7) c.Line(x, g - 6, x + 2, g - 1, 2.5f, Rgb(0x6B4A2E));
  for (const float y : {g - 5.0f, g - 2.0f}) c.Line(5, y, w - 5, y, 1.6f, Rgb(0x3A3F4A));
  // The hall under its lean-to roof.
  const float wallLeft = roofAt(36) + 12, wallRight = roofAt(116) + 12;
  Outline(c, {{38, wallLeft}, {114, wallRight}, {114, g - 10}, {38, g - 10}}, Rgb(0xE2CFA0));
  for (float x = 46; x < 106; x += 20) {
    const float top = roofAt(x) + 20;
    c.FillRoundRect(x, top, 12, g - 16 - top, 6, kOutline);
    c.FillRoundRect(x + 1.5f, top + 1.5f, 9, g - 19 - top, 4.5f, Rgb(0x9FD0F0));
  }
  Outline(c, {{32, roofAt(32) + 14}, {36, roofAt(36)}, {118, roofAt(118)}, {122, roofAt(122) + 14}}, Rgb(0x6B4A8A));
  // The station's sign over its windows: a locomotive on a white board.
  const float signY = roofAt(76) + 24;
  Box(c, 60, signY - 10, 32, 20, Rgb(0xFFFFFF));
  Pictogram(c, "train", 76, signY, 9);
  // The platform canopy on posts at the low end.
  const float canopy = roofAt(130) + 6;
  for (float x : {122.0f, 138.0f}) c.Line(x, canopy + 4, x, g - 10, 2.5f, kOutline);
  Outline(c, {{116, canopy}, {142, canopy + 4}, {142, canopy + 9}, {116, canopy + 5}}, Rgb(0x6B4A8A));
  // The clock tower.
  const float tx = 8, tw = 30, towerTop = roofAt(23) + 14;
  Box(c, tx, towerTop, tw, g - 10 - towerTop, Rgb(0xD4BE8A));
  Outline(c, {{tx - 4, towerTop}, {tx + tw / 2, towerTop - 18}, {tx + tw + 4, towerTop}}, Rgb(0x6B4A8A));
  const float clockY = towerTop + 15;
  c.FillCircle(tx + tw / 2, clockY, 11, level >= 2 ? Rgb(kGold) : kOutline);
  c.FillCircle(tx + tw / 2, clockY, 9.5f, Rgb(kCream));
  c.Line(tx + tw / 2, clockY, tx + tw / 2, clockY - 7, 1.5f, kOutline);
  c.Line(tx + tw / 2, clockY, tx + tw / 2 + 5, clockY + 2, 1.5f, kOutline);
  c.FillRoundRect(tx + tw / 2 - 7, g - 32, 14, 22, 7, Rgb(0x4A2E5E));  // the door
  if (level >= 1)  // lamps on the forecourt
    for (float x : {48.0f, 104.0f}) {
      c.Line(x, g - 10, x, g - 30, 1.5f, kOutline);
      c.FillCircle(x, g - 31, 3, Rgb(kAmber));
    }
}

// The home base: a long log hut with a green roof, a porch and a flag.
void Base(Canvas& c, int, float phase) {
  const float w = float(c.Width()), g = c.Height() - 6.0f, top = g - 48;
  Shadow(c, w / 2, g, w / 2 - 6);
  Box(c, 12, top, w - 24, 48, Rgb(0xC9A66B));
  for (float y = top + 6; y < g; y += 7) c.Line(13, y, w - 13, y, 2, Rgb(0x8A5A2B));
  Outline(c, {{2, top + 4}, {22, top - 30}, {w - 22, top - 30}, {w - 2, top + 4}}, Rgb(0x3E8A3A));
  for (float x : {30.0f, w - 52}) Pane(c, x, top + 12, 22, 16, Rgb(kAmber));
  Box(c, w / 2 - 10, g - 28, 20, 28, Rgb(0x6B3E1E));
  Box(c, 8, g - 30, w - 16, 5, Rgb(0x8A5A2B));  // porch roof
  for (float x : {14.0f, w / 2 - 18, w / 2 + 18, w - 14}) c.Line(x, g - 26, x, g, 2.5f, Rgb(0x6B3E1E));
  Flag(c, w - 30, top - 52, phase, Rgb(kAmber));
  c.Line(w - 30, top - 36, w - 30, top - 28, 1.5f, kOutline);
}

using Shape = std::function<void(Canvas&, int, float)>;

const std::map<std::string, Shape>& Shapes() {
  static const std::map<std::string, Shape> shapes = {
      {"house", House},     {"burger", Burger},           {"sawmill", Sawmill},   {"gas", Derrick},
      {"police", Police},   {"firestation", FireStation}, {"hospital", Hospital}, {"seaport", Seaport},
      {"heliport", Heliport}, {"railstation", Terminal},  {"base", Base},
  };
  return shapes;
}

}  // namespace

int BuildingFrameW(const cWorldKind& kind) { return kind.footprintW * 32 + 16; }
int BuildingFrameH(const cWorldKind& kind) { return kind.footprintH * 32 + 40; }
float BuildingAnchorY(const cWorldKind& kind) { return kind.footprintH * 16.0f + 4; }

void StandingBuilding(Canvas& c, const std::string& kind, int level, float phase) {
  const auto found = Shapes().find(kind);
  if (found == Shapes().end()) throw std::invalid_argument("no building shape for kind \"" + kind + "\"");
  found->second(c, level, phase);
}

}  // namespace datagen
