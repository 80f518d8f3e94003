#pragma once
// The home of a vehicle: the seaport and the heliport. A port has level 0 only; one broken
// at the start must first be repaired by a worker before its vehicle goes into service.

#include "game/scene/TargetJob.h"
#include "game/world/Build.h"

class cPort : public cBuild
{
public:
    // vehicleJob: the job of the vehicle it is the home of.
    cPort(cBaseWidget* owner, eJob vehicleJob);

    void Init(const std::string& typeName) override;
    std::string GetHintText() override;
    // An intact port has nothing to upgrade, but still says what it is for under the pointer.
    int32_t HitTest(const vec2& point) override;
    void UpdateLevelStats() override;
    int32_t UpdateWork(float dt) override;

private:
    const eJob m_vehicleJob;
};

class cSeaport : public cPort
{
public:
    explicit cSeaport(cBaseWidget* owner) : cPort(owner, JOB_BOAT_TRIP) {}
    int32_t GetTypeId() const override { return OBJ_SEAPORT; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_SEAPORT || cBuild::IsKindOf(type); }
};

class cHeliport : public cPort
{
public:
    explicit cHeliport(cBaseWidget* owner) : cPort(owner, JOB_HELICOPTER_TRIP) {}
    int32_t GetTypeId() const override { return OBJ_HELIPORT; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_HELIPORT || cBuild::IsKindOf(type); }
};
