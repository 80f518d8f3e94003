#include "game/framework/TrainingWF.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "game/framework/AnimationCtrl.h"
#include "game/framework/BaseWF.h"
#include "game/framework/LevelScreen.h"
#include "game/framework/Middle.h"

#include <algorithm>
#include <cmath>

namespace
{
// As every game window: a full fade lasts 0.5 s.
constexpr float kFadeSpeed = 2.0f;

void BlockHover(bool blocked)
{
    if (cHoverScreen* screen = CurrentScreenAs<cHoverScreen>())
        screen->SetHoverBlocked(blocked);
}
}  // namespace

cTrainingWF::cTrainingWF()
{
    m_alpha.speed = kFadeSpeed;
}

void cTrainingWF::ShowHint(float distance, const std::string& text, const vec2& focus,
                           bool clickToContinue, int flags)
{
    if (m_incomplete)
        return;
    m_clickToContinue = clickToContinue;
    m_arrow->Show(focus.x != 0.0f || focus.y != 0.0f);
    const rect current = m_arrow->GetRect();
    float w = std::fabs(current.w);
    float h = std::fabs(current.h);
    float x = focus.x + distance;
    float y = focus.y + distance;
    if (flags & HINT_LEFT)
    {
        x = focus.x - distance;
        w = -w;
    }
    // The GUI's y axis points up, so this puts the arrow below the focus.
    if (flags & HINT_BELOW)
    {
        y = focus.y - distance;
        h = -h;
    }
    // The rectangle starts at the corner off the focus and extends away from it; the picture
    // is mirrored with it.
    m_arrow->SetRect(x, y, w, h, 0);
    m_arrow->SetScale(w < 0.0f ? -1.0f : 1.0f, h < 0.0f ? -1.0f : 1.0f);
    m_text->SetText(clickToContinue ? text + "\n" + LocaleString("ClickToContinue") : text, 0);
}

bool cTrainingWF::GetArrowArea(rect& area) const
{
    if (!m_arrow || !m_arrow->TestFlag(vgk::CTRL_VISIBLE))
        return false;
    // A mirrored arrow's rectangle extends to the left or downwards from its corner.
    const rect r = m_arrow->GetRect();
    area = rect{std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), std::fabs(r.w), std::fabs(r.h)};
    return true;
}

void cTrainingWF::Draw(vgk::cWindow* window)
{
    cBatch* batch = window->GetGUI() ? window->GetGUI()->GetBatch() : nullptr;
    if (!batch)
        return;
    const bool fading = m_alpha.value < 1.0f;
    if (fading)
        SetDrawAlpha(m_alpha.value);
    batch->Clear();
    // The arrow lies under the frame; other controls of the window are not drawn.
    if (m_arrow->TestFlag(vgk::CTRL_VISIBLE))
        m_arrow->Draw();
    m_frame->Draw();
    m_text->Draw();
    batch->Flush();
    if (fading)
        SetDrawAlpha(1.0f);
}

void cTrainingWF::TrackPointer(int position)
{
    const float x = static_cast<float>(GuiPosX(position));
    const float y = static_cast<float>(GuiPosY(position));
    const rect frame = m_frame->GetRect();
    BlockHover(x > frame.x && x < frame.x + frame.w && y > frame.y && y < frame.y + frame.h);
}

int cTrainingWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    switch (message)
    {
    case GUI_DRAW:
        if (!m_incomplete)
            Draw(window);
        return 0;
    case GUI_UPDATE:
        m_alpha.Step(static_cast<float>(p1) / 1000.0f);
        if (m_alpha.value == 0.0f && window->GetGUI())
            window->GetGUI()->HideWnd(window->GetName());
        if (m_arrow)
            m_arrow->OnMessage(GUI_UPDATE, p1, p2);
        break;
    case GUI_MOUSEMOVE:
        if (!m_incomplete)
            TrackPointer(p2);
        break;
    case GUI_LBUTTONDOWN:
        // "Click to continue": the level closes the hint with this press, so it passes.
        if (m_clickToContinue)
            return 0;
        break;
    case GUI_SHOW:
        m_alpha.SetTarget(1.0f);
        break;
    case GUI_CLOSE:
        m_alpha.SetTarget(0.0f);
        return 0;
    case GUI_FILLED:
        m_arrow = dynamic_cast<cAnimationCtrl*>(GetControl(window, "arrow"));
        m_text = GetControl(window, "text");
        m_frame = GetControl(window, "frame");
        m_incomplete = !m_arrow || !m_text || !m_frame;
        break;
    case GUI_HIDE:
        if (g_middle)
            g_middle->OnWindowHidden(window->GetName());
        BlockHover(false);
        break;
    default:
        break;
    }
    return vgk::cWindowFunction::Call(window, message, p1, p2);
}
