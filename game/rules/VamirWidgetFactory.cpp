// The world object factory: the class of each world type number of a level record.
#include "game/rules/VamirWidget.h"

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

cObject* cVamirWidget::CreateObject(int type, int id)
{
    if (cObject* object = cLevelWidget::CreateObject(type, id))
        return object;
    cObject* object = nullptr;
    switch (type)
    {
    case OBJ_BUILD: object = new cBuild(this); break;
    case OBJ_WORKER: object = new cWorker(this); break;
    case OBJ_ITEM: object = new cItem(this); break;
    case OBJ_PERSON: object = new cPerson(this); break;
    case OBJ_BASE: object = new cBase(this); break;
    case OBJ_MARAUDER: object = new cMarauder(this); break;
    case OBJ_MAN_CLOUD: object = new cManCloud(this); break;
    case OBJ_COMICS_BASE: object = new cComicsBase(this); break;
    case OBJ_BARRIER: object = new cBarrier(this); break;
    case OBJ_MARAUDER_BASE: object = new cMarauderBase(this); break;
    case OBJ_TAP: object = new cTap(this); break;
    case OBJ_BOAT: object = new cBoat(this); break;
    case OBJ_BOAT_ITEM: object = new cBoatItem(this); break;
    case OBJ_SEAPORT: object = new cSeaport(this); break;
    case OBJ_HELICOPTER: object = new cHelicopter(this); break;
    case OBJ_HELIPORT: object = new cHeliport(this); break;
    case OBJ_TRAIN: object = new cTrain(this); break;
    case OBJ_TERMINAL: object = new cTerminal(this); break;
    // The stations register at once; the last of a kind is the level's.
    case OBJ_POLICE_STATION: object = m_policeStation = new cPoliceStation(this); break;
    case OBJ_FIRE_STATION: object = m_fireStation = new cFireStation(this); break;
    case OBJ_HOSPITAL: object = m_hospital = new cHospital(this); break;
    case OBJ_COP: object = new cCop(this); break;
    case OBJ_FIREFIGHTER: object = new cFirefighter(this); break;
    case OBJ_MEDIC: object = new cMedic(this); break;
    case OBJ_ANIMAL_EX: object = new cAnimalEx(this); break;
    // The decorative animal wanders among the units.
    case OBJ_ANIMAL:
        object = new cAnimal(this);
        object->SetLayer(6);
        break;
    default: return nullptr;
    }
    AddObject(object, id);
    return object;
}

int32_t cVamirWidget::GetHelicopterTripState()
{
    return m_helicopter ? m_helicopter->GetTripState() : -1;
}

int32_t cVamirWidget::GetBoatTripState()
{
    return m_boat ? m_boat->GetTripState() : -1;
}
