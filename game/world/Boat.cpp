/*
 * Sails the boat through its trip: moored, sailing out, loading at the target, sailing back,
 * moored again. Update runs the current state's step, and OnTripStateChange does what entering a
 * state needs: a new route for sailing, the delivery for mooring. The waypoints are followed
 * forwards on the way out and backwards on the way home, so their order must run from the port
 * outwards. Loading is counted by the target itself, and its end is announced by an event.
 */
#include "game/world/Boat.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/render/Batch.h"
#include "game/framework/LevelScenario.h"
#include "game/framework/Tolvar.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/WidgetTypes.h"
#include "game/world/Base.h"
#include "game/world/BoatItem.h"
#include "game/world/GameEvents.h"
#include "game/world/Person.h"
#include "game/world/ResourceText.h"
#include "game/world/WorldLevel.h"

#include <cmath>

namespace
{
// Route units covered per second of the trip's step.
constexpr float kSpeed = 90.0f;
constexpr float kTwoPi = 6.2831855f;

float Distance(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
}  // namespace

// Bonus 5 is the fast boat.
cBoat::cBoat(cBaseWidget* owner) : cVehicle(owner, JOB_BOAT_TRIP, OBJ_SEAPORT, 5)
{
}

void cBoat::Init(const std::string& typeName)
{
    cObject::Init(typeName);
    AddAnimation("base", "boat");
    SwitchAnimation("base");
}

bool cBoat::OnTripStateChange(int32_t oldState, int32_t newState)
{
    m_routeTime = 0.0f;
    // Leaving the off state puts the boat on its first waypoint. This comes before the route is
    // built, because a route home starts from the current position.
    if (oldState == BOAT_OFF && !GetNodes().empty())
        SetPosition(GetNodes().front()->GetPosition());
    if (newState == BOAT_MOORED)
        Deliver();
    else if (newState == BOAT_SAILING)
    {
        BuildRoute();
        PlaySoundOnce("boat_start");
    }
    return true;
}

void cBoat::SetTarget(cObject* target)
{
    cVehicle::SetTarget(target);
    m_routeTime = 0.0f;
}

void cBoat::OnEnterService(cObject*)
{
    SetTripState(BOAT_MOORED);
}

void cBoat::Deliver()
{
    cBaseWidget* owner = GetOwner();
    cObject* cargo = GetCargo();
    // Only a floating item pays resources; any other cargo, or none, goes straight to Unload. The
    // profit is read and shown before the cargo is let go.
    if (cargo && cargo->IsKindOf(OBJ_BOAT_ITEM))
    {
        const cResources profit = static_cast<cBoatItem*>(cargo)->GetProfit();
        if (g_vamirWidget)
            g_vamirWidget->AddResources(profit);
        FloatStockChange(*owner, profit, GetTarget() ? GetTarget()->GetPosition() : GetPosition(), eStockChange::GAIN);
    }
    Unload();
    PlaySoundOnce("boat_stop");

    std::vector<cObject*> items;
    owner->FindObjectsOfType(items, OBJ_BOAT_ITEM, -1);
    // One item still in sight ends the check, so the award comes with the delivery after which
    // none is left. An item goes out of sight when its loading ends, not when it is delivered.
    for (cObject* object : items)
        if (static_cast<cBoatItem*>(object)->IsVisible())
            return;
    const LevelAward* award = FindLevelAward(owner->GetLevelName(), AWARD_EVERY_BOAT_ITEM);
    if (award && g_tolvar)
        g_tolvar->CompleteAchievement(award->achievement);
}

void cBoat::BuildRoute()
{
    m_route.Clear();
    // Stays set on every early return below, and Sail then ends the trip on its first step.
    m_routeEmpty = true;
    const cObject* target = GetTarget();
    if (!target)
        return;
    const std::vector<cObject*>& nodes = GetNodes();
    float time = 0.0f;
    if (IsHeadingHome())
    {
        // Points are spaced one unit apart before the re-timing. With two waypoints the way home
        // is the current position at 0, the second waypoint at 1 and the first at 2; the way out
        // is the waypoints at 0 and 1 and the target at 2.
        m_route.AddPoint(GetPosition(), time);
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            m_route.AddPoint((*node)->GetPosition(), time += 1.0f);
    }
    else
    {
        for (cObject* node : nodes)
        {
            m_route.AddPoint(node->GetPosition(), time);
            time += 1.0f;
        }
        m_route.AddPoint(target->GetPosition(), time);
    }
    // This is the straight distance between boat and target, not the length of the way through the
    // waypoints.
    const float total = Distance(target->GetPosition(), GetPosition());
    // Fewer than two points or no distance: nothing to re-time, the trip ends at once.
    if (m_route.GetCount() < 2 || total <= 0.0f)
        return;
    m_routeEmpty = false;
    m_route.ReparametrizeByLength(total);
}

void cBoat::Update()
{
    cObject::Update();
    const float dt = TripStep();

    // The sway runs on the fixed step, not on the trip's own step. Its waves use whole multiples
    // of the phase, so the restart at a full turn shows no jump; the tilt reaches 4.5 degrees
    // either way.
    m_bobPhase += kFixedStep;
    if (m_bobPhase >= kTwoPi)
        m_bobPhase = 0.0f;
    SetAngle(std::cos(4.0f * m_bobPhase) * 0.07853982f);
    SetOffset(vec2{std::cos(3.0f * m_bobPhase), std::sin(4.0f * m_bobPhase) * 2.0f});

    switch (GetTripState())
    {
    case BOAT_OFF:
        // A boat that is off moors first and sails on the next update, so it is always placed at
        // its first waypoint before a route is made.
        if (GetTarget())
            SetTripState(BOAT_MOORED);
        break;
    case BOAT_MOORED:
        if (GetTarget())
            SetTripState(BOAT_SAILING);
        break;
    case BOAT_SAILING:
        Sail(dt);
        break;
    case BOAT_LOADING:
        TakeOnCargo(dt);
        break;
    default:
        break;
    }
}

void cBoat::Sail(float dt)
{
    m_routeTime += dt * kSpeed;
    if (m_routeEmpty || m_route.IsPastEnd(m_routeTime))
    {
        // The last step may overshoot, so the boat is set exactly on the final point. An empty
        // list of points leaves it where it is.
        if (m_route.GetCount() > 0)
            SetPosition(m_route.GetKnotValue(m_route.GetCount() - 1));
        SetTripState(IsHeadingHome() ? BOAT_MOORED : BOAT_LOADING);
        return;
    }
    vec2 point;
    m_route.GetValue(point, m_routeTime);
    SetPosition(point);
    vec2 heading;
    m_route.GetFirstDerivative(heading, m_routeTime);
    // The frame follows the curve's direction; the lower bound of 1 keeps the number of sectors
    // above zero.
    if (cLevelWidget* level = dynamic_cast<cLevelWidget*>(GetOwner()))
        SetFrame(level->GetDirectionSector(heading, static_cast<uint32_t>(std::max(GetFrameCount(), 1))));
}

void cBoat::TakeOnCargo(float dt)
{
    // The loading state is left only once the boat is heading home; entering the sailing state
    // then builds the return route.
    if (IsHeadingHome())
    {
        SetTripState(BOAT_SAILING);
        return;
    }
    auto* target = dynamic_cast<cGameObject*>(GetTarget());
    if (target && target->UpdateWork(dt) == 0)
        GetOwner()->PostEvent(WEVT_BOAT_HOME, reinterpret_cast<intptr_t>(this));
}

void cBoat::Render()
{
    if (GetTripState() == BOAT_OFF)
        return;
    RenderTransformed();
}

void cBoat::RenderOverlay()
{
    const cObject* target = GetTarget();
    if (GetTripState() != BOAT_LOADING || !target)
        return;
    float progress = 0.0f;
    if (target->IsKindOf(OBJ_BOAT_ITEM))
    {
        const auto* item = static_cast<const cBoatItem*>(target);
        // With 0.5 s left of 2 s the bar shows 0.75; a work time of zero shows an empty bar
        // instead of dividing by it.
        progress = item->GetWorkTime() > 0.0f ? 1.0f - item->GetWorkLeft() / item->GetWorkTime() : 0.0f;
    }
    else if (target->IsKindOf(OBJ_PERSON))
    {
        const auto* person = static_cast<const cPerson*>(target);
        progress = person->GetPickUpTime() > 0.0f ? 1.0f - person->GetPickUpLeft() / person->GetPickUpTime() : 0.0f;
    }
    DrawWorkBar(progress);
}

// Unlike Render, this draws the boat in the off state too.
void cBoat::RenderEditor()
{
    RenderTransformed();
}

void cBoat::RenderEditorInfo()
{
    cObject::RenderEditorInfo();
    cBatch* batch = GetOwner()->GetBatch();
    const std::vector<cObject*>& nodes = GetNodes();
    for (size_t i = 1; i < nodes.size(); ++i)
        batch->PushLine(rect{0, 0, 1, 1}, nodes[i - 1]->GetPosition(), nodes[i]->GetPosition(), 2.0f, 0xFF0000FFu);
}
