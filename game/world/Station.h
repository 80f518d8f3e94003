#pragma once
// The service stations: the police station, the fire station and the hospital house the
// cops, firefighters and medics and show a row of icons for the units inside. A station has
// level 0 only; one broken at the start must first be repaired by a worker.

#include "game/world/Build.h"

// The sprites of one kind of station beside its building's.
struct StationLook
{
    const char* unitIcon;
};

class cStation : public cBuild
{
public:
    cStation(cBaseWidget* owner, const StationLook& look);

    void RenderOverlay() override;
    void Init(const std::string& typeName) override;
    std::string GetHintText() override;
    void UpdateLevelStats() override;

    virtual rect GetUnitIconRect(int index);

    // An order that needs this station's units: the refusal while the station is broken or
    // being repaired, or before any unit came in or ended its rest; else ORDER_ALLOWED.
    int32_t CheckReady(int32_t broken, int32_t noUnit);

    int32_t GetUnitCount() const { return m_unitCount; }
    void SetUnitCount(int32_t count) { m_unitCount = count; }
    // Set once a unit has entered the station or ended a rest; never cleared.
    bool HasUnitFlag() const { return m_unitFlag; }
    void SetUnitFlag() { m_unitFlag = true; }

protected:
    const StationLook& m_look;
    int32_t m_unitCount = 0;
    bool m_unitFlag = false;
};

class cPoliceStation : public cStation
{
public:
    explicit cPoliceStation(cBaseWidget* owner);
    int32_t GetTypeId() const override { return OBJ_POLICE_STATION; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_POLICE_STATION || cBuild::IsKindOf(type); }
};

class cFireStation : public cStation
{
public:
    explicit cFireStation(cBaseWidget* owner);
    int32_t GetTypeId() const override { return OBJ_FIRE_STATION; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_FIRE_STATION || cBuild::IsKindOf(type); }
};

class cHospital : public cStation
{
public:
    explicit cHospital(cBaseWidget* owner);
    int32_t GetTypeId() const override { return OBJ_HOSPITAL; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_HOSPITAL || cBuild::IsKindOf(type); }
};
