#include "game/world/JobCheck.h"

#include "game/scene/GameObject.h"
#include "game/scene/OrderStatus.h"
#include "game/world/Boat.h"
#include "game/world/Helicopter.h"
#include "game/world/Station.h"
#include "game/world/WorldLevel.h"

#include <vector>

namespace
{
static_assert(static_cast<int>(BOAT_MOORED) == static_cast<int>(HELI_PARKED),
              "one waiting state for both vehicles");
constexpr int32_t kVehicleWaiting = BOAT_MOORED;

struct ServiceJob
{
    eJob job;
    cStation* (cWorldLevel::*station)();
    int32_t noStation;
    int32_t broken;
    int32_t noUnit;
};

const ServiceJob kServiceJobs[] = {
    {JOB_CURE, &cWorldLevel::GetHospital, ORDER_HOSPITAL_BROKEN, ORDER_HOSPITAL_BROKEN,
     ORDER_NO_FREE_MEDIC},
    {JOB_DRIVE_OUT, &cWorldLevel::GetPoliceStation, ORDER_POLICE_BROKEN, ORDER_POLICE_BROKEN,
     ORDER_NO_FREE_COP},
    {JOB_PUT_OUT, &cWorldLevel::GetFireStation, ORDER_NO_FIRE_STATION, ORDER_FIRE_STATION_BROKEN,
     ORDER_NO_FREE_FIREFIGHTER},
};

struct VehicleJob
{
    eJob job;
    int32_t port;
    const char* portBroken;
    const char* busy;
};

const VehicleJob kVehicleJobs[] = {
    {JOB_BOAT_TRIP, OBJ_SEAPORT, "SeaportNotRepaired", "BoatIsBusy"},
    {JOB_HELICOPTER_TRIP, OBJ_HELIPORT, "HeliportNotRepaired", "HelicopterIsBusy"},
};

const ServiceJob* FindServiceJob(eJob job)
{
    for (const ServiceJob& row : kServiceJobs)
        if (row.job == job)
            return &row;
    return nullptr;
}

const VehicleJob* FindVehicleJob(eJob job)
{
    for (const VehicleJob& row : kVehicleJobs)
        if (row.job == job)
            return &row;
    return nullptr;
}

// The trip state of the job's vehicle, -1 without one; and whether it has a trip already.
int32_t VehicleTrip(eJob job, bool& booked)
{
    if (job == JOB_BOAT_TRIP)
    {
        const cBoat* boat = g_vamirWidget->GetBoat();
        booked = boat && boat->GetTarget();
        return g_vamirWidget->GetBoatTripState();
    }
    const cHelicopter* helicopter = g_vamirWidget->GetHelicopter();
    booked = helicopter && helicopter->GetTarget();
    return g_vamirWidget->GetHelicopterTripState();
}

bool IsPortBroken(int32_t type)
{
    std::vector<cObject*> ports;
    g_vamirWidget->FindObjectsOfType(ports, type, -1);
    for (cObject* port : ports)
        if (port->IsKindOf(OBJ_BUILD))
            return static_cast<cBuild*>(port)->GetLevel() < 0;
    return false;
}

int32_t CheckServiceCall(const ServiceJob& row, const cGameObject& target, bool reachable,
                         const cResources& price)
{
    // Cut off before all else; a unit already on its way answers for the station.
    if (!reachable)
        return ORDER_PATH_BLOCKED;
    if (target.GetTargetMarks() > 0 || target.GetWorkLeft() > 0.0f)
        return ORDER_BUSY;
    cStation* station = g_vamirWidget ? (g_vamirWidget->*row.station)() : nullptr;
    const int32_t ready = station ? station->CheckReady(row.broken, row.noUnit) : row.noStation;
    if (ready != ORDER_ALLOWED)
        return ready;
    if (target.GetState() != 0 && !price.IsEmpty() && !g_vamirWidget->HasResources(price))
        return ORDER_NEED_MORE;
    return ORDER_ALLOWED;
}

int32_t CheckVehicleCall(const VehicleJob& row, const cResources& price)
{
    bool booked = false;
    const int32_t trip = g_vamirWidget ? VehicleTrip(row.job, booked) : -1;
    if (trip < 0)
        return ORDER_NOTHING_TO_DO;
    // Free only when moored or parked: a vehicle already given a trip is busy even before it
    // sets off.
    if (trip != kVehicleWaiting || booked)
        return IsPortBroken(row.port) ? ORDER_PORT_BROKEN : ORDER_VEHICLE_BUSY;
    if (!price.IsEmpty() && !g_vamirWidget->HasResources(price))
        return ORDER_NEED_MORE;
    return ORDER_ALLOWED;
}
}  // namespace

int32_t CheckCall(eJob job, const cGameObject& target, bool reachable, const cResources& price)
{
    if (const ServiceJob* row = FindServiceJob(job))
        return CheckServiceCall(*row, target, reachable, price);
    if (const VehicleJob* row = FindVehicleJob(job))
        return CheckVehicleCall(*row, price);
    return ORDER_NOTHING_TO_DO;
}

const char* RefusalOf(eJob job, int32_t code)
{
    if (const VehicleJob* vehicle = FindVehicleJob(job))
    {
        if (code == ORDER_PORT_BROKEN)
            return vehicle->portBroken;
        if (code == ORDER_VEHICLE_BUSY)
            return vehicle->busy;
    }
    return RefusalKeyOf(code);
}
