#pragma once
// The cop: drives marauders out of occupied buildings and stops marauders in the open,
// chasing a walking one with a new path every second.

#include "engine/base/LinearTween.h"
#include "game/world/ServiceUnit.h"

class cCop : public cServiceUnit
{
public:
    explicit cCop(cBaseWidget* owner);

    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_COP; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_COP || cMan::IsKindOf(type); }
    float GetSpeed() const override { return RunScale(); }
    void SetTarget(cObject* target, int32_t part) override;
    cStation* GetStation() override;

    cObject* GetPreviousTarget() const { return m_previousTarget; }

protected:
    void StepState() override;
    void OnRestEnded() override;
    void OnRunStarted() override;
    void StartWork() override;
    bool StepWork() override;
    eJob GetOwnJob() const override { return JOB_DRIVE_OUT; }
    void OnArrived(cObject* target) override;

private:
    LinearTween m_repathTimer;
    cObject* m_previousTarget = nullptr;
};
