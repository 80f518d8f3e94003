/*
 * Three hints without SetModal(true) follow one another, each waiting for a change of its own
 * target's state; after the third the chain finishes.
 */
#include "game/rules/Training031.h"

#include "game/rules/TrainingTargets.h"
#include "game/world/Person.h"

namespace training031
{
using namespace training;

cHospital::cHospital()
{
    SetTargetObject(FindNamed("hospital0"));
    SetHint("Training031Hospital");
}

bool cHospital::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cHospital::Next()
{
    return std::make_unique<cFreeMedic>();
}

cFreeMedic::cFreeMedic()
{
    SetTargetObject(FindNamed("barrier0"));
    SetHint("Training031FreeMedic");
}

bool cFreeMedic::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cFreeMedic::Next()
{
    return std::make_unique<cCureMan>();
}

cCureMan::cCureMan()
{
    SetTargetObject(FindNamed("man0"));
    SetHint("Training031CureMan");
}

bool cCureMan::IsDone()
{
    // This relies on the man being in PERSON_ILL from the start: PlaceStartingPersons() leaves
    // that state alone, as any other would end the step at once.
    return HasLeftState(GetTargetObject(), PERSON_ILL);
}

std::unique_ptr<cTraining> cCureMan::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training031
