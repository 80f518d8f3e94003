/*
 * Leads from one barrier through a modal hint on a second to a building upgrade. Each constructor
 * finds its target when the step is created, and a target that is not found ends the chain
 * silently when its hint should show.
 */
#include "game/rules/Training011.h"

#include "game/rules/TrainingTargets.h"

namespace training011
{
using namespace training;

cBarrier0::cBarrier0()
{
    SetTargetObject(FindOfTypeNameWithData("tree00", 1));
    SetHint("Training011Barrier0");
}

bool cBarrier0::CanStart()
{
    // Asked again each step until true, but a barrier already cleared passes the hint without it.
    return IsTrainRunning();
}

bool cBarrier0::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cBarrier0::Next()
{
    return std::make_unique<cBarrier1>();
}

cBarrier1::cBarrier1()
{
    SetTargetObject(FindOfTypeNameWithData("stone00", 2));
    SetHint("Training011Barrier1");
    SetModal(true);
}

std::unique_ptr<cTraining> cBarrier1::Next()
{
    return std::make_unique<cUpgrade>();
}

cUpgrade::cUpgrade()
{
    SetTargetObject(FindNamed("burger0"));
    SetHint("Training011Upgrade");
}

bool cUpgrade::IsDone()
{
    // An upgrade made before this hint's turn also counts, and the step is then passed unseen.
    return IsUpgraded(GetTargetObject());
}

std::unique_ptr<cTraining> cUpgrade::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training011
