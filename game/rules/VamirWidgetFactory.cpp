// The level's objects: the scene's own, then the world's, whose stations register with it.
#include "game/rules/VamirWidget.h"

#include "game/scene/ObjectTypes.h"
#include "game/world/Boat.h"
#include "game/world/Helicopter.h"
#include "game/world/WorldObjects.h"

cObject* cVamirWidget::CreateObject(int type, int id)
{
    // Types the base class can make return here at once, so neither the station registration nor
    // the AddObject below runs for them.
    if (cObject* object = cLevelWidget::CreateObject(type, id))
        return object;
    cObject* object = NewWorldObject(this, type);
    if (!object)
        return nullptr;
    cLevelStations{m_policeStation, m_fireStation, m_hospital}.Register(object, type);
    AddObject(object, id);
    return object;
}

int32_t cVamirWidget::GetHelicopterTripState()
{
    // The answer is -1 while there is no helicopter; GetBoatTripState does the same for a missing
    // boat.
    return m_helicopter ? m_helicopter->GetTripState() : -1;
}

int32_t cVamirWidget::GetBoatTripState()
{
    return m_boat ? m_boat->GetTripState() : -1;
}
