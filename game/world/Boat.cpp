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
constexpr float kFastStep = 0.05333334f;
constexpr float kSpeed = 90.0f;
constexpr float kTwoPi = 6.2831855f;

bool IsSeaport(const cObject* object)
{
    return object && object->IsKindOf(OBJ_SEAPORT);
}

float Distance(const vec2& a, const vec2& b)
{
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
}  // namespace

cBoat::cBoat(cBaseWidget* owner) : cObject(owner)
{
    if (g_vamirWidget)
        g_vamirWidget->SetBoat(this);
}

cBoat::~cBoat()
{
    if (g_vamirWidget && g_vamirWidget->GetBoat() == this)
        g_vamirWidget->SetBoat(nullptr);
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

void cBoat::SetTripState(int32_t state)
{
    if (state != m_tripState && OnTripStateChange(m_tripState, state))
        m_tripState = state;
}

void cBoat::SetTarget(cObject* target)
{
    m_target = target;
    m_routeTime = 0.0f;
}

void cBoat::SetCargo(cObject* cargo)
{
    m_cargo = cargo;
}

void cBoat::Deliver()
{
    cBaseWidget* owner = GetOwner();
    if (m_cargo && m_cargo->IsKindOf(OBJ_PERSON))
        static_cast<cPerson*>(m_cargo)->LandAt(m_target);
    else if (m_cargo && m_cargo->IsKindOf(OBJ_BOAT_ITEM))
    {
        auto* item = static_cast<cBoatItem*>(m_cargo);
        const cResources profit = item->GetProfit();
        if (g_vamirWidget)
            g_vamirWidget->AddResources(profit);
        owner->AddFloatingText(ResourcesToText(profit, false), m_target ? m_target->GetPosition() : GetPosition());
    }
    m_target = nullptr;
    m_cargo = nullptr;
    PlaySoundOnce("boat_stop");

    std::vector<cObject*> items;
    owner->FindObjectsOfType(items, OBJ_BOAT_ITEM, -1);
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
    m_routeEmpty = true;
    if (!m_target)
        return;
    const std::vector<cObject*>& nodes = GetNodes();
    float time = 0.0f;
    if (IsSeaport(m_target))
    {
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
        m_route.AddPoint(m_target->GetPosition(), time);
    }
    const float total = Distance(m_target->GetPosition(), GetPosition());
    // Fewer than two points or no distance: nothing to re-time, the trip ends at once.
    if (m_route.GetCount() < 2 || total <= 0.0f)
        return;
    m_routeEmpty = false;
    m_route.ReparametrizeByLength(total);
}

void cBoat::Update()
{
    cObject::Update();
    const float dt = g_vamirWidget && g_vamirWidget->IsBonusRunning(5) ? kFastStep : kFixedStep;

    m_bobPhase += kFixedStep;
    if (m_bobPhase >= kTwoPi)
        m_bobPhase = 0.0f;
    SetAngle(std::cos(4.0f * m_bobPhase) * 0.07853982f);
    SetOffset(vec2{std::cos(3.0f * m_bobPhase), std::sin(4.0f * m_bobPhase) * 2.0f});

    switch (m_tripState)
    {
    case BOAT_OFF:
        if (m_target)
            SetTripState(BOAT_MOORED);
        break;
    case BOAT_MOORED:
        if (m_target)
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
        if (m_route.GetCount() > 0)
            SetPosition(m_route.GetKnotValue(m_route.GetCount() - 1));
        SetTripState(IsSeaport(m_target) ? BOAT_MOORED : BOAT_LOADING);
        return;
    }
    vec2 point;
    m_route.GetValue(point, m_routeTime);
    SetPosition(point);
    vec2 heading;
    m_route.GetFirstDerivative(heading, m_routeTime);
    if (cLevelWidget* level = dynamic_cast<cLevelWidget*>(GetOwner()))
        SetFrame(level->GetDirectionSector(heading, static_cast<uint32_t>(std::max(GetFrameCount(), 1))));
}

void cBoat::TakeOnCargo(float dt)
{
    if (IsSeaport(m_target))
    {
        SetTripState(BOAT_SAILING);
        return;
    }
    auto* target = dynamic_cast<cGameObject*>(m_target);
    if (target && target->UpdateWork(dt) == 0)
        GetOwner()->PostEvent(WEVT_BOAT_HOME, reinterpret_cast<intptr_t>(this));
}

void cBoat::Render()
{
    if (m_tripState == BOAT_OFF)
        return;
    RenderTransformed();
}

void cBoat::RenderOverlay()
{
    if (m_tripState != BOAT_LOADING || !m_target)
        return;
    cLevelWidget* level = dynamic_cast<cLevelWidget*>(GetOwner());
    if (!level)
        return;
    float progress = 0.0f;
    if (m_target->IsKindOf(OBJ_BOAT_ITEM))
    {
        const auto* item = static_cast<cBoatItem*>(m_target);
        progress = item->GetWorkTime() > 0.0f ? 1.0f - item->GetWorkLeft() / item->GetWorkTime() : 0.0f;
    }
    else if (m_target->IsKindOf(OBJ_PERSON))
    {
        const auto* person = static_cast<cPerson*>(m_target);
        progress = person->GetPickUpTime() > 0.0f ? 1.0f - person->GetPickUpLeft() / person->GetPickUpTime() : 0.0f;
    }
    level->DrawProgressBar(level->WorldToScreen(GetPosition()), progress);
}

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
