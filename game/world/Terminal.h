#pragma once
// The rail terminal: a building with three levels that unloads a stopping train, crediting its
// cargo and sending its passengers to the base. A broken terminal unloads nothing.

#include "game/world/Build.h"

class cTerminal : public cBuild
{
public:
    explicit cTerminal(cBaseWidget* owner);

    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_TERMINAL; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_TERMINAL || cBuild::IsKindOf(type); }
    void Init(const std::string& typeName) override;
    void UpdateLevelStats() override;

    // After the train has left: the next one is unloaded again.
    virtual void ClearUnload();
    // 1 while unloading, 0 once done (the cargo and passengers handed over at the end).
    virtual int32_t Unload(float dt);

    float GetUnloadTime() const { return m_unloadTime; }
    float GetUnloadDuration() const { return m_unloadDuration; }
    // Still to unload the train standing at it.
    bool IsWaitingToUnload() const { return m_unloadTime < m_unloadDuration; }

private:
    void HandOver();

    float m_unloadTime = 0.0f;
    float m_unloadDuration = 0.0f;
};
