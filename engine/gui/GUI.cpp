/*
 * Owns the windows by name, keeps the shown ones in a stack, and moves messages between the
 * program and them. Input arrives in client pixels, is converted to GUI units and offered from the
 * top window down; drawing runs from the bottom up, with the cursor last. Posted messages wait for
 * Update. Window handlers may call back into the manager and change its containers, so loops that
 * call windows go over copies, which also keep those windows alive meanwhile.
 */
#include "engine/gui/GUI.h"

#include "engine/base/PictureArea.h"
#include "engine/gui/GuiMessage.h"
#include "engine/gui/Window.h"
#include "engine/gui/WindowFunction.h"
#include "engine/log/Log.h"
#include "engine/render/Batch.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Render.h"

#include <algorithm>

cGUI::cGUI(float virtualWidth, float virtualHeight, cBatch* batch)
    : m_virtualWidth(virtualWidth), m_virtualHeight(virtualHeight), m_batch(batch)
{
}

cGUI::~cGUI()
{
    // The stack and the queue are emptied first, so nothing counts as shown during GUI_DESTROY.
    // The map is cleared only after the calls, so handlers can still find windows by name.
    m_shown.clear();
    m_posted.clear();
    const std::map<std::string, WindowPtr> windows = m_windows;
    for (const auto& entry : windows)
        entry.second->Call(GUI_DESTROY, 0, 0);
    m_windows.clear();
}

// Integer arithmetic, multiplying before dividing to keep precision. With a virtual size of 1024
// by 768, a client of 1920 by 1080 and a picture 1440 wide starting at 240, the point (960, 270)
// gives x = 960 - 240 = 720, then 384, then 512 after widening by 1920/1440, and y = 768 - 192 =
// 576.
void cGUI::ClientToGUI(int& x, int& y) const
{
    const int w = m_clientWidth;
    const int h = m_clientHeight;
    // Until SetClientRect has given a size, the position stays as it came and nothing is divided
    // by zero.
    if (w == 0 || h == 0)
        return;
    // Only a client wider than the picture has side bars.
    const PictureColumns picture = PictureColumnsOf(w, h);
    const int vw = static_cast<int>(m_virtualWidth);
    const int vh = static_cast<int>(m_virtualHeight);
    x -= picture.start;
    x = vw * x / w;
    y = vh - vh * y / h;
    if (picture.width < w)
        x = x * w / picture.width;
}

void cGUI::SetClientRect(int x, int y, int width, int height)
{
    m_clientX = x;
    m_clientY = y;
    m_clientWidth = width;
    m_clientHeight = height;
}

namespace
{
void ResetRenderStates()
{
    if (!g_render)
        return;
    g_render->SetBlend(0, 0);
    g_render->SetAlphaTest(0, 0.0f);
    g_render->SetVertexFormat(cVertexFormat::Vertex2D());
    g_render->SetViewport(0, 0, 0, 0);
}
} // namespace

void cGUI::Render()
{
    Begin2D(m_virtualWidth, m_virtualHeight, true);
    if (g_render)
    {
        g_render->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
        g_render->SetAlphaTest(D3DCMP_GREATER, 0.05f);
    }
    // Bottom to top, so that later windows cover earlier ones.
    const std::vector<WindowPtr> shown = m_shown;
    for (const WindowPtr& window : shown)
        window->Call(GUI_DRAW, 0, 0);
    ResetRenderStates();
    if (m_cursorVisible)
        DrawCursor();
    // DrawCursor sets blending and alpha test of its own, hence the second reset.
    ResetRenderStates();
}

void cGUI::DrawCursor()
{
    if (m_clientWidth <= 0 || m_clientHeight <= 0 || !m_batch)
        return;
    // Client pixels, in whatever viewport the frame has.
    Begin2D(static_cast<float>(m_clientWidth), static_cast<float>(m_clientHeight), false);
    if (g_render)
    {
        g_render->SetBlend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
        g_render->SetAlphaTest(D3DCMP_GREATER, 12.0f / 255.0f);
    }
    // Right wins over centre and top over middle.
    rect r{m_cursor.x, m_cursor.y, m_cursor.w, m_cursor.h};
    // The hot spot has y up, so subtracting the height hangs the image below it: with bit 8 set,
    // as in the default align of 9, a hot spot at y 700 and a height of 64 give a bottom edge at
    // 636.
    if (m_cursor.align & 2)
        r.x = m_cursor.x - r.w * 0.5f;
    if (m_cursor.align & 4)
        r.x = m_cursor.x - r.w;
    if (m_cursor.align & 0x10)
        r.y = m_cursor.y - r.h * 0.5f;
    if (m_cursor.align & 8)
        r.y = m_cursor.y - r.h;
    m_batch->Clear();
    m_batch->PushQuad(m_cursor.texture, rect{0.0f, 0.0f, 1.0f, 1.0f}, r, 0xFFFFFFFF);
    // Flushed here, while the client-pixel projection and the blend states set above still apply.
    m_batch->Flush();
}

