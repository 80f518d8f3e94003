// The level's fixed step. Lightning, the production bonus, the train, the bonus countdowns,
// the ambience, the tutorial and the level scripts join it here, in this order of the step.
#include "game/rules/VamirWidget.h"

#include "game/scene/Object.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/WanderingSpriteList.h"
#include "game/world/GameEvents.h"

namespace
{
constexpr float kStep = 0.033333335f;
constexpr float kIncomePeriod = 10.0f;
}  // namespace

void cVamirWidget::StepGame()
{
    DeliverPendingEnd();
    cLevelWidget::StepGame();
    m_wanderingSprites->Update(kStep);
    if (!(m_flags & WFLAG_PAUSED))
        StepClock();
    ProcessOrders();
}

void cVamirWidget::DeliverPendingEnd()
{
    if (m_levelEndPending && !(m_flags & WFLAG_PAUSED))
        EndLevel();
}

void cVamirWidget::StepClock()
{
    m_clock += kStep;
    if (m_timeLimit > 0.0f)
    {
        if (m_clock / m_timeLimit > 0.6666667f && !m_timeWarningSent)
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
    m_incomePhase += kStep;
    if (m_incomePhase >= kIncomePeriod)
    {
        m_incomePhase = 0.0f;
        std::vector<cObject*> objects;
        FindObjectsOfType(objects, OBJ_GAME_OBJECT, -1);
        for (cObject* object : objects)
            object->OnMessage(OBJMSG_INCOME_TICK, 0);
    }
    m_medicTimer -= kStep;
}
