#pragma once
// The tutorial chain of level "013", in its order.

#include "game/rules/Training.h"

namespace training013
{
class cFastHelicopter : public cTraining
{
public:
    cFastHelicopter();
    std::unique_ptr<cTraining> Next() override;
};

class cFastBoat : public cTraining
{
public:
    cFastBoat();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training013
