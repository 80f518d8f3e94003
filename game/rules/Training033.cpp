/*
 * One hint on "man0", which starts once the boat is moored and is done when the man leaves
 * PERSON_WAIT_BOAT; then the chain finishes.
 */
#include "game/rules/Training033.h"

#include "game/rules/TrainingTargets.h"
#include "game/world/Person.h"

namespace training033
{
using namespace training;

cRescueMan::cRescueMan()
{
    SetTargetObject(FindNamed("man0"));
    SetHint("Training033RescueMan");
}

bool cRescueMan::CanStart()
{
    return IsBoatMoored();
}

bool cRescueMan::IsDone()
{
    return HasLeftState(GetTargetObject(), PERSON_WAIT_BOAT);
}

std::unique_ptr<cTraining> cRescueMan::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training033
