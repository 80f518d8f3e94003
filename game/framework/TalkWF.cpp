#include "game/framework/TalkWF.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "game/framework/FaceCtrl.h"
#include "game/framework/LevelScreen.h"

#include <algorithm>

namespace
{
// Opacity per second: a line fades in within a third of a second.
constexpr float kFadeSpeed = 3.0f;
// Updates between the close request and the window's disappearance.
constexpr int kCloseUpdates = 2;
// A talk clicked away fades out and ends only once no press came for this long: the quick
// presses that skipped its lines never land on the level behind it.
constexpr int kPressGuardMs = 400;
}  // namespace

void cTalkWF::Draw(vgk::cWindow* window)
{
    cBatch* batch = window->GetGUI() ? window->GetGUI()->GetBatch() : nullptr;
    if (!batch)
        return;
    const auto isFace = [this](const vgk::cCtrl* control) {
        return control == m_faces[0] || control == m_faces[1];
    };
    if (m_alpha < 1.0f)
        SetDrawAlpha(m_alpha);
    batch->Clear();
    for (unsigned i = 0; i < window->GetCtrlCount(); ++i)
    {
        vgk::cCtrl* control = window->GetCtrl(i);
        if (control->TestFlag(vgk::CTRL_VISIBLE) && !isFace(control))
            control->Draw();
    }
    batch->Flush();
    SetDrawAlpha(1.0f);
    // The faces stay opaque over the fading lines.
    batch->Clear();
    for (cFaceCtrl* face : m_faces)
        if (face && face->TestFlag(vgk::CTRL_VISIBLE))
            face->Draw();
    batch->Flush();
}

void cTalkWF::Advance(int message, int key)
{
    cTalkLevel* level = CurrentScreenAs<cTalkLevel>();
    if (!level)
        return;
    if (message == GUI_LBUTTONDOWN && level->IsTalkOver())
    {
        m_pressGuardMs = kPressGuardMs;
        return;
    }
    if ((message == GUI_KEYDOWN && key == 27) || level->IsTalkOver())
    {
        m_pressGuardMs = 0;
        level->EndTalk();
        return;
    }
    m_alpha = 0.0f;
    level->NextTalkLine();
}

int cTalkWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    switch (message)
    {
    case GUI_FILLED:
        m_faces[0] = dynamic_cast<cFaceCtrl*>(GetControl(window, "left_face"));
        m_faces[1] = dynamic_cast<cFaceCtrl*>(GetControl(window, "right_face"));
        break;
    case GUI_SHOW:
        m_alpha = 0.0f;
        m_pressGuardMs = 0;
        break;
    case GUI_UPDATE:
        if (m_pressGuardMs > 0)
        {
            m_pressGuardMs -= p1;
            m_alpha = std::max(0.0f, static_cast<float>(m_pressGuardMs) / kPressGuardMs);
            if (m_pressGuardMs <= 0)
                if (cTalkLevel* level = CurrentScreenAs<cTalkLevel>())
                    level->EndTalk();
            return 0;
        }
        if (m_closeCountdown > 0 && --m_closeCountdown == 0 && window->GetGUI())
            window->GetGUI()->HideWnd(window->GetName());
        if (m_alpha < 1.0f)
        {
            m_alpha += static_cast<float>(p1) / 1000.0f * kFadeSpeed;
            if (m_alpha > 1.0f)
                m_alpha = 1.0f;
        }
        // The controls still get the update, so the speakers' mouths move.
        vgk::cWindowFunction::Call(window, message, p1, p2);
        return 0;
    case GUI_CLOSE:
        m_closeCountdown = kCloseUpdates;
        return 0;
    case GUI_DRAW:
        Draw(window);
        return 0;
    case GUI_LBUTTONDOWN:
        if (m_pressGuardMs > 0)
        {
            m_pressGuardMs = kPressGuardMs;
            return 1;
        }
        Advance(message, p1);
        break;
    case GUI_KEYDOWN:
        Advance(message, p1);
        break;
    default:
        break;
    }
    return KeepKeys(message, vgk::cWindowFunction::Call(window, message, p1, p2));
}
