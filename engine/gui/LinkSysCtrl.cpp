/*
 * Turns pointer messages into sounds, colour changes and a click notification, then passes each
 * message on to the label. Leaving the link clears m_pressed, so a press that is dragged off and
 * released gives no click.
 */
#include "engine/gui/LinkSysCtrl.h"

#include "engine/audio/Sound.h"
#include "engine/gui/GuiMessage.h"

namespace vgk
{

int cLinkSysCtrl::OnMessage(int message, int p1, int p2)
{
    switch (message)
    {
    case GUI_LBUTTONDOWN:
        PlaySoundOnce("click");
        m_pressed = true;
        break;
    case GUI_LBUTTONUP:
        if (m_pressed)
            Notify(GUI_CLICK, 0);
        m_pressed = false;
        break;
    case GUI_MOUSEENTER:
        PlaySoundOnce("mouse_in");
        SetTextColor(m_hoverColor);
        break;
    case GUI_MOUSELEAVE:
        m_pressed = false;
        SetTextColor(m_normalColor);
        break;
    default:
        break;
    }
    return cLabelCtrl::OnMessage(message, p1, p2);
}

void cLinkSysCtrl::SetColor(float r, float g, float b, int parts)
{
    if (parts != 0)
    {
        m_hoverColor = ColorFromFloats(r, g, b);
        return;
    }
    m_normalColor = ColorFromFloats(r, g, b);
    // Shown at once even under the pointer; the hover colour returns at the next enter.
    SetTextColor(m_normalColor);
}

} // namespace vgk
