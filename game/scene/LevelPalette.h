#pragma once
// The pages of the played level's editor palette: every kind of world object, the scenery,
// water and lava, and the level's own actions.

#include <cstdint>
#include <string>
#include <vector>

struct cLevelPaletteItem
{
    std::string icon;
    // The object type placed, 11 for area editing, 0 for a page or an action.
    int32_t tool = 0;
    // The placed object's type name, or the page or action.
    std::string command;
    int32_t frame = 0;
};

// The items of a page in their order ("second" is the main page); empty for another name.
std::vector<cLevelPaletteItem> LevelPalettePage(const std::string& page);
