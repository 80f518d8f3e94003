#pragma once
// The tutorial chain of level "035", in its order.

#include "game/rules/Training.h"

namespace training035
{
class cPipe : public cTraining
{
public:
    cPipe();
    std::unique_ptr<cTraining> Next() override;
};

class cValve : public cTraining
{
public:
    cValve();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training035
