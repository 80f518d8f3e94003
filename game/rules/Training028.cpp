/*
 * Three hints, for the station, its firefighter and a fire, where each step waits for its own
 * target to change state; the last one also watches the other fires of the level.
 */
#include "game/rules/Training028.h"

#include "game/rules/TrainingTargets.h"
#include "game/world/ServiceUnit.h"

#include <string>

namespace training028
{
using namespace training;

cFireStation::cFireStation()
{
    SetTargetObject(FindNamed("firestation0"));
    SetHint("Training028FireStation");
    SetFlags(9);
}

bool cFireStation::CanStart()
{
    return IsOrderAllowed(GetTargetObject());
}

bool cFireStation::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cFireStation::Next()
{
    return std::make_unique<cFireFighter>();
}

cFireFighter::cFireFighter()
{
    SetTargetObject(FindNamed("firefighter0"));
    SetHint("Training028FireFighter");
}

bool cFireFighter::IsDone()
{
    return HasLeftState(GetTargetObject(), UNIT_REST);
}

std::unique_ptr<cTraining> cFireFighter::Next()
{
    return std::make_unique<cFire>();
}

cFire::cFire()
{
    SetTargetObject(FindNamed("fire0"));
    SetHint("Training028Fire");
}

// The lesson is a click on a fire, whichever the player chose.
bool cFire::IsActionDone()
{
    // The fires must be numbered from 0 without a gap, as the first missing name ends the search.
    // With fire0, fire1 and fire3 the loop asks for fire2, gets null and returns false without
    // looking at fire3.
    for (int index = 0;; ++index)
    {
        cObject* fire = FindNamed("fire" + std::to_string(index));
        if (!fire)
            return false;
        if (IsAnswered(fire))
            return true;
    }
}

bool cFire::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cFire::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training028
