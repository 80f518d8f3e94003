#include "tools/player/HintFollower.h"

#include "engine/gui/Ctrl.h"
#include "game/rules/Training.h"
#include "game/rules/VamirWidget.h"
#include "game/scene/Object.h"

#include <cstdio>

namespace
{
// Frames between the novice's clicks on one hint's target, so that an order is queued first.
constexpr int kClickEvery = 30;

std::string Quoted(const cTraining* step)
{
    return "\"" + step->GetHintText() + "\"";
}
}  // namespace

void cHintFollower::Note(cVamirWidget& level, const cTraining* step)
{
    m_step = step;
    m_shownClock = level.GetElapsedTime();
    m_lastShownClock = m_shownClock;
    m_clickFrames = kClickEvery;
    m_shown.push_back(step->GetHintText());
    if (m_trace)
        std::printf("  %7.1f  hint    %s\n", static_cast<double>(m_shownClock), Quoted(step).c_str());
}

void cHintFollower::Watch(cVamirWidget& level)
{
    const cTraining* step = level.GetTraining();
    if (!step || step->GetState() != TRAINING_SHOWN || !m_fault.empty())
        return;
    if (step != m_step)
        Note(level, step);
    if (level.GetElapsedTime() - m_shownClock > kOpenSecondsMax)
        m_fault = "hint " + std::to_string(m_shown.size()) + " " + Quoted(step) + " was not done in " +
                  std::to_string(static_cast<int>(kOpenSecondsMax)) + " s";
}

bool cHintFollower::Act(cVamirWidget& level, std::deque<cPlayerInput>& input)
{
    cTraining* step = level.GetTraining();
    if (step && step->GetState() == TRAINING_WAIT && !step->IsFinished() && m_fault.empty())
    {
        if (step != m_awaited)
        {
            m_awaited = step;
            m_awaitClock = level.GetElapsedTime();
        }
        return level.GetElapsedTime() - m_awaitClock < kAwaitSeconds;
    }
    if (!step || step != m_step || step->GetState() != TRAINING_SHOWN || !m_fault.empty() || step->IsModal() ||
        !input.empty())
        return false;
    ++m_clickFrames;
    if (cObject* target = step->GetTargetObject())
    {
        if (!TakesClick(level, target))
            return false;
        if (m_clickFrames >= kClickEvery)
        {
            m_clickFrames = 0;
            m_ordered.insert(target);
            QueueClick(level.WorldToScreen(target->GetPosition()), input);
        }
        return true;
    }
    if (vgk::cCtrl* control = step->GetTargetControl(); control && m_clickFrames >= kClickEvery)
    {
        m_clickFrames = 0;
        const rect area = control->GetRect();
        QueueClick(vec2{area.x + area.w / 2.0f, area.y + area.h / 2.0f}, input);
        return true;
    }
    return false;
}

void cHintFollower::OnLevelEnd(cVamirWidget& level)
{
    if (!m_fault.empty())
        return;
    const cTraining* step = level.GetTraining();
    const float clock = level.GetElapsedTime();
    if (step && !step->IsFinished())
    {
        const char* how = step->GetState() == TRAINING_WAIT ? "had not shown" : "was still open";
        m_fault = "the level ended while hint " + std::to_string(m_shown.size() + (step == m_step ? 0 : 1)) +
                  " " + Quoted(step) + " " + how;
    }
    else if (m_lastShownClock < 0.0f)
        m_fault = "no hint showed";
    else if (clock - m_lastShownClock < kReadSeconds)
    {
        char seconds[32];
        std::snprintf(seconds, sizeof(seconds), "%.1f", static_cast<double>(clock - m_lastShownClock));
        m_fault = "the last hint \"" + m_shown.back() + "\" showed only " + seconds + " s before the level ended";
    }
}
