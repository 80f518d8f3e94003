#include "game/rules/Training013.h"

#include "game/framework/TrainingWF.h"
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
    // Right of it: the bonus lies by the left edge of the screen.
    SetFlags(HINT_BELOW);
}

std::unique_ptr<cTraining> cFastBoat::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training013
