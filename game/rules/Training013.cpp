#include "game/rules/Training013.h"

#include "game/rules/TrainingTargets.h"

namespace training013
{
using namespace training;

cFastHelicopter::cFastHelicopter()
{
    SetTargetObject(FindFirstOfTypeName("bonus_fast_helicopter"));
    SetHint("Training013FastHelicopter");
    SetModal(true);
}

std::unique_ptr<cTraining> cFastHelicopter::Next()
{
    return std::make_unique<cFastBoat>();
}

cFastBoat::cFastBoat()
{
    SetTargetObject(FindFirstOfTypeName("bonus_fast_boat"));
    SetHint("Training013FastBoat");
    SetModal(true);
}

std::unique_ptr<cTraining> cFastBoat::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training013
