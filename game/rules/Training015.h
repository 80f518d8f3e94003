#pragma once
// The tutorial chain of level "015", in its order.

#include "game/rules/Training.h"

namespace training015
{
class cMarauder : public cTraining
{
public:
    cMarauder();
    std::unique_ptr<cTraining> Next() override;
};

class cFastMoney : public cTraining
{
public:
    cFastMoney();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training015
