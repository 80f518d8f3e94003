#pragma once
// A marauder: it raids buildings and hides inside until a cop drives it out.

#include "game/scene/Man.h"

class cMarauder : public cMan
{
public:
    using cMan::cMan;

    int32_t GetTypeId() const override { return OBJ_MARAUDER; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_MARAUDER || cMan::IsKindOf(type);
    }

    // Runs to its home base when there is a way, else to the nearest marauder base.
    void Flee();

    cGameObject* GetHomeBase() const { return m_homeBase; }
    void SetHomeBase(cGameObject* base) { m_homeBase = base; }

private:
    cGameObject* m_homeBase = nullptr;
};
