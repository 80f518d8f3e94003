/*
 * Flies one vehicle through a cycle of trip states advanced by Update. The stored object position
 * is the point on the ground; altitude is kept apart and added in GetPosition, so the flight path,
 * shadow and ladder work from the ground point while body and rotor are drawn raised. A target set
 * while off or parked starts a trip, OnTripStateChange prepares what a state needs on entry, and
 * Fly and Hover pick the next state. m_timer holds seconds while the rotor spins up or down but
 * distance covered in flight, so each state change clears it.
 */
#include "game/world/Helicopter.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "game/scene/LevelWidget.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/WidgetTypes.h"
#include "game/world/GameEvents.h"
#include "game/world/Person.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kRotorTime = 0.6f;
constexpr float kClimbRate = 70.0f;
constexpr float kGroundAltitude = 40.0f;
constexpr float kTopSpeed = 190.0f;
constexpr float kLowSpeed = 19.0f;
constexpr float kAcceleration = 230.0f;
// Braking from 190 at 230 per second squared covers about 190 * 190 / (2 * 230) = 78.5 units, so
// Fly begins to slow down this far from the end.
constexpr float kBrakingDistance = 78.4f;
constexpr float kFlightRate = (100.0f - 40.0f) / 0.8f;
constexpr float kHoverRate = 30.0f;
// Drawn over a person, it rises this much on the screen for each unit it sinks, so that the
// person shows under it; its ladder hangs from under the body to the person's raised hands.
constexpr float kWinchRise = 2.0f;
constexpr float kLadderTopBelowBody = 14.0f;
constexpr float kPersonReach = 46.0f;
constexpr float kRungStep = 8.0f;

float Distance(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
}  // namespace

// Bonus 4 is the fast helicopter.
cHelicopter::cHelicopter(cBaseWidget* owner) : cVehicle(owner, JOB_HELICOPTER_TRIP, OBJ_HELIPORT, 4)
{
    SetLayer(8);
    m_heading.SetSpeed(15.0f);
}

void cHelicopter::Init(const std::string& typeName)
{
    cObject::Init(typeName);
    AddAnimation("base", "helicopter_base");
    PlayAnimation("base", ANIM_STOP);
    m_padRotor.SetSprite("helicopter_screw0", ANIM_LOOP, false);
    m_flightRotor.SetSprite("helicopter_screw1", ANIM_LOOP, false);
    m_shadow.SetSprite("helicopter_shadow", ANIM_STOP, false);
    m_ladderRung.SetSprite("helicopter_ladder", ANIM_STOP, false);
}

vec2 cHelicopter::GetPosition() const
{
    // Over a person it is drawn above its flight height while it sinks to pick them up, so
    // that the person stands under it, never over its body and rotor.
    const vec2 ground = cObject::GetPosition();
    if (!IsWinching())
        return vec2{ground.x, ground.y + m_altitude};
    // Sinking raises the drawn body: at altitude 40 it is at ground + 40, the same as in the other
    // states, and at altitude 0 it is at ground + 120.
    const float sunk = kGroundAltitude - std::clamp(m_altitude, 0.0f, kGroundAltitude);
    return vec2{ground.x, ground.y + kGroundAltitude + kWinchRise * sunk};
}

bool cHelicopter::IsWinching() const
{
    return GetTripState() == HELI_HOVER && IsOverPerson();
}

void cHelicopter::DrawLadder(cBatch* batch) const
{
    if (!IsWinching() || m_loaded)
        return;
    const vec2 ground = GetGroundPosition();
    const float top = GetPosition().y - kLadderTopBelowBody;
    // At altitude 0 the top is 106 above the ground, so rungs lie at 102, 94 and so on down to 54.
    // At altitude 40 the first would be at 22, already under the hands at 46, and none is drawn.
    for (float y = top - kRungStep * 0.5f; y > ground.y + kPersonReach; y -= kRungStep)
        m_ladderRung.Draw(batch, vec2{ground.x, y}, GetColor());
}

void cHelicopter::SetTarget(cObject* target)
{
    // Loading counts for one target, so Hover has to start the work afresh for the next.
    m_loaded = false;
    cVehicle::SetTarget(target);
    m_timer = 0.0f;
}

void cHelicopter::OnEnterService(cObject* port)
{
    SetTarget(port);
}

