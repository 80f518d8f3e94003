#pragma once
// What cops, firefighters and medics share: they live in their station, run out on an order,
// work at the target until its countdown ends, run home and are counted there again. A unit
// left outside at the start rests under a thought cloud until the level sends it home.

#include "game/scene/Man.h"

#include <string>

class cManCloud;
class cStation;

enum UnitState
{
    UNIT_RUN = 2,
    UNIT_REPATH = 3,
    UNIT_IN_STATION = 4,
    UNIT_REST = 5,
    UNIT_WORK = 6,
};

// The sprites of one kind of unit. "run" and "work" get a direction digit; a sprite number
// step of 45 names the sprites by angle ("medic_run45") instead of by digit.
struct UnitLook
{
    const char* rest;
    const char* alert0;
    const char* alert1;  // null: the kind has one alert
    const char* run;
    int runStep;
    const char* work;
    int workCount;
    int workStep;
    const char* shadow;
};

class cServiceUnit : public cMan
{
public:
    cServiceUnit(cBaseWidget* owner, const UnitLook& look);

    void Update() override;
    void Render() override;
    void RenderEditor() override;
    int32_t OnMessage(int32_t message, intptr_t data) override;
    void Init(const std::string& typeName) override;
    // Never hovered or clicked, as workers: an order on a unit would send a worker to stop it.
    int32_t HitTest(const vec2&) override { return 0; }
    int32_t OnStateChange(int32_t oldState, int32_t newState) override;
    void StartMove() override;
    void SetTarget(cObject* target, int32_t part) override;
    bool IsFree() override;

    virtual bool IsResting();
    virtual void ShowCloud(bool show);
    // An order called off on the way: the unit runs home and its price comes back. False
    // when it was not on its way to a job.
    virtual bool CallOff();

    // The level's station of this kind, or null.
    virtual cStation* GetStation() = 0;

    cManCloud* GetCloud() const { return m_cloud; }

protected:
    // Runs back to the station, giving back the price of an order it did not carry out;
    // without a way the unit stays and tries again next step.
    void GoHome();
    // Unit vector towards the target, zero without one.
    vec2 DirectionToTarget();
    // The next raw draw of the application's generator, as a value below 101.
    static int32_t DrawIdle();

    // The cop and the firefighter move at 100 but report 170 / 100 as their speed, so their
    // animations and their work run 1.7 times as fast.
    float RunScale() const;
    virtual float GetMoveSpeed() const { return 100.0f; }
    virtual bool SoundsLeavingStation() const { return true; }
    virtual void OnRestEnded() {}
    virtual void OnWorkLeft() {}
    virtual void OnRunStarted() {}
    // Each step after the walk: the work in UNIT_WORK.
    virtual void StepState();
    virtual void StartWork();
    // A step of the work: false once the target's work is over.
    virtual bool StepWork();
    virtual void OnWorkEnded() {}
    virtual void PlayIdle();
    // The arrival at anything but the own station.
    virtual void OnArrived(cObject* target) = 0;

    const UnitLook& m_look;
    cManCloud* m_cloud = nullptr;
    int32_t m_idleRepeat = 0;
};
