/*
 * Adds a foam effect to the service unit and hooks it into the unit's cycle of running, working
 * and stopping. The unit must go through Init before use, since the constructor does not create
 * the effect.
 */
#pragma once
// The firefighter: puts out burning buildings and barriers with a foam jet from its nozzle.

#include "game/scene/ParticleEffect.h"
#include "game/world/ServiceUnit.h"

class cFirefighter : public cServiceUnit
{
public:
    explicit cFirefighter(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t GetTypeId() const override { return OBJ_FIREFIGHTER; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_FIREFIGHTER || cMan::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    float GetSpeed() const override { return RunScale(); }
    cStation* GetStation() override;

    const cParticleEffect& GetFoam() const { return m_foam; }
    int32_t GetFoamSector() const { return m_foamSector; }

protected:
    // Turns off the leaving sound of the base class; OnRunStarted plays the call-out sound
    // instead.
    bool SoundsLeavingStation() const override { return false; }
    void OnRunStarted() override;
    void StartWork() override;
    void OnWorkEnded() override;
    eJob GetOwnJob() const override { return JOB_PUT_OUT; }
    void OnArrived(cObject* target) override;

private:
    cParticleEffect m_foam;
    // Stays within 0 to 7 and keeps its last value after the job, so Render can go on layering the
    // foam.
    int32_t m_foamSector = 0;
};
