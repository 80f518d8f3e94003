// The played level's things: barriers (their frames follow the work from standing to cleared,
// a bridge's from broken to built), the dynamite rock and its explosion, water and lava tiles,
// the boat and its cargo, the helicopter and its rotors, the train's four parts, items, the
// valve, the tornado and the fireworks.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/SceneShapes.h"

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

// A barrier that the workers clear: warm sandstone with an outline and cracks, and a red and
// white stake beside it, unlike the grey cobbles of the walls.
void ClearableRock(Canvas& c, float cx, float cy, float r, uint32_t color) {
  c.FillEllipse(cx, cy + r * 0.55f, r * 1.05f, r * 0.35f, Rgb(kInk, 80));
  const std::vector<Point> outline{{cx - r, cy + r * 0.4f}, {cx - r * 0.7f, cy - r * 0.5f},
                                   {cx - r * 0.1f, cy - r * 0.8f}, {cx + r * 0.8f, cy - r * 0.4f},
                                   {cx + r, cy + r * 0.45f}};
  c.FillPolygon(outline, Rgb(color));
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point p = outline[i], q = outline[(i + 1) % outline.size()];
    c.Line(p.x, p.y, q.x, q.y, 1.5f, Rgb(kInk));
  }
  c.FillPolygon({{cx - r * 0.5f, cy - r * 0.45f}, {cx - r * 0.1f, cy - r * 0.7f}, {cx + r * 0.4f, cy - r * 0.4f}},
                Shade(Rgb(color), 1.3f));
  c.Line(cx - r * 0.1f, cy - r * 0.3f, cx + r * 0.15f, cy + r * 0.05f, 1.2f, Rgb(kInk));
  c.Line(cx + r * 0.15f, cy + r * 0.05f, cx - r * 0.05f, cy + r * 0.35f, 1.2f, Rgb(kInk));
}

void MarkerStake(Canvas& c, float x, float groundY, float height) {
  c.Line(x, groundY, x, groundY - height, 2.5f, Rgb(kInk));
  for (int k = 0; k < 3; ++k)
    c.Line(x, groundY - height * (0.35f + 0.22f * k), x, groundY - height * (0.55f + 0.22f * k), 1.5f,
           Rgb(k % 2 ? 0xFFFFFF : kRed));
  c.FillPolygon({{x, groundY - height}, {x + 8, groundY - height + 3}, {x, groundY - height + 6}}, Rgb(kRed));
}

// A bridge across the picture's long side: the unbuilt site shows its piles standing in the water,
// the banks' abutments and the ropes along its edges, with the river painted in the gap; the deck is laid from one bank as the work
// goes on, and the rails come last.
void Bridge(Canvas& c, bool along, bool stone, float built) {
  const float len = float(along ? c.Width() : c.Height()), wide = float(along ? c.Height() : c.Width());
  // Coordinates along (s) and across (t) the bridge.
  auto rect = [&](float s, float t, float ls, float lt, Color col) {
    if (along)
      c.FillRect(s, t, ls, lt, col);
    else
      c.FillRect(t, s, lt, ls, col);
  };
  auto line = [&](float s0, float t0, float s1, float t1, float width, Color col) {
    if (along)
      c.Line(s0, t0, s1, t1, width, col);
    else
      c.Line(t0, s0, t1, s1, width, col);
  };
  auto dot = [&](float s, float t, float r, Color col) { along ? c.FillCircle(s, t, r, col) : c.FillCircle(t, s, r, col); };
  const Color plank = stone ? Rgb(kStone) : Rgb(kWoodLight), rail = stone ? Rgb(0x5E5A55) : Rgb(kWood);
  const Color pile = stone ? Rgb(0x6E6A64) : Rgb(0x6B4222);
  const int pieces = 8, laid = int(std::lround(built * pieces));
  if (laid < pieces) {  // the river shows through the gap; the ground below is only a ford
    rect(6, 0, len - 12, wide, Rgb(kSea));
    for (float s = 12; s < len - 14; s += 14) line(s, wide * 0.3f, s + 6, wide * 0.3f, 1.5f, Rgb(kTealLight, 160));
    for (float s = 18; s < len - 14; s += 14) line(s, wide * 0.7f, s + 6, wide * 0.7f, 1.5f, Rgb(kTealLight, 160));
  }
  for (float s : {0.0f, len - 7})  // abutments on both banks
    rect(s, 3, 7, wide - 6, stone ? Rgb(0x77726C) : Rgb(0x8A5A2B));
  for (int i = 0; i < laid; ++i) rect(4 + i * (len - 8) / pieces, 6, (len - 8) / pieces - 1, wide - 12, plank);
  for (float s : {len / 3, len * 2 / 3})  // piles, with ripples while they stand in the open water
    for (float t : {5.0f, wide - 5}) {
      if (laid < pieces) dot(s, t + 1, 4.5f, Rgb(kTealLight, 150));
      dot(s, t, 3, pile);
      dot(s, t - 0.8f, 1.5f, Shade(pile, 1.4f));
    }
  if (built < 1) {  // the site's ropes between the piles
    for (float t : {5.0f, wide - 5}) line(4, t, len - 4, t, 1, Rgb(0xE8D49A, 220));
    return;
  }
  line(1, 5, len - 1, 5, 2.5f, rail);
  line(1, wide - 5, len - 1, wide - 5, 2.5f, rail);
}

