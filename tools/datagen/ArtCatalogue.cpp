/*
 * Joins the art items of each group into one list and appends the GUI atlas, whose callback
 * replaces the whole canvas it is given instead of painting on it.
 */
#include "tools/datagen/ArtCatalogue.h"

#include "tools/datagen/GuiAtlas.h"

namespace datagen {

std::vector<ArtItem> ArtCatalogue() {
  std::vector<ArtItem> all = GuiArt();
  for (auto part : {ScreenArt(), PortraitArt(), MapArt(), MenuArt(), AchieveArt(), ParticleArt(), SceneryArt(),
                    BuildingArt(), CharacterArt(), WorldThingsArt()}) all.insert(all.end(), part.begin(), part.end());
  ArtItem atlas;
  atlas.folder = "system";
  atlas.name = "gui_system";
  atlas.width = atlas.height = kGuiAtlasSize;
  atlas.sprite = false;
  atlas.draw = [](Canvas& c, TextPainter&) { c = DrawGuiAtlas(); };
  all.push_back(atlas);
  return all;
}

}  // namespace datagen
