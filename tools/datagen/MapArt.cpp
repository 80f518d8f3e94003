// The level map: its picture in four pieces, the points with their medals, the road's dot, the
// ruins that hide unplayed land, trees, ships, caustics and clouds; and the birds and clouds that
// fly over the scenes.
#include <cmath>

#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/SceneShapes.h"

namespace datagen {

using namespace palette;

namespace {

struct MapIsland {
  float x, y;  // world centre, y up (data/level/map.lua places its points on these islands)
  uint32_t ground;
};

const MapIsland kIslands[] = {
    {250, 250, kGreen}, {770, 240, kSand}, {770, 560, kSnow}, {250, 560, 0x6B5B4E}};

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
    c.FillPolygon({{190, 250}, {250, 160}, {310, 250}}, Shade(Rgb(0x6B5B4E), 0.7f));
    c.FillPolygon({{238, 178}, {250, 160}, {262, 178}}, Rgb(kLava));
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

  for (int i = 0; i < 20; ++i)
    items.push_back(Picture("map", Numbered("map_destr", i), 128, 128, [i](Canvas& c, TextPainter&) {
      Dice dice(100 + i);
      for (int k = 0; k < 10; ++k)
        c.FillCircle(dice.Range(30, 98), dice.Range(34, 94), dice.Range(16, 28), Rgb(0x4A4036, 200));
      for (int k = 0; k < 5; ++k) {
        const float x = dice.Range(30, 90), y = dice.Range(40, 90);
        c.FillRect(x, y - dice.Range(8, 22), dice.Range(6, 14), 22, Rgb(kStone));
        c.FillRect(x, y, 20, 4, Shade(Rgb(kStone), 0.7f));
      }
      for (int k = 0; k < 6; ++k)
        c.FillCircle(dice.Range(24, 104), dice.Range(30, 100), dice.Range(8, 14), Rgb(kGrey, 110));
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
