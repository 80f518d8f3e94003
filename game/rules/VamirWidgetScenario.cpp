// The level's set-up from its scenario row: stock, goals, music, ambience, weather, talk and
// the storm intro of "000".
#include "game/rules/VamirWidget.h"

#include "game/framework/Middle.h"
#include "game/framework/ParticleManager.h"
#include "game/framework/LevelScenario.h"
#include "game/rules/Weather.h"

namespace
{
constexpr float kAmbiencePeriod = 35.0f;

// At speed 1 the tween climbs from 0 by the time passed to Step, so the target is simply a delay:
// 35 arrives after 35 seconds of steps.
void StartTween(LinearTween& tween, float target)
{
    tween.speed = 1.0f;
    tween.Reset(0.0f);
    tween.SetTarget(target);
}
}  // namespace

void cVamirWidget::ApplyScenario(const std::string& name)
{
    // Defaults come first because a name without a row skips the whole block below: the level then
    // keeps this music, a four-entry stock and a goldTime of 0.
    m_musicName = kDefaultLevelMusic;
    m_stock = cResources(4);
    float goldTime = 0.0f;
    if (const LevelScenario* row = FindLevelScenario(name))
    {
        for (int kind = 0; kind < 4; ++kind)
            m_stock.amounts[static_cast<size_t>(kind)] = row->stock[kind];
        for (const ScenarioGoal& goal : row->goals)
        {
            const GoalKindInfo& info = GetGoalKindInfo(goal.kind);
            m_tasks.Add(info.type, info.name, goal.count, info.iconKey, GoalTextKey(goal), info.variant);
        }
        if (const LevelAward* award = FindLevelAward(name, AWARD_FIRES_WITHIN_ALLOWANCE))
            m_barrierFiresAllowed = award->amount;
        m_musicName = row->music;
        m_ambienceName = row->ambience;
        goldTime = row->goldTime;
        // An empty weather text leaves SetWeather uncalled.
        if (*row->weather)
            SetWeather(row->weather);
        // The index goes into the text key, so moving a line within the row also changes which
        // text its speaker says.
        for (size_t i = 0; i < row->talk.size(); ++i)
            AddTalkLine(row->talk[i].side, TalkSpeaker(row->talk[i].role),
                        TalkTextKey(name, static_cast<int>(i)));
        if (row->hasTrain)
        {
            m_trainInterval = row->train.interval;
            m_trainCargo = cResources(4);
            m_trainCargo.amounts[static_cast<size_t>(row->train.cargoKind)] = row->train.cargoAmount;
            // A first departure of 0 or less does not start the timer here, which leaves the
            // choice to the value-equals-target test further down.
            if (row->train.firstDeparture > 0.0f)
                StartTween(m_trainTimer, row->train.firstDeparture);
        }
        if (row->Has(TRAIT_INTRO))
        {
            RequireSprite("effect_tornado");
            m_script.SetStormEffect(
                g_middle->GetParticleManager()->AddShine(vec2{0.0f, 768.0f}, 768.0f, 10.0f, 1.0f, 1.0f));
        }
    }
    m_timeLimit = TimeLimitFor(goldTime);
    // Without a first departure of its own the first train leaves one interval after the start.
    if (m_trainInterval > 0.0f && m_trainTimer.value == m_trainTimer.to)
        StartTween(m_trainTimer, m_trainInterval);
    // Started even for a level without ambience; StepAmbience checks the name before it steps this
    // timer.
    StartTween(m_ambienceTimer, kAmbiencePeriod);
    // The bed sounds from the first second; the timer's plays then take it on.
    if (!m_ambienceName.empty())
        m_ambienceBed.Play(m_ambienceName);
}

void cVamirWidget::SetWeather(const std::string& name)
{
    SetLevelWeather(*this, name, m_ambienceLoop);
}
