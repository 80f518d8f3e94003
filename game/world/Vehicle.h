#pragma once
// A vehicle of the level (the boat, the helicopter): it comes into service at its port, takes
// one trip at a time to a target that needs its job, is sent home by the level with the target
// as its cargo and unloads there. What is common lives here; each vehicle moves on its own.

#include "game/scene/Object.h"
#include "game/scene/TargetJob.h"

// The trip states every vehicle shares; each vehicle numbers its moving states after these.
enum VehicleTripState
{
    VEHICLE_OFF = 0,      // not in service: not drawn, does nothing until it gets a target
    VEHICLE_WAITING = 1,  // at its port, ready for an order
};

class cVehicle : public cObject
{
public:
    ~cVehicle() override;

    virtual bool OnTripStateChange(int32_t oldState, int32_t newState) = 0;
    // Asks OnTripStateChange when the state differs, and keeps the new one when it agrees.
    virtual void SetTripState(int32_t state);
    virtual void SetTarget(cObject* target);
    virtual void SetCargo(cObject* cargo);
    // Comes into service at the port, once it is intact; a vehicle in service stays as it is.
    void EnterService(cObject* port);

    eJob GetJob() const { return m_job; }
    int32_t GetPortType() const { return m_portType; }
    int32_t GetTripState() const { return m_tripState; }
    cObject* GetTarget() const { return m_target; }
    cObject* GetCargo() const { return m_cargo; }
    // Ready for an order: waiting with no trip under way.
    bool IsReady() const { return m_tripState == VEHICLE_WAITING && !m_target; }

protected:
    // Registers itself as the level's vehicle for the job; fastBonus is the bonus that
    // speeds its trips.
    cVehicle(cBaseWidget* owner, eJob job, int32_t portType, int32_t fastBonus);

    // How a vehicle out of service starts it at the port.
    virtual void OnEnterService(cObject* port) = 0;
    // The trip's step: longer while the vehicle's bonus runs.
    float TripStep() const;
    // Heading home: the target is the port.
    bool IsHeadingHome() const;
    // At the port: a person carried home lands there; the trip is over.
    void Unload();
    // The bar of a pick-up or an unloading: it stands over the vehicle and its target, as
    // over the middle of them it hid the vehicle it belongs to.
    void DrawWorkBar(float progress);

private:
    const eJob m_job;
    const int32_t m_portType;
    const int32_t m_fastBonus;
    int32_t m_tripState = VEHICLE_OFF;
    cObject* m_target = nullptr;
    cObject* m_cargo = nullptr;
};
