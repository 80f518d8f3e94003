#include "game/rules/Training.h"

#include "engine/audio/Sound.h"
#include "engine/base/FixedStep.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LocaleTable.h"
#include "engine/platform/Game.h"
#include "game/framework/TrainingWF.h"
#include "game/rules/TrainingTargets.h"
#include "game/scene/GameObject.h"
#include "game/scene/ObjectTypes.h"

#include <algorithm>

namespace
{
// A modal hint closes by itself after this long.
constexpr float kModalSeconds = 7.0f;
// A modal hint takes no answer until it has shown this long: its fade-in, and a moment to see
// that a new text has come in the frame where the last one stood.
constexpr float kModalReadSeconds = 1.0f;

cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}
}  // namespace

cTraining::cTraining() : m_flags(HINT_DEFAULT)
{
    m_timer.Reset(0.0f);
    m_timer.SetTarget(1.0f);
}

bool cTraining::CanStart()
{
    return true;
}

bool cTraining::IsDone()
{
    return !m_modal;
}

std::unique_ptr<cTraining> cTraining::Next()
{
    return nullptr;
}

bool cTraining::GetFocus(vec2& point, float& radius)
{
    if (m_targetObject)
    {
        const rect bounds = m_targetObject->GetBounds(-1);
        point = vec2{bounds.x + bounds.w / 2.0f, bounds.y + bounds.h / 2.0f};
        radius = std::min(bounds.w, bounds.h) / 3.0f;
        return true;
    }
    if (m_targetControl)
    {
        const rect area = m_targetControl->GetRect();
        point = vec2{area.x + area.w / 2.0f, area.y + area.h / 2.0f};
        radius = area.h / 2.0f;
        return true;
    }
    return false;
}

bool cTraining::IsActionDone()
{
    return training::IsAnswered(m_targetObject);
}

bool cTraining::TakesAnswer() const
{
    return m_modal && m_state == TRAINING_SHOWN && m_timer.value >= kModalReadSeconds;
}

bool cTraining::IsActDone()
{
    return IsActionDone() || (!m_modal && IsDone());
}

std::unique_ptr<cTraining> cTraining::NextUndone()
{
    std::unique_ptr<cTraining> next = Next();
    while (next && next->IsActDone())
    {
        next->m_state = TRAINING_OVER;
        std::unique_ptr<cTraining> after = next->Next();
        if (!after)
            return next;  // the chain ends with a passed step, finished or over
        next = std::move(after);
    }
    return next;
}

std::unique_ptr<cTraining> cTraining::Update(cTrainingWF* window)
{
    switch (m_state)
    {
    case TRAINING_WAIT:
        if (m_timer.Step(kFixedStep) == TWEEN_MOVING)
            return nullptr;
        // Done before its turn: passed even where its situation never comes (a repair's
        // hint that waits for the repair to be payable).
        if (IsActDone())
        {
            m_state = TRAINING_OVER;
            return NextUndone();
        }
        if (!CanStart())
            return nullptr;
        Show(window);
        return nullptr;
    case TRAINING_SHOWN:
        if (m_modal && m_timer.Step(kFixedStep) == TWEEN_ARRIVED)
        {
            m_state = TRAINING_CLOSE;
            return nullptr;
        }
        if (IsDone() || (m_modal && IsActionDone()))
            m_state = TRAINING_CLOSE;
        return nullptr;
    case TRAINING_CLOSE:
        if (cGUI* gui = Gui())
            gui->CloseWnd("training");
        m_state = TRAINING_OVER;
        return NextUndone();
    default: return nullptr;
    }
}

void cTraining::Show(cTrainingWF* window)
{
    vec2 point;
    float radius = 0.0f;
    if (!GetFocus(point, radius))
    {
        // The chain stops here, silently.
        m_state = TRAINING_OVER;
        return;
    }
    if (window)
        window->ShowHint(radius, m_hintText, point, m_modal, m_flags);
    if (cGUI* gui = Gui())
        gui->ShowWnd("training");
    PlaySoundOnce("hint");
    m_state = TRAINING_SHOWN;
    if (m_modal)
    {
        m_timer.Reset(0.0f);
        m_timer.SetTarget(kModalSeconds);
    }
}

void cTraining::SetHint(const std::string& key)
{
    m_hintText = gLocaleTable ? (*gLocaleTable)[key] : std::string();
}
