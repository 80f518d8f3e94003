// The tutorial on the played level: the first step of the level's chain, the step in the
// tick with its backstop, the keys and clicks that close a modal hint, and the screen areas
// (the HUD's panels, the tutorial arrow) that object popups stay off.
#include "game/rules/VamirWidget.h"

#include "engine/base/FixedStep.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "game/framework/BaseWF.h"
#include "game/framework/HudPanels.h"
#include "game/framework/Player.h"
#include "game/framework/Tolvar.h"
#include "game/framework/TrainingWF.h"

namespace
{
// Behind the step's own 7 s: a modal hint is never left open longer than this.
constexpr float kModalBackstop = 10.0f;

cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}

bool HintsOn()
{
    const cPlayer* player = g_tolvar ? g_tolvar->GetPlayer() : nullptr;
    return player && player->hints;
}
}  // namespace

void cVamirWidget::FindTrainingWindow()
{
    cGUI* gui = Gui();
    vgk::cWindow* window = gui ? gui->FindWnd("training") : nullptr;
    m_trainingWindow = window ? dynamic_cast<cTrainingWF*>(window->GetFunction()) : nullptr;
}

int cVamirWidget::GetTrainingState() const
{
    return m_training ? m_training->GetState() : -1;
}

void cVamirWidget::StepTraining()
{
    if (!m_training)
        return;
    if (m_training->IsFinished() || !HintsOn())
    {
        m_training.reset();
        cGUI* gui = Gui();
        if (gui && gui->IsWndShown("training"))
            gui->CloseWnd("training");
        return;
    }
    // The step that closed hands over its successor; the old one is not touched again.
    if (std::unique_ptr<cTraining> next = m_training->Update(m_trainingWindow))
        m_training = std::move(next);
    if (m_training->GetState() != TRAINING_SHOWN || !m_training->IsModal())
    {
        m_trainingTimeout.Reset(0.0f);
        return;
    }
    const int step = m_trainingTimeout.Step(kFixedStep);
    if (step == TWEEN_IDLE)
    {
        m_trainingTimeout.Reset(0.0f);
        m_trainingTimeout.SetTarget(kModalBackstop);
    }
    else if (step == TWEEN_ARRIVED)
        m_training->SetState(TRAINING_CLOSE);
}

void cVamirWidget::GetHintKeepClear(std::vector<rect>& areas) const
{
    cGUI* gui = Gui();
    if (vgk::cWindow* hud = gui && gui->IsWndShown("level") ? gui->FindWnd("level") : nullptr)
        for (const std::string& panel : HudPanelsOverTheWorld())
            if (vgk::cCtrl* control = GetControl(hud, panel);
                control && control->TestFlag(vgk::CTRL_VISIBLE))
                areas.push_back(control->GetRect());
    if (!m_training || m_training->GetState() != TRAINING_SHOWN || !m_trainingWindow)
        return;
    rect arrow;
    if (m_trainingWindow->GetArrowArea(arrow))
        areas.push_back(arrow);
    // A refusal drawn under the hint's frame would show no word of it.
    if (vgk::cCtrl* frame = FindControl("training", "frame"); frame && frame->TestFlag(vgk::CTRL_VISIBLE))
        areas.push_back(frame->GetRect());
}

bool cVamirWidget::IsModalHintShown() const
{
    return m_training && m_training->GetState() == TRAINING_SHOWN && m_training->IsModal();
}

void cVamirWidget::CloseModalHint()
{
    if (IsModalHintShown() && m_training->TakesAnswer())
        m_training->SetState(TRAINING_CLOSE);
}

bool cVamirWidget::CloseModalHintAtCursor()
{
    if (!IsModalHintShown())
        return false;
    vgk::cCtrl* frame = FindControl("training", "frame");
    if (!frame || !g_middle || !frame->GetRect().Contains(g_middle->GetCursorGuiPos()))
        return false;
    // A press on the frame before the hint takes answers is still no click on what lies under it.
    if (m_training->TakesAnswer())
        m_training->SetState(TRAINING_CLOSE);
    return true;
}
