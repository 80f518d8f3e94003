/*
 * Turns the type number of a level record into an object of the matching class and files stations
 * under their kind. cWorldLevel::CreateObject calls NewWorldObject first and then passes the
 * result to Register with the same type number, before the object joins the level. A new world
 * type needs its case in the switch, or creation yields null.
 */
#include "game/world/WorldObjects.h"

#include "game/scene/ObjectTypes.h"
#include "game/world/Animal.h"
#include "game/world/AnimalEx.h"
#include "game/world/Barrier.h"
#include "game/world/Base.h"
#include "game/world/Boat.h"
#include "game/world/BoatItem.h"
#include "game/world/Build.h"
#include "game/world/ComicsBase.h"
#include "game/world/Cop.h"
#include "game/world/Firefighter.h"
#include "game/world/Helicopter.h"
#include "game/world/Item.h"
#include "game/world/ManCloud.h"
#include "game/world/Marauder.h"
#include "game/world/MarauderBase.h"
#include "game/world/Medic.h"
#include "game/world/Person.h"
#include "game/world/Port.h"
#include "game/world/Station.h"
#include "game/world/Tap.h"
#include "game/world/Terminal.h"
#include "game/world/Train.h"
#include "game/world/Worker.h"
#include "game/world/WorldLevel.h"

// The members are references, so an assignment here changes the level's own pointers, not a copy.
// A second hospital replaces the first in its slot, and a type that is no station changes nothing.
// The casts are unchecked: they rely on the type being the one the object was made with.
void cLevelStations::Register(cObject* object, int type)
{
    if (type == OBJ_POLICE_STATION)
        police = static_cast<cStation*>(object);
    else if (type == OBJ_FIRE_STATION)
        fire = static_cast<cStation*>(object);
    else if (type == OBJ_HOSPITAL)
        hospital = static_cast<cStation*>(object);
}

cObject* NewWorldObject(cWorldLevel* level, int type)
{
    cObject* object = nullptr;
    switch (type)
    {
    case OBJ_BUILD: object = new cBuild(level); break;
    case OBJ_WORKER: object = new cWorker(level); break;
    case OBJ_ITEM: object = new cItem(level); break;
    case OBJ_PERSON: object = new cPerson(level); break;
    case OBJ_BASE: object = new cBase(level); break;
    case OBJ_MARAUDER: object = new cMarauder(level); break;
    case OBJ_MAN_CLOUD: object = new cManCloud(level); break;
    case OBJ_COMICS_BASE: object = new cComicsBase(level); break;
    case OBJ_BARRIER: object = new cBarrier(level); break;
    case OBJ_MARAUDER_BASE: object = new cMarauderBase(level); break;
    case OBJ_TAP: object = new cTap(level); break;
    case OBJ_BOAT: object = new cBoat(level); break;
    case OBJ_BOAT_ITEM: object = new cBoatItem(level); break;
    case OBJ_SEAPORT: object = new cSeaport(level); break;
    case OBJ_HELICOPTER: object = new cHelicopter(level); break;
    case OBJ_HELIPORT: object = new cHeliport(level); break;
    case OBJ_TRAIN: object = new cTrain(level); break;
    case OBJ_TERMINAL: object = new cTerminal(level); break;
    case OBJ_POLICE_STATION: object = new cPoliceStation(level); break;
    case OBJ_FIRE_STATION: object = new cFireStation(level); break;
    case OBJ_HOSPITAL: object = new cHospital(level); break;
    case OBJ_COP: object = new cCop(level); break;
    case OBJ_FIREFIGHTER: object = new cFirefighter(level); break;
    case OBJ_MEDIC: object = new cMedic(level); break;
    case OBJ_ANIMAL_EX: object = new cAnimalEx(level); break;
    // The decorative animal wanders among the units.
    case OBJ_ANIMAL:
        // The layer is set here, before the caller adds the object to the level; the other cases
        // leave it to the classes themselves.
        object = new cAnimal(level);
        object->SetLayer(6);
        break;
    // Returning null lets CreateObject stop before it registers or adds anything.
    default: return nullptr;
    }
    return object;
}
