#pragma once
// What each kind of the world looks like: its pictures' names, the cells it covers and the
// colours of its walls and roof. The game, the art generator and the level check all read this
// one table, so that a picture, its footprint and the level's cells never disagree.
// Header only: the art generator uses it without linking the game.

#include "game/scene/ObjectTypes.h"

#include <cstdint>
#include <cstring>
#include <string>

struct cWorldKind
{
    const char* name;    // the level file's type name
    const char* sprite;  // the pictures' base name
    int32_t type;        // the object type it is built as
    int footprintW, footprintH;  // in cells
    int levels;          // pictures numbered 0.. up to this count; 0: one picture named as the sprite
    bool breaks;         // has the broken pictures ("_br")
    uint32_t wall, roof; // 0xRRGGBB
};

inline constexpr cWorldKind kBuildingKinds[] = {
    {"house", "house", OBJ_BUILD, 3, 3, 3, true, 0xF3E0B5, 0xC0462E},
    {"sawmill", "sawmill", OBJ_BUILD, 3, 2, 3, true, 0xB07840, 0x5A3A1E},
    {"burger", "burger", OBJ_BUILD, 2, 2, 3, true, 0xF7C23B, 0xD8322A},
    {"derrick", "gas", OBJ_BUILD, 4, 3, 3, true, 0xF08A24, 0xE6EAEE},
    {"police", "police", OBJ_POLICE_STATION, 3, 3, 0, true, 0x2F5DA8, 0x1F3A6B},
    {"firestation", "firestation", OBJ_FIRE_STATION, 3, 3, 0, true, 0xC8382C, 0xE8E8E8},
    {"hospital", "hospital", OBJ_HOSPITAL, 3, 3, 0, true, 0xF6F6F2, 0xD62E2E},
    {"seaport", "seaport", OBJ_SEAPORT, 3, 3, 0, true, 0x2A7F8F, 0xF2C230},
    {"heliport", "heliport", OBJ_HELIPORT, 3, 3, 0, true, 0x4A4F58, 0xF2C230},
    {"terminal", "railstation", OBJ_TERMINAL, 4, 4, 3, true, 0xE2CFA0, 0x6B4A8A},
    {"base", "base", OBJ_BASE, 5, 3, 1, false, 0xC9A66B, 0x3E8A3A},
};

// Barriers have no walls or roof: their colours are unused.
inline constexpr cWorldKind kBarrierKinds[] = {
    {"stone00", "bar_stone00", OBJ_BARRIER, 1, 1, 0, false, 0, 0},
    {"stone_big00", "stone_big00", OBJ_BARRIER, 1, 1, 0, false, 0, 0},
    {"tree00", "bar_tree00", OBJ_BARRIER, 1, 1, 0, false, 0, 0},
    {"stone_dynamite", "stone_dynamite", OBJ_BARRIER, 1, 1, 0, false, 0, 0},
    {"bridge_wood00", "bridge_wood00", OBJ_BARRIER, 2, 1, 0, false, 0, 0},
    {"bridge_wood01", "bridge_wood01", OBJ_BARRIER, 1, 2, 0, false, 0, 0},
    {"bridge_auto00", "bridge_auto00", OBJ_BARRIER, 2, 1, 0, false, 0, 0},
    {"bridge_auto01", "bridge_auto01", OBJ_BARRIER, 1, 2, 0, false, 0, 0},
    {"green_fog", "", OBJ_BARRIER, 2, 2, 0, false, 0, 0},
    {"fire", "", OBJ_BARRIER, 1, 1, 0, false, 0, 0},
};

// The kind of that object type with that level-file name ("gas" is the derrick's older name);
// null for none.
inline const cWorldKind* FindWorldKind(int32_t type, const std::string& name)
{
    const std::string wanted = type == OBJ_BUILD && name == "gas" ? std::string("derrick") : name;
    for (const cWorldKind& kind : kBuildingKinds)
        if (kind.type == type && wanted == kind.name)
            return &kind;
    if (type != OBJ_BARRIER)
        return nullptr;
    for (const cWorldKind& kind : kBarrierKinds)
        if (wanted == kind.name)
            return &kind;
    // A bridge of any number lies as its kind's row that ends as it does: "0" across, else along.
    for (const cWorldKind& kind : kBarrierKinds)
    {
        const std::string row = kind.name;
        const size_t stem = row.size() - 2;
        if (row.rfind("bridge_", 0) == 0 && wanted.size() > stem && wanted.compare(0, stem, row, 0, stem) == 0 &&
            (row.back() == '0') == (wanted.back() == '0'))
            return &kind;
    }
    return nullptr;
}

// The picture of a level (ignored for unnumbered kinds), intact or broken: "house1", "police_br".
inline std::string WorldKindSprite(const cWorldKind& kind, int level, bool broken)
{
    std::string name = kind.sprite;
    if (kind.levels > 0)
        name += std::to_string(level);
    return broken ? name + "_br" : name;
}

// The one building kind built as that object type: the stations, ports, terminal and base.
inline const cWorldKind* WorldKindOfType(int32_t type)
{
    for (const cWorldKind& kind : kBuildingKinds)
        if (kind.type == type && type != OBJ_BUILD)
            return &kind;
    return nullptr;
}
