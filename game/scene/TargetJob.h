#pragma once
// What a target needs now: the job, whose value is the type of the unit that does it. The
// target answers (cGameObject::GetJob); the dispatcher, the order checks and prices and every
// unit that arrives or works there ask it, so none of them can send or do the wrong job.

#include "game/scene/ObjectTypes.h"
#include "game/scene/Resources.h"

#include <cstdint>
#include <string>

enum eJob
{
    JOB_NONE = 0,
    JOB_WORK = OBJ_WORKER,  // repair, upgrade, clear, gather or carry
    JOB_CURE = OBJ_MEDIC,
    JOB_DRIVE_OUT = OBJ_COP,  // an occupant or a road block
    JOB_PUT_OUT = OBJ_FIREFIGHTER,
    // Fetched by a vehicle, called at once and not through the dispatcher.
    JOB_BOAT_TRIP = OBJ_BOAT,
    JOB_HELICOPTER_TRIP = OBJ_HELICOPTER,
};

inline bool IsVehicleJob(eJob job)
{
    return job == JOB_BOAT_TRIP || job == JOB_HELICOPTER_TRIP;
}

// The unit kind the dispatcher looks for. A target with nothing to do goes to the workers,
// where its own check refuses the order.
inline int32_t UnitKindOf(eJob job)
{
    return job == JOB_NONE ? static_cast<int32_t>(OBJ_WORKER) : static_cast<int32_t>(job);
}

// The kinds that do the jobs, 0-ended: the dispatcher gives them their orders, so a click on
// one of them orders nothing.
inline constexpr int kUnitKinds[] = {OBJ_WORKER, OBJ_MEDIC, OBJ_COP, OBJ_FIREFIGHTER, 0};
// The stations' units: every unit kind but the worker, 0-ended.
inline constexpr const int* kServiceUnitKinds = kUnitKinds + 1;

// What a target of a job is, where its kind has its own call price.
enum eCallee
{
    CALLEE_ANY = 0,
    CALLEE_RAIDER,      // a raider on its way or waiting, not yet in a building
    CALLEE_ROAD_BLOCK,  // a raider that blocks a road
    CALLEE_BOAT_ITEM,   // driftwood or fish the boat fetches
};

// What calling a job's unit or vehicle costs: the one place of every call price. The first
// row of a job is its own price, the others the price for one kind of target. Texts name a
// price by the row's name in braces ("{put_out}"), which the text takes from here.
struct JobCall
{
    eJob job;
    eCallee callee;
    int32_t resource;
    int32_t amount;
    const char* name;
};

inline constexpr JobCall kJobCalls[] = {
    {JOB_CURE, CALLEE_ANY, RES_MONEY, 100, "cure"},
    {JOB_DRIVE_OUT, CALLEE_ANY, RES_MONEY, 100, "drive_out"},  // an occupant of a building
    {JOB_DRIVE_OUT, CALLEE_RAIDER, RES_MONEY, 50, "raider"},
    {JOB_DRIVE_OUT, CALLEE_ROAD_BLOCK, RES_MONEY, 200, "road_block"},
    {JOB_PUT_OUT, CALLEE_ANY, RES_MONEY, 100, "put_out"},
    {JOB_BOAT_TRIP, CALLEE_ANY, RES_GAS, 100, "boat"},
    {JOB_BOAT_TRIP, CALLEE_BOAT_ITEM, RES_GAS, 80, "boat_item"},
    {JOB_HELICOPTER_TRIP, CALLEE_ANY, RES_GAS, 100, "helicopter"},
};

// The price of calling the job to such a target (the job's own where the kind has none);
// empty for a job that is no call.
cResources JobPrice(eJob job, eCallee callee = CALLEE_ANY);

// The text with each "{name}" of a call row replaced by its amount; other braces stay.
std::string WithCallPrices(const std::string& text);
