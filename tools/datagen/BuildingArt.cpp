// The played level's buildings in their levels and broken forms (the ruin's frames run from
// rubble to scaffold, a higher level's show the building whole under the scaffold of its upgrade), the stations, the terminal, the home base, the overlay icons and the
// worker slot buttons. A building's picture stands on its footprint, centred on its position.
#include <cmath>
#include <cstdlib>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/BuildingShapes.h"
#include "tools/datagen/Pictograms.h"

namespace datagen {

using namespace palette;

namespace {

// A number of its own for each kind and level, so that ruins side by side differ.
uint32_t RuinSeed(const std::string& sprite, int level) {
  uint32_t h = 2166136261u;
  for (char ch : sprite) h = (h ^ uint8_t(ch)) * 16777619u;
  return (h ^ uint32_t(level + 1)) * 16777619u;
}

// Where the break bites into the roof line, as a share of the width, differing by kind and level:
// away from the landmark that names the kind (the fire station's hose tower stands on the right).
float BiteAt(const std::string& sprite, int level) {
  const float spread = float(RuinSeed(sprite, level) % 1000) / 1000.0f;
  return sprite == "firestation" ? 0.22f + 0.16f * spread : 0.25f + 0.5f * spread;
}

// Lit windows, clear glass and lamps, which go dark in a ruin.
bool IsGlass(Color p) {
  for (uint32_t glass : {kAmber, 0x9FD0F0u}) {
    const Color g = Rgb(glass);
    if (std::abs(p.r - g.r) + std::abs(p.g - g.g) + std::abs(p.b - g.b) < 25) return true;
  }
  return false;
}

// An angular chunk of wall or roof lying on the ground.
void Chunk(Canvas& c, float x, float groundY, float size, Color color, float tilt) {
  c.FillPolygon({{x - size, groundY}, {x - size * 0.6f, groundY - size * (0.9f + tilt)},
                 {x + size * 0.5f, groundY - size * (1.1f - tilt)}, {x + size, groundY}},
                color);
  c.Line(x - size, groundY, x - size * 0.6f, groundY - size * (0.9f + tilt), 1.2f, Rgb(kInk));
  c.Line(x - size * 0.6f, groundY - size * (0.9f + tilt), x + size * 0.5f, groundY - size * (1.1f - tilt), 1.2f,
         Rgb(kInk));
  c.Line(x + size * 0.5f, groundY - size * (1.1f - tilt), x + size, groundY, 1.2f, Rgb(kInk));
}

// Building work, as it reads at the level's size: steel poles with two decks of boards, a brace
// in each bay, a ladder up to the first deck and a striped barrier at the foot.
void Scaffold(Canvas& c) {
  constexpr uint32_t kSteel = 0xC4CAD2;
  const float w = float(c.Width()), h = float(c.Height()), baseY = h - 6, top = baseY - h * 0.6f;
  const float poles[] = {6, w / 3, w * 2 / 3, w - 6}, decks[] = {baseY - h * 0.28f, baseY - h * 0.55f};
  const auto bar = [&](float x0, float y0, float x1, float y1, float width, uint32_t color) {
    c.Line(x0, y0, x1, y1, width + 2, Rgb(kInk));
    c.Line(x0, y0, x1, y1, width, Rgb(color));
  };
  for (int bay = 0; bay < 3; ++bay) bar(poles[bay], decks[0], poles[bay + 1], decks[1], 1.5f, kSteel);
  for (float x : poles) bar(x, baseY, x, top, 2, kSteel);
  for (float y : decks) {
    c.FillRect(2, y - 2, w - 4, 5, Rgb(kInk));
    c.FillRect(3, y - 1, w - 6, 3, Rgb(kWood));
  }
  const float ladder = w * 5 / 6;  // in the last bay
  for (float x : {ladder - 4, ladder + 4}) bar(x, baseY, x, decks[0], 1, kWoodLight);
  for (float y = baseY - 4; y > decks[0] + 2; y -= 5) c.Line(ladder - 4, y, ladder + 4, y, 1.2f, Rgb(kWoodLight));
  // The barrier: black and yellow stripes on two legs.
  const float bx = w * 0.22f, bw = w * 0.34f, by = baseY - 10;
  for (float x : {bx + 2, bx + bw - 2}) bar(x, by, x, baseY, 1.5f, kSteel);
  c.FillRect(bx - 1, by - 1, bw + 2, 7, Rgb(kInk));
  for (float x = bx; x < bx + bw; x += 6)
    c.FillPolygon({{x, by + 5}, {x + 3, by}, {std::min(x + 6, bx + bw), by}, {std::min(x + 3, bx + bw), by + 5}},
                  Rgb(0xF2C230));
}

// The broken form: the kind's own building in its own colours, with a jagged bite out of its
// top, charred along the break, cracked below it, its windows dark and with a heap of its walls
// and roof at its foot under the bite; the bite closes and scaffolding goes up as the work goes on.
void Broken(Canvas& c, const cWorldKind& k, int level, float progress) {
  const float w = float(c.Width()), h = float(c.Height()), baseY = h - 6;
  Canvas whole(c.Width(), c.Height());
  StandingBuilding(whole, k.sprite, 0, 0);
  const uint32_t seed = RuinSeed(k.sprite, level);
  const float damage = 1 - progress, biteX = w * BiteAt(k.sprite, level);
  const float biteHalf = w * (0.2f + 0.015f * float(seed >> 10 & 7)), depth = 0.45f + 0.04f * float(seed >> 14 & 7);
  const float jagStep = 0.15f + 0.02f * float(seed >> 18 & 7);
  float cutAtBite = baseY;
  for (int x = 0; x < c.Width(); ++x) {
    int top = 0;
    while (top < c.Height() && whole.At(x, top).a < 128) ++top;
    if (top >= baseY) continue;
    const float near = std::max(0.0f, 1 - std::fabs(x - biteX) / biteHalf);
    const float jag = 0.5f + 0.5f * std::fabs(std::fmod(x * jagStep, 2.0f) - 1);
    const float cut = top + (baseY - top) * depth * damage * near * jag;
    if (std::fabs(x - biteX) < 1) cutAtBite = cut;
    for (int y = 0; y < c.Height(); ++y) {
      const Color p = whole.At(x, y);
      if (!p.a || y < cut) continue;
      const float soot = near > 0 ? damage * std::max(0.0f, 1 - (y - cut) / 14) : 0;
      const Color charred = Mix(Shade(p, 1 - 0.08f * damage), Rgb(0x2A221E, p.a), 0.8f * soot);
      c.Set(x, y, IsGlass(p) ? Mix(charred, Rgb(0x20262E, p.a), 0.85f * damage) : charred);
    }
  }
  if (damage > 0) {  // a crack running down from the break
    float x = biteX, y = cutAtBite;
    for (int i = 0; i < 4 && y < baseY - 6; ++i) {
      const float nx = x + (i % 2 ? 5 : -5), ny = y + (baseY - cutAtBite) * 0.14f;
      c.Line(x, y, nx, ny, 1.5f, Rgb(kInk, 200));
      x = nx;
      y = ny;
    }
  }
  const int chunks = int(std::lround(6 * damage));
  for (int i = 0; i < chunks; ++i) {  // the fallen pieces, roof and wall, heaped under the bite
    const float x = biteX + (i - 2.5f) * biteHalf * 0.3f, size = 7 + (i * 5 % 4);
    const Color piece = i % 2 ? Rgb(k.wall) : Rgb(k.roof);
    Chunk(c, x, baseY - (i % 3 == 1 ? 3 : 0), size, Shade(piece, 0.85f), (i % 3) * 0.15f);
  }
  if (progress > 0) Scaffold(c);
}

// A building going up a level: the building whole, its windows lit, under the scaffold.
void Upgrading(Canvas& c, const cWorldKind& k, int level) {
  StandingBuilding(c, k.sprite, level, 0);
  Scaffold(c);
}

ArtItem BuildingItem(const std::string& name, const cWorldKind& l, int frames, float fps,
                     std::function<void(Canvas&, TextPainter&, int)> draw) {
  return FrameStrip("world", name, BuildingFrameW(l), BuildingFrameH(l), frames, fps, BuildingAnchorY(l),
                    std::move(draw));
}

// Every level's picture; the base has one still frame and no broken form.
void AddBuilding(std::vector<ArtItem>& items, const cWorldKind& k) {
  const int frames = k.breaks ? 2 : 1;
  for (int level = 0; level < std::max(k.levels, 1); ++level) {
    items.push_back(BuildingItem(WorldKindSprite(k, level, false), k, frames, frames > 1 ? 3 : 0,
                                 [k, level](Canvas& c, TextPainter&, int f) {
                                   StandingBuilding(c, k.sprite, level, f * 2.0f);
                                 }));
    // The first level's broken form is the ruin to build again; a higher one's is the upgrade
    // to it, which leaves the working building whole.
    if (k.breaks)
      items.push_back(BuildingItem(WorldKindSprite(k, level, true), k, 4, 4, [k, level](Canvas& c, TextPainter&, int f) {
        level == 0 ? Broken(c, k, level, f / 4.0f) : Upgrading(c, k, level);
      }));
  }
}

// The cloud's drawing point is raised by the game 80 above the feet and its picture 5 lower; this
// height from its bottom puts the puffs' middle on that point.
constexpr float kCloudAnchorY = 37;

// A villager's head and shoulders round (cx, cy), as they walk the levels in their teal shirt:
// in colour, or only the dark outline of an empty place.
void VillagerBust(Canvas& c, float cx, float cy, bool filled) {
  const Color ink = Rgb(kInk), empty = Rgb(kGrey);
  if (!filled) {
    c.StrokeRoundRect(cx - 5.5f, cy + 0.5f, 11, 7.5f, 3.5f, 1.4f, empty);
    c.StrokeCircle(cx, cy - 3.2f, 2.9f, 1.4f, empty);
    return;
  }
  c.FillRoundRect(cx - 6.2f, cy - 0.2f, 12.4f, 8.9f, 4, ink);
  c.FillRoundRect(cx - 5.2f, cy + 0.8f, 10.4f, 7.2f, 3.4f, Rgb(kTeal));
  c.FillCircle(cx, cy - 3.2f, 3.9f, ink);
  c.FillCircle(cx, cy - 3.2f, 3.1f, Rgb(kSkin));
  c.FillEllipse(cx, cy - 5.2f, 3.1f, 1.5f, Rgb(0x5A3A1E));  // the hair
}

ArtItem Icon(const std::string& name, int size, int frames, std::function<void(Canvas&, TextPainter&, int)> draw) {
  return FrameStrip("world", name, size, size, frames, 0, size / 2.0f, std::move(draw));
}

// The upgrade's badge, greyed in frame 0 (frame 1 when affordable): a broad arrow up, as the
// font's thin arrow on its disc read as a padlock's keyhole.
void UpgradeIcon(Canvas& c, TextPainter& text, bool grey) {
  Badge(c, text, grey ? kGrey : kGreen, "");
  const float s = float(c.Width()), cx = s * 0.5f, cy = s * 0.5f;
  std::vector<Point> arrow;
  for (const Point& u : {Point{0, -0.62f}, {0.5f, -0.02f}, {0.2f, -0.02f}, {0.2f, 0.52f}, {-0.2f, 0.52f},
                         {-0.2f, -0.02f}, {-0.5f, -0.02f}})
    arrow.push_back({cx + u.x * s * 0.5f, cy + u.y * s * 0.5f});
  c.FillPolygon(arrow, Rgb(kCream));
  for (size_t i = 0; i < arrow.size(); ++i) {
    const Point a = arrow[i], b = arrow[(i + 1) % arrow.size()];
    c.Line(a.x, a.y, b.x, b.y, 1.2f, Rgb(kInk));
  }
}

}  // namespace

std::vector<ArtItem> BuildingArt() {
  std::vector<ArtItem> items;
  for (const cWorldKind& k : kBuildingKinds) AddBuilding(items, k);
  // Overlay icons.
  items.push_back(Icon("icon_repair", 28, 2, [](Canvas& c, TextPainter&, int f) { PictogramDisc(c, f == 0 ? kGrey : kAmberDark, "wrench"); }));
  items.push_back(Icon("icon_upgrade", 28, 2, [](Canvas& c, TextPainter& t, int f) { UpgradeIcon(c, t, f == 0); }));
  // A raider holds the building: his masked face on a red disc, the goal card's raider, so that
  // it never reads as the walled-in worker's "!" cloud.
  items.push_back(Icon("icon_marauder", 32, 2, [](Canvas& c, TextPainter&, int f) { PictogramDisc(c, f ? kRed : 0x9A2E25, "raider"); }));
  items.push_back(Icon("icon_star", 16, 1, [](Canvas& c, TextPainter&, int) {
    c.FillPolygon(StarPoints(8, 8, 7.5f, 3.2f), Rgb(kGold));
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
  // The thought cloud rides above the head: its puffs fill the top two thirds round the mark
  // drawn at the cloud's position, and its small bubbles trail down towards the head without
  // reaching it.
  ArtItem cloud = FrameStrip("world", "icon_cloud", 64, 64, 1, 0, kCloudAnchorY, [](Canvas& c, TextPainter&, int) {
    for (auto p : {Point{20, 24}, Point{32, 15}, Point{45, 23}, Point{32, 32}})
      c.FillCircle(p.x, p.y, 13, Rgb(kInk, 160));
    for (auto p : {Point{20, 23}, Point{32, 14}, Point{45, 22}, Point{32, 31}})
      c.FillCircle(p.x, p.y, 12, Rgb(0xFFFFFF));
    c.FillCircle(13, 44, 3.5f, Rgb(kInk, 160));
    c.FillCircle(13, 44, 3, Rgb(0xFFFFFF));
    c.FillCircle(7, 51, 2.2f, Rgb(kInk, 160));
    c.FillCircle(7, 51, 1.8f, Rgb(0xFFFFFF));
  });
  items.push_back(cloud);
  items.push_back(Icon("icon_exclamation", 32, 4, [](Canvas& c, TextPainter& t, int f) {
    t.Centered(c, "!", 16, 16 - (f == 1 ? 2 : f == 3 ? -1 : 0), 24, Rgb(kRed), Rgb(kInk), 1.5f);
  }));
  // Slot buttons: the add button (normal, hover, pressed), its back, the work (green) and rest
  // (red) rings that fill round it, and the work and lock marks inside them. A busy or resting
  // slot keeps the free one's button, so that it reads as the same slot and never as a piece of
  // the building's sign.
  // The free slot is an empty place: a light button with the outline of a villager where none
  // stands yet, and a green "+" to send one in.
  items.push_back(Icon("smbtn_add", 24, 3, [](Canvas& c, TextPainter&, int f) {
    const float y = f == 2 ? 1 : 0;
    c.FillCircle(12, 12, 11.5f, Rgb(kInk));
    c.FillCircle(12, 12 + y, 10.2f, Rgb(f == 1 ? kCream : kAmber));
    c.FillCircle(12, 12 + y, 8.4f, Rgb(f == 2 ? 0xE4D9BC : kCream));
    VillagerBust(c, 10.5f, 12 + y, false);
    c.FillCircle(18, 6.5f + y, 5.5f, Rgb(kInk));
    c.FillCircle(18, 6.5f + y, 4.5f, Rgb(kGreen));
    c.FillRect(17, 3.5f + y, 2, 6, Rgb(0xFFFFFF));
    c.FillRect(15, 5.5f + y, 6, 2, Rgb(0xFFFFFF));
  }));
  items.push_back(Icon("smbtn_back", 24, 1, [](Canvas& c, TextPainter&, int) {
    c.FillCircle(12, 12, 11.5f, Rgb(kInk));
    c.FillCircle(12, 12, 10.2f, Rgb(kAmber));
    c.FillCircle(12, 12, 8.4f, Rgb(kCream));
  }));
  // The pies are rings, so that the one inside stays in sight as they fill.
  items.push_back(Icon("smbtn_green", 24, 1, [](Canvas& c, TextPainter&, int) { c.StrokeCircle(12, 12, 9.3f, 2.6f, Rgb(kGreen)); }));
  items.push_back(Icon("smbtn_red", 24, 1, [](Canvas& c, TextPainter&, int) { c.StrokeCircle(12, 12, 9.3f, 2.6f, Rgb(kRed)); }));
  // A busy slot shows the villager inside at work: in colour, hammer raised, sparks flying off
  // its blow, so that a still picture reads as work going on rather than a villager waiting.
  items.push_back(Icon("smbtn_man", 24, 1, [](Canvas& c, TextPainter&, int) {
    VillagerBust(c, 10.5f, 12, true);
    c.Line(14.5f, 15, 16.5f, 8.5f, 2.6f, Rgb(kInk));
    c.Line(14.5f, 15, 16.5f, 8.5f, 1.2f, Rgb(kWoodLight));
    c.FillPolygon({{13.6f, 7.6f}, {17.2f, 5.2f}, {18.8f, 7.6f}, {15.2f, 10}}, Rgb(kInk));
    c.FillPolygon({{14.6f, 7.6f}, {17, 6.1f}, {17.8f, 7.4f}, {15.4f, 8.9f}}, Rgb(0xD6DCE2));
    c.FillPolygon(StarPoints(19, 4.6f, 5.2f, 2.3f), Rgb(kInk));
    c.FillPolygon(StarPoints(19, 4.6f, 4, 1.6f), Rgb(kGold));
  }));
  items.push_back(Icon("smbtn_lock", 24, 1, [](Canvas& c, TextPainter&, int) {
    c.StrokeCircle(12, 10, 4, 2, Rgb(kInk));
    c.FillRoundRect(6, 11, 12, 8, 2, Rgb(kInk));
    c.FillCircle(12, 14.5f, 1.5f, Rgb(kCream));
  }));
  return items;
}

}  // namespace datagen
