/*
 * Declares three steps run one after another; the first alone adds a start condition, and the
 * middle one, being modal, needs no IsDone of its own to close.
 */
#pragma once
// The tutorial chain of level "011", in its order.

#include "game/rules/Training.h"

namespace training011
{
class cBarrier0 : public cTraining
{
public:
    cBarrier0();
    bool CanStart() override;
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cBarrier1 : public cTraining
{
public:
    cBarrier1();
    std::unique_ptr<cTraining> Next() override;
};

class cUpgrade : public cTraining
{
public:
    cUpgrade();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training011