void Coin(Canvas& c, float cx, float cy, float r) {
  c.FillCircle(cx, cy, r, Rgb(kAmberDark));
  c.FillCircle(cx, cy, r - 1.5f, Rgb(kGold));
}

void Boat(Canvas& c, float direction) {
  const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, dx = std::cos(direction), dy = -std::sin(direction);
  const float len = 26, beam = 10;
  const Point bow{cx + dx * len, cy + dy * len * 0.6f}, stern{cx - dx * len, cy - dy * len * 0.6f};
  const Point side{-dy * beam, dx * beam * 0.6f};
  c.FillPolygon({bow, {stern.x + side.x, stern.y + side.y}, {stern.x - side.x, stern.y - side.y}}, Rgb(0xF2F2F2));
  c.FillPolygon({{cx + side.x, cy + side.y}, bow, {cx - side.x, cy - side.y}, {stern.x - side.x, stern.y - side.y},
                 {stern.x + side.x, stern.y + side.y}},
                Rgb(0xF2F2F2));
  c.FillCircle(cx - dx * 6, cy - dy * 4, 7, Rgb(kSea));
  c.FillCircle(cx - dx * 6, cy - dy * 4 - 2, 4, Rgb(kTealLight));
  c.Line(stern.x, stern.y, bow.x, bow.y, 1.5f, Rgb(kRed));
}

void Helicopter(Canvas& c, float direction) {
  const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f, dx = std::cos(direction), dy = -std::sin(direction);
  c.Line(cx, cy, cx - dx * 30, cy - dy * 30 * 0.7f, 4, Rgb(kRed));  // tail
  c.FillCircle(cx - dx * 30, cy - dy * 21, 4, Rgb(kInk));
  c.FillEllipse(cx, cy, 15, 11, Rgb(kRed));
  c.FillEllipse(cx + dx * 6, cy + dy * 4 - 2, 7, 5, Rgb(kTealLight));
  c.StrokeCircle(cx, cy, 3, 1.5f, Rgb(kInk));
}

