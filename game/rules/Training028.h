/*
 * Of the three steps only cFireStation sets a condition for its start, and only cFire overrides
 * IsActionDone(), which accepts a fire other than its target.
 */
#pragma once
// The tutorial chain of level "028", in its order.

#include "game/rules/Training.h"

namespace training028
{
class cFireStation : public cTraining
{
public:
    cFireStation();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFireFighter : public cTraining
{
public:
    cFireFighter();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFire : public cTraining
{
public:
    cFire();
    bool IsDone() override;
    bool IsActionDone() override;
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training028
