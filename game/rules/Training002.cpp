/*
 * Three hints linked through Next, each step creating its successor, so a target is looked up only
 * when the step before it is over. The first waits for work on its object to be done; the other
 * two are modal and close on an answer, their timer or the act itself.
 */
#include "game/rules/Training002.h"

#include "game/rules/TrainingTargets.h"

namespace training002
{
using namespace training;

cHeliport::cHeliport()
{
    SetTargetObject(FindNamed("heliport0"));
    SetHint("Training002Heliport");
    SetFlags(36);
}

bool cHeliport::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cHeliport::Next()
{
    return std::make_unique<cRescueMan>();
}

cRescueMan::cRescueMan()
{
    SetTargetObject(FindNamed("man0"));
    SetHint("Training002RescueMan");
    SetModal(true);
}

// The repaired heliport's helicopter is still flying in: a click on her then is refused.
bool cRescueMan::CanStart()
{
    return IsOrderAllowed(GetTargetObject());
}

std::unique_ptr<cTraining> cRescueMan::Next()
{
    return std::make_unique<cFastPeople>();
}

cFastPeople::cFastPeople()
{
    SetTargetObject(FindFirstOfTypeName("bonus_fast_people"));
    SetHint("Training002FastPeople");
    SetModal(true);
}

std::unique_ptr<cTraining> cFastPeople::Next()
{
    // Marks the chain as ended, since a null successor alone also means that a step is still
    // running.
    Finish();
    return nullptr;
}
}  // namespace training002
