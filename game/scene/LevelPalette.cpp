/*
 * Builds the item lists of the level editor's palette, page by page. The fixed pages sit in a
 * table filled once, partly from the world kinds' table so that icons follow it; the theme pages
 * are made anew at each request. A page link has tool 0 and the page's name as its command, so
 * moving to another page means asking LevelPalettePage for that name. The page "second" ties them
 * together, as the back item leads to it.
 */
#include "game/scene/LevelPalette.h"

#include "engine/base/Format.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/WorldKinds.h"

namespace
{
// Shares the tool field with the object types, so it has to differ from every type the palette
// places.
constexpr int32_t kAreaTool = 11;

// A kind's icon: its first picture from the kinds' table, or for a patch, which has none, one of
// its particles.
std::string KindIcon(const cWorldKind& kind)
{
    if (*kind.sprite)
        return WorldKindSprite(kind, 0, false);
    // Any role but fire falls to the fog particle, so a new kind without a picture would show fog
    // as well.
    return kind.barrier.role == BARRIER_FIRE ? "part_fire" : "part_fog";
}

// A world kind's item, placing that kind.
cLevelPaletteItem KindItem(int32_t type, const char* name)
{
    // The lookup's result is used unchecked, so the name must be in the kinds' table under this
    // type.
    return {KindIcon(*FindWorldKind(type, name)), type, name};
}

// A page's way to another page, shown by a kind's icon.
cLevelPaletteItem KindPage(int32_t type, const char* name, const char* page)
{
    // KindPage(OBJ_BUILD, "house", "build") shows the house's icon but has tool 0, so it leads to
    // the page "build" instead of placing a house.
    return {KindIcon(*FindWorldKind(type, name)), 0, page};
}

// Every barrier kind, in the table's order.
std::vector<cLevelPaletteItem> BarrierItems()
{
    // A kind added to the table appears on the page without a change here.
    std::vector<cLevelPaletteItem> items;
    for (const cWorldKind& kind : kBarrierKinds)
        items.push_back({KindIcon(kind), OBJ_BARRIER, kind.name});
    return items;
}

struct cPage
{
    // Compared with the requested name as it stands, so page links must spell it exactly.
    const char* name;
    std::vector<cLevelPaletteItem> items;
};

// The fixed pages; each page but the main one starts with the way back to it.
const cPage kPages[] = {
    {"second",
     {{"editor_level", 0, "level"},
      {"editor_road_edit", kAreaTool, ""},
      {"editor_info", OBJ_BACK, ""},
      {"editor_node", OBJ_NODE, ""},
      {"food", 0, "res"},
      KindPage(OBJ_BUILD, "house", "build"),
      {"worker_run0", 0, "man"},
      KindPage(OBJ_BARRIER, "stone00", "barrier"),
      {"helicopter_base", 0, "helicopter"},
      {"boat", 0, "boat"},
      {"train", 0, "train"},
      {"water0", 0, "water"},
      {"theme0_tree0", 0, "theme0"},
      {"theme1_tree0", 0, "theme1"},
      {"theme2_tree0", 0, "theme2"},
      {"theme4_tree0", 0, "theme4"},
      {"bird00_idle", 0, "animals"}}},
    {"level",
     {{"editor_prev", 0, "level_prev"},
      {"editor_next", 0, "level_next"},
      {"editor_level_down", 0, "level_down"},
      {"editor_level_up", 0, "level_up"},
      {"editor_level_del", 0, "level_clear"}}},
    {"res",
     {{"food", OBJ_ITEM, "food"},
      {"wood", OBJ_ITEM, "wood"},
      {"money", OBJ_ITEM, "money"},
      {"gas", OBJ_ITEM, "gas"},
      {"dynamite", OBJ_ITEM, "dynamite"},
      {"bonus_fast_people", OBJ_ITEM, "bonus_fast_people"},
      {"bonus_fast_helicopter", OBJ_ITEM, "bonus_fast_helicopter"},
      {"bonus_fast_boat", OBJ_ITEM, "bonus_fast_boat"},
      {"bonus_fast_food", OBJ_ITEM, "bonus_fast_food"},
      {"bonus_fast_wood", OBJ_ITEM, "bonus_fast_wood"},
      {"bonus_fast_money", OBJ_ITEM, "bonus_fast_money"}}},
    {"build",
     {KindItem(OBJ_BASE, "base"),
      KindItem(OBJ_BUILD, "burger"),
      KindItem(OBJ_BUILD, "sawmill"),
      KindItem(OBJ_BUILD, "house"),
      KindItem(OBJ_BUILD, "derrick"),
      KindItem(OBJ_HOSPITAL, "hospital"),
      {"maroder_stop6", OBJ_MARAUDER_BASE, "", 10},
      KindItem(OBJ_POLICE_STATION, "police"),
      KindItem(OBJ_FIRE_STATION, "firestation"),
      {"tap", OBJ_TAP, "tap"},
      {"man_idle0", OBJ_COMICS_BASE, ""}}},
    {"man",
     {{"worker_run0", OBJ_WORKER, ""},
      {"man_run0", OBJ_PERSON, ""},
      {"medic_run0", OBJ_MEDIC, ""},
      {"man_ill", OBJ_PERSON, "medic"},
      {"maroder_idle6", OBJ_MARAUDER, "barrier"},
      {"cop_alert0", OBJ_COP, "cop"},
      {"firefighter_idle0a", OBJ_FIREFIGHTER, "firefighter"},
      {"chip_run0", OBJ_ANIMAL_EX, "chip"},
      {"rabbit_run0", OBJ_ANIMAL_EX, "rabbit"}}},
    {"barrier", BarrierItems()},
    {"helicopter",
     {{"helicopter_base", OBJ_HELICOPTER, ""},
      KindItem(OBJ_HELIPORT, "heliport"),
      {"man_idle0", OBJ_PERSON, "helicopter"}}},
    {"boat",
     {{"boat", OBJ_BOAT, ""},
      KindItem(OBJ_SEAPORT, "seaport"),
      {"man_idle2", OBJ_PERSON, "boat"},
      {"boat_wood", OBJ_BOAT_ITEM, "wood"},
      {"boat_fish_action1", OBJ_BOAT_ITEM, "fish", 5}}},
    {"train", {{"train", OBJ_TRAIN, ""}, KindItem(OBJ_TERMINAL, "terminal")}},
    {"water",
     {{"water0", OBJ_DECOR, "anim=water0"},
      {"water1", OBJ_DECOR, "anim=water1"},
      {"water2", OBJ_DECOR, "anim=water2"},
      {"water3", OBJ_DECOR, "anim=water3"},
      {"effect_lava_base", OBJ_DECOR, "simple=effect_lava_base"},
      {"effect_lava_add", OBJ_DECOR, "offset=effect_lava_add;0.02;0.02"},
      {"editor_empty", 0, ""},
      {"water0", 0, "gen_water0"},
      {"water1", 0, "gen_water1"},
      {"water2", 0, "gen_water2"},
      {"water3", 0, "gen_water3"},
      {"effect_lava_base", 0, "gen_lava"}}},
    {"animals",
     {{"butterfly", OBJ_DECOR, "anim=butterfly"},
      {"bird00_idle", OBJ_FLY_DECOR, "bird00_lr"},
      {"bird01_idle", OBJ_FLY_DECOR, "bird01_lr"},
      {"bird02_idle", OBJ_FLY_DECOR, "bird02_lr"},
      {"vamir_cloud", OBJ_FLY_DECOR, "vamir_cloud"}}},
};

// The links to these pages are items of the fixed page "second", so a theme added here needs one
// there too.
const char* const kThemes[] = {"theme0", "theme1", "theme2", "theme4"};
// Trees are numbered from 0, so 30 gives _tree0 to _tree29 for each theme.
constexpr int kTreesPerTheme = 30;
}  // namespace

std::vector<cLevelPaletteItem> LevelPalettePage(const std::string& page)
{
    std::vector<cLevelPaletteItem> items;
    const cLevelPaletteItem back{"editor_back", 0, "second"};
    for (const cPage& fixed : kPages)
        if (page == fixed.name)
        {
            // The main page is where the back item leads, so it gets none itself.
            if (page != "second")
                items.push_back(back);
            items.insert(items.end(), fixed.items.begin(), fixed.items.end());
            return items;
        }
    // Reached only when no fixed page has the name, so a fixed page would hide a theme of the same
    // name.
    for (const char* theme : kThemes)
        if (page == theme)
        {
            items.push_back(back);
            for (int i = 0; i < kTreesPerTheme; ++i)
            {
                const std::string icon = Format("%s_tree%i", theme, i);
                // For theme0 and i = 3 the icon is theme0_tree3 and the command is
                // tree=theme0_tree3;-0.1;0.1;0.2.
                items.push_back({icon, OBJ_DECOR, Format("tree=%s;-0.1;0.1;0.2", icon)});
            }
            return items;
        }
    return items;
}
