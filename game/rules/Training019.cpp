/*
 * A chain of one modal hint on "terminal0": its Next() calls Finish() at once and returns no
 * successor.
 */
#include "game/rules/Training019.h"

#include "game/rules/TrainingTargets.h"

namespace training019
{
using namespace training;

cTerminal::cTerminal()
{
    SetTargetObject(FindNamed("terminal0"));
    SetHint("Training019Terminal");
    SetModal(true);
}

std::unique_ptr<cTraining> cTerminal::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training019