void cGUI::Update(float dt)
{
    // Runs until the queue is empty, so a message posted by a handler is delivered in this same
    // pass. Each entry is copied and removed before its call, because the handler may add to the
    // queue.
    while (!m_posted.empty())
    {
        GuiPostedMessage entry = m_posted.front();
        m_posted.pop_front();
        if (WindowPtr window = entry.window.lock())
            window->Call(entry.message, entry.p1, entry.p2);
    }
    if (!m_shown.empty())
    {
        // Cut to whole milliseconds: a step of 1/60 s is passed on as 16. Being queued after the
        // delivery loop, it reaches the windows at the next Update.
        const int ms = static_cast<int>(dt * 1000.0f);
        for (const WindowPtr& window : m_shown)
            m_posted.push_back({GUI_UPDATE, window, ms, 0});
    }
    m_caretTimer += dt;
    if (m_caretTimer > 0.5f)
    {
        // The timer restarts from zero and drops the excess: with steps of 0.2 s the caret flips
        // on every third one, at 0.6 s.
        m_caretTimer = 0.0f;
        m_caretBlink = !m_caretBlink;
    }
}

// The window is stored before GUI_CREATE, so its handler can already find it by name. The returned
// pointer owns nothing.
vgk::cWindow* cGUI::CreateWnd(const std::string& name, vgk::cWindowFunction* function)
{
    auto window = std::make_shared<vgk::cWindow>(this, function);
    window->SetName(name);
    // A window stored under the name before lives on only while the shown stack holds it.
    m_windows[name] = window;
    window->Call(GUI_CREATE, 0, 0);
    return window.get();
}

int cGUI::ShowWnd(const std::string& name)
{
    WindowPtr window = Find(name);
    if (!window)
    {
        Log("cGUI", "^5", "Window with name '%s' not found!", name);
        return 0;
    }
    if (window->IsModal())
    {
        // A new modal window deactivates those above the nearest shown modal one, and that one
        // too; what lies deeper was deactivated when that one opened. With the stack A, M, B and M
        // modal, showing a modal N deactivates B and M and leaves A alone.
        const std::vector<WindowPtr> shown = m_shown;
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        {
            (*it)->Call(GUI_DEACTIVATE, 0, 0);
            if ((*it)->IsModal())
                break;
        }
    }
    // A window already on the stack keeps its place but still gets GUI_SHOW and GUI_ACTIVATE.
    if (!IsShown(window.get()))
        m_shown.push_back(window);
    window->SetClosing(false);
    window->Call(GUI_SHOW, 0, 0);
    window->Call(GUI_ACTIVATE, 0, 0);
    return 0;
}

int cGUI::HideWnd(const std::string& name)
{
    WindowPtr window = Find(name);
    if (!window || !IsShown(window.get()))
        return 0;
    window->Call(GUI_DEACTIVATE, 0, 0);
    if (window->IsModal())
    {
        const std::vector<WindowPtr> shown = m_shown;
        auto self = std::find(shown.begin(), shown.end(), window);
        // Mirrors ShowWnd: hiding a modal N on top of A, M, B activates B and then the modal M,
        // and stops before A.
        for (auto it = self; it != shown.begin();)
        {
            --it;
            (*it)->Call(GUI_ACTIVATE, 0, 0);
            if ((*it)->IsModal())
                break;
        }
    }
    window->SetClosing(false);
    window->Call(GUI_HIDE, 0, 0);
    // Removed last, so the window still counts as shown while it handles GUI_HIDE.
    m_shown.erase(std::remove(m_shown.begin(), m_shown.end(), window), m_shown.end());
    return 0;
}

// Only asks the window to close; it stays on the stack until HideWnd. The closing flag is set
// before the call, because a handler that hides the window at once relies on HideWnd to clear it.
int cGUI::CloseWnd(const std::string& name)
{
    if (WindowPtr window = Find(name))
    {
        window->SetClosing(IsShown(window.get()));
        window->Call(GUI_CLOSE, 0, 0);
    }
    return 0;
}

