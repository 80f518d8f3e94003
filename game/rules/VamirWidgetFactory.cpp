// The level's objects: the scene's own, then the world's, whose stations register with it.
#include "game/rules/VamirWidget.h"

#include "game/scene/ObjectTypes.h"
#include "game/world/Boat.h"
#include "game/world/Helicopter.h"
#include "game/world/Station.h"
#include "game/world/WorldObjects.h"

cObject* cVamirWidget::CreateObject(int type, int id)
{
    if (cObject* object = cLevelWidget::CreateObject(type, id))
        return object;
    cObject* object = NewWorldObject(this, type);
    if (!object)
        return nullptr;
    // The stations register at once; the last of a kind is the level's.
    if (type == OBJ_POLICE_STATION)
        m_policeStation = static_cast<cStation*>(object);
    else if (type == OBJ_FIRE_STATION)
        m_fireStation = static_cast<cStation*>(object);
    else if (type == OBJ_HOSPITAL)
        m_hospital = static_cast<cStation*>(object);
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
