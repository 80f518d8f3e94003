// The played level's buildings in their levels and broken forms (the broken form's frames run
// from rubble to scaffold), the stations, the terminal, the home base, the overlay icons and the
// worker slot buttons. A building's picture stands on its footprint, centred on its position.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/BuildingShapes.h"

namespace datagen {

using namespace palette;

namespace {

struct Look {
  const char* name;
  int cellsW, cellsH;  // footprint in 32-unit cells
  uint32_t wall, roof;  // the colours of the rubble
};

const Look kBuildings[] = {
    {"house", 3, 3, 0xF3E0B5, 0xC0462E},       {"sawmill", 3, 2, 0xB07840, 0x5A3A1E},
    {"burger", 2, 2, 0xF7C23B, 0xD8322A},      {"gas", 4, 3, 0xF08A24, 0xE6EAEE},
    {"police", 3, 3, 0x2F5DA8, 0x1F3A6B},      {"firestation", 3, 3, 0xC8382C, 0xE8E8E8},
    {"hospital", 3, 3, 0xF6F6F2, 0xD62E2E},    {"seaport", 3, 3, 0x2A7F8F, 0xF2C230},
    {"heliport", 3, 3, 0x4A4F58, 0xF2C230},    {"railstation", 4, 4, 0xE2CFA0, 0x6B4A8A},
};

// Frame size of a footprint: the walls cover it, the roof rises above.
int FrameW(const Look& l) { return l.cellsW * 32 + 16; }
int FrameH(const Look& l) { return l.cellsH * 32 + 40; }
float AnchorY(const Look& l) { return l.cellsH * 16.0f + 4; }

// The broken form: the lower part of the kind's own building, scorched, under a jagged break,
// with its rubble in front; the break rises and scaffolding goes up as the work goes on.
void Broken(Canvas& c, const Look& l, float progress) {
  const float w = float(c.Width()), h = float(c.Height()), baseY = h - 6;
  Canvas whole(c.Width(), c.Height());
  StandingBuilding(whole, l.name, 0, 0);
  const float keep = 0.42f + 0.5f * progress;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const float jag = 7 * std::fabs(std::fmod(x * 0.11f + 0.5f, 2.0f) - 1) + 3 * std::sin(x * 0.7f);
      if (y < baseY - (baseY - 8) * keep + jag) continue;
      const Color p = whole.At(x, y);
      if (p.a) c.Set(x, y, Mix(Shade(p, 0.72f), Rgb(0x5A5048, p.a), 0.18f));
    }
  for (int i = 0; i < 9; ++i) {  // rubble of its walls and roof
    const float x = 12 + (w - 24) * i / 8.0f, r = 5 + (i * 7 % 5);
    const Color piece = i % 3 == 0 ? Rgb(l.roof) : i % 3 == 1 ? Rgb(l.wall) : Rgb(kStone);
    c.FillCircle(x, baseY - r * 0.5f, r, Rgb(kInk));
    c.FillCircle(x, baseY - r * 0.5f - 0.5f, r - 1.5f, Shade(piece, 0.85f));
  }
  for (int k = 0; k < 3; ++k) {  // smoke over the break
    const float x = w * (0.3f + 0.2f * k), y = baseY - (baseY - 8) * keep - 8 - k * 5;
    c.FillCircle(x, y, 6 + k, Rgb(0x4A4A4A, uint8_t(90 - progress * 80)));
  }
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
    items.push_back(BuildingItem(base, l, 2, 3, [l, level](Canvas& c, TextPainter&, int f) {
      StandingBuilding(c, l.name, level, f * 2.0f);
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
  const Look base{"base", 5, 3, 0xC9A66B, 0x3E8A3A};
  items.push_back(BuildingItem("base0", base, 1, 0, [](Canvas& c, TextPainter&, int) {
    StandingBuilding(c, "base", 0, 0);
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
