#pragma once
// The level's one helicopter: it flies in when its heliport is intact, waits on the pad, and
// fetches a waiting person: spin-up, climb, a straight flight, hovering down while the person
// climbs aboard, and back home to land and let the person out.

#include "engine/base/LinearTween.h"
#include "game/framework/SpriteAnim.h"
#include "game/scene/Object.h"

enum HelicopterTripState
{
    HELI_OFF = 0,
    HELI_PARKED = 1,
    HELI_SPIN_UP = 2,
    HELI_CLIMB = 3,
    HELI_FLY = 4,
    HELI_HOVER = 5,
    HELI_LAND = 6,
    HELI_SPIN_DOWN = 7,
};

class cHelicopter : public cObject
{
public:
    // Registers itself as the level's helicopter.
    explicit cHelicopter(cBaseWidget* owner);
    ~cHelicopter() override;

    void Update() override;
    void Render() override;
    // The boarding progress while hovering over a person.
    void RenderOverlay() override;
    void RenderEditor() override;
    int32_t GetTypeId() const override { return OBJ_HELICOPTER; }
    bool IsKindOf(int32_t type) const override { return type == OBJ_HELICOPTER || cObject::IsKindOf(type); }
    void Init(const std::string& typeName) override;
    // Raised by the altitude.
    vec2 GetPosition() const override;

    virtual bool OnTripStateChange(int32_t oldState, int32_t newState);
    virtual void SetTripState(int32_t state);
    virtual void SetTarget(cObject* target);
    virtual void SetCargo(cObject* cargo);

    int32_t GetTripState() const { return m_tripState; }
    cObject* GetTarget() const { return m_target; }
    cObject* GetCargo() const { return m_cargo; }
    float GetAltitude() const { return m_altitude; }
    float GetFlightSpeed() const { return m_speed; }
    float GetAcceleration() const { return m_acceleration; }
    float GetTimer() const { return m_timer; }
    bool IsLoaded() const { return m_loaded; }
    vec2 GetGroundPosition() const { return cObject::GetPosition(); }
    // Ready for an order: parked with no trip under way.
    bool IsReady() const { return m_tripState == HELI_PARKED && !m_target; }

private:
    void Deliver();
    void EnterFromOutside();
    void StartFlight();
    void Fly(float dt);
    void Hover(float dt);
    bool IsOverPerson() const;

    int32_t m_tripState = HELI_OFF;
    float m_timer = 0.0f;
    cObject* m_target = nullptr;
    float m_altitude = 0.0f;
    vec2 m_flightStart;
    vec2 m_flightEnd;
    float m_flightLength = 0.0f;
    float m_speed = 0.0f;
    float m_acceleration = 0.0f;
    cObject* m_cargo = nullptr;
    bool m_loaded = false;
    LinearTweenInt m_heading;
    cSpriteAnim m_padRotor;
    cSpriteAnim m_flightRotor;
    cSpriteAnim m_shadow;
};
