#pragma once
// The world object factory: the class of each world type number of a level record. The level
// and the world tests' level both build their objects here, so that the tests play with the
// objects the game makes.

class cObject;
class cStation;
class cWorldLevel;

// A new object of the type, owned by level; null for a number that is not a world object's.
cObject* NewWorldObject(cWorldLevel* level, int type);

// The level's stations, each the last made of its kind, as the level registers them at once.
struct cLevelStations
{
    cStation*& police;
    cStation*& fire;
    cStation*& hospital;

    void Register(cObject* object, int type);
};
