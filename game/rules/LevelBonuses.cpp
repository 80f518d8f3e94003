/*
 * Runs timed bonuses, one timer per kind, where -1 means off. Start sets a timer, makes the paid
 * buildings pulse and shows the bonus on a gauge; Countdown takes one fixed step off each running
 * timer and calls Stop at the end, which ends the pulse. The gauges get the duration once, at the
 * start, and are not touched by Stop.
 */
#include "game/rules/LevelBonuses.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "game/framework/BaseWF.h"
#include "game/framework/BonusCtrl.h"
#include "game/scene/BaseWidget.h"
#include "game/scene/ObjectTypes.h"
#include "game/scene/WorldKinds.h"
#include "game/world/Build.h"

#include <vector>

void cLevelBonuses::Clear()
{
    for (float& timer : m_timers)
        timer = -1.0f;
    m_noFastHelicopter = true;
}

void cLevelBonuses::Start(cBaseWidget& level, int index, const std::string& itemKind)
{
    if (!IsKind(index))
        return;
    // The time is set, not added: a second item taken with 12 s left gives 30 s, not 42.
    m_timers[index] = kDuration;
    PlaySoundOnce("bonus_start");
    PulseBuildings(level, index, true);
    if (index == BONUS_FAST_HELICOPTER)
        m_noFastHelicopter = false;
    ShowSlot(m_timers[index], itemKind);
}

void cLevelBonuses::Stop(cBaseWidget& level, int index)
{
    if (!IsKind(index))
        return;
    m_timers[index] = -1.0f;
    PlaySoundOnce("bonus_stop");
    PulseBuildings(level, index, false);
}

void cLevelBonuses::Countdown(cBaseWidget& level)
{
    for (int i = 0; i < BONUS_KIND_COUNT; ++i)
    {
        // Skipping the bonuses that are off keeps Stop and its sound from running again at every
        // step.
        if (m_timers[i] < 0.0f)
            continue;
        m_timers[i] -= kFixedStep;
        if (m_timers[i] <= 0.0f)
        {
            m_timers[i] = -1.0f;
            Stop(level, i);
        }
    }
}

bool cLevelBonuses::PaysBuilding(int index, const std::string& typeName)
{
    int resource = -1;
    switch (index)
    {
    case BONUS_FAST_FOOD: resource = RES_FOOD; break;
    case BONUS_FAST_WOOD: resource = RES_WOOD; break;
    case BONUS_FAST_MONEY: resource = RES_MONEY; break;
    default: return false;
    }
    // The name only has to match at position 0, so a type name with a suffix after the kind's name
    // still counts.
    for (const cWorldKind& kind : kBuildingKinds)
        if (kind.type == OBJ_BUILD && kind.economy.resource == resource && typeName.rfind(kind.name, 0) == 0)
            return true;
    return false;
}

// For the people, helicopter and boat bonuses PaysBuilding is false, so no building changes.
void cLevelBonuses::PulseBuildings(cBaseWidget& level, int index, bool on)
{
    std::vector<cObject*> buildings;
    level.FindObjectsOfType(buildings, OBJ_BUILD, -1);
    for (cObject* object : buildings)
        if (PaysBuilding(index, object->GetTypeName()))
            static_cast<cBuild*>(object)->SetPulse(on);
}

void cLevelBonuses::ShowSlot(float seconds, const std::string& kind)
{
    std::vector<cBonusCtrl*> gauges;
    for (const char* name : {"bonus0", "bonus1", "bonus2"})
        if (auto* gauge = dynamic_cast<cBonusCtrl*>(FindControl("level", name)))
            gauges.push_back(gauge);
    // A gauge already showing the kind is sought first, so a restarted bonus does not take up a
    // second one. With no match and no idle gauge nothing is shown, but the bonus still runs.
    for (cBonusCtrl* gauge : gauges)
        if (gauge->GetBonusName() == kind)
            return gauge->Start(kind, seconds);
    for (cBonusCtrl* gauge : gauges)
        if (gauge->IsIdle())
            return gauge->Start(kind, seconds);
}
