/*
 * Supplies the default behaviour that controls override, and keeps a set of the addresses of
 * living controls. Messages enter through Dispatch, which filters by flags before the virtual
 * OnMessage; results leave through Notify, which posts them to the window with the control's id.
 * The default geometry, font and alignment setters only call the virtual Refresh, so a derived
 * class can update its layout there.
 */
#include "engine/gui/Ctrl.h"

#include "engine/gui/EngineHost.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"

#include <cmath>
#include <unordered_set>

namespace vgk
{

namespace
{
std::unordered_set<const void*>& LiveControls()
{
    // Never freed, so objects destroyed during static destruction can still sign off.
    static auto* controls = new std::unordered_set<const void*>;
    return *controls;
}

cGUI* EngineGUI()
{
    return g_engineHost ? g_engineHost->GetGUI() : nullptr;
}

uint32_t Channel(float value)
{
    if (std::isnan(value))
        return 0;
    const float scaled = value * 255.0f;
    if (scaled <= 0.0f)
        return 0;
    if (scaled >= 255.0f)
        return 255;
    return static_cast<uint32_t>(scaled);
}
} // namespace

uint32_t ColorFromFloats(float r, float g, float b)
{
    return MakeARGB(Channel(r), Channel(g), Channel(b), 0xFF);
}

cCtrl::cCtrl(cWindow* window, const std::string& name)
    : m_window(window), m_gui(window ? window->GetGUI() : EngineGUI()), m_name(name)
{
    // The window receives the pointer while only the base part exists, so a virtual call from
    // AddCtrl would reach the cCtrl version.
    LiveControls().insert(this);
    if (m_window)
        m_id = m_window->AddCtrl(this);
}

cCtrl::~cCtrl()
{
    // Runs after the derived destructors, so the control still counts as live during those.
    LiveControls().erase(this);
}

bool cCtrl::IsLive(const void* handle)
{
    // Only compares addresses and never follows the pointer, so a stale one may be passed. It must
    // be the cCtrl address, as that is what the constructor stored.
    return handle && LiveControls().count(handle) != 0;
}

int cCtrl::OnMessage(int message, int, int)
{
    switch (message)
    {
    case GUI_KEYDOWN:
    case GUI_CHAR:
        // 1 leaves keys unconsumed unless a derived class handles them.
        return 1;
    case GUI_MOUSEENTER:
    case GUI_MOUSELEAVE:
        if (m_window)
            m_window->Call(message, 0, m_id);
        return 0;
    default:
        return 0;
    }
}

void cCtrl::Move(float, float, int)
{
    Refresh();
}

void cCtrl::SetRect(float, float, float, float, int)
{
    Refresh();
}

void cCtrl::SetUVRect(float, float, float, float, int) {}

void cCtrl::SetFrame(float, float, float, float, float, float, int)
{
    Refresh();
}

void cCtrl::SetUVFrame(float, float, float, float, float, float, int) {}

bool cCtrl::HitTest(float, float) const
{
    return false;
}

void cCtrl::Show(bool show)
{
    SetFlag(CTRL_VISIBLE, show);
}

void cCtrl::Enable(bool enable)
{
    SetFlag(CTRL_DISABLED, !enable);
}

void cCtrl::Ignore(bool ignore)
{
    SetFlag(CTRL_IGNORED, ignore);
}

void cCtrl::Select(bool select)
{
    SetFlag(CTRL_SELECTED, select);
}

void cCtrl::SetTexture(std::string, int) {}

void cCtrl::SetColor(float, float, float, int) {}

void cCtrl::SetText(std::string text, int)
{
    // Refresh runs before the text is stored, so on the first call an override still finds GetText
    // empty.
    Refresh();
    // The first text stays: a locale key is translated again at every language change.
    if (m_text.empty())
        m_text = std::move(text);
}

void cCtrl::SetFont(std::string, int)
{
    Refresh();
}

void cCtrl::SetAlign(int, int)
{
    Refresh();
}

int cCtrl::Dispatch(int message, int p1, int p2)
{
    if (!TestFlag(CTRL_VISIBLE) || TestFlag(CTRL_IGNORED))
        return 1;
    return OnMessage(message, p1, p2);
}

void cCtrl::Notify(int message, int p1)
{
    // Parts of composite controls have no window and stay silent; their owner posts under its own
    // id.
    if (m_window && m_gui)
        m_gui->PostMessage(m_window, message, p1, m_id);
}

cBatch* cCtrl::GetBatch() const
{
    return m_gui ? m_gui->GetBatch() : nullptr;
}

void cCtrl::SetFlag(int mask, bool on)
{
    if (on)
        m_flags |= mask;
    else
        m_flags &= ~mask;
}

} // namespace vgk
