// The level editor palette's scenery: thirty pieces per theme (jungle, desert, winter, wasteland).
#include "tools/datagen/ArtCatalogue.h"
#include "tools/datagen/ArtHelpers.h"
#include "tools/datagen/SceneShapes.h"

namespace datagen {

std::vector<ArtItem> SceneryArt() {
  struct Theme {
    int number;
    TreeKind kinds[3];
  };
  static const Theme themes[] = {{0, {TREE_PALM, TREE_BROADLEAF, TREE_BUSH}},
                                 {1, {TREE_CACTUS, TREE_ROCK, TREE_PALM}},
                                 {2, {TREE_SNOWY_PINE, TREE_PINE, TREE_ROCK}},
                                 {4, {TREE_DEAD, TREE_ROCK, TREE_BUSH}}};
  std::vector<ArtItem> items;
  for (const Theme& theme : themes)
    for (int i = 0; i < 30; ++i) {
      ArtItem item;
      item.folder = "scenery";
      item.name = "theme" + std::to_string(theme.number) + "_tree" + std::to_string(i);
      item.width = 64;
      item.height = 128;
      // Matches the ground line at y 122 where the tree stands, 128 - 122 = 6 pixels above the
      // picture's lower edge; move both together.
      item.anchorY = 6.0f / 128;
      const TreeKind kind = theme.kinds[i % 3];
      // i stays under 100, so no two pieces share a seed.
      const uint32_t seed = uint32_t(theme.number * 100 + i);
      // 37 shares no factor with 40, so the thirty pieces of a theme get thirty different heights
      // between 70 and 109: i = 1 gives 107, i = 2 gives 104.
      const float height = 70.0f + (i * 37 % 40);
      item.draw = [kind, seed, height](Canvas& c, TextPainter&) {
        c.FillEllipse(32, 122, 16, 4, Rgb(palette::kInk, 80));
        Tree(c, kind, 32, 122, height, seed);
      };
      items.push_back(item);
    }
  return items;
}

}  // namespace datagen
