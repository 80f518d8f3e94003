#pragma once
// The tutorial chain of level "033", in its order.

#include "game/rules/Training.h"

namespace training033
{
class cRescueMan : public cTraining
{
public:
    cRescueMan();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training033
