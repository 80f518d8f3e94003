#pragma once
#include <vector>

#include "tools/datagen/ArtItem.h"

namespace datagen {

std::vector<ArtItem> GuiArt();       // texture/gui
std::vector<ArtItem> ScreenArt();    // texture/splash, texture/system, texture/locale/en
std::vector<ArtItem> PortraitArt();  // texture/speech (talk faces), texture/achieve
std::vector<ArtItem> MapArt();       // texture/map, texture/sky (birds and clouds)
std::vector<ArtItem> MenuArt();      // texture/menu
std::vector<ArtItem> AchieveArt();   // texture/achieve_scene
std::vector<ArtItem> ParticleArt();  // texture/particles
std::vector<ArtItem> SceneryArt();   // texture/scenery (the level editor's palette)
// texture/world: the played level's buildings, characters and things.
std::vector<ArtItem> BuildingArt();
std::vector<ArtItem> CharacterArt();
std::vector<ArtItem> WorldThingsArt();

// The talk roles, the goal icons and the achievement ids that have pictures.
const std::vector<std::string>& TalkRoles();
const std::vector<std::string>& GoalIconNames();
const std::vector<std::string>& AchievementIds();

}  // namespace datagen