bool cHelicopter::OnTripStateChange(int32_t oldState, int32_t newState)
{
    m_timer = 0.0f;
    // Must come before the switch: StartFlight takes the current ground position as the start of
    // the flight, and that has to be the point outside the world.
    if (oldState == HELI_OFF)
        EnterFromOutside();
    switch (newState)
    {
    case HELI_PARKED:
        Unload();
        break;
    case HELI_SPIN_UP:
        PlaySoundOnce("heli_start");
        break;
    case HELI_FLY:
        StartFlight();
        break;
    case HELI_SPIN_DOWN:
        PlaySoundOnce("heli_stop");
        break;
    default:
        break;
    }
    return true;
}

void cHelicopter::EnterFromOutside()
{
    const float angle = RandomFraction() * 6.2831855f;
    const vec2 world = GetOwner()->GetWorldSize();
    const rect bounds = cObject::GetBounds(-1);
    // Half the world's diagonal plus half the sprite's, so the sprite is clear of the world at any
    // angle, even beyond a corner. A 1024 by 768 world gives 640 for the first part.
    const float radius = std::sqrt(world.x * world.x + world.y * world.y) / 2.0f +
                         std::sqrt(bounds.w * bounds.w + bounds.h * bounds.h) / 2.0f;
    SetPosition(vec2{std::cos(angle) * radius + world.x / 2.0f, std::sin(angle) * radius + world.y / 2.0f});
    PlaySoundOnce("heli_start");
}

void cHelicopter::StartFlight()
{
    m_flightStart = GetGroundPosition();
    // With no target the flight has length 0, and Fly arrives on its first step without dividing
    // by it.
    m_flightEnd = GetTarget() ? GetTarget()->GetPosition() : m_flightStart;
    const vec2 direction{m_flightEnd.x - m_flightStart.x, m_flightEnd.y - m_flightStart.y};
    if (cLevelWidget* level = dynamic_cast<cLevelWidget*>(GetOwner()))
        m_heading.SetTarget(level->GetDirectionSector(direction, static_cast<uint32_t>(std::max(GetFrameCount(), 1))));
    m_altitude = 50.0f;
    m_flightLength = Distance(m_flightStart, m_flightEnd);
    m_speed = 0.0f;
    m_acceleration = kAcceleration;
}

bool cHelicopter::IsOverPerson() const
{
    return GetTarget() && GetTarget()->IsKindOf(OBJ_PERSON);
}

void cHelicopter::Update()
{
    cObject::Update();
    // Motion and spin times use the trip step, but the rotor animations use the fixed step, so
    // they turn at the same rate whatever the trip step is.
    const float dt = TripStep();
    switch (GetTripState())
    {
    case HELI_OFF:
        if (GetTarget())
            SetTripState(HELI_FLY);
        break;
    case HELI_PARKED:
        if (GetTarget())
            SetTripState(HELI_SPIN_UP);
        break;
    case HELI_SPIN_UP:
        m_timer += dt;
        m_padRotor.counter.Step(kFixedStep);
        if (m_timer >= kRotorTime)
            SetTripState(HELI_CLIMB);
        break;
    case HELI_CLIMB:
        m_flightRotor.counter.Step(kFixedStep);
        m_altitude += kClimbRate * dt;
        m_heading.Step(dt);
        if (m_altitude >= kGroundAltitude)
        {
            m_altitude = kGroundAltitude;
            SetTripState(HELI_FLY);
        }
        break;
    case HELI_FLY:
        Fly(dt);
        break;
    case HELI_HOVER:
        Hover(dt);
        break;
    case HELI_LAND:
        m_flightRotor.counter.Step(kFixedStep);
        m_altitude -= kClimbRate * dt;
        if (m_altitude <= 0.0f)
        {
            m_altitude = 0.0f;
            SetTripState(HELI_SPIN_DOWN);
        }
        m_heading.Step(dt);
        break;
    case HELI_SPIN_DOWN:
        m_padRotor.counter.Step(kFixedStep);
        m_timer += dt;
        if (m_timer >= kRotorTime)
            SetTripState(HELI_PARKED);
        break;
    default:
        break;
    }
    SetFrame(m_heading.value);
}

