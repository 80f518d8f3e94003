/*
 * The classes stand in the order in which their Next() calls make them. A step overrides
 * CanStart() when its hint has to wait for the level to be ready, and IsDone() when the player's
 * result shows on the target; cSawmill needs neither.
 */
#pragma once
// The tutorial chain of level "024", in its order.

#include "game/rules/Training.h"

namespace training024
{
class cSawmill : public cTraining
{
public:
    cSawmill();
    std::unique_ptr<cTraining> Next() override;
};

class cHouse : public cTraining
{
public:
    cHouse();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFreeMan : public cTraining
{
public:
    cFreeMan();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cAddMan : public cTraining
{
public:
    cAddMan();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cWorkingMan : public cTraining
{
public:
    cWorkingMan();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

// It has a condition at both ends, entering and leaving one slot state, where cAddMan and
// cWorkingMan test only their end.
class cBuildPaused : public cTraining
{
public:
    cBuildPaused();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cAddManHouse : public cTraining
{
public:
    cAddManHouse();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training024
