// The main window's procedure, the 500 ms timer and the input state the game reads directly.

#include "engine/audio/SoundManager.h"
#include "engine/platform/Game.h"
#include "engine/platform/Platform.h"
#include "engine/render/D3D8Device.h"
#include "engine/script/Script.h"

namespace
{
const int kGameCursor = 105;

void OnSize(WPARAM kind, LPARAM lParam)
{
    if (kind == SIZE_MINIMIZED)
    {
        // Minimising counts as deactivation.
        PostMessageW(g_hWnd, WM_ACTIVATE, WA_INACTIVE, 0);
        return;
    }
    if (kind == SIZE_MAXIMIZED && !g_fullscreen)
    {
        SetFullscreen(true);
        return;
    }
    if (kind != SIZE_RESTORED && kind != SIZE_MAXIMIZED)
        return;
    // A zero lParam carries no client size, so the game keeps its old one.
    if (lParam != 0 && g_game)
        g_game->Resize(LOWORD(lParam), HIWORD(lParam));
    g_deviceLost = 1;
    g_forceReset = 1;
    // Set by WM_DISPLAYCHANGE and used up by the next resize. If the screen went from 1920x1080 to
    // 1280x720 and the fullscreen window is still the old size, it is fitted to the new one. The
    // flag is cleared first because SetWindowPos can send WM_SIZE straight back into this
    // function.
    if (g_displayChanged)
    {
        g_displayChanged = 0;
        const int screenW = GetSystemMetrics(SM_CXSCREEN);
        const int screenH = GetSystemMetrics(SM_CYSCREEN);
        if (g_fullscreen && (LOWORD(lParam) != screenW || HIWORD(lParam) != screenH))
            SetWindowPos(g_hWnd, HWND_TOPMOST, 0, 0, screenW, screenH, SWP_SHOWWINDOW);
    }
}

void OnActivate(WPARAM wParam)
{
    // The high word tells whether the window is minimised, so only the low word is compared.
    if (LOWORD(wParam) == WA_INACTIVE)
    {
        g_inactive = 1;
        if (g_game && g_soundManager)
            g_soundManager->SetPaused(true);
        if (g_fullscreen)
        {
            ShowWindow(g_hWnd, SW_MINIMIZE);
            // A null mode returns the desktop to its registry settings.
            ChangeDisplaySettingsW(nullptr, 0);
        }
        SetClassCursor(g_hWnd, LoadCursorW(nullptr, IDC_ARROW));
        return;
    }
    if (g_fullscreen)
    {
        if (IsIconic(g_hWnd))
            ShowWindow(g_hWnd, SW_RESTORE);
        SetWindowPos(g_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE);
    }
    SetClassCursor(g_hWnd, LoadCursorW(g_hInstance, kGameCursor));
    if (g_game && g_soundManager)
        g_soundManager->SetPaused(false);
    // The time spent inactive never reaches dt.
    QueryPerformanceCounter(&g_lastCounter);
    // While this was set, RunFramePass blocked in WaitMessage unless the game runs while inactive.
    g_inactive = 0;
}

// Numbers the buttons as WEVT_MOUSEDOWN expects; the left button takes the default.
int ButtonOf(UINT message)
{
    switch (message)
    {
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return 1;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return 2;
    default: return 0;
    }
}
}  // namespace

// Cases that break still reach DefWindowProcW; those that return keep the message from it.
LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DESTROY:
    case WM_ENDSESSION:
        PostQuitMessage(0);
        break;
    case WM_CLOSE:
        PostQuitMessage(0);
        // DefWindowProcW would destroy the window here, while WinMain still needs it until the
        // device is released.
        return 0;
    case WM_ERASEBKGND:
        // Claims the background is erased, so Windows does not paint over the frame.
        return 1;
    case WM_SIZE:
        OnSize(wParam, lParam);
        break;
    case WM_ACTIVATE:
        OnActivate(wParam);
        break;
    case WM_GETMINMAXINFO:
    {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{320, 240};
        info->ptMaxTrackSize = POINT{2048, 2048};
        break;
    }
    case WM_DISPLAYCHANGE:
        g_deviceLost = 1;
        // Unlike a resize, a mode change marks the device lost without forcing a reset.
        g_forceReset = 0;
        g_displayChanged = 1;
        break;
    case WM_KEYDOWN:
        if (g_game)
            g_game->OnKeyDown(static_cast<int>(wParam));
        break;
    case WM_CHAR:
        if (g_game)
            g_game->OnChar(static_cast<int>(wParam));
        break;
    case WM_SYSCOMMAND:
        if (wParam == static_cast<WPARAM>(kAboutCommand))
            ShowAboutBox();
        else if (wParam == SC_KEYMENU || wParam == SC_SCREENSAVE || wParam == SC_MONITORPOWER)
            return 0;
        break;
    case WM_MOUSEMOVE:
        if (g_game)
            g_game->OnMouseMove(LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (g_game)
            g_game->OnMouseDown(ButtonOf(message), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP:
        if (g_game)
            g_game->OnMouseUp(ButtonOf(message), LOWORD(lParam), HIWORD(lParam));
        break;
    case WM_MOUSEWHEEL:
        // The cast keeps the sign: 0xFF88 is -120, one notch towards the player, giving -1.
        // Division drops part notches, so 60 gives 0.
        if (g_game)
            g_game->OnMouseWheel(static_cast<int16_t>(HIWORD(wParam)) / WHEEL_DELTA);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void TimerProc(HWND, UINT, uintptr_t, DWORD)
{
    if (!g_game)
        return;
    // The timer fires twice a second, so 30 frames counted since the last call read as 60 per
    // second.
    g_game->m_fps = g_game->m_frameCounter * 2;
    g_game->m_frameCounter = 0;
    if (g_applyStartMode)
    {
        SetFullscreen(!GetRunWindowed());
        g_applyStartMode = 0;
    }
}

bool IsLeftCtrlDown()
{
    // The top bit means the key is down now; the other bits are ignored.
    return (GetAsyncKeyState(VK_LCONTROL) & 0x8000) != 0;
}

// Coordinates go negative when the cursor is left of or above the client area.
void GetCursorClientPos(int& x, int& y)
{
    POINT p{0, 0};
    GetCursorPos(&p);
    ScreenToClient(g_hWnd, &p);
    x = p.x;
    y = p.y;
}
