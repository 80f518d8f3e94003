/*
 * Each of the three steps overrides IsDone() but not CanStart(), so a hint waits for its result
 * and adds no condition of its own for starting.
 */
#pragma once
// The tutorial chain of level "031", in its order.

#include "game/rules/Training.h"

namespace training031
{
class cHospital : public cTraining
{
public:
    cHospital();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFreeMedic : public cTraining
{
public:
    cFreeMedic();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cCureMan : public cTraining
{
public:
    cCureMan();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training031
