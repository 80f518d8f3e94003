/*
 * Answers questions about the objects of a level record: which group a type belongs to, which
 * cells an object covers, and how it starts. Positions are in world units, 32 to a cell, and start
 * states are parsed out of the tag text. The functions keep no state and leave the level
 * unchanged.
 */
#include "tools/levelgen/tests/LevelObjects.h"

#include "game/scene/ObjectTypes.h"
#include "game/scene/WorldKinds.h"

#include <cstdlib>

bool IsStation(int32_t type)
{
    return type == OBJ_HELIPORT || type == OBJ_SEAPORT || type == OBJ_HOSPITAL || type == OBJ_TERMINAL ||
           type == OBJ_POLICE_STATION || type == OBJ_FIRE_STATION;
}

bool IsBuilding(int32_t type)
{
    return type == OBJ_BUILD || IsStation(type);
}

bool IsWalker(int32_t type)
{
    return type == OBJ_WORKER || type == OBJ_PERSON || type == OBJ_MEDIC || type == OBJ_COP ||
           type == OBJ_FIREFIGHTER || type == OBJ_MARAUDER || type == OBJ_ANIMAL_EX;
}

std::pair<int, int> Footprint(const cFileObject& o)
{
    // The lookup by type and name goes first, then the one by type alone; an object with neither
    // counts as one cell.
    const cWorldKind* kind = FindWorldKind(o.type, o.record.typeName);
    if (!kind)
        kind = WorldKindOfType(o.type);
    return kind ? std::pair{kind->footprintW, kind->footprintH} : std::pair{1, 1};
}

std::vector<GridCell> Cells(const cFileObject& o)
{
    const auto [w, h] = Footprint(o);
    // With u in cells, side 3 at 5.5 starts at 5 - 1 = 4 and covers 4 to 6; side 2 at corner 6.0
    // starts at 6 - 1 = 5 and covers 5 and 6. Adding 0.5 rounds to the nearest corner.
    auto first = [](float u, int side) {
        return side % 2 ? static_cast<int>(u) - side / 2 : static_cast<int>(u + 0.5f) - side / 2;
    };
    const int c0 = first(o.record.position.x / 32.0f, w), r0 = first(o.record.position.y / 32.0f, h);
    std::vector<GridCell> cells;
    // The order matters: front() is the lowest column and row, back() the highest, and callers
    // span a rectangle between them.
    for (int c = c0; c < c0 + w; ++c)
        for (int r = r0; r < r0 + h; ++r)
            cells.push_back({c, r});
    return cells;
}

GridCell CellOf(const cFileObject& o)
{
    return {static_cast<int>(o.record.position.x / 32.0f), static_cast<int>(o.record.position.y / 32.0f)};
}

bool IsLinkedItem(const cFileObject& o, const cLevelFile& level)
{
    // Data of zero means no owner, so the lookup is skipped.
    const cFileObject* owner = o.record.data ? level.Find(o.record.data) : nullptr;
    return owner && IsBuilding(owner->type);
}

bool StartsIntact(const cFileObject& o)
{
    const std::string& tag = o.record.tag;
    const size_t semicolon = tag.find(';');
    // "3;0" is intact, "3;-1" is not, nor is a tag without a semicolon.
    return semicolon != std::string::npos && std::atoi(tag.c_str() + semicolon + 1) >= 0;
}

int StartLevel(const cFileObject& o)
{
    // StartsIntact has already proved the semicolon is there; every other tag gives -1.
    return StartsIntact(o) ? std::atoi(o.record.tag.c_str() + o.record.tag.find(';') + 1) : -1;
}

std::vector<cFileObject> OfType(const cLevelFile& level, int32_t type, const std::string& kind)
{
    std::vector<cFileObject> out;
    for (const cFileObject& o : level.objects)
        if (o.type == type && (kind == "*" || o.record.typeName == kind))
            out.push_back(o);
    return out;
}

const cFileObject* Named(const cLevelFile& level, const std::string& name)
{
    // The first match wins, and the pointer is good only while the level's object list stays
    // unchanged.
    for (const cFileObject& o : level.objects)
        if (o.record.name == name)
            return &o;
    return nullptr;
}

bool IsPlainPerson(const cFileObject& o)
{
    return o.type == OBJ_PERSON && o.record.typeName != "helicopter" && o.record.typeName != "boat" &&
           o.record.typeName != "medic";
}

std::string Describe(const cFileObject& o)
{
    return "type " + std::to_string(o.type) + " '" + o.record.typeName + "' named '" + o.record.name + "' at cell " +
           std::to_string(CellOf(o).column) + "," + std::to_string(CellOf(o).row);
}
