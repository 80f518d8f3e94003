#pragma once
// The tutorial chain of level "023", in its order: the food, the two explanations of the
// clock (before anything else, so that the player who runs ahead of the chain still reads
// them), the tree, the goals, the bar's repair, the coins, the stone and the worker behind it.

#include "game/rules/Training.h"

namespace training023
{
class cTakeFood : public cTraining
{
public:
    cTakeFood();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cBarTree : public cTraining
{
public:
    cBarTree();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cPanelTask : public cTraining
{
public:
    cPanelTask();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cBurger : public cTraining
{
public:
    cBurger();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cGameMinute : public cTraining
{
public:
    cGameMinute();
    std::unique_ptr<cTraining> Next() override;
};

class cLevelTime : public cTraining
{
public:
    cLevelTime();
    std::unique_ptr<cTraining> Next() override;
};

class cTakeMoney : public cTraining
{
public:
    cTakeMoney();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cBarStone : public cTraining
{
public:
    cBarStone();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cTargets : public cTraining
{
public:
    cTargets();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFreeWorker : public cTraining
{
public:
    cFreeWorker();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training023
