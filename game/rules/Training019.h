#pragma once
// The tutorial chain of level "019", in its order.

#include "game/rules/Training.h"

namespace training019
{
class cTerminal : public cTraining
{
public:
    cTerminal();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training019
