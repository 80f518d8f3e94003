#pragma once
// One row per kind of the world: what it looks like (its pictures' names, the cells it covers,
// the colours of its walls and roof) and the rules it is played by (what it earns, costs and
// takes, whether it burns, what its clearing counts for). The game, the art generator, the
// level sources and the level check all read this one table, so that a picture, its
// footprint, the level's cells and the kind's rules never disagree.
// Header only: the art and level generators use it without linking the game.

#include "game/scene/BarrierCounter.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/Resources.h"

#include <cstdint>
#include <cstring>
#include <string>

// What an economy building (a row of type OBJ_BUILD) earns and costs.
struct cEconomyRules
{
    int32_t resource;        // eResourceKind of its income and of its slots' reward
    bool flammable;
    float burnTime;          // seconds a fire takes to burn it down
    int32_t prices[3];       // wood for the repair, the upgrade to 1 and the upgrade to 2
    const char* startSound;  // played as it reaches a level
};

// What every economy building earns and offers at one of its levels, 0 to 2, whatever its kind.
struct cBuildingLevel
{
    int32_t income;         // of its resource, at each whole ring of goods
    float productInterval;  // seconds until its product item shows again
    float work[2];          // seconds a person works in each slot; 0: the slot is off
    float rest[2];          // seconds the slot rests after the work
};

inline constexpr cBuildingLevel kBuildingLevels[3] = {
    {10, 30.0f, {25.0f, 0.0f}, {17.0f, 0.0f}},
    {20, 25.0f, {25.0f, 25.0f}, {15.0f, 15.0f}},
    {30, 15.0f, {15.0f, 10.0f}, {10.0f, 10.0f}},
};
// What a person who takes a slot earns at once, of the building's resource.
inline constexpr int32_t kSlotReward = 20;
// Seconds of a worker's repair of a broken economy building, and of an upgrade.
inline constexpr float kRepairTime = 7.0f;
inline constexpr float kUpgradeTime = 6.0f;

// What a worker's jobs on a station, a port or the terminal (a row of one of those types) cost
// and take, and the terminal's unloading.
struct cFacilityRules
{
    int32_t prices[3];   // wood for the repair, the upgrade to 1 and the upgrade to 2; 0: none
    float workTimes[3];  // seconds of the same jobs
    float unloadTime;    // seconds the terminal takes to unload a train, at any level it stands at
};
// The stations and ports have level 0 only: their one job is the repair.
inline constexpr cFacilityRules kStationRepair = {{50, 0, 0}, {6.0f, 0.0f, 0.0f}, 0.0f};

// How a barrier goes away.
enum eBarrierRole
{
    BARRIER_CLEARED,   // a worker clears it and it is gone
    BARRIER_BRIDGE,    // a worker builds it and it stays, to burn down or fall apart later
    BARRIER_DYNAMITE,  // only its dynamite clears it, as long as the worker's gather picture
    BARRIER_FIRE,      // a patch of fire that a firefighter puts out, at the call's price
    BARRIER_FOG,       // a patch of fog that its tap switches off
};

// What a worker at work on a barrier shows and plays: the job's pictures ("pick": worker_pick0..),
// its sound and the sound's period in seconds; empty for a job no worker does.
struct cWorkLook
{
    const char* animation;
    const char* sound;
    float period;
};

// What clearing a barrier (a row of type OBJ_BARRIER) costs and brings.
struct cBarrierRules
{
    eBarrierRole role;
    cWorkLook work;
    int32_t price[3];  // food, wood and money for the worker's job
    int32_t profitWood;
    float workTime;    // seconds of work
    bool flammable;
    float burnTime;    // seconds a built bridge burns before it is gone; 0 for no end
    eBarrierCounter counter;
    const char* achievementLevel;  // where clearing the last of its count completes...
    const char* achievement;       // ...this achievement
};

struct cWorldKind
{
    const char* name;    // the level file's type name
    const char* sprite;  // the pictures' base name
    int32_t type;        // the object type it is built as
    int footprintW, footprintH;  // in cells
    int levels;          // pictures numbered 0.. up to this count; 0: one picture named as the sprite
    bool breaks;         // has the broken pictures ("_br")
    uint32_t wall, roof; // 0xRRGGBB
    // The rules of its type; the other type's stay empty.
    cEconomyRules economy;
    cBarrierRules barrier;
    cFacilityRules facility;
};

