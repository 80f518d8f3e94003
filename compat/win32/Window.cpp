// Window class, window, placement and the system menu, over SDL windows with an OpenGL surface.

#include "compat/win32/Win32Sdl.h"
#include "compat/win32/Utf16.h"
#include "compat/win32/WindowState.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

// Marker values that point to no window; SetWindowPos only compares against them.
const HWND HWND_TOPMOST = reinterpret_cast<HWND>(static_cast<intptr_t>(-1));
const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(static_cast<intptr_t>(-2));

struct Win32Cursor
{
    bool systemArrow;
};

struct Win32Menu
{
    HWND window;
};

namespace
{
struct ClassEntry
{
    WNDPROC proc;
    HCURSOR cursor;
};

// Keyed by the class name in UTF-8. A window copies the procedure and cursor when it is created,
// so registering a name again affects later windows only.
std::map<std::string, ClassEntry> g_classes;
// Windows created in this process, oldest first. Win32IsWindow looks a handle up here by address,
// so a destroyed or remote handle can be turned down without being read.
std::vector<HWND> g_windows;
Win32Cursor g_arrowCursor{true};
Win32Cursor g_gameCursor{false};

// A null cursor shows the system pointer, just as the arrow does. SDL keeps one visibility state
// for the whole program, so the last call wins over all windows.
void ApplyCursor(HCURSOR cursor)
{
    // The game draws its own pointer, so its class cursor hides the system one.
    SDL_ShowCursor(cursor && !cursor->systemArrow ? SDL_DISABLE : SDL_ENABLE);
}

// Left, top, right and bottom margins between the outer and the client rectangle.
RECT FrameMargins(DWORD style)
{
    // Growing an empty rectangle leaves the margins as its edges, with left and top negative. With
    // a frame of 4 and a caption of 24 it becomes -4, -28, 4, 4, so the margins are 4, 28, 4, 4.
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, style, 0, 0);
    return RECT{-r.left, -r.top, r.right, r.bottom};
}
}  // namespace

bool Win32EnsureVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

