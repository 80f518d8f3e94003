// The played level's buildings in their levels and broken forms (the broken form's frames run
// from rubble to scaffold), the stations, the terminal, the home base, the overlay icons and the
// worker slot buttons. A building's picture stands on its footprint, centred on its position.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"

namespace datagen {

using namespace palette;

namespace {

struct Look {
  const char* name;
  int cellsW, cellsH;  // footprint in 32-unit cells
  uint32_t wall, roof;
  const char* sign;
};

const Look kBuildings[] = {
    {"house", 3, 3, 0xE7D2A8, 0xB8503A, "$"},   {"sawmill", 3, 2, kWoodLight, kWood, "W"},
    {"burger", 2, 2, 0xF4E1B0, kFood, "F"},     {"gas", 4, 3, 0xA7AEB8, kGas, "G"},
    {"police", 3, 3, 0xC9D6E6, kSea, "P"},      {"firestation", 3, 3, 0xE9C7B8, kRed, "F"},
    {"hospital", 3, 3, 0xF2F2F2, 0xC93A3A, "+"}, {"seaport", 3, 3, 0xD8C9A6, kTealDark, "S"},
    {"heliport", 3, 3, 0xB8C2CC, kGreen, "H"},  {"railstation", 4, 4, 0xD9C7A0, 0x6B4A8A, "T"},
};

// Frame size of a footprint: the walls cover it, the roof rises above.
int FrameW(const Look& l) { return l.cellsW * 32 + 16; }
int FrameH(const Look& l) { return l.cellsH * 32 + 40; }
float AnchorY(const Look& l) { return l.cellsH * 16.0f + 4; }

// The standing building of a level (0..2: more floors and a brighter trim); phase sways its flag.
void Building(Canvas& c, TextPainter& text, const Look& l, int level, float phase) {
  const float w = float(c.Width()), h = float(c.Height());
  const float baseY = h - 6, wallH = h * 0.38f + level * 6, wallW = w - 16;
  c.FillEllipse(w / 2, baseY, wallW / 2 + 4, 6, Rgb(kInk, 90));
  c.FillRect(8, baseY - wallH, wallW, wallH, Rgb(l.wall));
  c.StrokeRoundRect(8, baseY - wallH, wallW, wallH, 1, 2, Rgb(kInk));
  const float roofTop = baseY - wallH - h * 0.3f;
  c.FillPolygon({{2, baseY - wallH}, {w / 2, roofTop}, {w - 2, baseY - wallH}}, Rgb(l.roof));
  c.Line(2, baseY - wallH, w / 2, roofTop, 2, Rgb(kInk));
  c.Line(w / 2, roofTop, w - 2, baseY - wallH, 2, Rgb(kInk));
  for (int i = 0; i <= level; ++i) {  // one row of windows per level
    const float y = baseY - wallH + 6 + i * 10;
    for (float x = 16; x < w - 24; x += 18) c.FillRect(x, y, 8, 6, Rgb(i == level ? kAmber : kTealLight));
  }
  c.FillRect(w / 2 - 7, baseY - 16, 14, 16, Rgb(kInk));
  text.Centered(c, l.sign, w / 2, roofTop + (baseY - wallH - roofTop) * 0.62f, 14, Rgb(kCream), Rgb(kInk), 1.5f);
  // A flag on the roof, higher levels get a gold one.
  c.Line(w / 2, roofTop, w / 2, roofTop - 14, 1.5f, Rgb(kInk));
  const float sway = 3 * std::sin(phase);
  c.FillPolygon({{w / 2, roofTop - 14}, {w / 2 + 12, roofTop - 11 + sway}, {w / 2, roofTop - 8}},
                Rgb(level >= 2 ? kGold : level == 1 ? kSilver : kAmberDark));
}

// The broken form: a heap of rubble that scaffolding and new walls cover as the work goes on.
void Broken(Canvas& c, const Look& l, float progress) {
  const float w = float(c.Width()), h = float(c.Height());
  const float baseY = h - 6, wallW = w - 16;
  c.FillEllipse(w / 2, baseY, wallW / 2 + 4, 6, Rgb(kInk, 90));
  const float wallH = h * 0.38f * progress;
  if (wallH > 1) c.FillRect(8, baseY - wallH, wallW, wallH, Shade(Rgb(l.wall), 0.8f));
  for (int i = 0; i < 7; ++i) {  // rubble
    const float x = 14 + (wallW - 12) * i / 6.0f, r = 6 + (i * 5 % 4);
    c.FillCircle(x, baseY - r * 0.6f, r, Shade(Rgb(kStone), 0.8f + 0.05f * (i % 3)));
  }
  c.FillPolygon({{w * 0.3f, baseY - 4}, {w * 0.45f, baseY - 22}, {w * 0.55f, baseY - 6}}, Rgb(l.roof));
  if (progress > 0) {  // scaffold poles and planks
    const float top = baseY - h * 0.62f;
    for (float x : {10.0f, w / 2, w - 10}) c.Line(x, baseY, x, top, 2.5f, Rgb(kWoodLight));
    for (float y = baseY - 14; y > top; y -= 16) c.Line(8, y, w - 8, y, 2, Rgb(kWood));
  }
}

ArtItem BuildingItem(const std::string& name, const Look& l, int frames, float fps,
                     std::function<void(Canvas&, TextPainter&, int)> draw) {
  return FrameStrip("world", name, FrameW(l), FrameH(l), frames, fps, AnchorY(l), std::move(draw));
}

void AddBuilding(std::vector<ArtItem>& items, const Look& l, int levels) {
  for (int level = 0; level < levels; ++level) {
    const std::string base = std::string(l.name) + (levels > 1 ? std::to_string(level) : "");
    items.push_back(BuildingItem(base, l, 2, 3, [l, level](Canvas& c, TextPainter& t, int f) {
      Building(c, t, l, level, f * 2.0f);
    }));
    items.push_back(BuildingItem(base + "_br", l, 4, 4, [l](Canvas& c, TextPainter&, int f) { Broken(c, l, f / 4.0f); }));
  }
}

ArtItem Icon(const std::string& name, int size, int frames, std::function<void(Canvas&, TextPainter&, int)> draw) {
  return FrameStrip("world", name, size, size, frames, 0, size / 2.0f, std::move(draw));
}

// A round icon; frame 0 greyed (the repair and upgrade icons: frame 1 when affordable).
void RoundIcon(Canvas& c, TextPainter& text, uint32_t color, const std::string& label, bool grey) {
  Badge(c, text, grey ? kGrey : color, label);
}

}  // namespace

std::vector<ArtItem> BuildingArt() {
  std::vector<ArtItem> items;
  for (const Look& l : kBuildings) {
    const std::string name = l.name;
    const bool leveled = name == "house" || name == "sawmill" || name == "burger" || name == "gas" ||
                         name == "railstation";
    AddBuilding(items, l, leveled ? 3 : 1);
  }
  // The home base: a long hut with a porch, five cells by three.
  const Look base{"base", 5, 3, 0xC9A66B, 0x3E8A3A, "Base"};
  items.push_back(BuildingItem("base0", base, 1, 0, [base](Canvas& c, TextPainter& t, int) {
    Building(c, t, base, 0, 0);
  }));
  // Overlay icons.
  items.push_back(Icon("icon_repair", 28, 2, [](Canvas& c, TextPainter& t, int f) { RoundIcon(c, t, kAmberDark, "R", f == 0); }));
  items.push_back(Icon("icon_upgrade", 28, 2, [](Canvas& c, TextPainter& t, int f) { RoundIcon(c, t, kGreen, "↑", f == 0); }));
  items.push_back(Icon("icon_marauder", 32, 2, [](Canvas& c, TextPainter& t, int f) { RoundIcon(c, t, f ? kRed : 0x9A2E25, "!", false); }));
  items.push_back(Icon("icon_star", 16, 1, [](Canvas& c, TextPainter&, int) {
    std::vector<Point> star;
    for (int k = 0; k < 10; ++k) {
      const float a = float(M_PI) / 2 + k * float(M_PI) / 5, r = k % 2 ? 3.2f : 7.5f;
      star.push_back({8 + r * std::cos(a), 8 - r * std::sin(a)});
    }
    c.FillPolygon(star, Rgb(kGold));
  }));
  const struct {
    const char* name;
    uint32_t color;
  } people[] = {{"icon_man", kTeal}, {"icon_police", kSea}, {"icon_firefighter", kRed}, {"icon_medic", 0xF2F2F2}};
  for (const auto& p : people)
    items.push_back(Icon(p.name, 16, 1, [color = p.color](Canvas& c, TextPainter&, int) {
      c.FillCircle(8, 4, 3.5f, Rgb(kSkin));
      c.FillRoundRect(3, 8, 10, 8, 3, Rgb(color));
      c.StrokeRoundRect(3, 8, 10, 8, 3, 1, Rgb(kInk));
    }));
  items.push_back(Icon("icon_cloud", 64, 1, [](Canvas& c, TextPainter&, int) {
    for (auto p : {Point{22, 34}, Point{34, 26}, Point{44, 34}, Point{32, 40}}) c.FillCircle(p.x, p.y, 13, Rgb(kInk, 160));
    for (auto p : {Point{22, 33}, Point{34, 25}, Point{44, 33}, Point{32, 39}}) c.FillCircle(p.x, p.y, 12, Rgb(0xFFFFFF));
    c.FillCircle(14, 54, 4, Rgb(0xFFFFFF));
    c.FillCircle(8, 61, 2.5f, Rgb(0xFFFFFF));
  }));
  items.push_back(Icon("icon_exclamation", 32, 4, [](Canvas& c, TextPainter& t, int f) {
    t.Centered(c, "!", 16, 16 - (f == 1 ? 2 : f == 3 ? -1 : 0), 24, Rgb(kRed), Rgb(kInk), 1.5f);
  }));
  // Slot buttons: the add button (normal, hover, pressed), its back, the work (green) and rest
  // (red) pies, and the man and lock marks on them.
  items.push_back(Icon("smbtn_add", 24, 3, [](Canvas& c, TextPainter& t, int f) {
    c.FillCircle(12, 12, 11, Rgb(kInk));
    c.FillCircle(12, 12 + (f == 2 ? 1 : 0), 9.5f, Rgb(f == 1 ? kTealLight : f == 2 ? kTealDark : kTeal));
    t.Centered(c, "+", 12, 12 + (f == 2 ? 1 : 0), 16, Rgb(kCream));
  }));
  items.push_back(Icon("smbtn_back", 24, 1, [](Canvas& c, TextPainter&, int) {
    c.FillCircle(12, 12, 11, Rgb(kInk));
    c.FillCircle(12, 12, 9.5f, Rgb(kPanelLight));
  }));
  items.push_back(Icon("smbtn_green", 24, 1, [](Canvas& c, TextPainter&, int) { c.FillCircle(12, 12, 9.5f, Rgb(kGreen, 220)); }));
  items.push_back(Icon("smbtn_red", 24, 1, [](Canvas& c, TextPainter&, int) { c.FillCircle(12, 12, 9.5f, Rgb(kRed, 220)); }));
  items.push_back(Icon("smbtn_man", 24, 1, [](Canvas& c, TextPainter&, int) {
    c.FillCircle(12, 8, 3.5f, Rgb(kCream));
    c.FillRoundRect(7, 12, 10, 7, 3, Rgb(kCream));
  }));
  items.push_back(Icon("smbtn_lock", 24, 1, [](Canvas& c, TextPainter&, int) {
    c.StrokeCircle(12, 10, 4, 2, Rgb(kCream));
    c.FillRoundRect(6, 11, 12, 8, 2, Rgb(kCream));
  }));
  return items;
}

}  // namespace datagen
