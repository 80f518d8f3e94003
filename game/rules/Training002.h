#pragma once
// The tutorial chain of level "002", in its order.

#include "game/rules/Training.h"

namespace training002
{
class cHeliport : public cTraining
{
public:
    cHeliport();
    bool IsDone() override;
    std::unique_ptr<cTraining> Next() override;
};

class cRescueMan : public cTraining
{
public:
    cRescueMan();
    bool CanStart() override;
    std::unique_ptr<cTraining> Next() override;
};

class cFastPeople : public cTraining
{
public:
    cFastPeople();
    std::unique_ptr<cTraining> Next() override;
};
}  // namespace training002
