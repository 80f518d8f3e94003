/*
 * Declares four steps, each handing over to the next through Next. The first two override IsDone
 * to wait for the player's act; the last two keep the base version and end as modal hints.
 */
#pragma once
// The tutorial chain of level "003", in its order.

#include "game/rules/Training.h"

namespace training003
{
class cSeaport : public cTraining
{
public:
    cSeaport();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cWood : public cTraining
{
public:
    cWood();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFish : public cTraining
{
public:
    cFish();
    std::unique_ptr<cTraining> Next() override;
};

class cGas : public cTraining
{
public:
    cGas();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training003