bool cGUI::IsWndShown(const std::string& name) const
{
    WindowPtr window = Find(name);
    return window && IsShown(window.get());
}

vgk::cWindow* cGUI::FindWnd(const std::string& name) const
{
    return Find(name).get();
}

vgk::cWindow* cGUI::FirstWnd() const
{
    return m_windows.empty() ? nullptr : m_windows.begin()->second.get();
}

// Looks the window up again by name instead of keeping an iterator, so windows may be created
// between calls. A window since replaced under its name ends the iteration with null.
vgk::cWindow* cGUI::NextWnd(vgk::cWindow* window) const
{
    if (!window)
        return nullptr;
    auto it = m_windows.find(window->GetName());
    if (it == m_windows.end() || it->second.get() != window)
        return nullptr;
    ++it;
    return it == m_windows.end() ? nullptr : it->second.get();
}

// The weak pointer needs a window owned by a shared pointer, as CreateWnd makes it. A null window
// is ignored.
int cGUI::PostMessage(vgk::cWindow* window, int message, int p1, int p2)
{
    if (window)
        m_posted.push_back({message, window->weak_from_this(), p1, p2});
    return 0;
}

// Returns true when a window answers 1 or when the walk reaches a modal window, whether or not
// that one used the message. A closing window is skipped before its modal test, so for pointer
// messages it does not shield the windows below.
bool cGUI::Walk(int message, int p1, int p2)
{
    const bool pointer = message == GUI_MOUSEMOVE || message == GUI_LBUTTONDOWN ||
                         message == GUI_LBUTTONUP || message == GUI_BUTTON1DOWN ||
                         message == GUI_BUTTON1UP;
    const std::vector<WindowPtr> shown = m_shown;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    {
        vgk::cWindow* window = it->get();
        // A window fading out after its close must not swallow the next click.
        if (pointer && window->IsClosing())
            continue;
        if (window->IsActive() && window->GetFunction() &&
            window->Call(message, p1, p2) == 1)
            return true;
        if (window->IsModal())
            return true;
    }
    return false;
}

bool cGUI::OnKeyDown(int key)
{
    return Walk(GUI_KEYDOWN, key, 0);
}

bool cGUI::OnChar(int character)
{
    return Walk(GUI_CHAR, character, 0);
}

bool cGUI::OnMouseMove(int x, int y)
{
    // Saved before ClientToGUI overwrites x and y with GUI units.
    m_pointerX = x;
    m_pointerY = y;
    if (m_cursorVisible)
    {
        m_cursor.x = static_cast<float>(x);
        // The cursor is kept with y up: in a client 1080 high, a pointer at y 100 is stored as
        // 980.
        m_cursor.y = static_cast<float>(m_clientHeight - y);
    }
    ClientToGUI(x, y);
    return Walk(GUI_MOUSEMOVE, 0, PackGuiPos(x, y));
}

bool cGUI::OnMouseButton(int x, int y, int button, int state)
{
    int message = GUI_NONE;
    if (button == 0 && state == 0)
        message = GUI_LBUTTONDOWN;
    else if (button == 0 && state == 1)
        message = GUI_LBUTTONUP;
    else if (button == 1 && state == 0)
        message = GUI_BUTTON1DOWN;
    else if (button == 1 && state == 1)
        message = GUI_BUTTON1UP;
    ClientToGUI(x, y);
    return Walk(message, 0, PackGuiPos(x, y));
}

// Goes to hidden windows too, so they are up to date when shown later.
void cGUI::OnLocaleChanged()
{
    const std::map<std::string, WindowPtr> windows = m_windows;
    for (const auto& entry : windows)
        entry.second->Call(GUI_LOCALECHANGED, 0, 0);
}

void cGUI::GetPointerClientPos(int& x, int& y) const
{
    x = m_pointerX;
    y = m_pointerY;
}

// Hands out a shared pointer, so a caller's window survives its own handlers even if they replace
// it under its name.
cGUI::WindowPtr cGUI::Find(const std::string& name) const
{
    auto it = m_windows.find(name);
    return it == m_windows.end() ? nullptr : it->second;
}

// Compares the window itself, not its name: an older window still on the stack does not make its
// replacement count as shown.
bool cGUI::IsShown(const vgk::cWindow* window) const
{
    return std::any_of(m_shown.begin(), m_shown.end(),
                       [window](const WindowPtr& shown) { return shown.get() == window; });
}
