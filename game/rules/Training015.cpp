/*
 * Two modal hints in a row: the step on "marauder0" makes the step on "bonus0", whose Next() calls
 * Finish() and returns null, so no further step follows.
 */
#include "game/rules/Training015.h"

#include "game/rules/TrainingTargets.h"

namespace training015
{
using namespace training;

cMarauder::cMarauder()
{
    SetTargetObject(FindNamed("marauder0"));
    SetHint("Training015Marauder");
    SetModal(true);
}

std::unique_ptr<cTraining> cMarauder::Next()
{
    return std::make_unique<cFastMoney>();
}

cFastMoney::cFastMoney()
{
    SetTargetObject(FindNamed("bonus0"));
    SetHint("Training015FastMoney");
    SetModal(true);
}

std::unique_ptr<cTraining> cFastMoney::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training015
