/*
 * Two modal hints, on a "stone_dynamite" and then on a "dynamite" object; both are looked up by
 * type name, so the first match serves whatever its own name is.
 */
#include "game/rules/Training025.h"

#include "game/rules/TrainingTargets.h"

namespace training025
{
using namespace training;

cBarrier::cBarrier()
{
    SetTargetObject(FindFirstOfTypeName("stone_dynamite"));
    SetHint("Training025Barrier");
    SetModal(true);
}

std::unique_ptr<cTraining> cBarrier::Next()
{
    return std::make_unique<cDynamite>();
}

cDynamite::cDynamite()
{
    SetTargetObject(FindFirstOfTypeName("dynamite"));
    SetHint("Training025Dynamite");
    SetModal(true);
}

std::unique_ptr<cTraining> cDynamite::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training025