// Adds speed to m_timer as distance, and m_timer over the flight's length gives the place on the
// straight line. The sign of m_acceleration is the phase: positive speeds up and climbs to 100,
// zero cruises, negative slows down and sinks to 40.
void cHelicopter::Fly(float dt)
{
    // Braking starts only from the cruise, so a flight too short to reach top speed arrives while
    // still speeding up.
    if (std::fabs(m_acceleration) < 1.1920929e-7f && std::fabs(m_flightLength - m_timer) < kBrakingDistance)
        m_acceleration = -kAcceleration;
    if (m_acceleration > 0.0f)
    {
        if (m_speed < kTopSpeed)
            m_speed += m_acceleration * dt;
        else
        {
            m_speed = kTopSpeed;
            m_acceleration = 0.0f;
        }
        m_altitude = std::min(m_altitude + kFlightRate * dt, 100.0f);
    }
    else if (m_acceleration < 0.0f)
    {
        // The low speed is a floor: if the speed fell to zero, the helicopter could hang short of
        // its target.
        if (m_speed > kLowSpeed)
            m_speed += m_acceleration * dt;
        else
            m_speed = kLowSpeed;
        m_altitude = std::max(m_altitude - kFlightRate * dt, kGroundAltitude);
    }
    m_timer += m_speed * dt;
    if (m_timer < m_flightLength)
    {
        const float f = m_timer / m_flightLength;
        SetPosition(vec2{m_flightStart.x + (m_flightEnd.x - m_flightStart.x) * f,
                         m_flightStart.y + (m_flightEnd.y - m_flightStart.y) * f});
        m_flightRotor.counter.Step(kFixedStep);
        m_heading.Step(dt);
        return;
    }
    SetPosition(m_flightEnd);
    SetTripState(IsHeadingHome() ? HELI_LAND : HELI_HOVER);
}

void cHelicopter::Hover(float dt)
{
    m_flightRotor.counter.Step(kFixedStep);
    if (IsHeadingHome())
    {
        SetTripState(HELI_FLY);
        return;
    }
    if (!m_loaded)
    {
        auto* target = dynamic_cast<cGameObject*>(GetTarget());
        // UpdateWork runs once per step until it returns 0, and is then not called again for this
        // target.
        m_loaded = target && target->UpdateWork(dt) == 0;
        if (IsOverPerson())
            m_altitude = std::clamp(m_altitude - kHoverRate * dt, 0.0f, kGroundAltitude);
        return;
    }
    // It must be back at 40 before it asks to go home, which takes up to 40 / 30 = 1.3 seconds
    // over a person. Flight does not leave it lower than 40, so over other targets the event goes
    // out on the step after loading.
    if (m_altitude >= kGroundAltitude)
        GetOwner()->PostEvent(WEVT_HELICOPTER_HOME, reinterpret_cast<intptr_t>(this));
    else if (IsOverPerson())
        m_altitude = std::min(m_altitude + kHoverRate * dt, kGroundAltitude);
}

void cHelicopter::Render()
{
    if (GetTripState() == HELI_OFF)
        return;
    cBatch* batch = GetOwner()->GetBatch();
    // Drawn from back to front: shadow, ladder, body, rotor.
    m_shadow.Draw(batch, GetGroundPosition(), GetColor());
    DrawLadder(batch);
    cObject::Render();
    const int32_t trip = GetTripState();
    const bool pad = trip == HELI_PARKED || trip == HELI_SPIN_UP || trip == HELI_SPIN_DOWN;
    (pad ? m_padRotor : m_flightRotor).Draw(batch, GetPosition(), GetColor());
}

void cHelicopter::RenderOverlay()
{
    if (GetTripState() != HELI_HOVER || !IsOverPerson())
        return;
    const auto* person = static_cast<const cPerson*>(GetTarget());
    if (person->GetPickUpTime() <= 0.0f)
        return;
    // With a pick-up time of 4 and 1 left the bar shows 0.75. A time of zero has returned above,
    // before the division.
    const float progress = 1.0f - person->GetPickUpLeft() / person->GetPickUpTime();
    if (progress > 0.0f && progress < 1.0f)
        DrawWorkBar(progress);
}

void cHelicopter::RenderEditor()
{
    // Draws the body alone, in HELI_OFF too, where Render draws nothing.
    cObject::Render();
}
