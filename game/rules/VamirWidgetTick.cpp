// The level's fixed step: the scene, lightning, the clock with income and production bonus,
// dispatch, the bonus countdowns, the ambience, the tutorial and the level script, in this order.
#include "game/rules/VamirWidget.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "game/rules/TimeRating.h"
#include "game/world/Build.h"
#include "game/world/ResourceText.h"
#include "game/world/Train.h"

#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/world/GameEvents.h"

namespace
{
constexpr float kIncomePeriod = 10.0f;
}  // namespace

// The pause flag holds back the pending end, the clock and the tutorial; the other calls are made
// during a pause too.
void cVamirWidget::StepGame()
{
    DeliverPendingEnd();
    cLevelWidget::StepGame();
    m_wanderingSprites->Update(kFixedStep);
    UpdateLightning();
    if (!(m_flags & WFLAG_PAUSED))
        StepClock();
    ProcessOrders();
    m_bonuses.Countdown(*this);
    StepAmbience();
    if (!(m_flags & WFLAG_PAUSED))
        StepTraining();
    RunLevelScript();
}

void cVamirWidget::DeliverPendingEnd()
{
    if (m_levelEndPending && !(m_flags & WFLAG_PAUSED))
        EndLevel();
}

void cVamirWidget::StepClock()
{
    m_clock += kFixedStep;
    if (m_timeLimit > 0.0f)
    {
        if (m_clock / m_timeLimit > kGoldShareOfLimit && !m_timeWarningSent)
        {
            m_timeWarningSent = true;
            PostEvent(WEVT_TIME_WARNING, 3);
        }
        else if (m_clock > m_timeLimit)
        {
            m_overTime = true;
            PostEvent(WEVT_TIME_WARNING, 2);
        }
    }
    // Read before StepGame reaches the bonuses' Countdown, so a bonus in its last step can still
    // pay here.
    const bool running[3] = {m_bonuses.IsRunning(BONUS_FAST_FOOD), m_bonuses.IsRunning(BONUS_FAST_WOOD),
                             m_bonuses.IsRunning(BONUS_FAST_MONEY)};
    // The phase before and after the step shows which mark was crossed, so each pays once per
    // period: going from 2.49 to 2.51 pays the 2.5 mark, and the next step starts beyond it.
    const float before = m_incomePhase;
    m_incomePhase += kFixedStep;
    if (m_incomePhase >= kIncomePeriod)
    {
        m_incomePhase = 0.0f;
        std::vector<cObject*> objects;
        FindObjectsOfType(objects, OBJ_GAME_OBJECT, -1);
        for (cObject* object : objects)
            object->OnMessage(OBJMSG_INCOME_TICK, 0);
    }
    else if (running[0] || running[1] || running[2])
    {
        for (float mark : {2.5f, 5.0f, 7.5f})
            if (before < mark && m_incomePhase >= mark)
                PayProductionBonus(running);
    }
    StepTrain();
    m_medicTimer -= kFixedStep;
}

void cVamirWidget::StepTrain()
{
    // Without a train the timer is not stepped at all, so its delay does not run down.
    if (m_train && m_trainTimer.Step(kFixedStep) == TWEEN_ARRIVED)
        m_train->Dispatch(m_trainCargo, 0);
}

void cVamirWidget::PayProductionBonus(const bool running[3])
{
    // Same order as the running array built in StepClock; the two are matched by index.
    static const int kKinds[3] = {BONUS_FAST_FOOD, BONUS_FAST_WOOD, BONUS_FAST_MONEY};
    std::vector<cObject*> buildings;
    FindObjectsOfType(buildings, OBJ_BUILD, -1);
    for (cObject* object : buildings)
        for (int i = 0; i < 3; ++i)
        {
            if (!running[i] || !cLevelBonuses::PaysBuilding(kKinds[i], object->GetTypeName()))
                continue;
            cResources half = static_cast<cBuild*>(object)->GetIncome();
            // Whole-number halves round towards zero: an income of 5 pays 2 at each of the three
            // marks, 6 in a full period, and an income of 1 pays nothing.
            for (int32_t& amount : half.amounts)
                amount /= 2;
            AddResources(half);
            FloatStockChange(*this, half, object->GetPosition(), eStockChange::GAIN);
            // One payment per building and mark, even when two running bonuses both cover it.
            break;
        }
}

void cVamirWidget::StepAmbience()
{
    if (m_ambienceName.empty() || m_ambienceTimer.Step(kFixedStep) != TWEEN_ARRIVED)
        return;
    m_ambienceBed.Play(m_ambienceName);
    // The period is copied out before Reset and then set again, so the next play comes one full
    // period later.
    const float target = m_ambienceTimer.to;
    m_ambienceTimer.Reset(0.0f);
    m_ambienceTimer.SetTarget(target);
}
