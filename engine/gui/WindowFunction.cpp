/*
 * Gives a window its default behaviour by passing messages on to its controls. MouseMove finds the
 * control under the pointer and stores it in the window; presses, releases and the hover timer
 * then rely on that stored control instead of testing positions again. A control answers 0 when it
 * has consumed a message, and Call turns that into 1 for its own caller.
 */
#include "engine/gui/WindowFunction.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/gui/Window.h"
#include "engine/render/Batch.h"

namespace vgk
{

namespace
{
bool Reachable(const cCtrl* control)
{
    return control && control->TestFlag(CTRL_VISIBLE) && !control->TestFlag(CTRL_IGNORED);
}

// Seconds the pointer rests on a control before the window hears GUI_HOVER.
constexpr float kHoverDelay = 0.5f;
} // namespace

int cWindowFunction::Call(cWindow* w, int message, int p1, int p2)
{
    if (!w)
        return 0;
    switch (message)
    {
    case GUI_DRAW:
        DrawControls(w);
        return 0;
    case GUI_UPDATE:
        for (unsigned i = 0; i < w->GetCtrlCount(); ++i)
            if (cCtrl* control = w->GetCtrl(i); Reachable(control))
                control->OnMessage(GUI_UPDATE, p1, p2);
        // A negative timer is idle. The time passed arrives in p1 as milliseconds, so with steps
        // of 16 the delay of 0.5 seconds runs out on the 32nd update.
        if (w->m_hoverTimer >= 0.0f)
        {
            w->m_hoverTimer -= static_cast<float>(static_cast<unsigned>(p1)) / 1000.0f;
            if (w->m_hoverTimer <= 0.0f)
            {
                // Stopped before the call, so GUI_HOVER comes once per rest and a timer restarted
                // by the handler is not overwritten.
                w->m_hoverTimer = -1.0f;
                w->Call(GUI_HOVER, 0, w->m_hovered ? w->m_hovered->GetId() : -1);
            }
        }
        return 0;
    case GUI_KEYDOWN:
    case GUI_CHAR:
        return w->m_focused && w->m_focused->Dispatch(message, p1, p2) == 0 ? 1 : 0;
    case GUI_MOUSEMOVE:
        return MouseMove(w, p1, p2);
    case GUI_LBUTTONDOWN:
        if (!w->m_hovered || w->m_hovered->TestFlag(CTRL_DISABLED))
            return 0;
        // The focus moves only if the control consumed the press; otherwise it stays where it was.
        if (w->m_hovered->Dispatch(GUI_LBUTTONDOWN, p1, p2) != 0)
            return 0;
        w->SetFocus(w->m_hovered);
        return 1;
    case GUI_LBUTTONUP:
    {
        // The focused control hears the release too, so a drag that ends outside it can finish.
        // Comparing with this copy keeps a control from getting the release twice if the hover
        // changes in between.
        cCtrl* hovered = w->m_hovered;
        if (hovered)
            hovered->Dispatch(GUI_LBUTTONUP, p1, p2);
        if (w->m_focused && w->m_focused != hovered)
            w->m_focused->Dispatch(GUI_LBUTTONUP, p1, p2);
        return 0;
    }
    case GUI_CLOSE:
        if (w->GetGUI())
            w->GetGUI()->HideWnd(w->GetName());
        return 0;
    case GUI_ACTIVATE:
        if (cGUI* gui = w->GetGUI())
        {
            // A window that becomes active under a resting pointer picks up its hover.
            int x = 0;
            int y = 0;
            gui->GetPointerClientPos(x, y);
            gui->ClientToGUI(x, y);
            w->Call(GUI_MOUSEMOVE, 0, PackGuiPos(x, y));
        }
        return 0;
    case GUI_DEACTIVATE:
        w->SetFocus(nullptr);
        if (w->m_hovered)
            w->m_hovered->Dispatch(GUI_MOUSELEAVE, 0, 0);
        w->m_hovered = nullptr;
        w->m_hoverTimer = -1.0f;
        return 0;
    case GUI_LOCALECHANGED:
        for (unsigned i = 0; i < w->GetCtrlCount(); ++i)
        {
            // Only texts that begin with a bracket are taken as keys; others stay as they are.
            cCtrl* control = w->GetCtrl(i);
            const std::string key = control->GetText();
            // A missing key is added with an empty text, as the locale files expect.
            if (!key.empty() && key[0] == '[')
                control->SetText((*gLocaleTable)[key], 0);
        }
        return 0;
    default:
        return 0;
    }
}

void cWindowFunction::DrawControls(cWindow* w)
{
    cBatch* batch = w->GetGUI() ? w->GetGUI()->GetBatch() : nullptr;
    if (batch)
        batch->Clear();
    // Creation order puts later controls on top. Ignored controls are drawn as well, though they
    // get no updates or pointer hits.
    for (unsigned i = 0; i < w->GetCtrlCount(); ++i)
        if (cCtrl* control = w->GetCtrl(i); control->TestFlag(CTRL_VISIBLE))
            control->Draw();
    if (batch)
        batch->Flush();
}

int cWindowFunction::MouseMove(cWindow* w, int p1, int p2)
{
    const float x = static_cast<float>(GuiPosX(p2));
    const float y = static_cast<float>(GuiPosY(p2));
    cCtrl* hit = nullptr;
    // Counting down tests the topmost control first, the reverse of the drawing order.
    for (unsigned i = w->GetCtrlCount(); i-- > 0;)
    {
        cCtrl* control = w->GetCtrl(i);
        if (Reachable(control) && control->HitTest(x, y))
        {
            hit = control;
            break;
        }
    }
    if (hit != w->m_hovered)
    {
        if (Reachable(w->m_hovered))
            w->m_hovered->OnMessage(GUI_MOUSELEAVE, 0, 0);
        if (hit)
        {
            // Tested again because the leave handler just called may have hidden or ignored this
            // control. Until both handlers have run, m_hovered still names the old control.
            if (Reachable(hit))
                hit->OnMessage(GUI_MOUSEENTER, 0, 0);
            w->m_hoverTimer = kHoverDelay;
        }
        else
            w->m_hoverTimer = -1.0f;
        w->m_hovered = hit;
    }
    int result = 1;
    if (Reachable(w->m_hovered))
        result = w->m_hovered->OnMessage(GUI_MOUSEMOVE, p1, p2);
    // The focused control keeps getting moves after the pointer has left it, which lets a drag go
    // on; its answer does not affect the result.
    if (w->m_focused && w->m_focused != w->m_hovered)
        w->m_focused->Dispatch(GUI_MOUSEMOVE, p1, p2);
    return result == 0 ? 1 : 0;
}

} // namespace vgk
