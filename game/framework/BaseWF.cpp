/*
 * Gives window functions their lookups by name and their fading. Showing or closing a window only
 * sets the opacity target; GUI_UPDATE moves the opacity towards it, GUI_DRAW applies it, and the
 * update that finds it at zero hides the window. Derived handlers ask IsReady before acting and
 * pass messages on to cBaseWF::Call, without which the fade would stand still.
 */
#include "game/framework/BaseWF.h"

#include "engine/base/MathTypes.h"
#include "engine/gui/Ctrl.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/LocaleTable.h"
#include "engine/log/Log.h"
#include "engine/gui/Window.h"
#include "engine/platform/Game.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"
#include "game/framework/Middle.h"

namespace
{
// Opacity per second: a full fade lasts 0.5 s.
constexpr float kFadeSpeed = 2.0f;

cGUI* Gui()
{
    return g_game ? g_game->GetGUI() : nullptr;
}

// A uniform scale about the centre of the GUI space: translate by minus the centre, scale,
// translate back (row vectors, so the first step is the leftmost factor).
mat4 ZoomAboutCentre(float scale, float cx, float cy)
{
    mat4 toOrigin;
    toOrigin.Translation(-cx, -cy, 0.0f);
    mat4 zoom;
    zoom.Scale(scale, scale, 1.0f);
    mat4 back;
    back.Translation(cx, cy, 0.0f);
    mat4 scaled;
    // Multiplied in two steps, since the order decides the result: the centre must lie on the
    // origin when the scale is applied.
    mat4::Multiply(scaled, toOrigin, zoom);
    mat4 result;
    mat4::Multiply(result, scaled, back);
    return result;
}
}  // namespace

bool PostClick(vgk::cWindow* window, const std::string& controlName)
{
    if (!window)
        return false;
    // The click is dropped when the window has no GUI, yet the answer is still true; it tells only
    // that there was a window.
    if (cGUI* gui = window->GetGUI())
        gui->PostMessage(window, GUI_CLICK, 0, static_cast<int>(window->FindCtrl(controlName)));
    return true;
}

bool IsControl(vgk::cWindow* window, int id, const std::string& controlName)
{
    // A missing control's lookup gives the control count, which no control has as its id.
    return window && id >= 0 && static_cast<unsigned>(id) < window->GetCtrlCount() &&
           static_cast<unsigned>(id) == window->FindCtrl(controlName);
}

vgk::cCtrl* GetControl(vgk::cWindow* window, const std::string& controlName)
{
    return window ? window->GetCtrl(window->FindCtrl(controlName)) : nullptr;
}

vgk::cCtrl* FindControl(const std::string& windowName, const std::string& controlName)
{
    cGUI* gui = Gui();
    vgk::cWindow* window = gui ? gui->FindWnd(windowName) : nullptr;
    if (!window)
    {
        Log("FindControl", "^5", "window '%s' not found", windowName);
        return nullptr;
    }
    vgk::cCtrl* control = GetControl(window, controlName);
    if (!control)
        Log("FindControl", "^5", "control '%s' not found in window '%s'", controlName, windowName);
    return control;
}

int SendMessage(const std::string& windowName)
{
    cGUI* gui = Gui();
    vgk::cWindow* window = gui ? gui->FindWnd(windowName) : nullptr;
    if (!window)
    {
        Log("SendMessage", "^5", "window '%s' not found\n", windowName);
        return 0;
    }
    // Calls the window directly instead of posting, so its handler has finished by the time this
    // returns.
    return window->Call(GUI_REFRESH, 0, 0);
}

int KeepKeys(int message, int result)
{
    return message == GUI_KEYDOWN ? 1 : result;
}

void SetDrawAlpha(float alpha)
{
    // The fraction is cut off: 0.5 gives 127, hence the colour 0x7FFFFFFF. The mask keeps the low
    // eight bits, so an alpha above 1 wraps around instead of saturating.
    const uint32_t byte = static_cast<uint32_t>(static_cast<int>(alpha * 255.0f)) & 0xFFu;
    SetDrawColor((byte << 24) | 0xFFFFFFu);
}

cBaseWF::cBaseWF()
{
    m_alpha.speed = kFadeSpeed;
}

int cBaseWF::SetError(vgk::cWindow* window, const std::string& text)
{
    // Nothing in this class clears the flag again. An empty text sets it without a log line.
    m_error = true;
    if (!text.empty())
        Log("GUI", "^5", "[%s] %s", window ? window->GetName() : std::string(), text);
    return 0;
}

bool cBaseWF::IsReady() const
{
    // Ready means at rest or heading for a target other than zero. A window at 0.4 is ready while
    // fading in to 1 but not while fading out to 0.
    return !m_error && (m_alpha.value == m_alpha.to || m_alpha.to != 0.0f);
}

void cBaseWF::Draw(vgk::cWindow* window, int p1, int p2)
{
    const float value = m_alpha.value;
    const bool fading = value < 1.0f;
    cGUI* gui = window->GetGUI();
    if (fading)
    {
        SetDrawAlpha(value);
        if (g_render && gui && ZoomsWhileFading())
        {
            // The zoom shrinks to nothing as the window becomes opaque: 1.1 at opacity 0, 1.05 at
            // 0.5 and 1 at full opacity.
            const float scale = 1.1f - 0.1f * value;
            g_render->SetTransform(ZoomAboutCentre(scale, gui->GetVirtualWidth() * 0.5f,
                                                   gui->GetVirtualHeight() * 0.5f),
                                   TRANSFORM_WORLD);
        }
    }
    vgk::cWindowFunction::Call(window, GUI_DRAW, p1, p2);
    if (fading)
    {
        // Transform and draw colour outlast this window, so both are put back, or whatever is
        // drawn next would inherit the fade.
        if (g_render)
            g_render->SetTransform(mat4(), TRANSFORM_WORLD);
        SetDrawColor(0xFFFFFFFFu);
    }
}

int cBaseWF::Call(vgk::cWindow* window, int message, int p1, int p2)
{
    if (!window)
        return 0;
    switch (message)
    {
    case GUI_DRAW:
        Draw(window, p1, p2);
        return 0;
    case GUI_UPDATE:
        // p1 is in milliseconds: an update of 100 moves the opacity by 0.2 at kFadeSpeed.
        m_alpha.Step(static_cast<float>(p1) / 1000.0f);
        if (m_alpha.value == 0.0f && window->GetGUI())
            window->GetGUI()->HideWnd(window->GetName());
        break;
    case GUI_KEYDOWN:
        // Keeps Esc working for a window in the error state, whose derived handlers no longer
        // react. A ready window's Esc goes on to the base class.
        if (!IsReady() && p1 == 27)
        {
            if (window->GetGUI())
                window->GetGUI()->CloseWnd(window->GetName());
            return 1;
        }
        break;
    case GUI_SHOW:
        // Showing during a fade out only turns the target round; the opacity climbs from where it
        // is.
        m_alpha.SetTarget(1.0f);
        break;
    case GUI_CLOSE:
        // Returns without the base class: the window has to stay shown while it fades, and
        // GUI_UPDATE hides it at zero.
        m_alpha.SetTarget(0.0f);
        return 0;
    case GUI_HIDE:
        if (g_middle)
            g_middle->OnWindowHidden(window->GetName());
        break;
    default:
        break;
    }
    return vgk::cWindowFunction::Call(window, message, p1, p2);
}
