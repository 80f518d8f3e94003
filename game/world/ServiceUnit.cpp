/*
 * Carries what the units of a station share: leaving it, running to a target, working there and
 * coming home. An arrival message either puts the unit into its station or goes to OnArrived,
 * where the concrete unit decides whether to work. While it works, each Update advances the
 * target's own countdown through StepWork; when that ends, OnWorkEnded runs and the unit goes
 * home. OnStateChange keeps the station's unit count, the sounds and the cloud in step with the
 * state, so the state must be changed through SetState.
 */
#include "game/world/ServiceUnit.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "game/scene/RandomDraw.h"
#include "game/scene/Vec2Math.h"
#include "game/world/ManCloud.h"
#include "game/world/Station.h"
#include "game/world/WorldLevel.h"

#include <algorithm>

cServiceUnit::cServiceUnit(cBaseWidget* owner, const UnitLook& look) : cMan(owner), m_look(look)
{
    m_directionCount = 8;
    m_layer = 6;
}

void cServiceUnit::Init(const std::string& typeName)
{
    cMan::Init(typeName);
    AddAnimation("rest", m_look.rest);
    AddAnimation("alert0", m_look.alert0);
    // The second alert is optional; a look without it must not have PlayIdle ask for "alert1".
    if (m_look.alert1)
        AddAnimation("alert1", m_look.alert1);
    // Animations are numbered by direction but pictures by angle: with a step of 45, run3 uses the
    // picture name ending in 135.
    for (int i = 0; i < 8; ++i)
        AddAnimation("run" + std::to_string(i), m_look.run + std::to_string(i * m_look.runStep));
    for (int i = 0; i < m_look.workCount; ++i)
        AddAnimation("work" + std::to_string(i), m_look.work + std::to_string(i * m_look.workStep));
    m_shadow.SetSprite(m_look.shadow, ANIM_STOP, false);
    SwitchAnimation("rest");
}

void cServiceUnit::StartMove()
{
    m_move.speed = GetMoveSpeed();
    RestartMove();
}

void cServiceUnit::SetTarget(cObject* target, int32_t part)
{
    // Units take no place at their targets; the screen hears of a target left, so that an
    // order the unit gave up is not kept for it.
    if (m_target && target != m_target)
        ReportToScreen(WEVT_MAN_RETARGET, m_target, m_targetPart);
    m_target = target;
    m_targetPart = part;
}

bool cServiceUnit::IsFree()
{
    // A unit on its way home counts as free too. The target is tested first, so that no target and
    // no station do not pass for a match.
    return GetState() == UNIT_IN_STATION || (m_target && m_target == GetStation());
}

float cServiceUnit::RunScale() const
{
    // Relates the speed to 170: a speed of 85 gives 2. A speed near zero is taken as 1, which
    // avoids a division by zero.
    return 170.0f / (m_move.speed < 1.1920929e-7f ? 1.0f : m_move.speed);
}

bool cServiceUnit::IsResting()
{
    return GetState() == UNIT_REST;
}

void cServiceUnit::ShowCloud(bool show)
{
    ShowManCloud(m_cloud, this, show);
}

bool cServiceUnit::CallOff()
{
    const int32_t state = GetState();
    // Only a unit still on its way to a job can be called off; one at work or already heading home
    // is left as it is.
    if ((state != UNIT_RUN && state != UNIT_REPATH) || !m_target || m_target == GetStation())
        return false;
    GoHome();
    return true;
}

void cServiceUnit::GoHome()
{
    // Comes before the station is looked up, so the refund does not depend on there being a way
    // home.
    RefundPrice();
    if (cStation* station = GetStation())
        g_vamirWidget->FindPathToObject(this, station, 0);
}

vec2 cServiceUnit::DirectionToTarget()
{
    if (!m_target)
        return vec2{};
    const vec2 from = GetPosition();
    const vec2 to = m_target->GetPosition();
    return Normalize(vec2{to.x - from.x, to.y - from.y});
}