bool Win32HeadlessVideo()
{
    // The driver name is null until video is initialised, and that counts as not headless.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

bool Win32IsWindow(HWND window)
{
    return window && std::find(g_windows.begin(), g_windows.end(), window) != g_windows.end();
}

HWND Win32FirstWindow()
{
    return g_windows.empty() ? nullptr : g_windows.front();
}

HWND Win32WindowFromSdl(Uint32 windowId)
{
    SDL_Window* sdl = SDL_GetWindowFromID(windowId);
    // Listed windows have a non-null sdl, so an id SDL no longer knows matches none of them.
    for (HWND window : g_windows)
        if (window->sdl == sdl)
            return window;
    return nullptr;
}

SDL_Window* Win32_GetSdlWindow(HWND window)
{
    return Win32IsWindow(window) ? window->sdl : nullptr;
}

LPARAM Win32ClientSizeParam(HWND window)
{
    // Stays zero when GetClientRect refuses the handle, so the result is then 0. A client area of
    // 1280 by 720 packs to 0x02D00500.
    RECT rc{};
    GetClientRect(window, &rc);
    return MAKELPARAM(static_cast<uint32_t>(rc.right), static_cast<uint32_t>(rc.bottom));
}

ATOM RegisterClassW(const WNDCLASSW* windowClass)
{
    if (!windowClass || !windowClass->lpszClassName || !windowClass->lpfnWndProc)
        return 0;
    if (!Win32EnsureVideo())
        return 0;
    g_classes[Win32Utf16ToUtf8(windowClass->lpszClassName)] =
        ClassEntry{windowClass->lpfnWndProc, windowClass->hCursor};
    return static_cast<ATOM>(g_classes.size());
}

HWND CreateWindowExW(DWORD, const char16_t* className, const char16_t* windowName, DWORD style,
                     int x, int y, int width, int height, HWND, HMENU, HINSTANCE, void*)
{
    const std::string name = Win32Utf16ToUtf8(className);
    auto it = g_classes.find(name);
    if (it == g_classes.end() || !Win32EnsureVideo())
        return nullptr;

    // The caller gives the outer rectangle, while SDL wants the client area. With margins 4, 28,
    // 4, 4, an 800 by 600 window gets a client area of 792 by 568, moved right by 4 and down by
    // 28.
    const RECT m = FrameMargins(style);
    const int clientW = std::max(1, width - m.left - m.right);
    const int clientH = std::max(1, height - m.top - m.bottom);
    HWND window = new Win32Window;
    window->proc = it->second.proc;
    window->cursor = it->second.cursor;
    window->style = style;
    window->className = name;
    window->title = Win32Utf16ToUtf8(windowName);
    // Hidden until ShowWindow; never resizable by dragging.
    window->sdl = SDL_CreateWindow(window->title.c_str(), x + m.left, y + m.top, clientW, clientH,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->sdl)
    {
        delete window;
        return nullptr;
    }
    // Listed before the procedure gets its first message, so that calls it makes with this handle
    // pass Win32IsWindow.
    g_windows.push_back(window);

    // Starts zeroed, so a limit the procedure leaves alone, or fills in for one axis only, is not
    // applied.
    MINMAXINFO info{};
    window->proc(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (info.ptMinTrackSize.x > 0 && info.ptMinTrackSize.y > 0)
        SDL_SetWindowMinimumSize(window->sdl, info.ptMinTrackSize.x, info.ptMinTrackSize.y);
    if (info.ptMaxTrackSize.x > 0 && info.ptMaxTrackSize.y > 0)
        SDL_SetWindowMaximumSize(window->sdl, info.ptMaxTrackSize.x, info.ptMaxTrackSize.y);

    Win32StartListening(window);
    return window;
}

BOOL DestroyWindow(HWND window)
{
    if (!Win32IsWindow(window))
        return 0;
    Win32StopListening(window);
    // Delisting comes before WM_DESTROY, so a nested DestroyWindow from the handler returns 0
    // instead of freeing twice. Other calls that check Win32IsWindow also refuse the handle by
    // then, though the object and its SDL window live until the handler returns.
    g_windows.erase(std::find(g_windows.begin(), g_windows.end(), window));
    window->proc(window, WM_DESTROY, 0, 0);
    SDL_DestroyWindow(window->sdl);
    delete window;
    return 1;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CLOSE:
        // The handle is dead once this returns, so a procedure that passes WM_CLOSE on must not
        // use the window afterwards.
        DestroyWindow(window);
        return 0;
    case WM_COMPAT_RAISE:
        SetForegroundWindow(window);
        return 0;
    case WM_COMPAT_MINIMIZE:
        ShowWindow(window, SW_MINIMIZE);
        return 0;
    default:
        (void)wParam;
        (void)lParam;
        return 0;
    }
}

HWND FindWindowW(const char16_t* className, const char16_t*)
{
    const std::string name = Win32Utf16ToUtf8(className);
    // Windows of this process come first, the oldest match winning; only without one is another
    // process tried.
    for (HWND window : g_windows)
        if (window->className == name)
            return window;
    return Win32ConnectRemote(name);
}

BOOL SetForegroundWindow(HWND window)
{
    // Remote handles are not in g_windows, so this test has to come before Win32IsWindow, which
    // would refuse them.
    if (window && window->remoteFd >= 0)
    {
        Win32SendRemote(window, "raise");
        return 1;
    }
    if (!Win32IsWindow(window))
        return 0;
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    SDL_RaiseWindow(window->sdl);
    return 1;
}

HWND SetActiveWindow(HWND window)
{
    if (Win32IsWindow(window))
        SDL_RaiseWindow(window->sdl);
    return nullptr;
}

BOOL ShowWindow(HWND window, int command)
{
    if (!Win32IsWindow(window))
        return 0;
    // Read before the command runs, because the result reports the earlier visibility and not
    // whether the command worked.
    const bool wasVisible = (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_SHOWN) != 0;
    switch (command)
    {
    case SW_HIDE:
        SDL_HideWindow(window->sdl);
        break;
    case SW_MINIMIZE:
        SDL_MinimizeWindow(window->sdl);
        // Under a headless driver the minimised state is kept in our own flag and the size message
        // is posted here. Testing the flag keeps a repeated minimise from posting twice.
        if (Win32HeadlessVideo() && !window->headlessMinimized)
        {
            window->headlessMinimized = true;
            PostMessageW(window, WM_SIZE, SIZE_MINIMIZED, 0);
        }
        break;
    case SW_RESTORE:
        SDL_RestoreWindow(window->sdl);
        // Only a minimise recorded by the flag is undone with messages: first the size with the
        // current client area, then the activation.
        if (window->headlessMinimized)
        {
            window->headlessMinimized = false;
            PostMessageW(window, WM_SIZE, SIZE_RESTORED, Win32ClientSizeParam(window));
            PostMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
        }
        break;
    default:
        SDL_ShowWindow(window->sdl);
        ApplyCursor(window->cursor);
        break;
    }
    return wasVisible ? 1 : 0;
}

BOOL UpdateWindow(HWND window)
{
    return Win32IsWindow(window) ? 1 : 0;
}

BOOL IsIconic(HWND window)
{
    if (!Win32IsWindow(window))
        return 0;
    return window->headlessMinimized || (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_MINIMIZED);
}

BOOL SetWindowTextW(HWND window, const char16_t* text)
{
    if (!Win32IsWindow(window))
        return 0;
    // GetWindowTitleUtf8 hands out a pointer into this string, so a pointer fetched earlier must
    // not be used after this assignment or after DestroyWindow.
    window->title = Win32Utf16ToUtf8(text);
    SDL_SetWindowTitle(window->sdl, window->title.c_str());
    return 1;
}

const char* GetWindowTitleUtf8(HWND window)
{
    return Win32IsWindow(window) ? window->title.c_str() : "";
}

intptr_t SetWindowLongW(HWND window, int index, intptr_t value)
{
    if (!Win32IsWindow(window) || index != GWL_STYLE)
        return 0;
    const intptr_t previous = static_cast<intptr_t>(window->style);
    // Only stores the style. The window on screen changes at the next SetWindowPos, which reads it
    // to choose between full screen and a framed window.
    window->style = static_cast<DWORD>(value);
    return previous;
}

intptr_t GetWindowLongW(HWND window, int index)
{
    if (!Win32IsWindow(window) || index != GWL_STYLE)
        return 0;
    return static_cast<intptr_t>(window->style);
}

// A popup style means full screen: SDL's desktop full screen, the display mode untouched.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!Win32IsWindow(window))
        return 0;
    SDL_Window* sdl = window->sdl;
    // In this branch the position and size arguments are ignored, since the window covers the
    // desktop.
    if (window->style & WS_POPUP)
        SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    else
    {
        // Full screen has to end first, so that the size and position below apply to a normal
        // window.
        if (SDL_GetWindowFlags(sdl) & SDL_WINDOW_FULLSCREEN_DESKTOP)
            SDL_SetWindowFullscreen(sdl, 0);
        const RECT m = FrameMargins(window->style);
        if (!(flags & SWP_NOSIZE))
            SDL_SetWindowSize(sdl, std::max(1, cx - m.left - m.right), std::max(1, cy - m.top - m.bottom));
        if (!(flags & SWP_NOMOVE))
            SDL_SetWindowPosition(sdl, x + m.left, y + m.top);
    }
    // Any other value, null included, leaves the always-on-top state as it was.
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
        SDL_SetWindowAlwaysOnTop(sdl, insertAfter == HWND_TOPMOST ? SDL_TRUE : SDL_FALSE);
    if (flags & SWP_SHOWWINDOW)
        SDL_ShowWindow(sdl);
    return 1;
}

