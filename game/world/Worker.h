#pragma once
// The crew worker: sent to a target by the dispatcher, it works there while the target's
// countdown runs, carries the profit home to the base and wanders when free. Without a way to
// the base it waits under a thought cloud.

#include "engine/base/LinearTween.h"
#include "game/scene/Man.h"
#include "game/scene/Resources.h"

#include <string>
#include <vector>

class cManCloud;

enum WorkerState
{
    WORKER_GO = 2,
    WORKER_REPATH = 3,
    WORKER_FREE = 5,
    WORKER_WORK = 6,
    WORKER_WAIT = 8,
};

class cWorker : public cMan
{
public:
    explicit cWorker(cBaseWidget* owner);

    void Update() override;
    void Render() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    int32_t GetTypeId() const override { return OBJ_WORKER; }
    bool IsKindOf(int32_t type) const override
    {
        return type == OBJ_WORKER || cMan::IsKindOf(type);
    }
    void Init(const std::string& typeName) override;
    // Never hovered or clicked: a click over a worker at work is the target's beneath.
    int32_t HitTest(const vec2&) override { return 0; }
    float GetSpeed() const override;
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    void StartMove() override;
    bool IsFree() override;

    virtual const std::vector<vec2>& SetWorkPoints(const std::vector<vec2>& points);
    virtual vec2 PickWorkPoint();
    virtual void MoveToWorkPoint();
    virtual vec2 GetFacing();
    virtual void SetCargo(const cResources& cargo);
    virtual bool DeliverCargo();
    virtual bool IsWaiting();
    virtual void ShowCloud(bool show);

    const cResources& GetCargo() const { return m_cargo; }
    const std::vector<vec2>& GetWorkPoints() const { return m_workPoints; }
    const std::string& GetJobSound() const { return m_jobSound; }
    float GetJobSoundPeriod() const { return m_jobSoundPeriod; }
    cManCloud* GetCloud() const { return m_cloud; }
    bool IsRunningToWorkPoint() const { return m_workPointRun; }

protected:
    eJob GetOwnJob() const override { return JOB_WORK; }

private:
    // Enters the work at the target: job animation, facing and job sound by the target's kind.
    void StartJob();
    void PlayJobSound();
    // A paid order given up on the way: the target says why, as a refused click would.
    void SayGivenUp(cGameObject* target);
    // The target needs another unit now: the work stops unfinished, and nothing is carried.
    void LeaveWork();
    bool CarriesCargo() const { return !m_cargo.IsEmpty(); }

    std::vector<vec2> m_workPoints;
    LinearTween m_workPointTimer;
    bool m_workPointRun = false;
    cResources m_cargo;
    // The target's state before the work marked it as taken.
    int32_t m_targetState = 0;
    LinearTween m_jobSoundTimer;
    std::string m_jobSound;
    float m_jobSoundPeriod = 0.0f;
    int m_jobSoundTake = 0;
    unsigned m_jobSoundKnocks = 0;
    LinearTween m_chaseTimer;
    cManCloud* m_cloud = nullptr;
};