int32_t cServiceUnit::DrawIdle()
{
    // Callers compare this with 90, so the values 91 to 100 bring an alert.
    return RandomRaw() % 101;
}

int32_t cServiceUnit::OnStateChange(int32_t oldState, int32_t newState)
{
    cStation* station = GetStation();
    if (oldState == UNIT_IN_STATION)
    {
        // Pairs with the increment on entering the station; the count is held at zero or above.
        if (station)
            station->SetUnitCount(std::max(station->GetUnitCount() - 1, 0));
        if (SoundsLeavingStation())
            PlaySoundOnce("worker_out");
    }
    if (oldState == UNIT_REST)
    {
        PlaySoundOnce("people_joy");
        if (station)
            station->SetUnitFlag();
        OnRestEnded();
        ShowCloud(false);
    }
    // The old state is wound up before the new one begins, so OnWorkLeft runs ahead of the new
    // state's animation and hooks.
    if (oldState == UNIT_WORK)
        OnWorkLeft();
    switch (newState)
    {
    case UNIT_RUN:
        PlayDirectedAnimation("run", GetHeading(), ANIM_LOOP);
        OnRunStarted();
        break;
    case UNIT_IN_STATION:
        if (station)
        {
            station->SetUnitCount(station->GetUnitCount() + 1);
            station->SetUnitFlag();
        }
        PlaySoundOnce("worker_in");
        break;
    case UNIT_REST:
        PlayAnimation("rest", ANIM_ONCE);
        ShowCloud(true);
        break;
    case UNIT_WORK:
        if (!m_target || m_target != station)
        {
            // Once work starts the order's price is no longer kept, so a later GoHome does not
            // find it there to refund.
            m_orderPrice.Clear();
            StartWork();
        }
        break;
    default:
        break;
    }
    return 0;
}

void cServiceUnit::StartWork()
{
    PlayDirectedAnimation("work", DirectionToTarget(), ANIM_LOOP);
}

void cServiceUnit::Update()
{
    cMan::Update();
    StepState();
}

void cServiceUnit::StepState()
{
    if (GetState() == UNIT_WORK && !StepWork())
    {
        // Must come before GoHome, which may give the unit a new target while the hook still needs
        // the old one.
        OnWorkEnded();
        GoHome();
    }
}

bool cServiceUnit::StepWork()
{
    if (!m_target || !m_target->IsKindOf(OBJ_GAME_OBJECT))
        return false;
    auto* target = static_cast<cGameObject*>(m_target);
    // The need changed under the unit (a raided building set on fire): the job is left
    // unfinished to the unit it needs now.
    if (!IsOwnJob(target))
    {
        target->CancelWork();
        return false;
    }
    // The unit's speed scales the time step, so a faster unit finishes sooner. A result of 0 means
    // that there is no work left.
    return target->UpdateWork(GetSpeed() / kStepsPerSecond) != 0;
}

void cServiceUnit::PlayIdle()
{
    if (m_idleRepeat < 1)
    {
        if (DrawIdle() > 90)
        {
            PlayAnimation("alert0", ANIM_ONCE);
            // A count of 3 lets the next three animation ends keep the alert going, and the one
            // after them draws again.
            m_idleRepeat = g_middle->Random(3, 5);
        }
        else
            PlayAnimation("rest", ANIM_ONCE);
        return;
    }
    --m_idleRepeat;
    SetAnimationMode(ANIM_ONCE, true);
}

int32_t cServiceUnit::OnMessage(int32_t message, intptr_t data)
{
    if (message == OBJMSG_ANIM_END)
        PlayIdle();
    else if (message == OBJMSG_ARRIVED)
    {
        if (m_target && m_target == GetStation())
            SetState(UNIT_IN_STATION);
        else
            OnArrived(m_target);
    }
    return cMan::OnMessage(message, data);
}

void cServiceUnit::Render()
{
    // A unit in its station is hidden; RenderEditor goes past this test and draws it there as
    // well.
    if (GetState() != UNIT_IN_STATION)
        cMan::Render();
}

void cServiceUnit::RenderEditor()
{
    cMan::Render();
}
