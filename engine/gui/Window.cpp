/*
 * Keeps a window's controls, its focus and a set of the addresses of living windows. Messages go
 * through Call to the window function, while SetFocus notifies the controls directly.
 */
#include "engine/gui/Window.h"

#include "engine/gui/Ctrl.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/WindowFunction.h"

#include <unordered_set>

namespace vgk
{

namespace
{
std::unordered_set<const void*>& LiveWindows()
{
    // Never freed, so objects destroyed during static destruction can still sign off.
    static auto* windows = new std::unordered_set<const void*>;
    return *windows;
}
} // namespace

cWindow::cWindow(cGUI* owner, cWindowFunction* function)
    : m_owner(owner), m_function(function ? function : new cWindowFunction)
{
    LiveWindows().insert(this);
}

cWindow::~cWindow()
{
    // Signing off first makes IsLive false while the controls are being destroyed.
    LiveWindows().erase(this);
    m_focused = nullptr;
    m_hovered = nullptr;
    // Resetting one by one fixes the order of destruction, which clear() alone does not promise.
    for (auto& control : m_controls)
        control.reset();
    m_controls.clear();
    m_function.reset();
}

bool cWindow::IsLive(const void* handle)
{
    return handle && LiveWindows().count(handle) != 0;
}

int cWindow::Call(int message, int p1, int p2)
{
    return m_function ? m_function->Call(this, message, p1, p2) : 0;
}

unsigned cWindow::FindCtrl(const std::string& name) const
{
    for (size_t i = 0; i < m_controls.size(); ++i)
        if (m_controls[i]->GetName() == name)
            return static_cast<unsigned>(i);
    return GetCtrlCount();
}

cCtrl* cWindow::GetCtrl(unsigned index) const
{
    return index < m_controls.size() ? m_controls[index].get() : nullptr;
}

int cWindow::AddCtrl(cCtrl* control)
{
    m_controls.emplace_back(control);
    return static_cast<int>(m_controls.size()) - 1;
}

void cWindow::SetFocus(cCtrl* control)
{
    if (control == m_focused)
        return;
    // A hidden or ignored control can gain or lose the focus, but hears nothing of it. GetFocus
    // still returns the old control during GUI_KILLFOCUS and already the new one during
    // GUI_SETFOCUS.
    const auto reachable = [](cCtrl* c) {
        return c && c->TestFlag(CTRL_VISIBLE) && !c->TestFlag(CTRL_IGNORED);
    };
    if (reachable(m_focused))
        m_focused->OnMessage(GUI_KILLFOCUS, 0, 0);
    m_focused = control;
    if (reachable(m_focused))
        m_focused->OnMessage(GUI_SETFOCUS, 0, 0);
}

} // namespace vgk
