#pragma once
// A marauder: sent by a marauder base to raid a building, it hides inside until a cop drives it
// out; placed as a road block it stands on a path cell. A cop that catches one in the open
// scuffles with it, and the beaten marauder flees to a marauder base.

#include "game/scene/Man.h"
#include "game/scene/PathGrid.h"
#include "game/scene/Resources.h"

class cMarauderBase;

enum MarauderState
{
    MARAUDER_HIDDEN = -1,
    MARAUDER_SCUFFLE = 0,
    MARAUDER_WAITING = 1,
    MARAUDER_GO = 2,
    MARAUDER_GUARD = 4,
};

class cMarauder : public cMan
{
public:
    explicit cMarauder(cBaseWidget* owner);

    void Update() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_MARAUDER; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_MARAUDER || cMan::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    int32_t HitTest(const vec2& point) override;
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    int32_t CheckOrder() override;
    // A cop's job while it walks, guards or scuffles; none while it waits, hides or flees.
    eJob GetJob() override
    {
        return !IsFleeing() && (IsActive() || GetState() == MARAUDER_SCUFFLE) ? JOB_DRIVE_OUT : JOB_NONE;
    }
    cResources GetPrice() override { return m_price; }
    std::string GetHintText() override;
    float GetApproachRadius() override { return 5.0f; }
    // Remembers the cells it blocks, so that it frees only those again.
    void MarkCells(bool blocked) override;
    void StartMove() override;
    void SetTarget(cObject* target, int32_t part) override;

    // Walking to a building, or standing as a road block: only then it can be clicked.
    virtual bool IsActive();
    // Runs to its home base when there is a way, else to the nearest marauder base; with
    // neither it leaves the level at once.
    virtual void Flee();

    cMarauderBase* GetHomeBase() const { return m_homeBase; }
    void SetHomeBase(cMarauderBase* base) { m_homeBase = base; }
    bool IsFleeing() const;

private:
    cResources m_price;
    cMarauderBase* m_homeBase = nullptr;
    vec2 m_scuffleCentre;
    float m_scuffleTimer = 0.0f;
    bool m_blocksCells = false;
    GridCell m_blockedLow;
    GridCell m_blockedHigh;
};