void Wagon(Canvas& c, int part) {
  const float w = float(c.Width()), h = float(c.Height());
  c.FillEllipse(w / 2, h - 6, w * 0.42f, 5, Rgb(kInk, 80));
  static const uint32_t bodies[] = {0x3B4A6B, kGas, kFood, kWood};
  c.FillRoundRect(8, h * 0.3f, w - 16, h * 0.5f, 4, Rgb(bodies[part]));
  c.StrokeRoundRect(8, h * 0.3f, w - 16, h * 0.5f, 4, 2, Rgb(kInk));
  for (float x : {18.0f, w - 18}) c.FillCircle(x, h * 0.82f, 6, Rgb(kInk));
  if (part == 0) {  // the locomotive's cab and chimney
    c.FillRect(w - 30, h * 0.12f, 18, h * 0.25f, Rgb(0x3B4A6B));
    c.FillRect(18, h * 0.15f, 8, h * 0.2f, Rgb(kInk));
  } else if (part == 1) {
    c.FillEllipse(w / 2, h * 0.45f, w * 0.35f, h * 0.18f, Rgb(0xA7AEB8));
  } else {
    for (float x = 16; x < w - 16; x += 12) c.FillCircle(x + 4, h * 0.32f, 5, part == 2 ? Rgb(kAmber) : Rgb(kWoodLight));
  }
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
  items.push_back(Centred("bar_stone00", 40, 40, 4, 0, [](Canvas& c, TextPainter&, int f) {
    ClearableRock(c, 18, 23, 14 - f * 3.2f, 0xC0925A);
    if (f < 3) MarkerStake(c, 33, 36, 22);
  }));
  items.push_back(Centred("stone_big00", 48, 48, 4, 0, [](Canvas& c, TextPainter&, int f) {
    ClearableRock(c, 22, 27, 19 - f * 4.2f, 0xA8784A);
    if (f < 3) MarkerStake(c, 41, 44, 26);
  }));
  items.push_back(Thing("bar_tree00", 48, 72, 4, 0, 20, [](Canvas& c, TextPainter&, int f) {
    if (f < 3) {
      Tree(c, TREE_BROADLEAF, 24, 66 - f * 4, 58 - f * 14, 7);
      c.FillRect(20, 52 - f * 4, 8, 3, Rgb(kRed));  // the painted band of a tree to fell
      c.FillRect(20, 55 - f * 4, 8, 3, Rgb(0xFFFFFF));
    }
    c.FillRect(20, 60, 8, 8, Rgb(kWood));  // the stump stays
    c.StrokeRoundRect(20, 60, 8, 8, 1, 1, Rgb(kInk));
  }));
  items.push_back(Centred("stone_dynamite", 44, 44, 1, 0, [](Canvas& c, TextPainter& t, int) {
    Rock(c, 22, 24, 18, 0x8A5A48);
    t.Centered(c, "TNT", 22, 22, 9, Rgb(kAmber), Rgb(kInk), 1);
  }));
  items.push_back(Centred("dynamite", 24, 24, 2, 6, [](Canvas& c, TextPainter&, int f) {
    for (int k = -1; k <= 1; ++k) c.FillRoundRect(7 + k * 5, 6, 4.5f, 14, 1.5f, Rgb(kRed));
    c.Line(12, 6, 15, 2, 1, Rgb(kInk));
    c.FillCircle(15, 2, f ? 2.5f : 1.5f, Rgb(kAmber));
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
  auto fish = [](Canvas& c, float lift, float bend) {
    const float cy = 16 - lift;
    c.FillEllipse(16, cy, 9, 4.5f, Rgb(0x8FB8C8));
    c.FillPolygon({{7, cy}, {1, cy - 5 + bend}, {1, cy + 5 + bend}}, Rgb(0x6E98A8));
    c.FillCircle(21, cy - 1, 1, Rgb(kInk));
  };
  items.push_back(Centred("boat_fish_idle", 32, 32, 2, 2, [fish](Canvas& c, TextPainter&, int f) {
    c.FillEllipse(16, 20, 12, 3, Rgb(kTealLight, 120));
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
      const float a = (f * 0.5f + i * 0.25f) * float(M_PI);
      for (int k = 0; k < 2; ++k) {
        const float b = a + k * float(M_PI) / 2;
        c.Line(36 - 32 * std::cos(b), 36 - 32 * std::sin(b), 36 + 32 * std::cos(b), 36 + 32 * std::sin(b), 3,
               Rgb(kInk, 170));
      }
      c.StrokeCircle(36, 36, 32, 1, Rgb(kInk, 50));
    }));
  items.push_back(Centred("helicopter_shadow", 64, 40, 1, 0, [](Canvas& c, TextPainter&, int) {
    c.FillEllipse(32, 20, 26, 12, Rgb(kInk, 90));
  }));
  // The train: locomotive, gas, food and wood wagons.
  items.push_back(Centred("train", 72, 48, 4, 0, [](Canvas& c, TextPainter&, int f) { Wagon(c, f); }));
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
  items.push_back(Centred("gas", 24, 28, 1, 0, [](Canvas& c, TextPainter&, int) {
    c.FillRoundRect(5, 6, 14, 19, 3, Rgb(kRed));
    c.FillRect(8, 2, 6, 5, Rgb(kInk));
  }));
  items.push_back(Thing("tap", 32, 40, 2, 2, 8, [](Canvas& c, TextPainter&, int f) {
    c.FillRect(13, 12, 6, 26, Rgb(kGrey));
    c.FillCircle(16, 12, 9, Rgb(kRed));
    c.Line(16 - 8 * (f ? 0.7f : 1), 12, 16 + 8 * (f ? 0.7f : 1), 12, 2.5f, Rgb(kInk));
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
