/*
 * Adapts a building to serve as the home of one kind of vehicle. The repair runs through the
 * ordinary building work, and UpdateWork watches for the moment it leaves the port intact, then
 * puts the vehicle found by the port's job into service.
 */
#include "game/world/Port.h"

#include "engine/gui/LocaleTable.h"
#include "game/scene/WorldKinds.h"
#include "game/world/Vehicle.h"
#include "game/world/WorldLevel.h"

cPort::cPort(cBaseWidget* owner, eJob vehicleJob) : cBuild(owner), m_vehicleJob(vehicleJob)
{
    m_levelLimit = 0;
}

void cPort::Init(const std::string& typeName)
{
    // The pictures of the kind are chosen before the building's own set-up runs.
    if (const cWorldKind* kind = WorldKindOfType(GetTypeId()))
        UseKindPictures(*kind);
    cBuild::Init(typeName);
}

void cPort::UpdateLevelStats()
{
    UpdateFacilityStats();
}

std::string cPort::GetHintText()
{
    if (GetWorkLeft() > 0.0f)
        return std::string();
    if (IsIntact())
        return (*gLocaleTable)[GetTypeName()] + "\n" + (*gLocaleTable)[GetTypeName() + "_ready"];
    return (*gLocaleTable)[GetTypeName()] + "\n" + GetPriceLine();
}

int32_t cPort::HitTest(const vec2& point)
{
    if (IsIntact() && !IsBurning() && !IsOccupied())
        return GetBounds(-1).Contains(point) ? 1 : 0;
    return cBuild::HitTest(point);
}

int32_t cPort::UpdateWork(float dt)
{
    // Must be read before the work step, which can change both values; afterwards a finished
    // repair looks like any intact port.
    const bool repairing = GetWorkLeft() > 0.0f && !IsIntact();
    const int32_t result = cBuild::UpdateWork(dt);
    // Any other 0 (no work, or a job that was not the repair) must not touch a vehicle on a trip.
    if (result == 0 && repairing && IsIntact() && g_vamirWidget)
        if (cVehicle* vehicle = g_vamirWidget->GetVehicle(m_vehicleJob))
            vehicle->EnterService(this);
    return result;
}
