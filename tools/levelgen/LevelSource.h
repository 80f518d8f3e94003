#pragma once
// The readable sources of the menu, map and achievements scenes (data/level/*.lua) and their
// level records. A source calls level(name) once and add{...} per object:
//   add{type = OBJ_DECOR, init = "simple=menu_back", layer = 0, x = 512, y = 384,
//       name = "", tag = "", data = 0, angle = 0, sx = 1, sy = 1}
// where everything but type may be left out. A played level also gives its 32 x 24 cells with
// grid{...}: 24 strings of 32 characters, the top row first, one character per cell (see
// kGroundCosts). An object may carry key = "label"; another object's owner = "label" sets its
// data to that object's id in the record (a node's owner, an item's building).
// footprint(name) answers a building's or barrier's width and height in cells and its object
// type, from the game's table of kinds.
// expect(rule, arg, ...) declares what the level must hold for the level tests (its threats,
// what they must reach, its exceptions); the record does not carry it.

#include "engine/files/ByteBuffer.h"
#include "game/scene/ObjectRecord.h"

#include <string>
#include <vector>

struct cSourceObject
{
    int32_t type = 0;
    ObjectRecord record;
    std::string key;
    std::string owner;
};

struct cLevelExpectation
{
    std::string rule;
    std::vector<std::string> args;
};

struct cLevelSource
{
    std::string name;
    std::vector<cSourceObject> objects;
    // The ground's characters, row 0 (the bottom row) first; empty for a scene without a grid.
    std::vector<std::string> ground;
    std::vector<cLevelExpectation> expectations;
};

constexpr int32_t kGridColumns = 32;
constexpr int32_t kGridRows = 24;

// A cell's base cost by its ground character; false for an unknown character.
//   '.' grass, '*' snow, ':' sand: 0.0    ',' road: 0.7    '=' mud or shallows: 10.0
//   '~' water, '#' rock, '^' lava: blocked (-1.0)
bool GroundCost(char ground, float& cost);

// False with the reason when the script fails or an object has no known type.
bool ReadLevelSource(const std::string& path, cLevelSource& source, std::string& error);
// The record the game reads: objects in layer order, ids from 1, written by the objects'
// own record writer, then the grid record when the source has a ground. An owner label
// without its object leaves the data as written.
void WriteLevelRecord(const cLevelSource& source, int32_t version, cByteBuffer& buffer);
