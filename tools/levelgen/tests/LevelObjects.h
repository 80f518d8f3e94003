#pragma once
// What the objects of a level record read back are: their kinds, cells and start states, and
// the lookups the level checks share.

#include "tools/levelgen/tests/LevelFile.h"

#include <string>
#include <utility>
#include <vector>

bool IsStation(int32_t type);
bool IsBuilding(int32_t type);
bool IsWalker(int32_t type);
// Footprint in cells: w x h.
std::pair<int, int> Footprint(const cFileObject& o);
// The cells a footprint covers: odd sides centre on the cell, even ones on the cell corner.
std::vector<GridCell> Cells(const cFileObject& o);
GridCell CellOf(const cFileObject& o);
bool IsLinkedItem(const cFileObject& o, const cLevelFile& level);
// "max;start": a start level that is not negative means intact.
bool StartsIntact(const cFileObject& o);
int StartLevel(const cFileObject& o);
std::vector<cFileObject> OfType(const cLevelFile& level, int32_t type, const std::string& kind = "*");
const cFileObject* Named(const cLevelFile& level, const std::string& name);
bool IsPlainPerson(const cFileObject& o);
std::string Describe(const cFileObject& o);
