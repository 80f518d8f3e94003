#pragma once
// The medic: heals ill persons where they lie and sends them to the home base.

#include "game/world/ServiceUnit.h"

class cPerson;

class cMedic : public cServiceUnit
{
public:
    explicit cMedic(cBaseWidget* owner);

    void RenderOverlay() override;
    int32_t GetTypeId() const override { return OBJ_MEDIC; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_MEDIC || cMan::IsKindOf(type); }
    cStation* GetStation() override;

protected:
    float GetMoveSpeed() const override { return 170.0f; }
    void OnWorkLeft() override;
    void OnRunStarted() override;
    void StartWork() override;
    void OnWorkEnded() override;
    void PlayIdle() override;
    eJob GetOwnJob() const override { return JOB_CURE; }
    void OnArrived(cObject* target) override;

private:
    cPerson* GetPatient() const;
    // The healed person runs to the base with a cheer; the medic lets go of it.
    void ReleasePatient();
};
