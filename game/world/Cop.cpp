/*
 * Takes a cop from a call through the chase to the fight, on top of the shared behaviour of
 * cServiceUnit. While he runs after a marauder, StepState lets a timer switch him to UNIT_REPATH,
 * where he either gets a fresh path or goes home. OnArrived then decides by the kind of target and
 * IsOwnJob whether work starts. SetTarget records the target before the current one, which
 * OnRunStarted reads to tell a new call from a continued chase.
 */
#include "game/world/Cop.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "game/scene/BaseWidget.h"
#include "game/world/Build.h"
#include "game/world/Marauder.h"
#include "game/world/Station.h"
#include "game/world/WorldLevel.h"

namespace
{
const UnitLook kCopLook = {"cop_idle0", "cop_alert0", nullptr, "cop_run", 1, "cop_hit", 8, 1, "cop_shadow"};
}

cCop::cCop(cBaseWidget* owner) : cServiceUnit(owner, kCopLook) {}

cStation* cCop::GetStation()
{
    return g_vamirWidget->GetPoliceStation();
}

// The old target must be saved before the base call replaces it. Setting the same target again
// makes both equal, which keeps OnRunStarted silent.
void cCop::SetTarget(cObject* target, int32_t part)
{
    m_previousTarget = m_target;
    cServiceUnit::SetTarget(target, part);
}

void cCop::OnRestEnded()
{
    GetOwner()->PostEvent(WEVT_RECOUNT_TASKS, OBJ_COP);
}

void cCop::OnRunStarted()
{
    // The siren only for a new call, not for each new path of a chase.
    if (m_target && m_target != m_previousTarget && m_target != GetStation())
        PlaySoundOnce("firefighter_out");
}

void cCop::StartWork()
{
    cServiceUnit::StartWork();
    PlaySoundOnce("police_fight");
}

void cCop::StepState()
{
    const int32_t state = GetState();
    if (state == UNIT_RUN && m_target && m_target->IsKindOf(OBJ_MARAUDER))
    {
        const int timer = m_repathTimer.Step(kFixedStep);
        // An idle timer is armed to run from 0 to 1, and its arrival triggers the new path. A run
        // towards anything but a marauder skips this and goes to the base class.
        if (timer == TWEEN_IDLE)
        {
            m_repathTimer.Reset(0.0f);
            m_repathTimer.SetTarget(1.0f);
        }
        else if (timer == TWEEN_ARRIVED)
            SetState(UNIT_REPATH);
    }
    else if (state == UNIT_REPATH)
    {
        // The order matters: the path is sought only for a target that exists and is not in state
        // -2. Failing any of the three sends the cop home.
        if (!m_target || m_target->GetState() == -2 || !g_vamirWidget->FindPathToObject(this, m_target, m_targetPart))
            GoHome();
    }
    else
        cServiceUnit::StepState();
}

bool cCop::StepWork()
{
    if (!cServiceUnit::StepWork())
        return false;
    if (m_target->IsKindOf(OBJ_MARAUDER))
        UpdateDirectedAnimation(DirectionToTarget(), ANIM_LOOP);
    return true;
}

void cCop::OnArrived(cObject* target)
{
    if (!target)
        return;
    if (target->IsKindOf(OBJ_MARAUDER))
    {
        cMarauder* marauder = static_cast<cMarauder*>(target);
        cObject* building = marauder->GetTarget();
        // The marauder may have moved into a building during the chase. The occupant check makes
        // sure it is this marauder who holds it; the building then becomes the target and the
        // second call takes the OBJ_BUILD branch.
        if (marauder->GetState() == MARAUDER_HIDDEN && building && building->IsKindOf(OBJ_BUILD) &&
            static_cast<cBuild*>(building)->GetOccupant() == marauder)
        {
            SetTarget(building, m_targetPart);
            OnArrived(building);
        }
        else if (IsOwnJob(marauder))
        {
            // Both sides change state together: the marauder is held in the scuffle while the cop
            // works.
            marauder->SetState(MARAUDER_SCUFFLE);
            SetState(UNIT_WORK);
        }
        else
            GoHome();
    }
    else if (target->IsKindOf(OBJ_BUILD))
    {
        // A building that burns instead, or was freed meanwhile, is not a cop's job.
        if (IsOwnJob(target))
            SetState(UNIT_WORK);
        else
            GoHome();
    }
}

int32_t cCop::OnMessage(int32_t message, intptr_t data)
{
    // Handled entirely here, so the base class does not see this message.
    if (message == OBJMSG_WORK_DONE)
    {
        SetState(UNIT_RUN);
        return 0;
    }
    return cServiceUnit::OnMessage(message, data);
}