// The stations, ports, terminal and base have no economy rules; the base has no facility
// rules either.
//   economy:  {resource, flammable, burn time, wood prices, start sound}
//   facility: {wood prices, work times, unload time}
inline constexpr cWorldKind kBuildingKinds[] = {
    {"house", "house", OBJ_BUILD, 3, 3, 3, true, 0xF3E0B5, 0xC0462E,
     {RES_MONEY, false, 0.0f, {60, 100, 120}, "house_start"}, {}, {}},
    {"sawmill", "sawmill", OBJ_BUILD, 3, 2, 3, true, 0xB07840, 0x5A3A1E,
     {RES_WOOD, false, 0.0f, {30, 50, 70}, "sawmill_start"}, {}, {}},
    {"burger", "burger", OBJ_BUILD, 2, 2, 3, true, 0xF7C23B, 0xD8322A,
     {RES_FOOD, true, 100.0f, {50, 80, 110}, "burger_start"}, {}, {}},
    {"derrick", "gas", OBJ_BUILD, 4, 3, 3, true, 0xF08A24, 0xE6EAEE,
     {RES_GAS, true, 100.0f, {80, 120, 150}, "gas_start"}, {}, {}},
    {"police", "police", OBJ_POLICE_STATION, 3, 3, 0, true, 0x2F5DA8, 0x1F3A6B, {}, {},
     kStationRepair},
    {"firestation", "firestation", OBJ_FIRE_STATION, 3, 3, 0, true, 0xC8382C, 0xE8E8E8, {}, {},
     kStationRepair},
    {"hospital", "hospital", OBJ_HOSPITAL, 3, 3, 0, true, 0xF6F6F2, 0xD62E2E, {}, {},
     kStationRepair},
    {"seaport", "seaport", OBJ_SEAPORT, 3, 3, 0, true, 0x2A7F8F, 0xF2C230, {}, {},
     kStationRepair},
    {"heliport", "heliport", OBJ_HELIPORT, 3, 3, 0, true, 0x4A4F58, 0xF2C230, {}, {},
     kStationRepair},
    {"terminal", "railstation", OBJ_TERMINAL, 4, 4, 3, true, 0xE2CFA0, 0x6B4A8A, {}, {},
     {{50, 100, 100}, {8.0f, 10.0f, 8.0f}, 2.0f}},
    {"base", "base", OBJ_BASE, 5, 3, 1, false, 0xC9A66B, 0x3E8A3A, {}, {}, {}},
};

// Barriers have no walls or roof: their colours are unused. In the editor palette's order.
//   {role, worker's job, price, profit, work time, flammable, burn time,
//    counter, achievement's level, achievement}
inline constexpr cWorldKind kBarrierKinds[] = {
    {"stone00", "bar_stone00", OBJ_BARRIER, 1, 1, 0, false, 0, 0, {},
     {BARRIER_CLEARED, {"pick", "bar_stone", 0.526f}, {50, 0, 50}, 0, 7.0f, false, 0.0f,
      BARRIER_COUNT_STONES, "002", "achieve_stone_barrier"}, {}},
    {"stone_big00", "stone_big00", OBJ_BARRIER, 1, 1, 0, false, 0, 0, {},
     {BARRIER_CLEARED, {"pick", "bar_stone", 0.526f}, {100, 0, 100}, 0, 9.0f, false, 0.0f,
      BARRIER_COUNT_STONES, "002", "achieve_stone_barrier"}, {}},
    {"tree00", "bar_tree00", OBJ_BARRIER, 1, 1, 0, false, 0, 0, {},
     {BARRIER_CLEARED, {"wood", "bar_tree", 0.5f}, {20, 0, 0}, 20, 6.0f, true, 0.0f,
      BARRIER_COUNT_TREES, "010", "achieve_wood_barrier"}, {}},
    {"bridge_wood00", "bridge_wood00", OBJ_BARRIER, 2, 1, 0, false, 0, 0, {},
     {BARRIER_BRIDGE, {"srepair", "build", 0.5f}, {50, 50, 0}, 0, 7.0f, true, 60.0f,
      BARRIER_COUNT_NONE, nullptr, nullptr}, {}},
    {"bridge_wood01", "bridge_wood01", OBJ_BARRIER, 1, 2, 0, false, 0, 0, {},
     {BARRIER_BRIDGE, {"srepair", "build", 0.5f}, {50, 50, 0}, 0, 7.0f, true, 60.0f,
      BARRIER_COUNT_NONE, nullptr, nullptr}, {}},
    {"bridge_auto00", "bridge_auto00", OBJ_BARRIER, 2, 1, 0, false, 0, 0, {},
     {BARRIER_BRIDGE, {"srepair", "build", 0.5f}, {100, 100, 0}, 0, 9.0f, true, 100.0f,
      BARRIER_COUNT_STONE_BRIDGES, "036", "achieve_bridge_auto"}, {}},
    {"bridge_auto01", "bridge_auto01", OBJ_BARRIER, 1, 2, 0, false, 0, 0, {},
     {BARRIER_BRIDGE, {"srepair", "build", 0.5f}, {100, 100, 0}, 0, 9.0f, true, 100.0f,
      BARRIER_COUNT_STONE_BRIDGES, "036", "achieve_bridge_auto"}, {}},
    {"stone_dynamite", "stone_dynamite", OBJ_BARRIER, 1, 1, 0, false, 0, 0, {},
     {BARRIER_DYNAMITE, {"pick", "bar_stone", 0.526f}, {0, 0, 0}, 0, 0.0f, false, 0.0f,
      BARRIER_COUNT_NONE, nullptr, nullptr}, {}},
    {"fire", "", OBJ_BARRIER, 1, 1, 0, false, 0, 0, {},
     {BARRIER_FIRE, {"", "", 0.0f}, {0, 0, 0}, 0, 8.0f, false, 0.0f,
      BARRIER_COUNT_NONE, nullptr, nullptr}, {}},
    {"green_fog", "", OBJ_BARRIER, 2, 2, 0, false, 0, 0, {},
     {BARRIER_FOG, {"", "", 0.0f}, {0, 0, 0}, 0, 0.0f, false, 0.0f,
      BARRIER_COUNT_NONE, nullptr, nullptr}, {}},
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
        if (kind.barrier.role == BARRIER_BRIDGE && wanted.size() > stem && wanted.compare(0, stem, row, 0, stem) == 0 &&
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