BOOL GetClientRect(HWND window, RECT* rect)
{
    if (!Win32IsWindow(window) || !rect)
        return 0;
    int w = 0, h = 0;
    // Drawable pixels can outnumber the window units of GetWindowRect on a high-DPI display, so
    // the two rectangles must not be mixed.
    SDL_GL_GetDrawableSize(window->sdl, &w, &h);
    *rect = RECT{0, 0, w, h};
    return 1;
}

BOOL GetWindowRect(HWND window, RECT* rect)
{
    if (!Win32IsWindow(window) || !rect)
        return 0;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window->sdl, &x, &y);
    SDL_GetWindowSize(window->sdl, &w, &h);
    // Adds back the margins that creation took off: a client area at 104, 128 with margins 4, 28,
    // 4, 4 has its outer corner at 100, 100.
    const RECT m = FrameMargins(window->style);
    *rect = RECT{x - m.left, y - m.top, x + w + m.right, y + h + m.bottom};
    return 1;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD)
{
    if (!rect)
        return 0;
    // Only the caption bit adds a frame; without it the rectangle stays as given and FrameMargins
    // yields zeros.
    if (style & WS_CAPTION)
    {
        const int frameX = GetSystemMetrics(SM_CXDLGFRAME);
        const int frameY = GetSystemMetrics(SM_CYDLGFRAME);
        rect->left -= frameX;
        rect->right += frameX;
        rect->top -= frameY + GetSystemMetrics(SM_CYCAPTION);
        rect->bottom += frameY;
    }
    return 1;
}

HMENU GetSystemMenu(HWND window, BOOL)
{
    // Map entries keep their address when others are added, so a returned menu handle stays valid
    // as more windows ask for theirs.
    static std::map<HWND, Win32Menu> menus;
    if (!Win32IsWindow(window))
        return nullptr;
    Win32Menu& menu = menus[window];
    menu.window = window;
    return &menu;
}

// Only the About item has a way in: the About key (see README) chooses it.
BOOL AppendMenuW(HMENU menu, UINT flags, uintptr_t id, const char16_t*)
{
    if (!menu || !Win32IsWindow(menu->window))
        return 0;
    // Other items and separators are accepted with a success result but leave no trace.
    if (!(flags & MF_SEPARATOR) && id == IDM_ABOUT)
        menu->window->aboutItem = true;
    return 1;
}

HCURSOR LoadCursorW(HINSTANCE instance, int id)
{
    // Both cursors are shared static objects, so callers must not free them. Any request other
    // than the arrow with a null instance gets the game cursor.
    return (!instance && id == IDC_ARROW) ? &g_arrowCursor : &g_gameCursor;
}

HCURSOR SetClassCursor(HWND window, HCURSOR cursor)
{
    if (!Win32IsWindow(window))
        return nullptr;
    // Returned so that the caller can put the old cursor back later; the new one takes effect at
    // once.
    HCURSOR previous = window->cursor;
    window->cursor = cursor;
    ApplyCursor(cursor);
    return previous;
}

long ChangeDisplaySettingsW(void*, DWORD)
{
    // Zero is this call's success code, so callers carry on as if the mode had been set.
    return 0;
}
