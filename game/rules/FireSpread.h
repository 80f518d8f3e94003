#pragma once
// Level-wide searches over the world objects: fire jumping from burning barriers to their
// neighbours, switching the barriers of one name, and the marauder base nearest by path.

#include <string>

class cBaseWidget;
class cGameObject;
class cLevelWidget;
class cMarauderBase;
class cObject;

// Lights every flammable standing barrier within reach of a burning one, each once and in
// the order first found; with heatBuildings also the flammable buildings in reach. On
// "020" and "021" a barrier lit next to a visible person writes the lose text and posts the
// level end.
void SpreadFire(cLevelWidget& level, bool heatBuildings, std::string& loseText);
// The spread's reach: the two bounds' larger half sides together, x 1.1, cover the distance
// between the positions.
bool IsInSpreadReach(cObject* source, cObject* target);
// Every barrier of exactly that name stands again (on) or is cleared; an empty name
// switches nothing.
void SwitchBarriers(cBaseWidget& level, const std::string& name, bool on);
// The base with the shortest smoothed path to the unit, the first of equals; null when no
// base has a path below 10000.
cMarauderBase* FindNearestMarauderBase(cLevelWidget& level, cGameObject* unit);
