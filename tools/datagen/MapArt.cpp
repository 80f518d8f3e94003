// The level map: its picture in four pieces, the points with their medals, the road's dot, the
// ruins that hide unplayed land, trees, ships, caustics and clouds; and the birds and clouds that
// fly over the scenes.
#include <cmath>
#include <tuple>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/SceneShapes.h"

namespace datagen {

using namespace palette;

namespace {

// The volcano island's ground: grey ash and black rock, never a brown that reads as mud.
constexpr uint32_t kAsh = 0x55514F;

struct MapIsland {
  float x, y;  // world centre, y up (data/level/map.lua places its points on these islands)
  uint32_t ground;
};

const MapIsland kIslands[] = {
    {250, 250, kGreen}, {770, 240, kSand}, {770, 560, kSnow}, {250, 560, kAsh}};

// The whole map, 1024 x 768, drawn once and cut into the four pieces.
const Canvas& MapPicture() {
  static const Canvas picture = [] {
    Canvas c(1024, 768);
    c.VerticalGradient(0, 0, 1024, 768, 0, Rgb(kSea), Rgb(kDeepSea));
    Dice dice(7);
    for (int i = 0; i < 90; ++i) {
      const float x = dice.Range(0, 1024), y = dice.Range(0, 768);
      c.Line(x, y, x + dice.Range(10, 30), y, 2, Rgb(kSky, 70));
    }
    for (size_t i = 0; i < 4; ++i) {
      const MapIsland& island = kIslands[i];
      Island(c, island.x, 768 - island.y, 230, 150, Rgb(island.ground), uint32_t(11 + i));
    }
    // The volcano of the last island and the snowy peaks of the third.
    // A wide cone cut flat by its glowing crater, lava running down its flanks and a plume of
    // smoke, so that its top alone, above the ruins, reads as a volcano.
    const Color rock = Rgb(0x857C74);
    c.FillPolygon({{168, 258}, {232, 142}, {268, 142}, {332, 258}}, Rgb(kInk));
    c.FillPolygon({{172, 255}, {234, 145}, {266, 145}, {328, 255}}, rock);
    c.FillPolygon({{250, 145}, {266, 145}, {328, 255}, {282, 255}}, Shade(rock, 0.78f));
    c.FillEllipse(250, 145, 17, 5, Rgb(kInk));
    c.FillEllipse(250, 145, 14, 3.5f, Rgb(0xFFB03A));
    for (const auto& [x0, x1, x2] : {std::tuple{242.0f, 232.0f, 212.0f}, {256.0f, 262.0f, 276.0f}, {249.0f, 250.0f, 244.0f}}) {
      c.Line(x0, 148, x1, 190, 6, Rgb(kLava));
      c.Line(x1, 190, x2, 232, 5, Rgb(kLava));
      c.Line(x0, 148, x1, 186, 2.5f, Rgb(0xFFC04A));
    }
    for (const auto& [x, y, r] : {std::tuple{252.0f, 126.0f, 11.0f}, {262.0f, 108.0f, 14.0f}, {276.0f, 88.0f, 17.0f}})
      c.FillCircle(x, y, r, Rgb(0x7A7672, 220));
    for (const auto& [x, y, r] : {std::tuple{249.0f, 124.0f, 7.0f}, {259.0f, 105.0f, 9.0f}, {272.0f, 84.0f, 11.0f}})
      c.FillCircle(x, y, r, Rgb(0x9A9692, 200));
    for (float x : {720.0f, 800.0f})
      c.FillPolygon({{x - 50, 250}, {x, 170}, {x + 50, 250}}, Rgb(kStone));
    for (float x : {720.0f, 800.0f}) c.FillPolygon({{x - 18, 199}, {x, 170}, {x + 18, 199}}, Rgb(kSnow));
    return c;
  }();
  return picture;
}

ArtItem MapPiece(int index) {
  ArtItem item = Picture("map", "map" + std::to_string(index), 512, 512, [index](Canvas& c, TextPainter&) {
    const int left = (index % 2) * 512, top = (index / 2) * 384;
    const Canvas& picture = MapPicture();
    for (int y = 0; y < 384; ++y)
      for (int x = 0; x < 512; ++x) c.Set(x, y, picture.At(left + x, top + y));
  });
  static const char* sprites[] = {"map_back0_0", "map_back0_1", "map_back2_0", "map_back2_1"};
  item.spriteName = sprites[index];
  item.usedHeight = 384;
  return item;
}

void Medal(Canvas& c, uint32_t color) {
  c.FillCircle(32, 34, 25, Rgb(kInk, 170));
  c.FillCircle(32, 32, 24, Rgb(color));
  c.StrokeCircle(32, 32, 20, 3, Shade(Rgb(color), 0.7f));
  std::vector<Point> star;
  for (int i = 0; i < 10; ++i) {
    const float a = -1.5707964f + i * 0.62831855f, r = i % 2 ? 6.0f : 14.0f;
    star.push_back({32 + std::cos(a) * r, 32 + std::sin(a) * r});
  }
  c.FillPolygon(star, Shade(Rgb(color), 1.35f));
}

// The lock over land whose levels are not open yet: a closed padlock, brass on a dark plate,
// with its steel shackle and keyhole, big enough to read on the map at a glance whatever ground
// lies under it (the volcano island's ash too).
void Padlock(Canvas& c, float cx, float cy) {
  c.FillCircle(cx, cy + 1, 25, Rgb(kInk, 150));
  c.FillCircle(cx, cy, 23, Rgb(0x2A3440, 200));
  c.StrokeRoundRect(cx - 9.5f, cy - 21, 19, 26, 9.5f, 7, Rgb(kInk));
  c.StrokeRoundRect(cx - 9.5f, cy - 21, 19, 26, 9.5f, 4, Rgb(0xC8CCD2));
  c.FillRoundRect(cx - 15, cy - 5, 30, 22, 4, Rgb(kInk));
  c.FillRoundRect(cx - 13.5f, cy - 3.5f, 27, 19, 3, Rgb(kGold));
  c.FillRect(cx - 13.5f, cy - 3.5f, 27, 3, Rgb(0xFFE68A));
  c.FillCircle(cx, cy + 4, 3.5f, Rgb(kInk));
  c.FillPolygon({{cx - 2, cy + 5}, {cx + 2, cy + 5}, {cx + 3, cy + 12}, {cx - 3, cy + 12}}, Rgb(kInk));
}

TreeKind MapTreeKind(int i) {
  static const TreeKind kinds[] = {TREE_PALM, TREE_BROADLEAF, TREE_BUSH, TREE_CACTUS, TREE_SNOWY_PINE,
                                   TREE_PINE, TREE_ROCK,      TREE_DEAD};
  return kinds[i % 8];
}

}  // namespace

std::vector<ArtItem> MapArt() {
  std::vector<ArtItem> items;
  for (int i = 0; i < 4; ++i) items.push_back(MapPiece(i));

  items.push_back(Picture("map", "map_ready", 64, 64, [](Canvas& c, TextPainter&) {
    c.FillCircle(32, 34, 23, Rgb(kInk, 170));
    c.FillCircle(32, 32, 22, Rgb(kTeal));
    c.StrokeCircle(32, 32, 18, 4, Rgb(kCream));
    c.FillCircle(32, 32, 7, Rgb(kAmber));
  }));
  const struct {
    const char* name;
    uint32_t color;
  } medals[] = {{"map_bronze", kBronze}, {"map_silver", kSilver}, {"map_gold", kGold}};
  for (const auto& m : medals) {
    const uint32_t color = m.color;
    items.push_back(Picture("map", m.name, 64, 64, [color](Canvas& c, TextPainter&) { Medal(c, color); }));
  }
  ArtItem selection = Frames(Picture("map", "map_selection", 64, 32, [](Canvas& c, TextPainter&) {
    for (int f = 0; f < 2; ++f) {
      const float x = 16 + 32.0f * f, y = f ? 4.0f : 0.0f;
      c.FillPolygon({{x - 12, y + 6}, {x + 12, y + 6}, {x, y + 28}}, Rgb(kInk));
      c.FillPolygon({{x - 9, y + 8}, {x + 9, y + 8}, {x, y + 24}}, Rgb(kAmber));
    }
  }), 2, 1, 3);
  selection.anchorY = 0;  // the arrow stands on the top edge of the point
  items.push_back(selection);
  items.push_back(Picture("map", "map_shadow", 64, 32, [](Canvas& c, TextPainter&) {
    c.FillEllipse(32, 20, 26, 10, Rgb(kInk, 120));
  }));
  items.back().anchorY = 0.8f;  // under the point, a little below its centre
  items.push_back(Picture("map", "map_pt", 16, 16, [](Canvas& c, TextPainter&) {
    c.FillCircle(8, 8, 6, Rgb(kInk));
    c.FillCircle(8, 8, 4.5f, Rgb(kCream));
  }));

  // Land not yet reached: the ruins of a village, houses with broken walls and gables, empty
  // windows and fallen beams on grey rubble, never a brown that reads as mud.
  for (int i = 0; i < 20; ++i)
    items.push_back(Picture("map", Numbered("map_destr", i), 128, 128, [i](Canvas& c, TextPainter&) {
      Dice dice(100 + i);
      for (int k = 0; k < 9; ++k)
        c.FillCircle(dice.Range(30, 98), dice.Range(40, 96), dice.Range(14, 24), Rgb(0x4E4C4A, 190));
      for (int k = 0; k < 3; ++k) {
        const float x = dice.Range(22, 78), base = dice.Range(62, 100), w = dice.Range(24, 34), h = dice.Range(18, 26);
        const float gable = h * 0.7f, broken = dice.Range(0.3f, 0.7f);
        const Color wall = Shade(Rgb(kStone), dice.Range(0.95f, 1.15f));
        // The wall and its gable, with a ragged gap bitten out of the roof line.
        const std::vector<Point> outline{{x, base}, {x, base - h}, {x + w * 0.5f, base - h - gable},
                                         {x + w * broken, base - h - gable * 0.3f}, {x + w * (broken + 0.12f), base - h * 0.6f},
                                         {x + w, base - h * 0.8f}, {x + w, base}};
        std::vector<Point> inked;
        for (const Point& p : outline) inked.push_back({p.x + (p.x < x + w * 0.5f ? -1.5f : 1.5f), p.y + (p.y < base ? -1.5f : 1.5f)});
        c.FillPolygon(inked, Rgb(kInk));
        c.FillPolygon(outline, wall);
        c.FillRect(x + w * 0.18f, base - h * 0.7f, w * 0.22f, h * 0.32f, Rgb(kInk));  // an empty window
        c.FillRect(x + w * 0.58f, base - h * 0.55f, w * 0.2f, h * 0.55f, Rgb(kInk));  // the doorway
        c.Line(x - 4, base - 2, x + w * 0.7f, base - h - 4, 3, Rgb(0x3A2A1E));         // a fallen beam
      }
      for (int k = 0; k < 8; ++k)
        c.FillCircle(dice.Range(24, 104), dice.Range(84, 104), dice.Range(3, 6), Shade(Rgb(kStone), 0.75f));
      for (int k = 0; k < 4; ++k)
        c.FillCircle(dice.Range(24, 104), dice.Range(24, 70), dice.Range(8, 13), Rgb(kGrey, 90));
      Padlock(c, 64, 66);
    }));

  for (int i = 0; i <= 32; ++i) {
    if (i == 8) continue;
    ArtItem tree = Picture("map", Numbered("map_tree", i), 64, 128, [i](Canvas& c, TextPainter&) {
      c.FillEllipse(32, 122, 18, 5, Rgb(kInk, 90));
      Tree(c, MapTreeKind(i), 32, 122, 110, uint32_t(200 + i));
    });
    tree.anchorY = 6.0f / 128;  // the foot of the trunk
    items.push_back(tree);
  }
  for (int i = 0; i < 2; ++i)
    items.push_back(Picture("map", "map_ship" + std::to_string(i), 128, 128,
                         [i](Canvas& c, TextPainter&) { Ship(c, 64, 100, 100, i == 0); }));
  items.push_back(Frames(Picture("map", "map_caustic", 1024, 256, [](Canvas& c, TextPainter&) {
    c.Clear(Rgb(0));
    for (int f = 0; f < 4; ++f) {
      Dice dice(300);
      for (int k = 0; k < 14; ++k) {
        const float x = dice.Range(20, 236), y = dice.Range(20, 236), len = dice.Range(14, 40);
        const float a = dice.Range(0, 6.2831855f) + f * 0.4f;
        c.Line(256.0f * f + x, y, 256.0f * f + x + std::cos(a) * len, y + std::sin(a) * len, 3,
               Color{18, 40, 46, 255});
      }
    }
  }), 4, 1, 4));
  ArtItem clouds = Picture("map", "map_clouds", 512, 512, [](Canvas& c, TextPainter&) {
    for (int i = 0; i < 5; ++i) WrappedCloud(c, 100.0f * i - 40, 40.0f + 70 * (i % 3), 180, 70, 70, uint32_t(400 + i));
  });
  clouds.usedHeight = 384;
  clouds.scale = 2;
  items.push_back(clouds);

  // Birds and clouds crossing the scenes.
  items.push_back(Picture("sky", "map_cloud0", 256, 128, [](Canvas& c, TextPainter&) { Cloud(c, 8, 8, 240, 112, 200, 500); }));
  items.push_back(Picture("sky", "vamir_cloud", 256, 128, [](Canvas& c, TextPainter&) { Cloud(c, 8, 8, 240, 112, 150, 501); }));
  const struct {
    const char* name;
    uint32_t color;
    bool action;
  } birds[] = {{"bird00", kCream, true}, {"bird01", kInk, true}, {"bird02", kRed, false}};
  for (const auto& b : birds) {
    const uint32_t color = b.color;
    for (int anim = 0; anim < (b.action ? 2 : 1); ++anim) {
      const std::string name = std::string(b.name) + (anim ? "_action" : "_idle");
      items.push_back(Frames(Picture("sky", name, 256, 64, [color, anim](Canvas& c, TextPainter&) {
        for (int f = 0; f < 4; ++f) {
          const float x = 32 + 64.0f * f, wing = (anim ? 14.0f : 8.0f) * std::cos(f * 1.5707964f);
          c.FillEllipse(x, 34, 12, 6, Rgb(color));
          c.Line(x - 2, 32, x - 20, 32 - wing, 4, Rgb(color));
          c.Line(x + 2, 32, x + 20, 32 - wing, 4, Rgb(color));
          c.FillPolygon({{x + 11, 33}, {x + 17, 35}, {x + 11, 37}}, Rgb(kAmber));
        }
      }), 4, 1, anim ? 12.0f : 6.0f));
    }
    items.push_back(Picture("sky", std::string(b.name) + "_sh", 64, 32,
                         [](Canvas& c, TextPainter&) { c.FillEllipse(32, 16, 20, 6, Rgb(kInk, 90)); }));
  }
  return items;
}

}  // namespace datagen
