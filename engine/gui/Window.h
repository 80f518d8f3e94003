#pragma once
// A named, flat set of controls with one window function. Later controls lie on top.

#include <memory>
#include <string>
#include <vector>

class cGUI;

namespace vgk
{

class cCtrl;
class cWindowFunction;

class cWindow : public std::enable_shared_from_this<cWindow>
{
public:
    // A null function gives the window the default one.
    cWindow(cGUI* owner, cWindowFunction* function);
    cWindow(const cWindow&) = delete;
    cWindow& operator=(const cWindow&) = delete;
    // Deletes the controls in creation order, then the window function.
    ~cWindow();

    // True while a window lives at that address; Lua hands windows around as raw pointers.
    static bool IsLive(const void* handle);

    cGUI* GetGUI() const { return m_owner; }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    cWindowFunction* GetFunction() const { return m_function.get(); }
    // Through the window function; 0 when there is none.
    int Call(int message, int p1, int p2);

    // The first control of that name in creation order, or the control count.
    unsigned FindCtrl(const std::string& name) const;
    unsigned GetCtrlCount() const { return static_cast<unsigned>(m_controls.size()); }
    // Null out of range.
    cCtrl* GetCtrl(unsigned index) const;
    // Called by the control's constructor; the window owns the control from then on.
    // Returns the control's index, its id.
    int AddCtrl(cCtrl* control);

    void SetFocus(cCtrl* control);
    cCtrl* GetFocus() const { return m_focused; }
    cCtrl* GetHover() const { return m_hovered; }
    float GetHoverTimer() const { return m_hoverTimer; }

    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool IsModal() const { return m_modal; }
    void SetModal(bool modal) { m_modal = modal; }
    // Asked to close and not hidden yet (a fade-out): the pointer passes it by.
    bool IsClosing() const { return m_closing; }
    void SetClosing(bool closing) { m_closing = closing; }

private:
    // The default window function keeps the hover state.
    friend class cWindowFunction;

    cGUI* m_owner;
    std::string m_name;
    std::vector<std::unique_ptr<cCtrl>> m_controls;
    cCtrl* m_focused = nullptr;
    cCtrl* m_hovered = nullptr;
    float m_hoverTimer = -1.0f;
    std::unique_ptr<cWindowFunction> m_function;
    bool m_active = false;
    bool m_modal = false;
    bool m_closing = false;
};

} // namespace vgk
