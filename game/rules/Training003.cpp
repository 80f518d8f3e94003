#include "game/rules/Training003.h"

#include "game/rules/TrainingTargets.h"
#include "game/scene/Object.h"

namespace training003
{
using namespace training;

cSeaport::cSeaport()
{
    SetTargetObject(FindNamed("seaport0"));
    SetHint("Training003Seaport");
}

bool cSeaport::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cSeaport::Next()
{
    return std::make_unique<cWood>();
}

cWood::cWood()
{
    SetTargetObject(FindNamed("wood0"));
    SetHint("Training003Wood");
}

// Done at the click that calls the boat, not once it is brought in: the hint asks for the click.
bool cWood::IsDone()
{
    return IsItemTaken(GetTargetObject()) || IsBoatCalled(GetTargetObject());
}

std::unique_ptr<cTraining> cWood::Next()
{
    return std::make_unique<cFish>();
}

cFish::cFish()
{
    SetTargetObject(FindNamed("fish0"));
    SetHint("Training003Fish");
    SetModal(true);
    SetFlags(12);
}

std::unique_ptr<cTraining> cFish::Next()
{
    return std::make_unique<cGas>();
}

cGas::cGas()
{
    SetTargetObject(FindNamed("gas0"));
    SetHint("Training003Gas");
    SetModal(true);
}

std::unique_ptr<cTraining> cGas::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training003
