/*
 * Two modal hints on objects that share the name "tap1": the fog is told apart by its type name,
 * the tap by its object type.
 */
#include "game/rules/Training035.h"

#include "game/rules/TrainingTargets.h"

namespace training035
{
using namespace training;

cPipe::cPipe()
{
    SetTargetObject(FindOfTypeNameNamed("green_fog", "tap1"));
    SetHint("Training035Fog");
    SetModal(true);
}

std::unique_ptr<cTraining> cPipe::Next()
{
    return std::make_unique<cValve>();
}

cValve::cValve()
{
    SetTargetObject(FindTapNamed("tap1"));
    SetHint("Training035Valve");
    SetModal(true);
}

std::unique_ptr<cTraining> cValve::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training035
