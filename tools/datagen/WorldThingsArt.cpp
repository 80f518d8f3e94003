// The played level's things: barriers (their frames follow the work from standing to cleared,
// a bridge's from broken to built), the dynamite rock and its explosion, water and lava tiles,
// the boat and its cargo, the helicopter and its rotors, the train's four parts, items, the
// valve, the tornado and the fireworks.
#include <algorithm>
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/BuildingShapes.h"
#include "game/world/TrackLine.h"

namespace datagen {

using namespace palette;

namespace {

using Draw = std::function<void(Canvas&, TextPainter&, int)>;

ArtItem Thing(const std::string& name, int w, int h, int frames, float fps, float anchorY, Draw draw) {
  return FrameStrip("world", name, w, h, frames, fps, anchorY, std::move(draw));
}

// Centred on its position, like the cells it blocks.
ArtItem Centred(const std::string& name, int w, int h, int frames, float fps, Draw draw) {
  return Thing(name, w, h, frames, fps, h / 2.0f, std::move(draw));
}

void Rock(Canvas& c, float cx, float cy, float r, uint32_t color) {
  c.FillEllipse(cx, cy + r * 0.55f, r * 1.05f, r * 0.35f, Rgb(kInk, 80));
  c.FillPolygon({{cx - r, cy + r * 0.4f}, {cx - r * 0.7f, cy - r * 0.5f}, {cx - r * 0.1f, cy - r * 0.8f},
                 {cx + r * 0.8f, cy - r * 0.4f}, {cx + r, cy + r * 0.45f}},
                Rgb(color));
  c.FillPolygon({{cx - r * 0.5f, cy - r * 0.45f}, {cx - r * 0.1f, cy - r * 0.7f}, {cx + r * 0.4f, cy - r * 0.4f}},
                Shade(Rgb(color), 1.25f));
}

// A barrier that the workers clear: a rounded field stone of blue-grey slate, lit on its upper
// left and shaded on its lower right, speckled and outlined, so that it reads as stone, never as
// cut wood, and stays apart from the walls' beige cobbles.
void FieldStone(Canvas& c, float cx, float cy, float rx, float ry) {
  c.FillEllipse(cx + 1, cy + ry * 0.75f, rx * 1.05f, ry * 0.4f, Rgb(kInk, 80));
  c.FillEllipse(cx, cy, rx + 1.5f, ry + 1.5f, Rgb(kInk));
  c.FillEllipse(cx, cy, rx, ry, Rgb(0x5E666E));
  c.FillEllipse(cx - rx * 0.12f, cy - ry * 0.14f, rx * 0.86f, ry * 0.8f, Rgb(0x8C96A0));
  c.FillEllipse(cx - rx * 0.38f, cy - ry * 0.42f, rx * 0.34f, ry * 0.24f, Rgb(0xC8D0D8));
  for (const auto& [u, v] : {std::pair{0.3f, 0.1f}, {-0.2f, 0.35f}, {0.55f, -0.25f}, {0.05f, -0.15f}})
    c.FillCircle(cx + u * rx, cy + v * ry, std::max(rx * 0.09f, 0.9f), Rgb(0x4E565E));
}

// A heap of field stones, largest at the back; none leaves a little gravel.
void RockHeap(Canvas& c, int count) {
  const struct { float x, y, rx, ry; } stones[] = {{23, 16, 8.5f, 7.5f}, {16, 28, 9, 6.5f}, {31, 28, 8, 6.5f}};
  for (int i = 0; i < count; ++i) FieldStone(c, stones[i].x, stones[i].y, stones[i].rx, stones[i].ry);
  if (count == 0)
    for (int k = 0; k < 5; ++k) c.FillCircle(13 + k * 5.0f, 30 + (k % 2) * 2.0f, 1.8f, Rgb(0x8C96A0));
}

// One tall angular boulder of grey granite with facets and moss; it splits in two, then into
// chunks.
void Boulder(Canvas& c, int frame) {
  const uint32_t granite = 0x8C8A86, light = 0xB4B2AC, dark = 0x6A6864;
  c.FillEllipse(22, 41, 20, 5, Rgb(kInk, 80));
  // A block standing on the ground at x, w wide and h high, its lit facet on the upper left.
  auto block = [&](float x, float w, float h) {
    const float g = 41;
    const std::vector<Point> outline{{x - w / 2, g}, {x - w / 2 + w * 0.08f, g - h * 0.6f}, {x - w * 0.2f, g - h},
                                     {x + w * 0.25f, g - h * 0.92f}, {x + w / 2, g - h * 0.45f}, {x + w / 2 - w * 0.05f, g}};
    c.FillPolygon(outline, Rgb(granite));
    c.FillPolygon({outline[1], outline[2], outline[3], {x, g - h * 0.55f}}, Rgb(light));
    c.FillPolygon({outline[3], outline[4], outline[5], {x + w * 0.1f, g}, {x, g - h * 0.55f}}, Rgb(dark));
    for (const auto& [u, v] : {std::pair{-0.2f, 0.3f}, {0.15f, 0.7f}, {0.3f, 0.35f}, {-0.3f, 0.75f}})
      c.FillCircle(x + u * w, g - v * h, 1.1f, Rgb(0x55534F));  // the granite's grain
    for (size_t i = 0; i < outline.size(); ++i) {
      const Point p = outline[i], q = outline[(i + 1) % outline.size()];
      c.Line(p.x, p.y, q.x, q.y, 1.5f, Rgb(kInk));
    }
  };
  if (frame == 0) {
    block(22, 38, 36);
    c.FillEllipse(15, 12, 5, 2.5f, Rgb(0x5E8A3A));
    c.Line(20, 14, 24, 24, 1.5f, Rgb(kInk));
    c.Line(24, 24, 21, 34, 1.5f, Rgb(kInk));
  } else if (frame == 1) {
    block(13, 20, 28);
    block(31, 18, 22);
  } else if (frame == 2) {
    for (float x : {10.0f, 22.0f, 34.0f}) block(x, 11, 11);
  } else {
    for (int k = 0; k < 6; ++k) c.FillCircle(9 + k * 5.0f, 39 + (k % 2) * 2.0f, 2, Rgb(granite));
  }
}

// A tree to fell: first standing, a wild spruce whose needles have dried ochre at their tips, so
// that a stand of them reads as a dry wood, never an orchard, with the axe already in its trunk;
// then lying on its side, the root plate on the left and the crown on the right; then sawn into
// logs; then only chips remain.
void StandingTree(Canvas& c) {
  c.FillEllipse(32, 40, 16, 4.5f, Rgb(kInk, 70));
  c.FillRoundRect(28, 24, 8, 16, 2, Rgb(kInk));
  c.FillRoundRect(29, 24, 6, 15, 1.5f, Rgb(0x7A4E26));
  const struct { float top, bottom, half; } tiers[] = {{15, 31, 17}, {8, 23, 13}, {1, 15, 9}};
  for (const auto& t : tiers) {
    // A ragged lower edge of needles, its right side dried to ochre.
    const auto tier = [&](float grow, float from, float to) {
      std::vector<Point> pts{{32, t.top - grow}};
      const int teeth = 6;
      for (int i = 0; i <= teeth; ++i) {
        const float u = from + (to - from) * float(i) / teeth;
        pts.push_back({32 + u * (t.half + grow), t.bottom + grow - (i % 2 ? 3.0f : 0.0f) * float(std::fabs(u) < 0.95f)});
      }
      return pts;
    };
    std::vector<Point> all = tier(1.2f, 1, -1);
    c.FillPolygon(all, Rgb(kInk));
    c.FillPolygon(tier(0, 1, -1), Rgb(0x3F6A2A));
    std::vector<Point> dry = tier(0, 1, 0.35f);
    dry.front() = {32 + 0.35f * t.half * 0.5f, t.top + (t.bottom - t.top) * 0.5f};
    c.FillPolygon(dry, Rgb(0x8E8A3A));
  }
  // The axe, bitten into the trunk.
  c.Line(35, 35, 45, 30, 3, Rgb(kInk));
  c.Line(35, 35, 45, 30, 1.6f, Rgb(0xC08A4A));
  c.FillPolygon({{33, 31}, {37, 30}, {38, 37}, {33, 37}}, Rgb(kInk));
  c.FillPolygon({{34, 32}, {36.5f, 31.5f}, {37, 36}, {34, 36}}, Rgb(0xC9D1DA));
}

void TreeToFell(Canvas& c, int frame) {
  if (frame == 0) {
    StandingTree(c);
    return;
  }
  const float y = 30;  // the trunk's axis
  c.FillEllipse(32, y + 10, 28, 5, Rgb(kInk, 70));
  if (frame == 3) {
    for (int k = 0; k < 7; ++k) c.FillEllipse(12 + k * 6.5f, y + 8 + (k % 2) * 2.0f, 2.5f, 1.2f, Rgb(kWoodLight));
    return;
  }
  if (frame == 2) {  // sawn logs, ends showing
    for (float x : {14.0f, 36.0f}) {
      c.FillRoundRect(x, y - 4, 18, 11, 4, Rgb(kInk));
      c.FillRoundRect(x + 1, y - 3, 16, 9, 3.5f, Rgb(0x7A4E26));
      c.FillCircle(x + 16, y + 1.5f, 5, Rgb(kInk));
      c.FillCircle(x + 16, y + 1.5f, 4, Rgb(kWoodLight));
      c.StrokeCircle(x + 16, y + 1.5f, 2, 0.8f, Rgb(kWood));
    }
    return;
  }
  // The root plate, upright, with earth on it.
  c.FillEllipse(8, y - 2, 7, 12, Rgb(kInk));
  c.FillEllipse(8, y - 2, 6, 11, Rgb(0x6B4A2A));
  for (int k = 0; k < 4; ++k) c.Line(8, y - 2, 3 + k * 3.0f, y - 12 + k * 6.0f, 1.2f, Rgb(0x4A301A));
  // The trunk with its bark.
  c.FillRoundRect(10, y - 6, 40, 13, 5, Rgb(kInk));
  c.FillRoundRect(11, y - 5, 38, 11, 4.5f, Rgb(0x8A5A2B));
  for (float x = 16; x < 46; x += 7) c.Line(x, y - 3, x + 4, y - 3, 1, Rgb(0x5A3A1E));
  c.Line(24, y - 5, 30, y - 12, 2.5f, Rgb(0x6B4222));  // a broken-off branch
  // The spruce's crown, lying on the ground at the top end: its tiers, ragged and dried.
  for (const auto& [x0, half, colour] : {std::tuple{42.0f, 13.0f, 0x3F6A2Au}, {49.0f, 10.0f, 0x8E8A3Au}, {55.0f, 7.0f, 0x3F6A2Au}}) {
    const float tip = std::min(x0 + 15, 63.5f);
    c.FillPolygon({{x0 - 1, y - half - 1.5f}, {tip + 1, y + 0.5f}, {x0 - 1, y + half + 1.5f}}, Rgb(kInk));
    c.FillPolygon({{x0, y - half}, {x0 + 3, y - half * 0.5f}, {tip, y + 0.5f}, {x0 + 3, y + half * 0.6f}, {x0, y + half}},
                  Rgb(colour));
  }
}

// A dark cracked rock with three round sticks of dynamite tied to its front and a burning fuse.
void BlastRock(Canvas& c) {
  Rock(c, 22, 26, 18, 0x5E5650);
  for (const auto& [x0, y0, x1, y1] : {std::tuple{10.0f, 14.0f, 16.0f, 24.0f}, {33.0f, 12.0f, 30.0f, 22.0f}})
    c.Line(x0, y0, x1, y1, 1.5f, Rgb(kInk));
  // Round sticks fanning up from their tie, each outlined, with its shine and its paper end.
  const std::tuple<float, float, float, float> sticks[] = {{18.5f, 36, 13.5f, 22}, {25.5f, 36, 30.5f, 22}, {22, 37, 22, 20}};
  for (const auto& [x0, y0, x1, y1] : sticks) c.Line(x0, y0, x1, y1, 7, Rgb(kInk));
  for (const auto& [x0, y0, x1, y1] : sticks) {
    c.Line(x0, y0, x1, y1, 4.8f, Rgb(0xD8281E));
    c.Line(x0 - 1.1f, y0, x1 - 1.1f, y1, 1.2f, Rgb(0xFF9A88));
    c.FillEllipse(x1, y1, 2.2f, 1.4f, Rgb(0xF0C9A0));
  }
  c.Line(17, 32, 27, 32, 2, Rgb(0xC8A060));  // the twine
  c.Line(22, 21, 25, 13, 1.2f, Rgb(kInk));  // the fuse and its spark
  c.Line(25, 13, 30, 9, 1.2f, Rgb(kInk));
  c.FillPolygon(StarPoints(31, 8, 5.5f, 2.2f), Rgb(kAmber));
  c.FillCircle(31, 8, 1.5f, Rgb(0xFFFFFF));
}

// A fuel can seen from the side: a tall red body with its top corner cut off for the spout, the
// three-grip handle along its top, the capped spout at the cut corner and the cross pressed into
// its flank, darker than the body.
void JerryCan(Canvas& c) {
  const std::vector<Point> body{{3, 9}, {8, 4}, {21, 4}, {21, 26}, {3, 26}};
  std::vector<Point> rim;
  for (const Point& p : body) rim.push_back({p.x + (p.x < 12 ? -1.2f : 1.2f), p.y + (p.y < 15 ? -1.2f : 1.2f)});
  c.Line(3.5f, 6.5f, 1.5f, 2.5f, 4.2f, Rgb(kInk));  // the spout and its cap
  c.Line(3.5f, 6.5f, 1.8f, 3, 2.2f, Rgb(0xB8B8B0));
  c.FillPolygon(rim, Rgb(kInk));
  c.FillPolygon(body, Rgb(kRed));
  c.FillRect(10, 1, 10, 4.5f, Rgb(kInk));  // the handle, three grips over the top
  for (float x : {11.0f, 14.2f, 17.4f}) c.FillRect(x, 2.2f, 2.2f, 1.8f, Rgb(kCream));
  c.Line(7, 12, 18, 23, 1.6f, Rgb(0x9A2418));
  c.Line(18, 12, 7, 23, 1.6f, Rgb(0x9A2418));
  c.FillRect(5, 10, 1.6f, 14, Rgb(0xF08A7A));  // the shine down its side
}

void MarkerStake(Canvas& c, float x, float groundY, float height) {
  c.Line(x, groundY, x, groundY - height, 2.5f, Rgb(kInk));
  for (int k = 0; k < 3; ++k)
    c.Line(x, groundY - height * (0.35f + 0.22f * k), x, groundY - height * (0.55f + 0.22f * k), 1.5f,
           Rgb(k % 2 ? 0xFFFFFF : kRed));
  c.FillPolygon({{x, groundY - height}, {x + 8, groundY - height + 3}, {x, groundY - height + 6}}, Rgb(kRed));
}

// A bridge across the picture's long side. Broken, it is two snapped stubs with splintered ends
// over the river, a loose plank adrift in the gap between its bare piles and the red and white
// stake that marks work to do; the deck is then laid from one bank as the work goes on, and the
// whole bridge has its planks edge to edge between two rails on their posts.
void Bridge(Canvas& c, bool along, bool stone, float built) {
  const float len = float(along ? c.Width() : c.Height()), wide = float(along ? c.Height() : c.Width());
  // Coordinates along (s) and across (t) the bridge.
  auto at = [&](float s, float t) { return along ? Point{s, t} : Point{t, s}; };
  auto rect = [&](float s, float t, float ls, float lt, Color col) {
    if (along)
      c.FillRect(s, t, ls, lt, col);
    else
      c.FillRect(t, s, lt, ls, col);
  };
  auto line = [&](float s0, float t0, float s1, float t1, float width, Color col) {
    const Point a = at(s0, t0), b = at(s1, t1);
    c.Line(a.x, a.y, b.x, b.y, width, col);
  };
  auto shape = [&](const std::vector<std::pair<float, float>>& st, Color col) {
    std::vector<Point> pts;
    for (const auto& [ps, pt] : st) pts.push_back(at(ps, pt));
    c.FillPolygon(pts, col);
  };
  auto dot = [&](float s, float t, float r, Color col) { c.FillCircle(at(s, t).x, at(s, t).y, r, col); };
  const Color plank = stone ? Rgb(kStone) : Rgb(kWoodLight), rail = stone ? Rgb(0x5E5A55) : Rgb(kWood);
  const Color pile = stone ? Rgb(0x6E6A64) : Rgb(0x6B4222);
  const int pieces = 8, laid = int(std::lround(built * pieces));
  const float piece = (len - 8) / pieces, deck0 = 5, deck1 = wide - 5;
  const bool broken = laid == 0;
  if (laid < pieces) {  // the river shows through the gap; the ground below is only a ford
    rect(6, 0, len - 12, wide, Rgb(kSea));
    for (float s = 12; s < len - 14; s += 14) line(s, wide * 0.3f, s + 6, wide * 0.3f, 1.5f, Rgb(kTealLight, 160));
    for (float s = 18; s < len - 14; s += 14) line(s, wide * 0.7f, s + 6, wide * 0.7f, 1.5f, Rgb(kTealLight, 160));
  }
  for (float s : {0.0f, len - 7})  // abutments on both banks
    rect(s, 3, 7, wide - 6, stone ? Rgb(0x77726C) : Rgb(0x8A5A2B));
  if (laid < pieces) {
    for (float s : {len / 3, len * 2 / 3})  // the bare piles in the open water, with ripples
      for (float t : {deck0, deck1}) {
        dot(s, t + 1, 4.5f, Rgb(kTealLight, 150));
        dot(s, t, 3, pile);
        dot(s, t - 0.8f, 1.5f, Shade(pile, 1.4f));
      }
    // The deck from the first bank: a splintered stub while broken, else the planks laid so far;
    // and the snapped stub on the far bank.
    auto stub = [&](float from, float to, bool splintered) {
      const float dir = to > from ? 1.0f : -1.0f;
      std::vector<std::pair<float, float>> outline{{from, deck0}, {to, deck0}};
      if (splintered)
        for (int k = 1; k < 6; ++k) {
          const float t = deck0 + (deck1 - deck0) * k / 6;
          outline.push_back({to + dir * (k % 2 ? -4.0f : 1.5f), t});
        }
      outline.push_back({to, deck1});
      outline.push_back({from, deck1});
      std::vector<std::pair<float, float>> inked;
      for (const auto& [ps, pt] : outline)
        inked.push_back({ps + (ps == from ? -dir : dir) * 1.2f, pt + (pt < wide / 2 ? -1.2f : 1.2f)});
      shape(inked, Rgb(kInk));
      shape(outline, plank);
      for (float s = from + dir * piece; dir * (to - s) > 2; s += dir * piece) line(s, deck0, s, deck1, 1, Shade(plank, 0.6f));
    };
    stub(4, 4 + (broken ? 1.6f : float(laid)) * piece, broken);
    stub(len - 4, len - 4 - 1.2f * piece, true);
    if (broken) {  // a plank adrift in the gap
      const float s = len * 0.5f, t = wide * 0.5f;
      line(s - 6, t - 3, s + 6, t + 3, 4.6f, Rgb(kInk));
      line(s - 6, t - 3, s + 6, t + 3, 3, plank);
    }
    if (along)
      MarkerStake(c, 4, wide - 3, wide - 8);
    else
      MarkerStake(c, wide - 10, 14, 13);
    return;
  }
  // The whole deck: an inked edge, the planks with their seams, the rails on their posts.
  rect(3, deck0 - 1.5f, len - 6, deck1 - deck0 + 3, Rgb(kInk));
  for (int i = 0; i < pieces; ++i) rect(4 + i * piece, deck0, piece - 1, deck1 - deck0, plank);
  for (float t : {deck0, deck1}) {
    line(1, t, len - 1, t, 2.5f, rail);
    for (int i = 0; i <= pieces; i += 2) dot(4 + i * piece - 0.5f, t, 1.8f, Shade(rail, 0.7f));
  }
}

void Coin(Canvas& c, float cx, float cy, float r) {
  c.FillCircle(cx, cy, r, Rgb(kAmberDark));
  c.FillCircle(cx, cy, r - 1.5f, Rgb(kGold));
}

// A motor boat seen from above and a little in front, heading in the direction: a red hull with
// its side showing below a white deck, a pointed bow, a square stern and a cabin with windows.
void Boat(Canvas& c, float direction) {
  const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f - 2, dx = std::cos(direction), dy = -std::sin(direction);
  // Along (u) and across (v) the boat to the picture, flattened by the view from above.
  auto at = [&](float u, float v, float lift) {
    return Point{cx + u * dx - v * dy, cy + (u * dy + v * dx) * 0.6f - lift};
  };
  auto shape = [&](std::initializer_list<std::pair<float, float>> uv, float lift) {
    std::vector<Point> pts;
    for (const auto& [u, v] : uv) pts.push_back(at(u, v, lift));
    return pts;
  };
  auto outlined = [&](const std::vector<Point>& pts, Color fill) {
    c.FillPolygon(pts, fill);
    for (size_t i = 0; i < pts.size(); ++i)
      c.Line(pts[i].x, pts[i].y, pts[(i + 1) % pts.size()].x, pts[(i + 1) % pts.size()].y, 1.3f, Rgb(kInk));
  };
  const auto hull = {std::pair{26.0f, 0.0f}, {14.0f, 10.0f}, {-22.0f, 10.0f}, {-24.0f, 0.0f}, {-22.0f, -10.0f},
                     {14.0f, -10.0f}};
  c.FillEllipse(cx - dx * 6, cy + 8, 26, 7, Rgb(kTealLight, 90));  // the wake
  outlined(shape(hull, -5), Rgb(0xC0392B));  // the hull's side, below the deck
  outlined(shape(hull, 0), Rgb(0xF2F2F2));
  const auto cabin = {std::pair{4.0f, 6.5f}, {-12.0f, 6.5f}, {-12.0f, -6.5f}, {4.0f, -6.5f}};
  outlined(shape(cabin, 0), Rgb(0x1F5C8A));  // the cabin's walls, up from the deck
  outlined(shape(cabin, 7), Rgb(0x2F8FC8));  // and its roof
  for (float v : {-3.5f, 0.0f, 3.5f}) {
    const Point w = at(4.0f, v, 3.5f);
    c.FillCircle(w.x, w.y, 1.6f, Rgb(kTealLight));
  }
}

void Helicopter(Canvas& c, float direction) {
  const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, dx = std::cos(direction), dy = -std::sin(direction);
  c.Line(cx, cy, cx - dx * 30, cy - dy * 30 * 0.7f, 4, Rgb(kRed));  // tail
  c.FillCircle(cx - dx * 30, cy - dy * 21, 4, Rgb(kInk));
  c.FillEllipse(cx, cy, 15, 11, Rgb(kRed));
  c.FillEllipse(cx + dx * 6, cy + dy * 4 - 2, 7, 5, Rgb(kTealLight));
  c.StrokeCircle(cx, cy, 3, 1.5f, Rgb(kInk));
}

// The train's parts are drawn along the track, wheels on the rails. Each part's drawing point
// lies kTrainDrawnBack ahead of its middle: the train stops about 20 short of a blocker's
// centre, so the locomotive's buffer ends there, before the heap it waits at.
constexpr float kTrainDrawnBack = 44;
constexpr int kTrainPictureWidth = 100, kTrainPictureHeight = 80;
constexpr float kTrainMiddleX = 40, kTrainMiddleY = 57;  // a part's middle on the rails
// The track's line runs between the rails: the wheels stand on the near one, this far below it.
constexpr float kTrainBelowTrack = 4;

void Wagon(Canvas& c, int part) {
  // Screen y is down: the track falls to the right.
  const float ux = kTrackDirectionX, uy = -kTrackDirectionY;
  const float cx = kTrainMiddleX, cy = kTrainMiddleY;
  // s along the track (forward +), t up from the rails.
  auto at = [&](float s, float t) { return Point{cx + s * ux + t * uy, cy + s * uy - t * ux}; };
  auto box = [&](float s0, float s1, float t0, float t1, uint32_t fill) {
    const std::vector<Point> quad{at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
    c.FillPolygon(quad, Rgb(fill));
    for (size_t i = 0; i < 4; ++i) c.Line(quad[i].x, quad[i].y, quad[(i + 1) % 4].x, quad[(i + 1) % 4].y, 1.5f, Rgb(kInk));
  };
  auto wheel = [&](float s, float r) {
    const Point p = at(s, r);
    c.FillCircle(p.x, p.y, r + 1, Rgb(kInk));
    c.FillCircle(p.x, p.y, r, Rgb(0x5E636B));
    c.FillCircle(p.x, p.y, r * 0.35f, Rgb(0xB8BEC6));
  };
  const float half = part == 0 ? 40 : 33;
  const std::vector<Point> shadow{at(-half, -2), at(half, -2), at(half, 2), at(-half, 2)};
  c.FillPolygon(shadow, Rgb(kInk, 70));
  c.Line(at(-half + 2, 5).x, at(-half + 2, 5).y, at(-half - 12, 5).x, at(-half - 12, 5).y, 2, Rgb(kInk));  // the coupling
  if (part == 0) {
    // The tender behind, the boiler in front with its chimney at the head, the cab between.
    box(-40, -22, 6, 22, 0x2C3850);
    for (float s : {-36.0f, -30.0f, -25.0f}) { const Point p = at(s, 24); c.FillCircle(p.x, p.y, 3.5f, Rgb(0x202228)); }
    box(-20, 36, 6, 10, 0x202228);  // the frame
    box(-20, -2, 10, 34, 0x3B4A6B);  // the cab
    box(-17, -6, 24, 31, kAmber);    // its lit window
    box(-23, 1, 34, 37, 0x202228);   // its roof
    box(-2, 32, 10, 25, 0x3B4A6B);   // the boiler
    box(30, 36, 9, 26, 0x2C3850);    // the smokebox
    box(12, 17, 25, 30, kRed);       // the dome
    box(24, 30, 25, 36, 0x202228);   // the chimney
    const Point lamp = at(36, 20);
    c.FillCircle(lamp.x, lamp.y, 3, Rgb(0xFFE27A));
    c.FillPolygon({at(36, 1), at(42, 1), at(36, 9)}, Rgb(kRed));  // the cow-catcher
    for (float s : {-36.0f, -27.0f}) wheel(s, 4);
    for (float s : {-10.0f, 6.0f, 22.0f}) wheel(s, 6);
    return;
  }
  box(-half, half, 6, 10, 0x202228);
  if (part == 1) {  // a red fuel tanker, as gas looks everywhere
    box(-28, 28, 10, 26, 0xC8382C);
    box(-28, 28, 16, 19, 0xF4F4F4);
    box(-4, 4, 26, 29, 0x202228);  // the filler
  } else {  // an open wagon, its load heaped above the sides
    box(-half + 2, half - 2, 10, 21, part == 2 ? 0x6B4A2A : 0x5A3A1E);
    for (float s = -24; s <= 24; s += 8) {
      const Point p = at(s, 22);
      if (part == 2) {
        c.FillCircle(p.x, p.y, 4.5f, Rgb(kInk));
        c.FillCircle(p.x, p.y, 3.5f, Rgb(int(s) % 16 == 0 ? kFood : kAmber));
      } else {
        c.FillCircle(p.x, p.y, 4.5f, Rgb(kInk));
        c.FillCircle(p.x, p.y, 3.5f, Rgb(kWoodLight));
        c.FillCircle(p.x, p.y, 1.5f, Rgb(kWood));
      }
    }
  }
  for (float s : {-22.0f, 22.0f}) wheel(s, 5);
}

void Tornado(Canvas& c, int frame) {
  const float w = float(c.Width()), h = float(c.Height());
  for (int k = 0; k < 12; ++k) {
    const float t = k / 11.0f, y = h - 8 - t * (h - 20), r = 4 + t * t * w * 0.42f;
    const float x = w / 2 + std::sin(t * 6 + frame * 1.6f) * 6 * (1 - t);
    c.FillEllipse(x, y, r, 4 + t * 6, Rgb(0x9AA3AD, uint8_t(150 + 60 * t)));
  }
}

}  // namespace

std::vector<ArtItem> WorldThingsArt() {
  std::vector<ArtItem> items;
  // Barriers: four frames from standing to cleared.
  // Rocks: a heap of three field stones, one fewer per frame.
  items.push_back(Centred("bar_stone00", 40, 40, 4, 0, [](Canvas& c, TextPainter&, int f) {
    RockHeap(c, 3 - f);
    if (f < 3) MarkerStake(c, 5, 36, 22);
  }));
  // The big rock: one tall grey boulder that splits and crumbles.
  items.push_back(Centred("stone_big00", 48, 48, 4, 0, [](Canvas& c, TextPainter&, int f) {
    Boulder(c, f);
    if (f < 3) MarkerStake(c, 42, 44, 26);
  }));
  // The tree: standing, felled across the way, sawn, then cleared.
  items.push_back(Thing("bar_tree00", 64, 48, 4, 0, 20, [](Canvas& c, TextPainter&, int f) { TreeToFell(c, f); }));
  // The poison fog's sign: a white skull over crossed bones on a dark disc, standing in the gas so
  // that it reads as poison, not a harmless cloud. Its rim is striped bilious yellow-green and
  // purple like a hazard band, never one clean green that would read as "all clear".
  items.push_back(Centred("icon_poison", 36, 36, 1, 0, [](Canvas& c, TextPainter&, int) {
    constexpr int kStripes = 12;
    c.FillCircle(18, 18, 17, Rgb(kInk));
    for (int k = 0; k < kStripes; ++k)
      c.FillPie(18, 18, 15.2f, k * 2 * float(M_PI) / kStripes, (k + 1) * 2 * float(M_PI) / kStripes,
                Rgb(k % 2 ? 0x8A3FB0 : 0xC9D82B));
    c.FillCircle(18, 18, 12.8f, Rgb(0x2A2233));
    for (const auto& [x0, y0, x1, y1] : {std::tuple{9.0f, 27.0f, 27.0f, 12.0f}, {9.0f, 12.0f, 27.0f, 27.0f}}) {
      c.Line(x0, y0, x1, y1, 3.2f, Rgb(0xF4F1E6));
      for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y1}}) c.FillCircle(x, y, 2.3f, Rgb(0xF4F1E6));
    }
    c.FillCircle(18, 15.5f, 7.5f, Rgb(kInk));
    c.FillCircle(18, 15.5f, 6.5f, Rgb(0xF4F1E6));
    c.FillRoundRect(14, 18, 8, 6, 1.5f, Rgb(0xF4F1E6));
    for (const float x : {15.2f, 20.8f}) c.FillCircle(x, 15.5f, 1.9f, Rgb(kInk));
    c.FillPolygon({{18, 17.5f}, {17, 19.8f}, {19, 19.8f}}, Rgb(kInk));
    for (const float x : {16.0f, 18.0f, 20.0f}) c.Line(x, 21.5f, x, 24, 0.9f, Rgb(kInk));
  }));
  // The rock to blow up: dark and cracked, with a bundle of dynamite strapped to it and a lit fuse.
  items.push_back(Centred("stone_dynamite", 44, 44, 1, 0, [](Canvas& c, TextPainter&, int) { BlastRock(c); }));
  items.push_back(Centred("dynamite", 24, 24, 2, 6, [](Canvas& c, TextPainter&, int f) {
    // Three long round sticks tied at their feet and fanning apart upwards, each outlined on its
    // own with its shine and its paper end, and a fuse that curls up to a bright spark: a bundle
    // of sticks with the ground showing between them, never a red block like the fuel can.
    const std::tuple<float, float, float, float> sticks[] = {{8.5f, 21.5f, 4.0f, 9.5f}, {13.5f, 21.5f, 18.0f, 9.5f},
                                                             {11.0f, 22.0f, 11.0f, 8.5f}};
    for (const auto& [x0, y0, x1, y1] : sticks) c.Line(x0, y0, x1, y1, 5.6f, Rgb(kInk));
    for (const auto& [x0, y0, x1, y1] : sticks) {
      c.Line(x0, y0, x1, y1, 3.6f, Rgb(0xD8281E));
      c.Line(x0 - 0.8f, y0 - 0.3f, x1 - 0.8f, y1 + 0.3f, 1.0f, Rgb(0xFF9A88));
      c.FillCircle(x1, y1, 1.6f, Rgb(0xF0C9A0));
    }
    c.Line(7.5f, 18.5f, 14.5f, 18.5f, 1.6f, Rgb(0xC8A060));  // the twine
    c.Line(11, 8.5f, 12.5f, 5, 1.2f, Rgb(kInk));
    c.Line(12.5f, 5, 16.5f, 5.5f, 1.2f, Rgb(kInk));
    c.Line(16.5f, 5.5f, 18, 3, 1.2f, Rgb(kInk));
    const float spark = f ? 3.4f : 2.4f;
    for (int k = 0; k < 4; ++k) {
      const float a = k * float(M_PI) / 4 + (f ? 0.4f : 0.0f);
      c.Line(18 - spark * std::cos(a), 3 - spark * std::sin(a), 18 + spark * std::cos(a), 3 + spark * std::sin(a),
             1, Rgb(kAmber));
    }
    c.FillCircle(18, 3, 1.3f, Rgb(0xFFF4C0));
  }));
  items.push_back(Centred("effect_explosion", 64, 64, 8, 20, [](Canvas& c, TextPainter&, int f) {
    const float r = 6 + f * 3.5f;
    c.FillCircle(32, 32, r, Rgb(kLava, uint8_t(255 - f * 28)));
    c.FillCircle(32, 32, r * 0.6f, Rgb(kAmber, uint8_t(255 - f * 30)));
    c.FillCircle(32, 32, r * 0.3f, Rgb(0xFFFFFF, uint8_t(255 - f * 32)));
  }));
  for (const auto& [name, along, stone] : {std::tuple<const char*, bool, bool>{"bridge_wood00", true, false},
                                           {"bridge_wood01", false, false},
                                           {"bridge_auto00", true, true},
                                           {"bridge_auto01", false, true}})
    items.push_back(Centred(name, along ? 64 : 32, along ? 32 : 64, 4, 0, [along = along, stone = stone](Canvas& c, TextPainter&, int f) {
      Bridge(c, along, stone, f / 3.0f);
    }));
  // Water and lava tiles of one cell.
  for (int i = 0; i < 4; ++i)
    items.push_back(Centred("water" + std::to_string(i), 32, 32, 4, 3, [i](Canvas& c, TextPainter&, int f) {
      c.Clear(Rgb(kSea));
      for (int k = 0; k < 3; ++k) {
        const float y = 6 + k * 10 + (f + i) % 4, x = 4 + ((k * 11 + f * 3 + i * 7) % 20);
        c.Line(x, y, x + 8, y, 1.5f, Rgb(kTealLight, 160));
      }
    }));
  items.push_back(Centred("effect_lava_base", 32, 32, 1, 0, [](Canvas& c, TextPainter&, int) {
    c.Clear(Rgb(0x8A2A16));
    for (int k = 0; k < 5; ++k) c.FillCircle(float(4 + k * 7 % 28), float(5 + k * 11 % 26), 3, Rgb(kLava));
  }));
  items.push_back(Centred("effect_lava_add", 32, 32, 4, 4, [](Canvas& c, TextPainter&, int f) {
    for (int k = 0; k < 4; ++k) c.FillCircle(float(6 + (k * 9 + f * 5) % 22), float(6 + (k * 13 + f * 3) % 22), 4, Rgb(kAmber, 120));
  }));
  // Boat, its cargo and the fish.
  items.push_back(Centred("boat", 64, 48, 8, 0, [](Canvas& c, TextPainter&, int f) { Boat(c, f * float(M_PI) / 4); }));
  items.push_back(Centred("boat_wood", 40, 28, 1, 0, [](Canvas& c, TextPainter&, int) {
    for (int k = 0; k < 4; ++k) c.FillRoundRect(4, 4 + k * 5.5f, 32, 5, 2, Rgb(k % 2 ? kWood : kWoodLight));
  }));
  // Orange with a dark outline and a white eye, so that it shows on the sea and through rain.
  auto fish = [](Canvas& c, float lift, float bend) {
    const float cy = 16 - lift;
    c.FillPolygon({{8, cy}, {0.5f, cy - 6.5f + bend}, {0.5f, cy + 6.5f + bend}}, Rgb(kInk));
    c.FillPolygon({{7, cy}, {2, cy - 5 + bend}, {2, cy + 5 + bend}}, Rgb(0xE0602A));
    c.FillEllipse(16, cy, 10.5f, 6, Rgb(kInk));
    c.FillEllipse(16, cy, 9, 4.5f, Rgb(0xF79A2E));
    c.FillEllipse(14, cy - 1.5f, 5, 1.6f, Rgb(0xFFD27A));
    c.FillCircle(21, cy - 1, 1.8f, Rgb(0xFFFFFF));
    c.FillCircle(21.5f, cy - 1, 0.9f, Rgb(kInk));
  };
  items.push_back(Centred("boat_fish_idle", 32, 32, 2, 2, [fish](Canvas& c, TextPainter&, int f) {
    c.FillEllipse(16, 21, 14, 4, Rgb(0xFFFFFF, 150));
    c.FillEllipse(16, 21, 11, 2.5f, Rgb(kSea));
    fish(c, -2.0f + f, 0);
  }));
  items.push_back(Centred("boat_fish_action0", 32, 32, 6, 10, [fish](Canvas& c, TextPainter&, int f) {
    fish(c, std::sin(f / 5.0f * float(M_PI)) * 10, f % 2 ? 2.0f : -2.0f);
  }));
  items.push_back(Centred("boat_fish_action1", 32, 32, 6, 10, [fish](Canvas& c, TextPainter&, int f) {
    c.FillEllipse(16, 20, 4 + f * 2, 2 + f * 0.5f, Rgb(0xFFFFFF, uint8_t(200 - f * 30)));
    fish(c, 4 - f * 1.5f, 0);
  }));
  // Helicopter: the body by direction, two rotor blurs and the shadow.
  items.push_back(Centred("helicopter_base", 80, 64, 8, 0, [](Canvas& c, TextPainter&, int f) { Helicopter(c, f * float(M_PI) / 4); }));
  for (int i = 0; i < 2; ++i)
    items.push_back(Centred("helicopter_screw" + std::to_string(i), 72, 72, 2, 12, [i](Canvas& c, TextPainter&, int f) {
      // A spinning rotor: a pale blur of the disc it sweeps, each of its two blades trailing a
      // fading wake (the pie's angles run counter-clockwise on screen), and the hub; never a cross.
      const float a = (f * 0.5f + i * 0.25f) * float(M_PI);
      c.FillCircle(36, 36, 33, Rgb(0xE8EEF2, 45));
      for (int k = 0; k < 2; ++k) {
        const float b = a + k * float(M_PI);
        for (int w = 0; w < 4; ++w)
          c.FillPie(36, 36, 32, 0.22f * float(w) - b, 0.22f * float(w + 1) - b, Rgb(0x3A4048, uint8_t(70 - 15 * w)));
      }
      c.Line(36 - 32 * std::cos(a), 36 - 32 * std::sin(a), 36 + 32 * std::cos(a), 36 + 32 * std::sin(a), 2.5f,
             Rgb(0x2A3038, 200));
      c.StrokeCircle(36, 36, 32, 1.2f, Rgb(0xFFFFFF, 70));
      c.FillCircle(36, 36, 4, Rgb(kInk));
      c.FillCircle(36, 36, 2.5f, Rgb(0x9AA2AC));
    }));
  items.push_back(Centred("helicopter_shadow", 64, 40, 1, 0, [](Canvas& c, TextPainter&, int) {
    c.FillEllipse(32, 20, 26, 12, Rgb(kInk, 90));
  }));
  // One step of the rope ladder it lets down to a person: two ropes and a wooden rung, drawn
  // one under the other down to the person.
  items.push_back(Centred("helicopter_ladder", 20, 8, 1, 0, [](Canvas& c, TextPainter&, int) {
    for (const float x : {4.0f, 16.0f}) {
      c.FillRect(x - 1.5f, 0, 3, 8, Rgb(kInk));
      c.FillRect(x - 0.5f, 0, 1.2f, 8, Rgb(0xE8D2A0));
    }
    c.FillRect(2, 2.5f, 16, 3, Rgb(kInk));
    c.FillRect(3, 3, 14, 2, Rgb(0xD9A860));
  }));
  // The train: locomotive, gas, food and wood wagons.
  ArtItem train = Thing("train", kTrainPictureWidth, kTrainPictureHeight, 4, 0,
                        kTrainPictureHeight - (kTrainMiddleY - kTrainBelowTrack + kTrainDrawnBack * -kTrackDirectionY),
                        [](Canvas& c, TextPainter&, int f) { Wagon(c, f); });
  train.anchorX = (kTrainMiddleX + kTrainDrawnBack * kTrackDirectionX) / kTrainPictureWidth;
  items.push_back(train);
  // Items and the valve.
  items.push_back(Centred("food", 24, 24, 1, 0, [](Canvas& c, TextPainter&, int) {
    c.FillCircle(12, 13, 8, Rgb(kFood));
    c.Line(12, 5, 15, 1, 2, Rgb(kFoliage));
  }));
  items.push_back(Centred("wood", 28, 24, 1, 0, [](Canvas& c, TextPainter&, int) {
    for (int k = 0; k < 3; ++k) c.FillRoundRect(3 + k * 3, 6 + k * 5.0f, 20, 5, 2, Rgb(k % 2 ? kWoodLight : kWood));
  }));
  items.push_back(Centred("money", 24, 24, 1, 0, [](Canvas& c, TextPainter&, int) {
    Coin(c, 9, 14, 7);
    Coin(c, 15, 10, 7);
  }));
  items.push_back(Centred("gas", 24, 28, 1, 0, [](Canvas& c, TextPainter&, int) { JerryCan(c); }));
  // The valve of the gas: a yellow gas main out of the ground, banded black and yellow, under a
  // big red hand wheel (a thick ring on four spokes, turned in the second frame) that fills the
  // picture's width, and the fog's own sickly gas puffing from the spout, so that at a glance it
  // reads as the tap that lets the fog out.
  items.push_back(Thing("tap", 32, 40, 2, 2, 8, [](Canvas& c, TextPainter&, int f) {
    const Color gas = Rgb(0xB4CC3E), gasRim = Rgb(0x5A6A1E);
    c.FillEllipse(15, 35, 12, 3.5f, Rgb(kInk, 80));
    c.FillRoundRect(0.5f, 29, 15, 7, 2, Rgb(kInk));  // the main runs into the ground beside the riser
    c.FillRoundRect(1.5f, 30, 13, 5, 1.5f, Rgb(0xE0B428));
    c.FillRoundRect(9, 17, 12, 19, 2, Rgb(kInk));
    c.FillRoundRect(10.5f, 18, 9, 17, 1.5f, Rgb(0xE0B428));
    c.FillRect(11.5f, 18, 2, 17, Rgb(0xF4D870, 200));
    c.FillRect(10.5f, 25, 9, 6, Rgb(kInk));  // the hazard band, yellow slashes on black
    for (float x : {11.0f, 15.0f, 19.0f}) c.Line(x, 30.5f, x + 3, 25.5f, 1.6f, Rgb(0xE0B428));
    c.FillRect(8.5f, 24, 1.5f, 8, Rgb(kInk));
    c.FillRect(20, 24, 1.5f, 8, Rgb(kInk));
    // The spout and the gas puffing out of it.
    c.FillRoundRect(19, 19, 6, 5, 1, Rgb(kInk));
    c.FillRect(20, 20, 4, 3, Rgb(0xE0B428));
    const std::tuple<float, float, float> puffs[] = {{27.5f, 21.0f, 3.6f}, {29.0f, 15.5f, 2.8f}, {27.0f, 27.5f, 2.4f}};
    for (const auto& [x, y, r] : puffs) c.FillCircle(x, y, r + 1, gasRim);
    for (const auto& [x, y, r] : puffs) c.FillCircle(x, y, r, gas);
    for (const auto& [x, y, r] : puffs) c.FillCircle(x - r * 0.3f, y - r * 0.3f, r * 0.4f, Rgb(0xE8F090));
    // The wheel on its stem, face on: a round rim on four spokes.
    c.Line(15, 19, 15, 11, 3, Rgb(kInk));
    const float turn = f ? 0.4f : 0.0f;
    for (int k = 0; k < 4; ++k) {
      const float a = turn + k * float(M_PI) / 2;
      c.Line(15, 10.5f, 15 + 9 * std::cos(a), 10.5f + 9 * std::sin(a), 3.6f, Rgb(kInk));
    }
    for (int k = 0; k < 4; ++k) {
      const float a = turn + k * float(M_PI) / 2;
      c.Line(15, 10.5f, 15 + 9 * std::cos(a), 10.5f + 9 * std::sin(a), 1.8f, Rgb(kRed));
    }
    c.StrokeCircle(15, 10.5f, 9.5f, 5, Rgb(kInk));
    c.StrokeCircle(15, 10.5f, 9.5f, 3, Rgb(kRed));
    c.StrokeCircle(14.5f, 10, 9.5f, 0.8f, Rgb(0xF59080));
    c.FillCircle(15, 10.5f, 3, Rgb(kInk));
    c.FillCircle(15, 10.5f, 1.6f, Rgb(0x9AA2AC));
  }));
  // Effects.
  items.push_back(Thing("effect_tornado", 96, 160, 4, 8, 8, [](Canvas& c, TextPainter&, int f) { Tornado(c, f); }));
  items.push_back(Centred("effect_firework", 64, 64, 6, 12, [](Canvas& c, TextPainter&, int f) {
    const float r = 4 + f * 5;
    for (int k = 0; k < 10; ++k) {
      const float a = k * float(M_PI) / 5;
      c.FillCircle(32 + r * std::cos(a), 32 + r * std::sin(a), 2.5f - f * 0.3f,
                   Rgb(k % 2 ? kAmber : kRed, uint8_t(255 - f * 35)));
    }
  }));
  return items;
}

}  // namespace datagen
