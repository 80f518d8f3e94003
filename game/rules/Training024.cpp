/*
 * Seven hints lead from the sawmill over the house, the stone and the burger back to the house.
 * Three steps in a row follow the first slot of "burger0": it starts working, stops working, then
 * rests and leaves its rest. Each of them relies on the slot state the step before it waited for,
 * so their order must stay.
 */
#include "game/rules/Training024.h"

#include "game/rules/TrainingTargets.h"
#include "game/world/WorkerSlot.h"

namespace training024
{
using namespace training;

cSawmill::cSawmill()
{
    SetTargetObject(FindNamed("sawmill0"));
    SetHint("Training024Sawmill");
    SetModal(true);
}

std::unique_ptr<cTraining> cSawmill::Next()
{
    return std::make_unique<cHouse>();
}

cHouse::cHouse()
{
    SetTargetObject(FindNamed("house0"));
    SetHint("Training024House");
}

bool cHouse::CanStart()
{
    // Holds the hint back until the house can be reached from the base; a null target keeps it
    // from starting.
    return IsReachable(GetTargetObject());
}

bool cHouse::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cHouse::Next()
{
    return std::make_unique<cFreeMan>();
}

cFreeMan::cFreeMan()
{
    SetTargetObject(FindNamed("stone0"));
    SetHint("Training024FreeMan");
    SetFlags(9);
}

bool cFreeMan::CanStart()
{
    return IsReachable(GetTargetObject());
}

bool cFreeMan::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cFreeMan::Next()
{
    return std::make_unique<cAddMan>();
}

cAddMan::cAddMan()
{
    SetTargetObject(FindNamed("burger0"));
    SetHint("Training024AddMan");
    SetFlags(9);
}

bool cAddMan::IsDone()
{
    return IsFirstSlot(GetTargetObject(), SLOT_WORKING);
}

std::unique_ptr<cTraining> cAddMan::Next()
{
    return std::make_unique<cWorkingMan>();
}

cWorkingMan::cWorkingMan()
{
    SetTargetObject(FindNamed("burger0"));
    SetHint("Training024WorkingMan");
    SetModal(true);
    SetFlags(9);
}

bool cWorkingMan::IsDone()
{
    // The negation turns the helper's false for a null target into true, so here a lookup that
    // found nothing counts as done.
    return !IsFirstSlot(GetTargetObject(), SLOT_WORKING);
}

std::unique_ptr<cTraining> cWorkingMan::Next()
{
    return std::make_unique<cBuildPaused>();
}

cBuildPaused::cBuildPaused()
{
    SetTargetObject(FindNamed("burger0"));
    SetHint("Training024BuildPaused");
    SetModal(true);
    SetFlags(9);
}

bool cBuildPaused::CanStart()
{
    // The slot may leave SLOT_WORKING for a state other than rest, so the end of the previous step
    // alone does not start this hint.
    return IsFirstSlot(GetTargetObject(), SLOT_RESTING);
}

bool cBuildPaused::IsDone()
{
    return !IsFirstSlot(GetTargetObject(), SLOT_RESTING);
}

std::unique_ptr<cTraining> cBuildPaused::Next()
{
    return std::make_unique<cAddManHouse>();
}

cAddManHouse::cAddManHouse()
{
    SetTargetObject(FindNamed("house0"));
    SetHint("Training024AddManHouse");
}

bool cAddManHouse::IsDone()
{
    // The target of cHouse again, now judged by its first slot: its state 1 was already reached in
    // that earlier step.
    return IsFirstSlot(GetTargetObject(), SLOT_WORKING);
}

std::unique_ptr<cTraining> cAddManHouse::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training024
