/*
 * Answers whether a job may be ordered by looking it up in one of two tables, one for station jobs
 * and one for vehicle jobs. CheckCall turns the state of the target, the station or the vehicle
 * into an order code, and RefusalOf turns such a code into a hint's key. A job found in neither
 * table gives ORDER_NOTHING_TO_DO.
 */
#include "game/world/JobCheck.h"

#include "game/scene/GameObject.h"
#include "game/scene/OrderStatus.h"
#include "game/world/Station.h"
#include "game/world/Vehicle.h"
#include "game/world/WorldLevel.h"

#include <vector>

namespace
{
// station is the level's getter for the building that serves the job. noStation is returned when
// that getter gives null; broken and noUnit are handed to the station's CheckReady.
struct ServiceJob
{
    eJob job;
    cStation* (cWorldLevel::*station)();
    int32_t noStation;
    int32_t broken;
    int32_t noUnit;
};

// A missing hospital or police station reads as a broken one, while the fire station has a
// separate code for each case.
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
    const char* portBroken;
    const char* busy;
};

const VehicleJob kVehicleJobs[] = {
    {JOB_BOAT_TRIP, "SeaportNotRepaired", "BoatIsBusy"},
    {JOB_HELICOPTER_TRIP, "HeliportNotRepaired", "HelicopterIsBusy"},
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

// The first building of the type decides, and a level below 0 means broken. With none found the
// answer is false, so the caller reports the vehicle as busy. The level pointer must not be null;
// CheckVehicleCall gets here only after finding a vehicle through it.
bool IsPortBroken(int32_t type)
{
    std::vector<cObject*> ports;
    g_vamirWidget->FindObjectsOfType(ports, type, -1);
    for (cObject* port : ports)
        if (port->IsKindOf(OBJ_BUILD))
            return static_cast<cBuild*>(port)->GetLevel() < 0;
    return false;
}

int32_t CheckServiceCall(const ServiceJob& row, const cGameObject& target, bool reachable)
{
    // Cut off before all else; a unit already on its way answers for the station.
    if (!reachable)
        return ORDER_PATH_BLOCKED;
    if (target.GetTargetMarks() > 0 || target.GetWorkLeft() > 0.0f)
        return ORDER_BUSY;
    cStation* station = g_vamirWidget ? (g_vamirWidget->*row.station)() : nullptr;
    return station ? station->CheckReady(row.broken, row.noUnit) : row.noStation;
}

int32_t CheckVehicleCall(const VehicleJob& row)
{
    const cVehicle* vehicle = g_vamirWidget ? g_vamirWidget->GetVehicle(row.job) : nullptr;
    if (!vehicle)
        return ORDER_NOTHING_TO_DO;
    // Free only when ready at its port: a vehicle already given a trip is busy even before it
    // sets off.
    if (!vehicle->IsReady())
        return IsPortBroken(vehicle->GetPortType()) ? ORDER_PORT_BROKEN : ORDER_VEHICLE_BUSY;
    return ORDER_ALLOWED;
}
}  // namespace

int32_t CheckCall(eJob job, const cGameObject& target, bool reachable)
{
    // Only station jobs look at the target and reachable; a vehicle job depends on the vehicle and
    // its port alone.
    if (const ServiceJob* row = FindServiceJob(job))
        return CheckServiceCall(*row, target, reachable);
    if (const VehicleJob* row = FindVehicleJob(job))
        return CheckVehicleCall(*row);
    return ORDER_NOTHING_TO_DO;
}

const char* RefusalOf(eJob job, int32_t code)
{
    // Boat and helicopter share the same two codes, so the job picks the text: ORDER_VEHICLE_BUSY
    // gives "BoatIsBusy" for JOB_BOAT_TRIP. Other codes use the common key.
    if (const VehicleJob* vehicle = FindVehicleJob(job))
    {
        if (code == ORDER_PORT_BROKEN)
            return vehicle->portBroken;
        if (code == ORDER_VEHICLE_BUSY)
            return vehicle->busy;
    }
    return RefusalKeyOf(code);
}
