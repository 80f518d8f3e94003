#pragma once
// The tutorial chain of level "025", in its order.

#include "game/rules/Training.h"

namespace training025
{
class cBarrier : public cTraining
{
public:
    cBarrier();
    std::unique_ptr<cTraining> Next() override;
};

class cDynamite : public cTraining
{
public:
    cDynamite();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training025
