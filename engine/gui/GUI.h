#pragma once
// The window manager: windows by name, the stack of shown windows (front = bottom), the
// posted-message queue delivered at the next update, the virtual GUI space (origin bottom
// left, y up) and the mouse cursor image.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

class cBatch;

namespace vgk
{
class cTexture;
class cWindow;
class cWindowFunction;
} // namespace vgk

// A queued message. The window is held weakly: an entry for a window that was replaced under
// its name and destroyed is dropped instead of reaching freed memory.
struct GuiPostedMessage
{
    int message = 0;
    std::weak_ptr<vgk::cWindow> window;
    int p1 = 0;
    int p2 = 0;
};

// x, y: the hot spot in client pixels with y up. align uses the flags of the Lua table align.
struct GuiCursor
{
    float x = 0.0f;
    float y = 0.0f;
    float w = 64.0f;
    float h = 64.0f;
    vgk::cTexture* texture = nullptr;
    int align = 9;
};

class cGUI
{
public:
    // The batch is the engine core's 2D batch that windows and controls draw into.
    cGUI(float virtualWidth, float virtualHeight, cBatch* batch);
    cGUI(const cGUI&) = delete;
    cGUI& operator=(const cGUI&) = delete;
    ~cGUI();

    // A client pixel position, in place, to GUI units.
    void ClientToGUI(int& x, int& y) const;
    void SetClientRect(int x, int y, int width, int height);

    void Render();
    // Once per fixed step: delivers the queue, then queues GUI_UPDATE for the shown windows.
    void Update(float dt);

    vgk::cWindow* CreateWnd(const std::string& name, vgk::cWindowFunction* function);
    int ShowWnd(const std::string& name);
    int HideWnd(const std::string& name);
    int CloseWnd(const std::string& name);
    bool IsWndShown(const std::string& name) const;
    // Lookups never add entries. Null for an unknown name.
    vgk::cWindow* FindWnd(const std::string& name) const;
    // With FirstWnd, visits every window in name order.
    vgk::cWindow* FirstWnd() const;
    vgk::cWindow* NextWnd(vgk::cWindow* window) const;

    int PostMessage(vgk::cWindow* window, int message, int p1, int p2);

    // Input in client pixels; true when a window consumed it.
    bool OnKeyDown(int key);
    bool OnChar(int character);
    bool OnMouseMove(int x, int y);
    // state: 0 pressed, 1 released.
    bool OnMouseButton(int x, int y, int button, int state);
    void OnLocaleChanged();

    // The last pointer position seen by OnMouseMove, in client pixels (y down).
    void GetPointerClientPos(int& x, int& y) const;

    cBatch* GetBatch() const { return m_batch; }
    float GetVirtualWidth() const { return m_virtualWidth; }
    float GetVirtualHeight() const { return m_virtualHeight; }
    GuiCursor& GetCursor() { return m_cursor; }
    bool IsCursorVisible() const { return m_cursorVisible; }
    void SetCursorVisible(bool visible) { m_cursorVisible = visible; }
    bool IsCaretBlinkOn() const { return m_caretBlink; }

private:
    using WindowPtr = std::shared_ptr<vgk::cWindow>;

    // Offers a message to the shown windows from the top down; handlers may change the
    // stack, so the walk goes over a copy.
    bool Walk(int message, int p1, int p2);
    WindowPtr Find(const std::string& name) const;
    bool IsShown(const vgk::cWindow* window) const;
    void DrawCursor();

    std::deque<GuiPostedMessage> m_posted;
    std::map<std::string, WindowPtr> m_windows;
    std::vector<WindowPtr> m_shown;
    float m_virtualWidth;
    float m_virtualHeight;
    int m_clientX = 0;
    int m_clientY = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    bool m_cursorVisible = true;
    GuiCursor m_cursor;
    bool m_caretBlink = false;
    // Kept per manager (one per program) so that tests start from a known phase.
    float m_caretTimer = 0.0f;
    cBatch* m_batch;
    int m_pointerX = 0;
    int m_pointerY = 0;
};
