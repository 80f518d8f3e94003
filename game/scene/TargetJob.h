#pragma once
// What a target needs now: the job, whose value is the type of the unit that does it. The
// target answers (cGameObject::GetJob); the dispatcher, the order checks and prices and every
// unit that arrives or works there ask it, so none of them can send or do the wrong job.

#include "game/scene/ObjectTypes.h"

#include <cstdint>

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
