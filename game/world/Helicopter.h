#pragma once
// The level's one helicopter: it flies in when its heliport is intact, waits on the pad, and
// fetches a waiting person: spin-up, climb, a straight flight, hovering down while the person
// climbs aboard, and back home to land and let the person out.

#include "engine/base/LinearTween.h"
#include "game/framework/SpriteAnim.h"
#include "game/world/Vehicle.h"

enum HelicopterTripState
{
    HELI_OFF = VEHICLE_OFF,
    HELI_PARKED = VEHICLE_WAITING,
    HELI_SPIN_UP = 2,
    HELI_CLIMB = 3,
    HELI_FLY = 4,
    HELI_HOVER = 5,
    HELI_LAND = 6,
    HELI_SPIN_DOWN = 7,
};

class cHelicopter : public cVehicle
{
public:
    // Registers itself as the level's helicopter.
    explicit cHelicopter(cBaseWidget* owner);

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

    bool OnTripStateChange(int32_t oldState, int32_t newState) override;
    void SetTarget(cObject* target) override;

    float GetAltitude() const { return m_altitude; }
    float GetFlightSpeed() const { return m_speed; }
    float GetAcceleration() const { return m_acceleration; }
    float GetTimer() const { return m_timer; }
    bool IsLoaded() const { return m_loaded; }
    vec2 GetGroundPosition() const { return cObject::GetPosition(); }

private:
    // Flies in to the heliport.
    void OnEnterService(cObject* port) override;
    void EnterFromOutside();
    void StartFlight();
    void Fly(float dt);
    void Hover(float dt);
    bool IsOverPerson() const;
    // Hovering over a person while it takes them aboard: it climbs clear of them on the screen
    // and lets a rope ladder down to them.
    bool IsWinching() const;
    void DrawLadder(cBatch* batch) const;

    float m_timer = 0.0f;
    float m_altitude = 0.0f;
    vec2 m_flightStart;
    vec2 m_flightEnd;
    float m_flightLength = 0.0f;
    float m_speed = 0.0f;
    float m_acceleration = 0.0f;
    bool m_loaded = false;
    LinearTweenInt m_heading;
    cSpriteAnim m_padRotor;
    cSpriteAnim m_flightRotor;
    cSpriteAnim m_shadow;
    cSpriteAnim m_ladderRung;
};
