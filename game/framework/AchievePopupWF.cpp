/*
 * Starts a countdown when the window is shown, lowers it with each update and closes the window at
 * its end, while the base class still gets every message.
 */
#include "game/framework/AchievePopupWF.h"

#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"

namespace
{
constexpr float kShownSeconds = 5.0f;
}

int cAchievePopupWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window && IsReady())
    {
        if (message == GUI_SHOW)
            m_countdown = kShownSeconds;
        else if (message == GUI_UPDATE && m_countdown > 0.0f)
        {
            // p1 is in milliseconds: 16 takes off 0.016 s.
            m_countdown -= static_cast<float>(p1) / 1000.0f;
            if (m_countdown <= 0.0f && window->GetGUI())
                window->GetGUI()->CloseWnd(window->GetName());
        }
    }
    return cBaseWF::Call(window, message, p1, p2);
}
