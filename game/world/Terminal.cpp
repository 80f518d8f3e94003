/*
 * Holds a stopping train for a set time, then credits its cargo to the level's stock and sends its
 * passengers walking to the base. The train drives this by calling Unload step by step while it
 * stands. The elapsed time and the duration together form the state: as long as the first is below
 * the second, the train is held.
 */
#include "game/world/Terminal.h"

#include "engine/base/Format.h"
#include "game/scene/RandomDraw.h"
#include "game/world/Base.h"
#include "game/world/Person.h"
#include "game/world/ResourceText.h"
#include "game/world/Train.h"
#include "game/scene/WorldKinds.h"
#include "game/world/WorldLevel.h"

cTerminal::cTerminal(cBaseWidget* owner) : cBuild(owner)
{
}

void cTerminal::Init(const std::string& typeName)
{
    if (const cWorldKind* kind = FindWorldKind(OBJ_TERMINAL, typeName))
        UseKindPictures(*kind);
    for (const char* prefix : {"man_", "wman_"})
    {
        for (int i = 0; i < 8; ++i)
            GetOwner()->RequireSprite(Format("%srun%i", prefix, i));
        GetOwner()->RequireSprite(std::string(prefix) + "idle2");
    }
    cBuild::Init(typeName);
}

void cTerminal::UpdateLevelStats()
{
    UpdateFacilityStats();
    m_unloadTime = 0.0f;
    const cWorldKind* kind = WorldKindOfType(OBJ_TERMINAL);
    // A duration of 0 leaves nothing to wait for, so the train passes a broken terminal. Each call
    // also restarts the count.
    m_unloadDuration = IsIntact() && kind ? kind->facility.unloadTime : 0.0f;
}

int32_t cTerminal::OnMessage(int32_t message, intptr_t data)
{
    // The income tick ends here and does not reach cBuild.
    if (message == OBJMSG_INCOME_TICK)
        return 0;
    return cBuild::OnMessage(message, data);
}

void cTerminal::ClearUnload()
{
    m_unloadTime = 0.0f;
}

int32_t cTerminal::Unload(float dt)
{
    if (m_unloadTime >= m_unloadDuration)
        return 0;
    m_unloadTime += dt;
    if (m_unloadTime <= m_unloadDuration)
        return 1;
    // The clamped time makes later calls return 0 at the top, so the cargo is not credited again
    // before ClearUnload.
    m_unloadTime = m_unloadDuration;
    HandOver();
    return 0;
}

void cTerminal::HandOver()
{
    std::vector<cObject*> trains;
    GetOwner()->FindObjectsOfType(trains, OBJ_TRAIN, -1);
    if (trains.empty() || !g_vamirWidget)
        return;
    const auto* train = static_cast<cTrain*>(trains.front());
    if (!train->GetCargo().IsEmpty())
    {
        g_vamirWidget->AddResources(train->GetCargo());
        FloatStockChange(*GetOwner(), train->GetCargo(), GetPosition(), eStockChange::GAIN);
    }
    const std::vector<vec2> route = GetNodeRoute();
    // Passengers appear at the first point of the node route, or at the building's position
    // without one.
    const vec2 door = route.empty() ? GetPosition() : route.front();
    for (int32_t i = 0; i < train->GetPassengers(); ++i)
    {
        cObject* person = g_vamirWidget->CreateObject(OBJ_PERSON, 0);
        if (!person)
            continue;
        person->Init("");
        // A fraction of 0 shifts by -5 and one of 0.5 by nothing, so the passengers do not all
        // stand on one spot.
        const float dy = RandomFraction() * 10.0f - 5.0f;
        const float dx = RandomFraction() * 10.0f - 5.0f;
        person->SetPosition(vec2{door.x + dx, door.y + dy});
        if (g_vamirWidget->GetBase())
            g_vamirWidget->FindPathToObject(static_cast<cPerson*>(person), g_vamirWidget->GetBase(), 0);
    }
}
