/*
 * Ten tutorial steps, linked only by what each Next() makes, so the order of the definitions here
 * is not the order of play. A step looks its target up in its constructor, which runs when the
 * step before it hands over and not at the start of the level. The steps without SetModal(true)
 * override IsDone() with a condition read from the level; the last one calls Finish() and returns
 * null.
 */
#include "game/rules/Training023.h"

#include "game/framework/BaseWF.h"
#include "game/rules/TrainingTargets.h"
#include "game/world/Worker.h"

namespace training023
{
using namespace training;

cTakeFood::cTakeFood()
{
    SetTargetObject(FindNamed("food0"));
    SetHint("Training023TakeFood");
}

bool cTakeFood::IsDone()
{
    return IsItemTaken(GetTargetObject());
}

std::unique_ptr<cTraining> cTakeFood::Next()
{
    // The two clock hints come next and only then the tree: cGameMinute leads to cLevelTime, and
    // that one to cBarTree.
    return std::make_unique<cGameMinute>();
}

cBarTree::cBarTree()
{
    SetTargetObject(FindNamed("tree0"));
    SetHint("Training023BarTree");
}

bool cBarTree::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cBarTree::Next()
{
    return std::make_unique<cPanelTask>();
}

cPanelTask::cPanelTask()
{
    // The target is a control of the window "level" and not an object, so there is no object state
    // to wait for: IsDone() asks whether the goal window is open.
    SetTargetControl(FindControl("level", "image_task0"));
    SetHint("Training023PanelTask");
}

bool cPanelTask::IsDone()
{
    return IsTaskWindowOpen();
}

std::unique_ptr<cTraining> cPanelTask::Next()
{
    return std::make_unique<cBurger>();
}

cBurger::cBurger()
{
    SetTargetObject(FindNamed("burger0"));
    SetHint("Training023Burger");
    SetFlags(9);
}

// Not over the goal window the previous hint had opened: it waits until the player leaves it.
bool cBurger::CanStart()
{
    return !IsTaskWindowOpen();
}

bool cBurger::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cBurger::Next()
{
    return std::make_unique<cTakeMoney>();
}

cGameMinute::cGameMinute()
{
    SetTargetControl(FindControl("level", "minute"));
    SetHint("Training023GameMinute");
    SetModal(true);
    // Left of the pie: on its right the arrow would cover the first goal's count.
}

std::unique_ptr<cTraining> cGameMinute::Next()
{
    return std::make_unique<cLevelTime>();
}

cLevelTime::cLevelTime()
{
    SetTargetControl(FindControl("level", "spin"));
    SetHint("Training023LevelTime");
    SetModal(true);
}

std::unique_ptr<cTraining> cLevelTime::Next()
{
    return std::make_unique<cBarTree>();
}

cTakeMoney::cTakeMoney()
{
    SetTargetObject(FindNamed("money0"));
    SetHint("Training023TakeMoney");
}

bool cTakeMoney::IsDone()
{
    return IsItemTaken(GetTargetObject());
}

std::unique_ptr<cTraining> cTakeMoney::Next()
{
    return std::make_unique<cBarStone>();
}

cBarStone::cBarStone()
{
    SetTargetObject(FindNamed("stone0"));
    SetHint("Training023BarStone");
}

bool cBarStone::IsDone()
{
    return IsWorkDone(GetTargetObject());
}

std::unique_ptr<cTraining> cBarStone::Next()
{
    return std::make_unique<cTargets>();
}

cTargets::cTargets()
{
    SetTargetObject(FindNamed("money1"));
    SetHint("Training023Targets");
}

bool cTargets::IsDone()
{
    return IsItemTaken(GetTargetObject());
}

std::unique_ptr<cTraining> cTargets::Next()
{
    return std::make_unique<cFreeWorker>();
}

cFreeWorker::cFreeWorker()
{
    SetTargetObject(FindNamed("worker0"));
    SetHint("Training023FreeWorker");
    SetFlags(9);
}

bool cFreeWorker::IsDone()
{
    // A worker that is already out of WORKER_WAIT when the step begins satisfies this at once.
    // cVamirWidget::StartLevel() sets that state on workers with no path to the base.
    return HasLeftState(GetTargetObject(), WORKER_WAIT);
}

std::unique_ptr<cTraining> cFreeWorker::Next()
{
    Finish();
    return nullptr;
}
}  // namespace training023
