#pragma once
// The readable sources of the menu, map and achievements scenes (data/level/*.lua) and their
// level records. A source calls level(name) once and add{...} per object:
//   add{type = OBJ_DECOR, init = "simple=menu_back", layer = 0, x = 512, y = 384,
//       name = "", tag = "", data = 0, angle = 0, sx = 1, sy = 1}
// where everything but type may be left out.

#include "engine/files/ByteBuffer.h"
#include "game/scene/ObjectRecord.h"

#include <string>
#include <vector>

struct cSourceObject
{
    int32_t type = 0;
    ObjectRecord record;
};

struct cLevelSource
{
    std::string name;
    std::vector<cSourceObject> objects;
};

// False with the reason when the script fails or an object has no known type.
bool ReadLevelSource(const std::string& path, cLevelSource& source, std::string& error);
// The record the game reads: objects in layer order, ids from 1, written by the objects'
// own record writer.
void WriteLevelRecord(const cLevelSource& source, int32_t version, cByteBuffer& buffer);
