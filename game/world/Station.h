#pragma once
// What the service stations (police station, fire station, hospital) add to a building: the
// units inside and whether a unit ever came in or ended its rest. Stations have level 0 only.

#include "game/world/Build.h"

class cStation : public cBuild
{
public:
    explicit cStation(cBaseWidget* owner) : cBuild(owner) { m_levelLimit = 0; }

    int32_t GetUnitCount() const { return m_unitCount; }
    void SetUnitCount(int32_t count) { m_unitCount = count; }
    // Set once a unit has entered the station or ended a rest; never cleared.
    bool HasUnitFlag() const { return m_unitFlag; }
    void SetUnitFlag() { m_unitFlag = true; }

protected:
    int32_t m_unitCount = 0;
    bool m_unitFlag = false;
};
